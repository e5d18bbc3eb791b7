#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/MainRequestTarget.h"

#include "engine/base/Retained.h"
#include "engine/base/Selectors.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <cstdint>
#include <string>

class BossDataManager;
class BossHarmRankView;

namespace engine {
class Touch;
} // namespace engine

// The world boss screen: the boss, the activity's phase with its countdown, the player's place
// and coins, the actions of the phase (fight, revival and rebirth in the cool time, the damage
// award) and the foldable damage ranking. It shows what the boss data holds, opened after an
// index was decoded, and asks for the index again when a countdown ends, after a boost and once
// the player confirmed the box of a lost request. The content of the game main scene. Main
// thread only.
class BossLayer : public engine::Layer,
                  public engine::LayoutBound,
                  public HttpDelegate,
                  public MainRequestTarget {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiJieBOSS_01.ccbi";
    static constexpr const char* kLayoutClass = "BossLayer";
    static constexpr int kRankViewTag = 1122;
    // What the reply in flight answers.
    enum PendingRequest : int {
        kNoRequest = 0,
        kIndex = 1,
        kRevival = 2,
        kRebirth = 3,
        kFight = 4,
        kAwardDetail = 6,
    };

    static BossLayer* create();
    bool init() override;

    // Content. The whole screen from the boss data: the header, the ranking and the phase's view.
    void initScence();
    // The ranking view, made once, shown exactly while the fold icon is not flipped.
    void refreshHarmRank();
    // The views of the phases on top of hideAllItems; any other phase shows the seventh.
    void hideAllItems();
    void status1View();
    void status2View();
    void status3View();
    void status4View();
    void status5View();
    void status6View();
    void status7View();
    // The bar at value / maximum with its text; hidden at a ratio of 0.01 or less.
    void setProgressSlider(engine::NineSliceSprite* bar, engine::Label* label, std::int64_t value,
                           std::int64_t maximum);
    // "AttackAdd" + "+" + the percent (a fraction of one) times 100 + "%".
    static std::string bonusText(const std::string& attackAdd, float attackPercent);
    // Hours (not wrapping at a day), minutes and seconds, blanks around the colons.
    static std::string countdownText(std::int64_t seconds);

    // Countdowns: one second off the held count, shown; the index is asked once the count ends.
    void updateBossCountdown(float dt);
    void updateCoolTime(float dt);

    // Requests. The index (on the next frame, once scheduled); the boosts, which the confirm box
    // runs, stop every timer first, an index planned for the next frame included.
    void sendIndexRequest(float dt);
    void sendRevivalRequest();
    void sendRebirthRequest();

    // Handlers. Close replaces this screen with the boss card (this is freed at the end of the
    // frame); fight stops every timer; the boosts ask first; the award detail keeps them.
    void onClosePressed(engine::Ref* sender);
    void onFightButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRevivalButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRebirthButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onDrawAwardButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAttackAwardDetailButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onLastBattleButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies of the boss service, by the request in flight; another command's is ignored. An
    // accepted fight plays its battles and an accepted award detail opens the award: both
    // replace this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // A lost request shows the error box; one that had stopped the timers (all but the award
    // detail) asks for the index again once the box is confirmed.
    void onExecuteHttpError(int code, const char* text) override;
    void requestMain() override;

    // Touches, shared with what lies beneath: one inside the ranking's fold area folds the
    // ranking away or brings it back.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: the screen is drawn on entering; leaving stops every countdown and gives back the
    // reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

    PendingRequest getPendingRequest() const { return m_PendingRequest; }
    BossHarmRankView* getRankView() const { return m_RankView; }

protected:
    BossLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The held count shown, its first second taken off, and the tick started.
    void startBossCountdown();
    void startCoolCountdown();
    void startCountdown(std::int64_t& count, engine::ScheduleSelector tick);
    void tickCountdown(std::int64_t& count, engine::ScheduleSelector tick);
    // The countdown ticks and an index request planned for the next frame.
    void stopTimers();
    // After a request that was refused or could not be read: the countdown of the phase's view
    // runs again, so its end asks anew.
    void restartCountdown();
    void showCountdown(const char* captionKey);
    void showTips(const char* tipsKey);
    void showHeader(bool withLifeBar);
    // The header with the life bar at the index's life.
    void showLifeFromIndex();
    void showRanking();
    void sendBoost(PendingRequest pending);
    void onIndexReply(std::string content);
    void onBoostReply(std::string content);
    void onFightReply(std::string content);
    void onAwardDetailReply(std::string content);
    std::string text(const char* key) const;

    BossDataManager* m_BossData = nullptr;
    PendingRequest m_PendingRequest = kNoRequest;
    // A child of the screen once made.
    BossHarmRankView* m_RankView = nullptr;
    bool m_LoadedTexts = false;

    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::ControlButton> m_FightButton;
    engine::Retained<engine::ControlButton> m_DrawAwardButton;
    engine::Retained<engine::ControlButton> m_RevivalButton;
    engine::Retained<engine::ControlButton> m_RebirthButton;
    engine::Retained<engine::ControlButton> m_AttackAwardDetailButton;
    engine::Retained<engine::ControlButton> m_LastBattleButton;
    engine::Retained<engine::ControlButton> m_RankAwardDetailButton;
    engine::Retained<engine::Label> m_CountDownTitle;
    engine::Retained<engine::Label> m_CountDownContent;
    engine::Retained<engine::Sprite> m_CountDownBG;
    engine::Retained<engine::Sprite> m_BossIcon;
    engine::Retained<engine::Label> m_BossName;
    engine::Retained<engine::Label> m_BossLevel;
    engine::Retained<engine::Sprite> m_BossLevelBG;
    engine::Retained<engine::NineSliceSprite> m_BossLifeTar;
    engine::Retained<engine::NineSliceSprite> m_BossMaxLifeTar;
    engine::Retained<engine::Label> m_BossLifeRate;
    engine::Retained<engine::Label> m_SelfRank;
    engine::Retained<engine::Label> m_GodsCoin;
    engine::Retained<engine::Label> m_Coin;
    engine::Retained<engine::Label> m_RevivalFee;
    engine::Retained<engine::Sprite> m_RevivalFeeIcon;
    engine::Retained<engine::Label> m_RebirthFee;
    engine::Retained<engine::Sprite> m_RebirthFeeIcon;
    engine::Retained<engine::Label> m_PropertyAdd;
    engine::Retained<engine::Label> m_BossTips;
    engine::Retained<engine::NineSliceSprite> m_BossTipsBG;
    engine::Retained<engine::NineSliceSprite> m_HarmRankPoint;
    engine::Retained<engine::Sprite> m_RankIcon;
    engine::Retained<engine::Label> m_RankTitle;
};

// Reads the boss screen with a fresh loader registered under its class name.
class BossLayerLoader : public engine::CustomNodeLoader<BossLayer, engine::LayerLoader> {
public:
    static BossLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static BossLayer* load();
};
