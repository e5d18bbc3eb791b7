#pragma once

#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

struct HeroPracticeSceneItemProObj;
enum HeroPracticeEnum_HeroPracticeRequestType : int;

// One practice place of the practice screen: the partner's image, the time label and the button
// of its state. While it cools its time counts down each second; its cooling and unlock buttons
// ask what clearing or unlocking costs. Made by the practice logic as a child of the practice
// screen. Main thread only.
class HeroPracticeSceneItem : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/DongFuPart_04";
    static constexpr const char* kLayoutClass = "HeroPracticeSceneItem";
    static constexpr float kTickSeconds = 1.0f;

    static HeroPracticeSceneItem* create();
    bool init() override;

    // Remembers the place (from 0) and draws it.
    void updateMessage(int index);
    int getPlaceIndex() const { return m_PlaceIndex; }
    HeroPracticeSceneItemProObj* getWidgets() const { return m_Widgets; }

    // The countdown tick; the timer stops once the place no longer cools.
    void onTimeTick(float dt);

    // Handlers: cooling and unlock ask for the tips of this place; practice only sounds (a
    // practice starts from the screen's menu).
    void onCoolingButton(engine::Ref* sender, unsigned int controlEvent);
    void onUnLockButton(engine::Ref* sender, unsigned int controlEvent);
    void onPracticeButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies go to the practice logic, which opens the dialog of the tips.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the countdown runs while the item is on stage; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSceneItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void askTips(HeroPractice_Index_Request_Type pending, HeroPracticeEnum_HeroPracticeRequestType request);

    engine::Retained<HeroPracticeSceneItemProObj> m_Widgets;
    int m_PlaceIndex = 0;
    HeroPractice_Index_Request_Type m_Pending = HeroPractice_Index_Request_CleanTime;
};

class HeroPracticeSceneItemLoader : public engine::CustomNodeLoader<HeroPracticeSceneItem, engine::LayerLoader> {
public:
    static HeroPracticeSceneItemLoader* loader();
    // The place item; null when the file does not read as one.
    static HeroPracticeSceneItem* load();
};
