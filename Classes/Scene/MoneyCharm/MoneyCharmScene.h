#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/MoneyCharm/MoneyCharmParts.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

class MoneyCharmData;
class TopMenuView;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The money tree under the activity bar: the tree, the shakes used and allowed, the next shake's
// cost, the coupons a shake yields and the player's god coins and coupons. A shake asks the
// server, plays over the tree for a second and toasts what it cost and brought. Takes part in the
// guide of type 2. The content of the game main scene, opened after a money-tree index reply.
// Main thread only.
class MoneyCharmScene : public engine::Layer,
                        public engine::LayoutBound,
                        public engine::LayoutMemberAssigner,
                        public engine::LayoutNodeLoadedListener,
                        public HttpDelegate,
                        public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhaoCaiShu.ccbi";
    static constexpr const char* kLayoutClass = "MoneyCharmScene";
    // What the request out asks for: only the shake.
    enum PendingRequest : int { kShake = 0 };

    static MoneyCharmScene* create();
    bool init() override;

    TopMenuView* getTopMenu() const { return m_TopMenu; }
    engine::Node* getEffectLayer() const { return m_EffectLayer; }
    bool isShakeInFlight() const { return m_ShakeInFlight; }

    // The shake over the tree for a second, and its end.
    void shakeMoneyCharmTree();
    void stopAfer(float dt);
    // The toast of the cost shown before this shake and the coupons it brought.
    void popMoneyCharmResult();
    // The labels from the holder; the cost shown is kept for the next toast.
    void updateMonCharmResult();

    // Handlers. A shake is one request at a time, without an overlay; return opens the meal
    // (replacing this screen); refresh only sounds.
    void onMoneyCharmPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnPressed(engine::Ref* sender);
    void onRefreshPressed(engine::Ref* sender);

    // Every reply reloads the bar; the shake's (command 25) accepted shakes the tree, toasts and
    // redraws, refused toasts the server's words; then the guide check and every pop-up closed.
    // An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 2: step 3 the bubble, step 4 the mask over the shake button (the step counted),
    // step 5 ends the guide; touch comes back after the check on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Touches are claimed, not swallowed, and do nothing.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: the labels, the bar and the guide check; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // "May_Get" and "Coupon"; any other property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    // The effect layer, made once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MoneyCharmScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The hub's, not owned.
    MoneyCharmData* m_CharmData = nullptr;
    // Children of the screen once made.
    TopMenuView* m_TopMenu = nullptr;
    engine::Node* m_EffectLayer = nullptr;
    MoneyCharmTexts m_Texts;
    PendingRequest m_PendingRequest = kShake;
    // A shake is out until its reply or error: the server decides each shake, so a second press
    // meanwhile sends nothing.
    bool m_ShakeInFlight = false;
    std::int32_t m_LastNeedPurse = 0;

    engine::Retained<engine::ControlButton> m_MoneyCharm;
    engine::Retained<engine::Label> m_Times;
    engine::Retained<engine::Label> m_STimes;
    engine::Retained<engine::Label> m_Coupon;
    engine::Retained<engine::Label> m_Purse;
    engine::Retained<engine::Label> m_Tips;
    engine::Retained<engine::Sprite> m_Tree;
};

// Reads the screen with a fresh loader registered under its class name.
class MoneyCharmLayerLoader : public engine::CustomNodeLoader<MoneyCharmScene, engine::LayerLoader> {
public:
    static MoneyCharmLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static MoneyCharmScene* load();
};
