/*
 * Runs the hub's centre layer: it turns presses and taps into requests, opens the matching screen
 * when the reply arrives, and looks after the badges, the online gift countdown, the partner strip
 * and the player guide. Senders record in m_Command what they wait for, with m_DetailMode or
 * m_StageFlag where one command serves two purposes, and onExecuteHttpReceiveData routes by these
 * fields. The activity button takes two round trips, the first to learn which page to open. init
 * makes the helper objects before the layout is read, and the layout's properties then size the
 * strip that onNodeLoaded builds.
 */
#include "Scene/MainScene/MainLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ActivityGiftData.h"
#include "Data/CopyDataManager.h"
#include "Data/CurrentTask.h"
#include "Data/GameDataManager.h"
#include "Data/GodHeadData.h"
#include "Data/ActivityData.h"
#include "Data/ActivityMenu.h"
#include "Data/HeaderData.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/MainData.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Data/StuntData.h"
#include "Data/TaskDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Activity/ActivitySceneManager.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/GodHead/GodHeadSceneManager.h"
#include "Scene/MainScene/BadgeCount.h"
#include "Scene/MainScene/MainPartnerItem.h"
#include "Scene/MainScene/MainRoleInfo.h"
#include "Scene/MainScene/MainScenePartner.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"
#include "Scene/Task/TaskSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "ActivityService.pb.h"
#include "GeneralActivityService.pb.h"
#include "GodHeadService.pb.h"
#include "MapService.pb.h"
#include "MoneyCharmService.pb.h"
#include "SkillService.pb.h"
#include "TaskService.pb.h"
#include "chatService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr RequestEnum_Command kActivityCommand = RequestEnum_Command_ActivityService;
constexpr RequestEnum_Command kDungeonCommand = RequestEnum_Command_MapService;
constexpr RequestEnum_Command kGodHeadCommand = RequestEnum_Command_GodHead;
constexpr RequestEnum_Command kHeroSoulCommand = RequestEnum_Command_GodSoulService;
// A plain number, unlike its neighbours, and used here only as a value of m_Command. The reply
// awaited under it is checked against RequestEnum_Command_GeneralActivityService.
constexpr int kOnlineGiftCommand = 48;
constexpr RequestEnum_Command kHeroCommand = RequestEnum_Command_Hero;
constexpr RequestEnum_Command kStuntCommand = RequestEnum_Command_SkillService;
constexpr RequestEnum_Command kChatCommand = RequestEnum_Command_Chat;
constexpr RequestEnum_Command kTaskCommand = RequestEnum_Command_TaskService;
// The partner card area, and how far a tap may move.
const engine::Rect kPartnerCardArea(0.0f, 300.0f, 250.0f, 300.0f);
// Counted on each axis separately. A touch that ends this far or farther from its start is taken
// as a drag of the strip, not as a tap.
constexpr float kTapSlack = 10.0f;
// Every page of the partner strip is this wide.
constexpr int kPartnerPageWidth = 290;
constexpr int kChatZOrder = 20;
constexpr int kChatBadgeZOrder = 20;
constexpr int kLastHintLevel = 19;
// The strip is narrower than its cells' content by this, and placed off the hero point by it.
constexpr float kStripExtraWidth = 35.0f;
// Goes into the strip's height only; the cells keep the plain hero height.
constexpr float kStripExtraHeight = 60.0f;
constexpr float kStripLeftShift = 23.0f;
constexpr float kStripRaise = 5.0f;
// The line-up lies under the layout's buttons, badges and summary, and so does its cloud (one
// above it), which crosses the whole layer.
constexpr int kStripZOrder = -2;

} // namespace

MainLayer* MainLayer::create()
{
    return engine::createAutoreleased<MainLayer>();
}

MainLayer::MainLayer() = default;

// The helpers have to exist before the layout is read: assignCustomProperty writes the hero size
// into m_Partner, and part of the bindings reach through m_RoleInfo. Missing gift data or role
// info fails the init, so the other methods use both without a null check.
bool MainLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_ActivityGiftData = GameDataManager::shareManager()->getActivityGiftData();
    m_RoleInfo = MainRoleInfo::create();
    m_Partner = std::make_unique<MainScenePartner>();
    return m_ActivityGiftData && m_RoleInfo;
}

// Defaulted here, where the header of MainScenePartner is included, because destroying an owning
// pointer needs the complete type.
MainLayer::~MainLayer() = default;

void MainLayer::updateSelfInfo()
{
    m_RoleInfo->setSelfInfo();
}

// Shows the shared index counts as they stand; nothing is asked from the server here. A count and
// its background are separate nodes and are switched one by one, and a background is visible only
// for a count above zero.
void MainLayer::setIndexCountTips()
{
    const IndexCountList& counts = *GameDataManager::shareManager()->getMainData()->indexCounts;
    showBadgeCount(m_MoreCount, counts.moreCount);
    showBadgeCount(m_ChatCount, counts.chatCount);
    showBadgeCount(m_TaskCount, counts.taskCount);
    showBadgeCount(m_ActivityCount, counts.activityCount);
    if (m_MoreCountBG) m_MoreCountBG->setVisible(counts.moreCount > 0);
    if (m_TaskCountBG) m_TaskCountBG->setVisible(counts.taskCount > 0);
    if (m_ActivityCountBG) m_ActivityCountBG->setVisible(counts.activityCount > 0);
    if (m_ChatCountBG) {
        if (counts.chatCount < 1) {
            m_ChatCountBG->setVisible(false);
        } else {
            // The count is raised with its background, which would otherwise cover it.
            m_ChatCountBG->setZOrder(kChatBadgeZOrder);
            if (m_ChatCount) m_ChatCount->setZOrder(kChatBadgeZOrder);
            m_ChatCountBG->setVisible(true);
        }
    }
}

// Exactly one entry in the list means an online gift is on offer: its button and label appear,
// with the ready mark if it is completed and with the countdown if not. Any other size hides both
// and lets the level rush button take their place. The old mark is removed first, so a repeated
// reply does not stack a second one.
void MainLayer::handle_response_online_index()
{
    if (m_ActivityGiftData->getOnlineGiftListSize() == 1) {
        removeChildByTag(kOnlineReadyTag);
        if (m_Online) m_Online->setVisible(true);
        if (m_LeftTime) m_LeftTime->setVisible(true);
        // The list holds one entry at this point, so onlineGift() finds it at index 0 and needs no
        // null check.
        if (onlineGift()->completed) {
            addReadyMark(m_Online, kOnlineReadyTag, 0);
            const std::string caption = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Ke_Ling_Qu");
            if (m_LeftTime) m_LeftTime->setString(caption.c_str());
        } else {
            downTimeCounterBegin();
        }
        refreshRushLevel(RushLevelPlace::Kept);
    } else {
        if (m_Online) m_Online->setVisible(false);
        if (m_LeftTime) m_LeftTime->setVisible(false);
        refreshRushLevel(RushLevelPlace::OnOnlineButton);
    }
}

// Draws the first value and leaves the rest to the timer, so the label does not stay empty for a
// whole tick. A deadline of one step or less hides the label and starts no timer.
void MainLayer::downTimeCounterBegin()
{
    ActivityGiftItem* gift = onlineGift();
    if (!gift || !m_LeftTime) return;
    if (gift->deadLine <= kCountdownStepMs) {
        m_LeftTime->setVisible(false);
        return;
    }
    std::string text;
    StringUtil::getDownTimeString(gift->deadLine, text);
    m_LeftTime->setString(text.c_str());
    schedule(engine::scheduleSelector(&MainLayer::downTimeCounterEnd), kCountdownSeconds);
}

// In spite of its name this is the repeating tick, and it lowers the deadline in the gift data
// itself. From 3.5 steps the first two ticks show 2.5 and 1.5; the third finds 0.5, hides the
// label, adds the ready mark and stops the timer.
void MainLayer::downTimeCounterEnd(float)
{
    ActivityGiftItem* gift = onlineGift();
    // The gift list can be replaced by a reply while the timer runs; without an entry there is
    // nothing left to count.
    if (!gift) {
        unschedule(engine::scheduleSelector(&MainLayer::downTimeCounterEnd));
        return;
    }
    gift->deadLine -= kCountdownStepMs;
    if (gift->deadLine > kCountdownStepMs) {
        std::string text;
        StringUtil::getDownTimeString(gift->deadLine, text);
        if (m_LeftTime) m_LeftTime->setString(text.c_str());
        return;
    }
    if (m_LeftTime) m_LeftTime->setVisible(false);
    removeChildByTag(kOnlineReadyTag);
    addReadyMark(m_Online, kOnlineReadyTag, 0);
    unschedule(engine::scheduleSelector(&MainLayer::downTimeCounterEnd));
}

// Goes out without the loading cover, as the player did not ask for it. Both fields are needed:
// the online gift branch of onExecuteHttpReceiveData accepts only kOnlineGiftCommand with
// m_StageFlag cleared.
void MainLayer::requestOnline(float)
{
    m_Command = kOnlineGiftCommand;
    m_StageFlag = false;
    HttpConnectManager::shareConnectManager()->sendActivityGiftRequestAsyn(
        GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, "", false);
}

// Leaves m_Command alone, so this repeated request does not change how a reply already awaited is
// read.
void MainLayer::requestPower(float)
{
    HttpConnectManager::shareConnectManager()->sendShopGetPowerRequestAsyn();
}

// Without a gift nothing happens, not even the sound. Otherwise entry 0 is claimed by its id,
// whether or not the countdown is over; the result in the reply decides which sub-layer opens.
void MainLayer::onOnlinePressed(engine::Ref*, unsigned int)
{
    ActivityGiftItem* gift = onlineGift();
    if (!gift) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_Command = kOnlineGiftCommand;
    m_StageFlag = false;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendActivityGiftRequest(
        GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, gift->generalActivityCfgId, this);
}

// The false flag marks the first of two requests. Its reply goes to onFirstActivityReply, which
// takes the page from the activity menu and sends that page's own request.
void MainLayer::onActivityPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    requestRushLevelIndex(false);
}

void MainLayer::onRushLevelPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Has to be set by the time the reply arrives, because onActivityReply decodes the content by
    // topMenuType. With the flag true the page opens from this one reply, without the menu step.
    topMenuType = TopMenuView::kLevelRushType;
    requestRushLevelIndex(true);
}

void MainLayer::requestRushLevelIndex(bool stageFlag)
{
    m_Command = kActivityCommand;
    m_StageFlag = stageFlag;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendRushLevelGiftRequest(
        GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, "", this);
}

// Asks for the page named by topMenuType. The cases must stay in step with the switch in
// onActivityReply, which decodes the answer by the same value; a type without a case counts as the
// level rush in both places.
void MainLayer::sendActivityRequest(float)
{
    ScenesManager::shareManage()->showLoading("Loading...");
    m_Command = kActivityCommand;
    m_StageFlag = true;
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (topMenuType) {
    case TopMenuView::kMealType: connection->sendActivityRequest(ActivityEnum_ActivityRequestType_RECOVERYPOWER, this); break;
    case TopMenuView::kMoneyTreeType:
        connection->sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX, this, true);
        break;
    case TopMenuView::kSevenDayType:
        connection->sendActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, "", this);
        break;
    default:
        connection->sendRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, "", this);
        break;
    }
}

void MainLayer::onExperienceButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    CopyDataManager* copyData = GameDataManager::shareManager()->getCopyDataManager();
    // The dungeon data is shared, so a check point or elite node left from earlier use is cleared
    // before the request, and the flag below records that the dungeon was entered through this
    // button.
    copyData->setCheckPointId("", 0, 0);
    copyData->setEliteMapNodeId("");
    copyData->enteredByExperience = true;
    m_Command = kDungeonCommand;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(this,
                                                                        MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX);
}

void MainLayer::onMorePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showMainMoreLayer(); // replaces this layer
}

void MainLayer::mainDetails(float)
{
    // Player details and partner cards both wait under kHeroCommand; this mode is what tells their
    // replies apart.
    m_DetailMode = kPlayerDetail;
    m_Command = kHeroCommand;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendMainDetailsRequest(this);
}

void MainLayer::onTaskButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Command = kTaskCommand;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK,
                                                               TaskEnum_TaskTypeBuf_INDEX_ALL, "", 1);
}

void MainLayer::onGodHeadPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Command = kGodHeadCommand;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType_HuntIndex, this,
                                                                        0, true);
}

void MainLayer::onChatPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Command = kChatCommand;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendChatListRequest(ChatEnum_ChatType_Public, 0, this);
}

void MainLayer::onStuntPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Command = kStuntCommand;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendStuntRequest(SkillEnum_SkillRequestType_INDEX, "", this);
}

// Sends no request: the screen opens at once. m_Command is moved to a value that
// onExecuteHttpReceiveData has no branch for.
void MainLayer::onHeroSoulPressed(engine::Ref*, unsigned int)
{
    m_Command = kHeroSoulCommand;
    ScenesManager::shareManage()->showHeroSoulSelectScene(); // replaces this layer
}

void MainLayer::onArenaButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showMatchMagicalMainScene(); // replaces this layer
}

// Touches stay off from the entry to the check one frame later, so this layer handles no tap
// before the guide has been drawn.
void MainLayer::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&MainLayer::checkPlayerGuide), 0.0f);
}

void MainLayer::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    const int type = player.guideType;
    const int step = player.guideStep;
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    // The guide types whose second step is a clear mask over one of the hub's controls.
    auto tipsThenMask = [&](auto&& showMask) {
        // Step 0 shows the tips and step 1 the mask, after which the guide data is updated. Later
        // steps draw nothing here; those of type 4, for one, are handled by MainDetails.
        if (step == 0) {
            guide->newShowTipsGuide(type, step, this);
        } else if (step == 1) {
            showMask();
            PlayerGuideManager::updateGuideData();
        }
    };
    switch (type) {
    case 0:
    case 1:
        // These two types have steps scattered over a longer list, so they do not follow the
        // tips-then-mask pattern; checkPlayerGuideStep decides step by step what this layer shows.
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
        break;
    case 2: tipsThenMask([&] { showGuideMask(m_Activity); }); break;
    // The hole spans x 39 to 239 and y 364 to 564, which lies inside kPartnerCardArea (x 0 to 250,
    // y 300 to 600), so a tap within it meets the area test in touchEnded. Moving the card area
    // means moving this hole and the one of step 6 below.
    case 3: tipsThenMask([&] { guide->newShowActionGuide(200.0f, 200.0f, engine::Point(39.0f, 364.0f), false); }); break;
    case 4:
        tipsThenMask([&] {
            // Width and height come from the two corners read from the layout, the same rectangle
            // touchBegan tests. A touch there asks for the player details, and the panel opened by
            // the reply carries on with steps 2 and 3.
            guide->newShowActionGuide(m_SummaryRight.x - m_SummaryLeft.x, m_SummaryRight.y - m_SummaryLeft.y,
                                      m_SummaryLeft, false);
        });
        break;
    case 6: tipsThenMask([&] { showGuideMask(m_HeroSoulButton); }); break;
    case 7: tipsThenMask([&] { showGuideMask(m_ArenaButton); }); break;
    case 10: tipsThenMask([&] { guide->newShowActionGuide(96.0f, 73.0f, engine::Point(96.0f, 0.0f), false); }); break;
    case 13: tipsThenMask([&] { showGuideMask(m_GodHeadButton); }); break;
    default: break;
    }
    // Takes back the lock of checkPlayerGuideInTheFuture on every path, also when no guide is
    // running.
    setTouchEnabled(true);
}

// True means the step was dealt with here, false that this layer has nothing for it. Type 1 has a
// single step here, and only with the more button present; the switch below serves type 0 alone.
bool MainLayer::checkPlayerGuideStep(int step)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    if (player.guideType == 1) {
        if (step != 1 || !m_MoreButton) return false;
        guide->newShowActionGuide(m_MoreButton, true);
        return true;
    }
    if (player.guideType != 0) return false;
    switch (step) {
    case 1: guide->newShowTipsGuide(player.guideType, player.guideStep, this); return true;
    // The way to the first dungeon: a fixed hole would lie over no control of this layout.
    case 2: showGuideMask(m_ExperienceButton); return true;
    case 6: guide->newShowActionGuide(200.0f, 200.0f, engine::Point(39.0f, 364.0f), false); return true;
    case 11: showGuideMask(m_OnTaskButton); return true;
    case 19: showGuideMask(m_ArenaButton); return true;
    case 24:
    case 37: showGuideMask(m_MoreButton); return true;
    case 29:
    case 42:
        // The step counts as dealt with even when the button is missing, unlike the step of type 1
        // above.
        if (m_OnTaskButton) guide->newShowActionGuide(m_OnTaskButton, true);
        return true;
    default: return false;
    }
}

// Points a beginner at the control that serves the current task. It needs a negative guideType, so
// it does not compete with a running guide, and a level up to 19: level 19 still gets the hint,
// level 20 does not. A task under way leads to the place where it is done, one to start or to
// collect leads to the task button, and another state gives a hint only at level 1.
void MainLayer::checkLevelLess20PlayerGuide()
{
    GameDataManager* data = GameDataManager::shareManager();
    const UserInfo& player = *data->getPlayerInfo();
    const CurrentTask* task = data->getHeaderData()->currentTask;
    if (player.guideType >= 0 || player.level > kLastHintLevel || !task || task->state == CurrentTask::kUnset) return;
    engine::Node* target = nullptr;
    switch (task->state) {
    case TaskEnum_TaskStateTypeBuf_UNDERWAY:
        switch (task->command) {
        case TaskEnum_SceneTypeBuf_NORMAL_COPY:
        case TaskEnum_SceneTypeBuf_ELITE_COPY: target = m_ExperienceButton; break;
        case TaskEnum_SceneTypeBuf_MATCH_MAGICAL_COUNT:
        case TaskEnum_SceneTypeBuf_MATCH_MAGICAL_WIN_COUNT:
        case TaskEnum_SceneTypeBuf_ARENA_CHALLENGE_COUNT:
        case TaskEnum_SceneTypeBuf_ARENA_CONTINUE_WIN: target = m_ArenaButton; break;
        // A task kind without a case leaves target null, and then no hint is added at all.
        default: break;
        }
        break;
    case TaskEnum_TaskStateTypeBuf_START_TASK:
    case TaskEnum_TaskStateTypeBuf_DRAW_AWARD: target = m_OnTaskButton; break;
    default:
        if (player.level == 1) target = m_ExperienceButton;
        break;
    }
    if (target) PlayerGuideUtil::addGuideSpriteAnimation(this, target, 1);
}

// The summary reacts to the touch going down, the partner cards only to its release, when
// touchEnded can compare against the point kept here. Returning true claims the touch, without
// which the release would not be delivered.
bool MainLayer::touchBegan(engine::Touch* touch)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_TouchBegan = touch->getLocation();
    const engine::Rect summary(m_SummaryLeft.x, m_SummaryLeft.y, m_SummaryRight.x - m_SummaryLeft.x,
                               m_SummaryRight.y - m_SummaryLeft.y);
    if (summary.containsPoint(touch->getLocation())) mainDetails(0.0f);
    return true;
}

// Separates a tap from a swipe that pages the strip. From (100, 400) an end at (106, 395) moves 6
// and 5 and counts as a tap; an end at (112, 400) moves 12 and is ignored. Only the end point is
// tested against the card area.
void MainLayer::touchEnded(engine::Touch* touch)
{
    const engine::Point end = touch->getLocation();
    if (std::fabs(end.x - m_TouchBegan.x) >= kTapSlack || std::fabs(end.y - m_TouchBegan.y) >= kTapSlack) return;
    if (!kPartnerCardArea.containsPoint(end)) return;
    m_DetailMode = kPartnerCards;
    m_Command = kHeroCommand;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

// A cell is exactly as wide as the strip made in initPartnerStrip, so one partner fills the view.
// The two widths have to be changed together.
engine::Size MainLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(m_Partner->getHeroWidth() + kStripExtraWidth, m_Partner->getHeroHeight());
}

// Partners are laid out in reverse: with 5 of them cell 0 shows partner 4 and cell 4 shows partner
// 0. This belongs with the right-to-left fill order of the strip and with openTappedPartner, which
// uses the page number as the partner index without turning it round.
CUITableViewCell* MainLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    HeroPartner* partner = m_Partner->getHeroPartnerAt(m_Partner->getHeroPartnerCount() - 1 - static_cast<int>(idx));
    const auto make = [table] {
        MainPartnerItem* item = MainPartnerItemNodeLoader::load();
        if (!item) return item;
        item->setAnchorPoint(engine::Point(0.0f, 0.0f));
        // Cancels the strip's own y, which is why the strip must have its final position before
        // its cells are made.
        item->setPosition(engine::Point(0.0f, -table->getPosition().y));
        return item;
    };
    // Making an item and filling it are kept apart, so that an item taken over from another row
    // can be given this partner's content.
    return table->dequeueRowCell(make, [partner](MainPartnerItem* item) { item->updateItemFor(partner); });
}

unsigned int MainLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_Partner->getHeroPartnerCount());
}

// Routes by what was last asked for, and the handlers then check the header against the command
// they expect. The loading cover goes first because many paths below return early.
void MainLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (m_Command == kDungeonCommand) {
        onDungeonReply(header, content);
        return;
    }
    if (m_Command == kHeroCommand && m_DetailMode == kPlayerDetail) {
        onPlayerDetailReply(header, content);
        return;
    }
    if (m_Command == kTaskCommand) {
        onTaskReply(header, content);
        return;
    }
    if (m_Command == kHeroCommand && m_DetailMode == kPartnerCards) {
        openTappedPartner(header, content);
        return;
    }
    if (m_Command == kGodHeadCommand) {
        onGodHeadReply(header, content);
        return;
    }
    if (m_Command == kStuntCommand) {
        onStuntReply(header, content);
        return;
    }
    if (m_Command == kActivityCommand) {
        onActivityReply(header, content);
        return;
    }
    if (m_Command == kChatCommand) {
        ScenesManager::shareManage()->showChatSceneForReply(header, content); // replaces this layer
        return;
    }
    // What gets this far is an online gift reply or is dropped. Both online gift senders clear
    // m_StageFlag, so a set flag means the reply belongs to something else.
    if (m_Command != kOnlineGiftCommand || m_StageFlag) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService,
                                                                          header)) {
        return;
    }
    if (!m_ActivityGiftData->decodeActivityGiftProtoData(content)) return;
    switch (m_ActivityGiftData->requestType) {
    case GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX: handle_response_online_index(); break;
    case GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT:
        if (m_ActivityGiftData->getOnlineGiftListSize() > 0) {
            // The countdown and the ready mark belong to the gift as it stood before the claim, so
            // both go before a sub-layer opens.
            unschedule(engine::scheduleSelector(&MainLayer::downTimeCounterEnd));
            removeChildByTag(kOnlineReadyTag);
            if (m_ActivityGiftData->result == GeneralActivityEnum_GeneralActivityResultType_SUCCESS) {
                ScenesManager::shareManage()->showActivityGiftSubLayer();
            } else {
                ScenesManager::shareManage()->showOnlineGiftSubLayer();
            }
            // The level rush button comes back only while the rush lasts.
            refreshRushLevel(RushLevelPlace::Kept);
        } else {
            refreshRushLevel(RushLevelPlace::OnOnlineButton);
        }
        break;
    default: break;
    }
}

// Header first, then content, then screen: a failure at either check leaves this layer as it is.
// The other reply handlers keep the same order, since the new screen reads the data just decoded.
void MainLayer::onDungeonReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(kDungeonCommand, header)) return;
    if (!GameDataManager::shareManager()->getCopyDataManager()->decodeGetCopyMapNormalIndex(content)) return;
    CopySceneManager::shareManager()->showCopyScene(); // replaces this layer
}

void MainLayer::onPlayerDetailReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    if (!GameDataManager::shareManager()->decodeMainDetailsData(content)) return;
    ScenesManager::shareManage()->showMainDetails(); // replaces this layer
}

void MainLayer::onTaskReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_TaskService, header)) {
        return;
    }
    TaskDataManager* tasks = GameDataManager::shareManager()->getTaskDataManager();
    // The same content is decoded twice, once for the task types and once for the task items. The
    // second pass runs only if the first succeeds, and the screen opens only with both.
    if (tasks->decodeTaskTypeListData(content) && tasks->decodeTaskItemListData(content)) {
        TaskSceneManager::shareManager()->showTaskScene(); // replaces this layer
    }
}

// The partner is found when the reply arrives, not at the tap, from the strip's offset at that
// moment. The distance is cut to whole pages of 290: offsets of -580 and -600 both give page 2,
// -289 gives page 0, and without a strip the page is 0.
void MainLayer::openTappedPartner(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(kHeroCommand, header)) return;
    if (!GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) return;
    // The partner of the strip's page, by its offset.
    const int page = m_PartnerStrip ? static_cast<int>(std::fabs(m_PartnerStrip->getContentOffset().x)) / kPartnerPageWidth : 0;
    // An offset beyond the last partner yields null, and then no screen opens.
    if (HeroPartner* partner = m_Partner->getHeroPartnerAt(page)) {
        ScenesManager::shareManage()->showPartnerScene(partner->id); // replaces this layer
    }
}

void MainLayer::onGodHeadReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(kGodHeadCommand, header)) return;
    if (!GameDataManager::shareManager()->getGodHeadData()->decodeGodHeadData(content)) return;
    GodHeadSceneManager::showGodHeadMainLayer(); // replaces this layer
}

void MainLayer::onStuntReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(kStuntCommand, header)) return;
    StuntData* skills = GameDataManager::shareManager()->getStuntData();
    if (!GameDataManager::shareManager()->decodeStuntProtoData(content)) {
        // The layer stays, and the player sees the reason held in the stunt data.
        PopTipsView::showPopMessage(this, skills->reason.c_str());
        return;
    }
    // Selects the last unit: with 4 of them the index is 3. The index is stored in the shared data
    // as well as handed to the screen.
    skills->currentIndex = skills->getStuntUnitsCount() - 1;
    ScenesManager::shareManage()->showStuntSubScene(skills->currentIndex); // replaces this layer
}

// m_StageFlag tells the first reply of the activity button from the reply for a page. A page is
// then handled by topMenuType, which must still hold the value it had when the request was sent,
// because the expected command and the decoder both depend on it.
void MainLayer::onActivityReply(const ResponseHeader& header, const std::string& content)
{
    if (!m_StageFlag) {
        onFirstActivityReply(header, content);
        return;
    }
    constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    GameDataManager* hub = GameDataManager::shareManager();
    switch (topMenuType) {
    case TopMenuView::kMealType:
        if (!connection->checkCommandForHeader(RequestEnum_Command_ActivityService, header)) return;
        if (hub->decodeActivityProtoData(content)) {
            ScenesManager::shareManage()->showActivityScene(); // replaces this layer
        } else {
            PopTipsView::showPopMessage(this, hub->getActivityData()->reason.c_str());
        }
        break;
    case TopMenuView::kMoneyTreeType:
        if (!connection->checkCommandForHeader(RequestEnum_Command_MoneyCharmService, header)) return;
        // This branch shows no message when the decoding fails; the other three put up a reason.
        if (hub->decodeMoneyCharmData(content)) ScenesManager::shareManage()->showMoneyCharmScene(); // replaces this layer
        break;
    case TopMenuView::kSevenDayType:
        if (!connection->checkCommandForHeader(RequestEnum_Command_GeneralActivityService, header)) return;
        // Two separate conditions: the content has to decode, and the result inside it has to be
        // success. If either fails, the reason is shown as a toast and the layer stays.
        if (m_ActivityGiftData->decodeActivityGiftProtoData(content) && m_ActivityGiftData->result == kSuccess) {
            ActivitySceneManager::showSevenDayGiftLayer(); // replaces this layer
        } else {
            showReasonToast(this, m_ActivityGiftData->reason);
        }
        break;
    default: {
        if (!connection->checkCommandForHeader(RequestEnum_Command_GeneralActivityService, header)) return;
        RushLevelGiftDataManager* gifts = hub->getRushLevelGiftDataManager();
        if (gifts->decodeRushLevelGiftIndex(content) && gifts->listResult == kSuccess) {
            ScenesManager::shareManage()->showRushLevelGiftScene(); // replaces this layer
        } else {
            showReasonToast(this, gifts->reason);
        }
        break;
    }
    }
}

// Ends the first round trip of the activity button. The scroll offset of the top menu goes back to
// its start and the first menu entry becomes the page. If that entry is the level rush, the same
// index is asked for again, this time with m_StageFlag set by sendActivityRequest, so that the
// second reply opens the page.
void MainLayer::onFirstActivityReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService,
                                                                          header)) {
        return;
    }
    if (!GameDataManager::shareManager()->getRushLevelGiftDataManager()->decodeRushLevelGiftIndex(content)) return;
    topMenuContentOffsetX = 0.0f;
    const std::vector<ActivityMenu>& menu = GameDataManager::shareManager()->getHeaderData()->activityMenus;
    // An empty menu offers no page to open, and front() may not be called on an empty vector.
    if (menu.empty()) return;
    topMenuType = menu.front().type;
    sendActivityRequest(0.0f);
}

void MainLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

// The online and level rush controls start hidden, because which of them to show is known only
// from the online gift reply. The delegate is registered before requestOnline runs on the next
// frame. Touches turned on here are turned off again by the guide check until that same frame.
void MainLayer::onEnter()
{
    updateSelfInfo();
    engine::Layer::onEnter();
    if (m_Online) m_Online->setVisible(false);
    if (m_LeftTime) m_LeftTime->setVisible(false);
    if (m_RushLevel) {
        m_RushLevel->setZOrder(kRushLevelZOrder);
        m_RushLevel->setVisible(false);
    }
    setTouchEnabled(true);
    checkPlayerGuideInTheFuture();
    setIndexCountTips();
    checkLevelLess20PlayerGuide();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    scheduleOnce(engine::scheduleSelector(&MainLayer::requestOnline), 0.0f);
    schedule(engine::scheduleSelector(&MainLayer::requestPower), kPowerPollSeconds);
}

// Unscheduling ends the gift countdown, the requestPower timer and any one-shot call still
// waiting, so none of them fires on a layer that has left the stage.
void MainLayer::onExit()
{
    stopAllActions();
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    unscheduleAllSelectors();
}

// Entries come in two forms: a plain one binds a member of this layer, one that names m_RoleInfo
// binds a field of that helper object, which therefore has to exist before the layout is read. The
// table holds only member pointers, so a single copy serves all layers.
const engine::LayoutBindingTable& MainLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<MainLayer>()
                                  .member("m_ExperienceButton", &MainLayer::m_ExperienceButton)
                                  .member("m_ArenaButton", &MainLayer::m_ArenaButton)
                                  .member("m_HeroSoulButton", &MainLayer::m_HeroSoulButton)
                                  .member("m_MoreButton", &MainLayer::m_MoreButton)
                                  .member("m_Activity", &MainLayer::m_Activity)
                                  .member("m_Chat", &MainLayer::m_Chat)
                                  .member("m_GodHeadButton", &MainLayer::m_GodHeadButton)
                                  .member("m_OnTaskButton", &MainLayer::m_OnTaskButton)
                                  .member("m_Online", &MainLayer::m_Online)
                                  .member("m_RushLevel", &MainLayer::m_RushLevel)
                                  .member("m_MoreCount", &MainLayer::m_MoreCount)
                                  .member("m_ChatCount", &MainLayer::m_ChatCount)
                                  .member("m_TaskCount", &MainLayer::m_TaskCount)
                                  .member("m_ActivityCount", &MainLayer::m_ActivityCount)
                                  .member("m_MoreCountBG", &MainLayer::m_MoreCountBG)
                                  .member("m_ChatCountBG", &MainLayer::m_ChatCountBG)
                                  .member("m_TaskCountBG", &MainLayer::m_TaskCountBG)
                                  .member("m_ActivityCountBG", &MainLayer::m_ActivityCountBG)
                                  .member("m_LeftTime", &MainLayer::m_LeftTime)
                                  .member("m_Name", &MainLayer::m_RoleInfo, &MainRoleInfo::m_Name)
                                  .member("m_HeroName", &MainLayer::m_RoleInfo, &MainRoleInfo::m_HeroName)
                                  .member("m_Profession", &MainLayer::m_RoleInfo, &MainRoleInfo::m_Profession)
                                  .member("m_Level", &MainLayer::m_RoleInfo, &MainRoleInfo::m_Level)
                                  .member("m_ExpProgress", &MainLayer::m_RoleInfo, &MainRoleInfo::m_ExpProgress)
                                  .member("m_BodyProgress", &MainLayer::m_RoleInfo, &MainRoleInfo::m_BodyProgress)
                                  .member("m_Popularity", &MainLayer::m_RoleInfo, &MainRoleInfo::m_Popularity)
                                  .member("m_Gold", &MainLayer::m_RoleInfo, &MainRoleInfo::m_Gold)
                                  .member("m_Ingot", &MainLayer::m_RoleInfo, &MainRoleInfo::m_Ingot)
                                  .member("m_Power", &MainLayer::m_RoleInfo, &MainRoleInfo::m_Power)
                                  .member("m_WholePower", &MainLayer::m_RoleInfo, &MainRoleInfo::m_WholePower)
                                  .member("m_FriendCount", &MainLayer::m_RoleInfo, &MainRoleInfo::m_FriendCount)
                                  .member("m_ExpSlider", &MainLayer::m_RoleInfo, &MainRoleInfo::m_ExpSlider)
                                  .member("m_BodySlider", &MainLayer::m_RoleInfo, &MainRoleInfo::m_BodySlider)
                                  .member("m_ExpTar", &MainLayer::m_RoleInfo, &MainRoleInfo::m_ExpTar)
                                  .member("m_BodyTar", &MainLayer::m_RoleInfo, &MainRoleInfo::m_BodyTar)
                                  .control("onOnlinePressed", &MainLayer::onOnlinePressed)
                                  .control("onMorePressed", &MainLayer::onMorePressed)
                                  .control("onExperienceButtonPressed", &MainLayer::onExperienceButtonPressed)
                                  .control("onTaskButton", &MainLayer::onTaskButton)
                                  .control("onGodHeadPressed", &MainLayer::onGodHeadPressed)
                                  .control("onStuntPressed", &MainLayer::onStuntPressed)
                                  .control("onChatPressed", &MainLayer::onChatPressed)
                                  .control("onHeroSoulPressed", &MainLayer::onHeroSoulPressed)
                                  .control("onArenaButtonPressed", &MainLayer::onArenaButtonPressed)
                                  .control("onActivityPressed", &MainLayer::onActivityPressed)
                                  .control("onRushLevelPressed", &MainLayer::onRushLevelPressed);
    return table;
}

// Takes the hero size, the hero point and the two corners of the summary from the layout. True
// marks a property as used, false reports a name this layer does not know. The values have to be
// in place before onNodeLoaded, which sizes and positions the strip by them.
bool MainLayer::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    const float number = value.floatValue();
    if (name == "HeroWidth") {
        m_Partner->setHeroWidth(number);
    } else if (name == "HeroHeight") {
        m_Partner->setHeroHeight(number);
    } else if (name == "HeroPositionX") {
        m_HeroPosition.x = number;
    } else if (name == "HeroPositionY") {
        m_HeroPosition.y = number;
    } else if (name == "Left_X") {
        m_SummaryLeft.x = number;
    } else if (name == "Left_Y") {
        m_SummaryLeft.y = number;
    } else if (name == "Right_X") {
        m_SummaryRight.x = number;
    } else if (name == "Right_Y") {
        m_SummaryRight.y = number;
    } else {
        return false;
    }
    return true;
}

// The strip comes first, since initDecoration derives the z orders of the cloud and two buttons
// from it.
void MainLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    initPartnerStrip();
    initDecoration();
}

// Brings the level rush button and its ready mark in line with the gift data. Kept leaves the
// button where it is, while OnOnlineButton moves it onto the online button's spot. The move has to
// come before the mark, because addReadyMark copies the button's position just once.
void MainLayer::refreshRushLevel(RushLevelPlace place)
{
    if (!m_RushLevel) return;
    if (m_ActivityGiftData->isLevelRushOver) {
        m_RushLevel->setVisible(false);
        // The mark is a child of the layer and not of the button, so hiding the button alone would
        // leave it on screen.
        removeChildByTag(kRushLevelReadyTag);
        return;
    }
    m_RushLevel->setVisible(true);
    if (place == RushLevelPlace::OnOnlineButton && m_Online) {
        m_RushLevel->setPosition(m_Online->getPosition());
        m_RushLevel->setAnchorPoint(m_Online->getAnchorPoint());
    }
    // Removed even when it is about to be added again: repeated calls then leave one mark at most,
    // placed at the button's present position, and a gift that can no longer be taken loses its
    // mark.
    removeChildByTag(kRushLevelReadyTag);
    if (m_ActivityGiftData->canTakeLevelRushGift) addReadyMark(m_RushLevel, kRushLevelReadyTag, kRushLevelZOrder);
}

// Places the animation beside the button, as a child of this layer with the button's anchor and
// position. It does not follow later moves, and the tag is how callers find and remove it. A
// missing button or an animation that does not load adds nothing.
void MainLayer::addReadyMark(engine::Node* button, int tag, int zOrder)
{
    if (!button) return;
    engine::Node* mark = LayoutLoader::loadLayoutToNode(kReadyAnimation);
    if (!mark) return;
    mark->setAnchorPoint(button->getAnchorPoint());
    mark->setPosition(button->getPosition());
    mark->setTag(tag);
    addChild(mark, zOrder);
}

// This layer deals with entry 0 only. Callers check the result for null, except where the list
// size was tested just before.
ActivityGiftItem* MainLayer::onlineGift() const
{
    return m_ActivityGiftData->getOnlineGiftAt(0);
}

// Builds the strip once; a further load notification finds it and returns. The hero size must
// already have come in through assignCustomProperty, as it sets the strip's size and place.
void MainLayer::initPartnerStrip()
{
    if (m_PartnerStrip) return;
    const float width = m_Partner->getHeroWidth();
    const float height = m_Partner->getHeroHeight();
    m_PartnerStrip = CUITableView::create(this, engine::Size(width + kStripExtraWidth, height + kStripExtraHeight));
    if (!m_PartnerStrip) return;
    m_PartnerStrip->setDelegate(this);
    m_PartnerStrip->setDirection(kCUIScrollViewDirectionHorizontal);
    m_PartnerStrip->setPageScroll(true);
    // Goes together with the reversed index in tableCellAtIndex; changing one without the other
    // would turn the order of the partners round.
    m_PartnerStrip->setHorizontalFillOrder(kCUITableViewFillRightLeft);
    m_PartnerStrip->setTouchEnabled(true);
    m_PartnerStrip->setVisible(true);
    m_PartnerStrip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Shifts from the hero point to the strip's origin. With a hero point of (200, 400) and a hero
    // size of 250 by 300, x is 200 - 125 - 23 = 52 and y is 400 - 100 + 5 = 305.
    m_PartnerStrip->setPosition(engine::Point(m_HeroPosition.x - width / 2.0f - kStripLeftShift,
                                              m_HeroPosition.y - height / 3.0f + kStripRaise));
    // Comes after the direction, the fill order and the position, because building the cells
    // depends on them; tableCellAtIndex reads the strip's y.
    m_PartnerStrip->reloadData();
    addChild(m_PartnerStrip, kStripZOrder);
}

void MainLayer::initDecoration()
{
    if (m_Chat) m_Chat->setZOrder(kChatZOrder);
    const int stripZOrder = m_PartnerStrip ? m_PartnerStrip->getZOrder() : 0;
    // The clock picks one of three heights: the remainder 0, 1 or 2 gives 0.6, 0.7 or 0.8 of the
    // layer's height. A time of 10 leaves 1, hence 0.7.
    const double heightShare = 0.5 + static_cast<double>(ToolsUtil::getCurrentTime() % 3 + 1) / 10.0;
    const engine::Size& size = getContentSize();
    if (engine::Sprite* cloud =
            m_CloudMaker.createCloud(kCloudImage, static_cast<float>(size.height * heightShare), size.width)) {
        addChild(cloud, stripZOrder + 1);
    }
    // With the strip at -2 the cloud gets -1 and these two buttons 0, so the cloud passes over the
    // partners and under the buttons. Without a strip the count starts at 0, which gives 1 and 2.
    if (m_ArenaButton) m_ArenaButton->setZOrder(stripZOrder + 2);
    if (m_ExperienceButton) m_ExperienceButton->setZOrder(stripZOrder + 2);
}

// A control missing from the layout simply gets no mask, and the caller is not told:
// checkPlayerGuideStep still reports such a step as dealt with.
void MainLayer::showGuideMask(engine::Node* target)
{
    if (target) PlayerGuideManager::shareManage()->newShowActionGuide(target, false);
}

MainLayerLoader* MainLayerLoader::loader()
{
    return engine::createAutoreleased<MainLayerLoader>();
}

MainLayer* MainLayerLoader::load()
{
    return LayoutLoader::load<MainLayer>(loader());
}
