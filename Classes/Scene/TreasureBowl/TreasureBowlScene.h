#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/SwipeTrackingLayer.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

#include <cstdint>
#include <string>

class TopMenuView;
class TreasureBowlData;

// The treasure bowl under the activity bar: one bowl at a time (the previous day's recharge, its
// total recharge, its rebates and today's takeable count) with the activity's countdown; a swipe
// moves between bowls, the buttons take today's rebate, show the description and open the
// recharge list. The content of the game main scene, opened after the bar's index reply. Main
// thread only.
class TreasureBowlScene : public SwipeTrackingLayer,
                          public engine::LayoutBound,
                          public engine::LayoutMemberAssigner,
                          public HttpDelegate,
                          public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JvBaoPen.ccbi";
    static constexpr const char* kLayoutClass = "TreasureBowlScene";
    // The buttons and the description item take their touches before the screen.
    static constexpr int kButtonPriority = -120;
    // What the request out asks for.
    enum PendingRequest : int { kRechargeList = 0, kTake = 1, kDescription = 2, kIndexRefresh = 5 };

    static TreasureBowlScene* create();
    bool init() override;

    TopMenuView* getTopMenu() const { return m_TopMenu; }
    PendingRequest getPendingRequest() const { return m_PendingRequest; }

    // The current bowl's figures (all "0" without one), the previous day's recharge on the first
    // bowl only, and the countdown (re)started.
    void initScene();
    // Once a second: one second less in the holder, the time left or, once it is up or on an
    // ended bowl, the ended text; the countdown stops when the time is up.
    void updateActivityCountdown(float dt);
    // The bowls again after an accepted take (the next frame).
    void sendIndexRequest(float dt);
    // The previous and the next bowl; past either end the end bowl stays.
    void leftSlide();
    void RightSlide();
    // The time left as days (from one day on), hours, minutes and seconds, each number two digits
    // at least and followed by its word.
    static std::string countdownText(std::int64_t seconds);

    // Handlers: take today's rebate, the recharge list, the description.
    void onTakeRebatePressed(engine::Ref* sender, unsigned int controlEvent);
    void onGoRechargePressed(engine::Ref* sender, unsigned int controlEvent);
    void onRebateDetailMenu(engine::Ref* sender);

    // Every reply reloads the bar at the shared offset; then by the request out: the recharge
    // list opens (replacing the scene); an accepted take toasts and asks the bowls again on the
    // next frame, an accepted description opens its box, a refusal toasts its reason; the bowls
    // asked again redraw. A reply of another command is ignored; an error shows the box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the bar, the buttons' priorities, the bowl; leaving stops the countdown and a
    // pending refresh and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The layout's own properties are taken and not used.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    TreasureBowlScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A touch ending below the bar that moved at least 50 points sideways moves to the bowl on
    // that side.
    void onTouchFollowed(const engine::Point& began, const engine::Point& ended) override;

    // A rebate reply read and accepted; a refusal toasts its reason, another command or an
    // unreadable reply is dropped.
    bool acceptedReply(const ResponseHeader& header, std::string content);
    void onTakeReply(const ResponseHeader& header, std::string content);
    void onDescriptionReply(const ResponseHeader& header, std::string content);
    void onIndexReply(const ResponseHeader& header, std::string content);
    // Sends a rebate request of the type for the current bowl (an empty id without one).
    void sendForCurrentBowl(PendingRequest pending, int requestType);

    // The hub's, not owned.
    TreasureBowlData* m_BowlData = nullptr;
    // A child of the screen once entered.
    TopMenuView* m_TopMenu = nullptr;
    PendingRequest m_PendingRequest = kRechargeList;

    engine::Retained<engine::ControlButton> m_GoRecharge;
    engine::Retained<engine::ControlButton> m_TakeRebate;
    engine::Retained<engine::Label> m_ActivityTime;
    engine::Retained<engine::Label> m_YesterdayRecharge;
    engine::Retained<engine::Label> m_TotalRecharge;
    engine::Retained<engine::Label> m_TotalGather;
    engine::Retained<engine::Label> m_TodayCanTake;
    engine::Retained<engine::Label> m_TotalRechargeDesc;
    engine::Retained<engine::Label> m_YesterdayRechargeDesc;
    engine::Retained<engine::Label> m_TotalGatherDesc;
    engine::Retained<engine::Sprite> m_TotalRechargeIcon;
    engine::Retained<engine::Sprite> m_YesterdayRechargeIcon;
    engine::Retained<engine::Sprite> m_TotalGatherIcon;
    engine::Retained<engine::Sprite> m_TodayCanTakeDesc;
    engine::Retained<engine::Sprite> m_TodayCanTakeIcon;
    engine::Retained<engine::Menu> m_RebateDetailMenu;
    engine::Retained<engine::MenuItemImage> m_RebateDetailMenuItem;
};

// Reads the screen with a fresh loader registered under its class name.
class TreasureBowlSceneLoader : public engine::CustomNodeLoader<TreasureBowlScene, engine::LayerLoader> {
public:
    static TreasureBowlSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static TreasureBowlScene* load();
};
