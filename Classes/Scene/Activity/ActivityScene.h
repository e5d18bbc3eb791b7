#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class ActivityData;
class TopMenuView;

namespace engine {
class ActionInterval;
} // namespace engine

// The meal: the noon and the evening window of the stamina meal in the states the server last
// gave (the activity data), a fruit and a girl picture, a tips line and the eat button, under the
// activity bar. Eating is one request at a time; every reply refreshes the bar. The content of
// the game main scene, opened by the bar after the meal's index reply. Main thread only.
class ActivityScene : public engine::Layer,
                      public engine::LayoutBound,
                      public engine::LayoutMemberAssigner,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/RenShenGuo.ccbi";
    static constexpr const char* kLayoutClass = "ActivityScene";
    static constexpr const char* kWindowFrame = "Texture/NEW/UI_0033.png";
    static constexpr const char* kOpenWindowFrame = "Texture/NEW/UI_0033_GL.png";
    // What the request out asks for: nothing yet, or the meal.
    enum PendingRequest : int { kNoRequest = 0, kEat = 1 };

    static ActivityScene* create();
    bool init() override;

    // Both windows' texts and frames from their states: an open window (CAN_EAT) shows the large
    // lit frame 10 points lower.
    void checkTimeState();
    // The eat animation, once: the fruit lights up and the girl jumps.
    void actionAfterEat(float dt);
    static engine::ActionInterval* getFruitAction();
    static engine::ActionInterval* getGirlAction();
    TopMenuView* getTopMenu() const { return m_TopMenu; }
    bool isRequestInFlight() const { return m_InFlight; }

    // The eat button: one request at a time, with no overlay or sound.
    void exeEnjoyCmd(engine::Ref* sender, unsigned int controlEvent);

    // Every reply refreshes the bar; the meal's answer, while one was asked, is toasted and
    // redraws the windows. An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the layout's places and tips are remembered on entering, the fruit breathes, the
    // bar is added; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The four state texts; any other property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    ActivityScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showWindow(engine::Label* tips, engine::NineSliceSprite* frame, float layoutY, int status);
    bool canEatNow() const;

    // The hub's, not owned.
    ActivityData* m_ActivityData = nullptr;
    // A child of the screen once entered.
    TopMenuView* m_TopMenu = nullptr;
    std::string m_LayoutTips;
    float m_NoonTimeY = 0.0f;
    float m_AfternoonTimeY = 0.0f;
    // The texts of the states NOT_THIS_TIME, CAN_EAT, HAD_EAT and OUT_OF_TIME.
    std::string m_NotYet;
    std::string m_TimeToEat;
    std::string m_AlreadyEat;
    std::string m_OutOfTime;
    PendingRequest m_PendingRequest = kNoRequest;
    bool m_InFlight = false;

    engine::Retained<engine::Label> m_Tips;
    engine::Retained<engine::Label> m_NoonTips;
    engine::Retained<engine::Label> m_AfternoonTips;
    engine::Retained<engine::NineSliceSprite> m_NoonTime;
    engine::Retained<engine::NineSliceSprite> m_AfternoonTime;
    engine::Retained<engine::Sprite> m_Girl;
    engine::Retained<engine::Sprite> m_Fruit;
    engine::Retained<engine::ControlButton> m_EnjoyIt;
};

// Reads the meal screen with a fresh loader registered under its class name.
class ActivityLayerLoader : public engine::CustomNodeLoader<ActivityScene, engine::LayerLoader> {
public:
    static ActivityLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static ActivityScene* load();
};
