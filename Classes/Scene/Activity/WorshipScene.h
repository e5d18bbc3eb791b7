#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Activity/BossIndexScene.h"
#include "Scene/UI/SwipeTrackingLayer.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <string>

class ActivityGiftData;
class TopMenuView;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The worship activity under the activity bar: the visits made of those needed, a picture by the
// number needed and the visit button, whose look changes once today's visit is done. A visit that
// the server accepts opens the worship gift dialog; a tap elsewhere opens it to look at the gift.
// The content of the game main scene, opened after a worship index reply. Main thread only.
class WorshipScene : public SwipeTrackingLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/SanTianBaiShen.ccbi";
    static constexpr const char* kLayoutClass = "WorshipScene";
    static constexpr const char* kFiveVisitsPicture = "Texture/NEW/TP_SanTianBaiShen_04.png";
    static constexpr const char* kVisitsPicture = "Texture/NEW/TP_SanTianBaiShen_03.png";
    static constexpr const char* kVisitedButton = "Texture/NEW/TP_SanTianBaiShen_02.png";
    // The visit button takes its touches before the screen.
    static constexpr int kVisitButtonPriority = -120;
    // What the request out asks for: the visit, or a neighbour's index.
    enum PendingRequest : int { kNoRequest = 0, kVisit = 1, kRushLevelIndex = 2, kFirstChargeIndex = 3 };
    using Swipe = BossIndexScene::Swipe;

    static WorshipScene* create();
    bool init() override;

    TopMenuView* getTopMenu() const { return m_TopMenu; }
    // The gesture the last ended touch made; no neighbour opens on it.
    Swipe getLastSwipe() const { return m_LastSwipe; }

    // The visit: the touch sound, then the visit request.
    void onVisitButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // The level-rush neighbour, which no touch opens: its index, whose reply opens it.
    void requestRushLevelNeighbour();
    // The first-recharge neighbour, which no touch opens either: its index, whose reply opens it.
    void requestFirstChargeNeighbour();

    // Every reply reloads the bar at the shared offset. The visit accepted opens the dialog,
    // refused toasts the reason; a neighbour's index accepted replaces this screen. A reply of
    // another command is ignored; an error shows the box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the bar, the counts, the picture and the button's look; leaving gives back the reply
    // slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    WorshipScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A touch ending low on the screen (at most y 565) that moved less than 50 points sideways
    // opens the dialog to look at the gift.
    void onTouchFollowed(const engine::Point& began, const engine::Point& ended) override;
    void showWorship();
    void onVisitReply(const ResponseHeader& header, std::string content);
    void onRushLevelReply(const ResponseHeader& header, std::string content);
    void onFirstChargeReply(const ResponseHeader& header, std::string content);

    // The hub's, not owned.
    ActivityGiftData* m_GiftData = nullptr;
    // A child of the screen once entered.
    TopMenuView* m_TopMenu = nullptr;
    Swipe m_LastSwipe = Swipe::None;
    PendingRequest m_PendingRequest = kNoRequest;

    engine::Retained<engine::ControlButton> m_VisitButton;
    engine::Retained<engine::Sprite> m_BG;
    engine::Retained<engine::Sprite> m_Desc;
    engine::Retained<engine::Label> m_VisitCountTips;
};

// Reads the screen with a fresh loader registered under its class name.
class WorshipSceneLoader : public engine::CustomNodeLoader<WorshipScene, engine::LayerLoader> {
public:
    static WorshipSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static WorshipScene* load();
};
