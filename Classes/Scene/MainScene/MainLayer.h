#pragma once

#include "Scene/MainScene/MainSceneAction.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>

class ActivityGiftData;
class ActivityGiftItem;
class MainRoleInfo;
class MainScenePartner;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The hub's centre layer, the content of the game main scene while the player is at home: the
// player summary, the partner strip, the badges, the online-gift button with its countdown and
// the level-rush button, the stamina poll and the new-player guide's hub steps. A fresh one is
// built each time the player comes home. Main thread only.
class MainLayer : public engine::Layer,
                  public engine::LayoutBound,
                  public engine::LayoutMemberAssigner,
                  public engine::LayoutNodeLoadedListener,
                  public CUITableViewDataSource,
                  public CUITableViewDelegate,
                  public HttpDelegate,
                  public PlayerGuideDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/MainLayer.ccbi";
    static constexpr const char* kLayoutClass = "MainLayer";
    static constexpr const char* kReadyAnimation = "Animation/TiShi_Ani_02.ccbi";
    static constexpr const char* kCloudImage = "Texture/NEW/back_all_02.png";
    static constexpr int kOnlineReadyTag = 10001;
    static constexpr int kRushLevelReadyTag = 10002;
    static constexpr int kRushLevelZOrder = 100;
    static constexpr float kPowerPollSeconds = 90.0f;
    static constexpr float kCountdownSeconds = 1.0f;
    static constexpr long long kCountdownStepMs = 1000;

    static MainLayer* create();
    bool init() override;
    ~MainLayer() override;

    // Player summary, from the player record.
    void updateSelfInfo();
    // Badges from the main data's index counts.
    void setIndexCountTips();

    // Online gift and level rush, from the activity-gift data.
    void handle_response_online_index();
    void downTimeCounterBegin();
    void downTimeCounterEnd(float dt);
    // The background requests: the online-gift index once, the stamina every 90 s.
    void requestOnline(float dt);
    void requestPower(float dt);
    // Takes the online gift (the button only shows with exactly one gift).
    void onOnlinePressed(engine::Ref* sender, unsigned int controlEvent);
    // The more menu takes this layer's place (this may be freed at the end of the frame).
    void onMorePressed(engine::Ref* sender, unsigned int controlEvent);
    // The activities: the level-rush index first, whose reply picks the activity bar's first
    // entry and asks for it (the second stage, sendActivityRequest). The level-rush button asks
    // the same index and opens the level-rush gifts on it.
    void onActivityPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRushLevelPressed(engine::Ref* sender, unsigned int controlEvent);
    // The request of the chosen activity (topMenuType): the meal, the money tree, the seven-day
    // gifts, else the level-rush gifts.
    void sendActivityRequest(float dt);
    // The dungeon map: asks for the last normal map with no checkpoint to jump to.
    void onExperienceButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // Asks for the player details, which the detail panel shows in this layer's place.
    void mainDetails(float dt);
    // Asks for the task types and the first page of all tasks; their reply opens the task screen.
    void onTaskButton(engine::Ref* sender, unsigned int controlEvent);
    // The god-head hunting screen, through its index.
    void onGodHeadPressed(engine::Ref* sender, unsigned int controlEvent);
    // The skill detail screen on the last school, through the skill index.
    void onStuntPressed(engine::Ref* sender, unsigned int controlEvent);
    // The chat screen on the public channel, through its messages from time 0.
    void onChatPressed(engine::Ref* sender, unsigned int controlEvent);
    // The tavern on its soul panel takes this layer's place, without a sound or a request.
    void onHeroSoulPressed(engine::Ref* sender, unsigned int controlEvent);
    // The duel's entry screen takes this layer's place, without a request.
    void onArenaButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Guide: the check one frame later with touch off meanwhile, and the hand of low levels.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    // True when step n of guide type 0 or 1 is the hub's, and shown.
    bool checkPlayerGuideStep(int step);
    void checkLevelLess20PlayerGuide();

    // Touches: every one that begins plays the touch sound; none is swallowed. One that begins on
    // the player summary asks for the details; a tap on the partner cards asks for the partner
    // list, whose reply opens the partner screen on the card shown.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Partner strip: cell i shows the partner at count - 1 - i (the strip fills right to left).
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    CUITableView* getPartnerStrip() const { return m_PartnerStrip; }

    // Replies of the dungeon map, the task button, the god-head and skill indexes, the public chat,
    // the online-gift take and the player details; failures show the message box. The details,
    // task, god-head, skill and chat replies replace this layer (this may be freed at the end of
    // the frame). An online-gift take that leaves gifts listed opens the dialog of the goods
    // given, or the online gift dialog when it was refused.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    // The partner strip, then the decoration.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MainLayer();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum class RushLevelPlace { Kept, OnOnlineButton };

    // Hidden when the level rush is over, else shown (on the online button's place when asked)
    // with its ready mark while its gift can be taken.
    void refreshRushLevel(RushLevelPlace place);
    // The ready mark over a button: a new one with the button's anchor and place.
    void addReadyMark(engine::Node* button, int tag, int zOrder);
    ActivityGiftItem* onlineGift() const;
    void openTappedPartner(const ResponseHeader& header, const std::string& content);
    void initPartnerStrip();
    void initDecoration();
    void showGuideMask(engine::Node* target);
    // The last normal map opens the dungeon hub; a refused one changes nothing.
    void onDungeonReply(const ResponseHeader& header, const std::string& content);
    // The player details open the detail panel; details that do not read change nothing.
    void onPlayerDetailReply(const ResponseHeader& header, const std::string& content);
    // The task types and the first page of all tasks open the task screen; a refusal changes nothing.
    void onTaskReply(const ResponseHeader& header, const std::string& content);
    // The god-head index opens the hunting screen whatever its result: the screen shows what the
    // holder keeps; only a reply that does not read changes nothing.
    void onGodHeadReply(const ResponseHeader& header, const std::string& content);
    // The skill index opens the detail screen on the last school; a refusal toasts the server's
    // reason over the hub.
    void onStuntReply(const ResponseHeader& header, const std::string& content);
    void requestRushLevelIndex(bool stageFlag);
    // The activity's index opens it (replacing this layer); a refusal toasts the server's reason
    // over the hub, but a refused money tree, like the bar's, shows nothing.
    void onActivityReply(const ResponseHeader& header, const std::string& content);
    // The level-rush index read: the bar starts at its first entry, which is asked for next;
    // nothing more with an empty activity menu.
    void onFirstActivityReply(const ResponseHeader& header, const std::string& content);

    // Which hero reply the layer waits for with command 11.
    enum DetailMode : int { kNoDetail = 0, kPlayerDetail = 1, kPartnerCards = 2 };

    // The command the layer waits for: 8 the public chat, 11 the player details, 18 the god-head
    // index, 20 the dungeon map, 36 the tasks, 37 the activities (the stage flag false for the
    // first request), 39 the skill index, 48 with the stage flag false the online-gift take.
    int m_Command = 0;
    DetailMode m_DetailMode = kNoDetail;
    bool m_StageFlag = false;
    ActivityGiftData* m_ActivityGiftData = nullptr;
    engine::Retained<MainRoleInfo> m_RoleInfo;
    MainSceneAction m_CloudMaker;
    std::unique_ptr<MainScenePartner> m_Partner;
    CUITableView* m_PartnerStrip = nullptr;
    engine::Point m_HeroPosition;
    engine::Point m_TouchBegan;
    // The player summary's touch area, from (Left_X, Left_Y) to (Right_X, Right_Y).
    engine::Point m_SummaryLeft;
    engine::Point m_SummaryRight;

    engine::Retained<engine::ControlButton> m_ExperienceButton;
    engine::Retained<engine::ControlButton> m_ArenaButton;
    engine::Retained<engine::ControlButton> m_HeroSoulButton;
    engine::Retained<engine::ControlButton> m_MoreButton;
    engine::Retained<engine::ControlButton> m_Activity;
    engine::Retained<engine::ControlButton> m_Chat;
    engine::Retained<engine::ControlButton> m_GodHeadButton;
    engine::Retained<engine::ControlButton> m_OnTaskButton;
    engine::Retained<engine::ControlButton> m_Online;
    engine::Retained<engine::ControlButton> m_RushLevel;
    engine::Retained<engine::Label> m_MoreCount;
    engine::Retained<engine::Label> m_ChatCount;
    engine::Retained<engine::Label> m_TaskCount;
    engine::Retained<engine::Label> m_ActivityCount;
    engine::Retained<engine::Sprite> m_MoreCountBG;
    engine::Retained<engine::Sprite> m_ChatCountBG;
    engine::Retained<engine::Sprite> m_TaskCountBG;
    engine::Retained<engine::Sprite> m_ActivityCountBG;
    engine::Retained<engine::Label> m_LeftTime;
};

// Reads the hub centre layer with a fresh loader registered under its class name.
class MainLayerLoader : public engine::CustomNodeLoader<MainLayer, engine::LayerLoader> {
public:
    static MainLayerLoader* loader();
    // The layer; null when the file does not read as one.
    static MainLayer* load();
};
