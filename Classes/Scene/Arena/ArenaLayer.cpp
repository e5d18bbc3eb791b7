/*
 * Runs the arena screen: the player's figures, two countdowns, a scrolling column of opponents and
 * the requests behind the buttons. Loading the layout builds the stones; entering fills the
 * labels, starts the countdowns and stands the opponents on the stones. A request records its type
 * in pendingRequestType, and handleReply uses that type to choose the decoder and the next step.
 * The results live in the shared arena data, which the labels, countdowns and dialogs read.
 */
#include "Scene/Arena/ArenaLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Arena/ArenaResult.h"
#include "Scene/Arena/ArenaUserItem.h"
#include "Scene/Arena/MainRoleDetails.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "ArenaService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr const char* kLoadingText = "Loading ... ";
constexpr int kTouchPriority = 1;
constexpr int kScreenZOrder = 99;
// On entering, the return button lies over its sprite, and both lie over the scroll view, which is
// lowered to 1.
constexpr int kReturnMenuZOrder = 20;
constexpr int kReturnSpriteZOrder = 19;
constexpr int kScrollViewBuildZOrder = 10;
constexpr int kScrollViewBuiltZOrder = 100;
constexpr int kScrollViewZOrder = 1;
// Opponents offered when the server names none: their stones stand empty.
constexpr int kEmptyColumnPairs = 3;
// Each stone overlaps the one above by this much.
constexpr float kStoneOverlap = 70.0f;
// Room above the column for the top opponent.
constexpr float kColumnHeadroom = 200.0f;
// Room below the column, so the lowest opponent stands clear of the bottom bar, which is drawn
// over this screen.
constexpr float kColumnFoot = 130.0f;
// Where the top opponent's figure reaches when the screen opens: under the title and the return.
constexpr float kTopFigureTop = 650.0f;
// A touch beginning left of this does not scroll the column.
constexpr float kScrollEdgeX = 200.0f;
// A finger that travelled further than this up or down made no tap.
constexpr float kTapTravel = 5.0f;
constexpr float kHeadHeight = 200.0f;
constexpr float kCountdownInterval = 1.0f;
// The countdowns are kept in milliseconds, so a step of one second takes off 1000.
constexpr std::int64_t kCountdownStep = 1000;
constexpr std::int64_t kSecondsPerDay = 24 * 3600;
constexpr int kArenaGuide = 7;
constexpr int kMainRoleDetailsTag = 50;
// Rank 1000 is still written as a number; 1001 gets the out-of-rank text.
constexpr std::int32_t kHighestShownRank = 1000;

ArenaEnum_ArenaRequestType requestTypeOf(int type)
{
    return static_cast<ArenaEnum_ArenaRequestType>(type);
}

// Null entries are skipped, so nodes the layout did not provide can be passed without a check.
void setVisibleAll(std::initializer_list<engine::Node*> nodes, bool visible)
{
    for (engine::Node* node : nodes) {
        if (node) node->setVisible(visible);
    }
}

// "%H:%M:%S" of the seconds into their day.
std::string clockText(std::int64_t seconds)
{
    // Whole days are dropped: 90061 seconds leave 3661, written as 01:01:01. The caller writes the
    // days itself.
    const std::int64_t ofDay = seconds % kSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(ofDay / 3600), static_cast<int>(ofDay % 3600 / 60),
                  static_cast<int>(ofDay % 60));
    return text;
}

} // namespace

ArenaLayer* ArenaLayer::create()
{
    return engine::createAutoreleased<ArenaLayer>();
}

bool ArenaLayer::init()
{
    if (!engine::Layer::init()) return false;
    arenaData = GameDataManager::shareManager()->getArenaData();
    // Made here because the stone column is built while the layout loads, before the screen enters
    // the stage.
    stoneList = engine::Array::create();
    // Fails without arena data; the other methods use arenaData without a check.
    return arenaData != nullptr;
}

// Runs when the player agrees in the confirm box, so a request may have gone out since the
// question was asked; in that case nothing is sent.
void ArenaLayer::sendBuyFightCountRequest()
{
    if (requestInFlight) return;
    sendGuarded(ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT);
}

// Called by the confirm box and also, for a free reset, from inside the handling of a reply.
// Waiting for the next frame lets that reply finish before a new request goes out.
void ArenaLayer::sendBuyCollTimeRequest()
{
    scheduleOnce(engine::scheduleSelector(&ArenaLayer::buyCoolTimeNextFrame), 0.0f);
}

void ArenaLayer::buyCoolTimeNextFrame(float)
{
    // Checked when the step runs, not when it was scheduled, as another request may have started
    // in between.
    if (requestInFlight) return;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    sendGuarded(ArenaEnum_ArenaRequestType_BUY_COOL_TIME);
}

// Builds the dialog text from captions set by the layout and values from the main role.
void ArenaLayer::showMainRoleDetails()
{
    MainRoleDetails* details = MainRoleDetailsLoader::load();
    if (!details) return;
    const MainRole& role = *arenaData->mainRole;
    // Rank 0 means none and shows its own text; 1 to 1000 show the number; above that the
    // out-of-rank text is used.
    const std::string rank = role.rank == 0                 ? m_NoRankText
                             : role.rank > kHighestShownRank ? m_OutRankText
                                                             : std::to_string(role.rank);
    details->setContentText(m_NickText + role.nick + "\n" + m_ReputationText + std::to_string(role.reputation) + "\n" +
                            m_RankText + rank + "\n" + m_WinCoutText + std::to_string(role.continueWin) + "\n");
    details->setTag(kMainRoleDetailsTag);
    // The dialog gets the same tag for its removal as it carries as a child, so the two must stay
    // equal.
    details->setRemovalTag(kMainRoleDetailsTag);
    // The dialog pops itself up as it enters, over one backdrop.
    addChild(details);
    roleDetails = details;
}

void ArenaLayer::onReturnMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // The action table was loaded for a challenge. It is released on this way out and not in
    // onExit, so a fight that replaces the screen leaves it loaded. The flag keeps the release
    // from running when nothing was loaded.
    if (actionTableLoaded) GameDataManager::shareManager()->getDataInfo()->releaseActionInfoData();
    actionTableLoaded = false;
    ScenesManager::shareManage()->showArenaMainScene(); // replaces this screen
}

// Asks first; the request goes out from sendBuyFightCountRequest once the player agrees. The fee
// stands between the two halves of the question text.
void ArenaLayer::onBuyFightCountPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    const std::string question = texts->copyChineseNameAtKey("Arena_Buy_Fight_Count1") +
                                 std::to_string(arenaData->mainRole->buyFightCountFee) +
                                 texts->copyChineseNameAtKey("Arena_Buy_Fight_Count2");
    showConfirmBox(question, YesNoBox::kArenaBuyFightCount, &ArenaLayer::sendBuyFightCountRequest);
}

// The first step of clearing the cool time. This asks for the price; its reply leads to
// askToBuyCoolTime, which puts the question or, for a free reset, sends the purchase.
void ArenaLayer::onRefreshItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading(kLoadingText);
    send(ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST);
}

void ArenaLayer::onArmoryButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (requestInFlight) return;
    // Page 1 starts the ranking afresh, so a list held from before is not shown twice.
    arenaData->cleanRankUserData();
    requestInFlight = true;
    // The rank request has its own send call with a page number, so the flag and the type are set
    // here by hand, as sendGuarded would do.
    pendingRequestType = ArenaEnum_ArenaRequestType_RANK;
    HttpConnectManager::shareConnectManager()->sendArenaRankRequest(ArenaEnum_ArenaRequestType_RANK, 1, this);
}

void ArenaLayer::onRecieveAwardsPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (requestInFlight) return;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    sendGuarded(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD);
}

// Fetches the arena data again after an award was taken; the reply starts the award countdown
// afresh.
void ArenaLayer::refreshIndexNextFrame(float)
{
    if (requestInFlight) return;
    sendGuarded(ArenaEnum_ArenaRequestType_INDEX);
}

// Raises the flag that the guarded handlers check. It falls again with a reply, with an error, or
// when the screen is entered anew.
void ArenaLayer::sendGuarded(int requestType)
{
    requestInFlight = true;
    send(requestType);
}

void ArenaLayer::send(int requestType)
{
    // Must be set with the send: handleReply is given no type and goes by this field. It holds one
    // value, the type of the latest request.
    pendingRequestType = requestType;
    HttpConnectManager::shareConnectManager()->sendArenaRequest(requestTypeOf(requestType), this);
}

// Opens a yes/no box that calls the given method of this screen on agreement. If the box does not
// load, nothing is asked and nothing is sent.
void ArenaLayer::showConfirmBox(const std::string& question, int code, void (ArenaLayer::*operation)())
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(question);
    box->setRequestCmd(static_cast<YesNoBox::YesNoBoxEnum>(code));
    // The box keeps this screen alive while it is open.
    box->setAskingObject(this, engine::callFuncSelector(operation));
    ToolsUtil::setScaleAction(box, 0.0f, true, true);
    ScenesManager::shareManage()->addSubLayer(box);
}

void ArenaLayer::askToBuyCoolTime()
{
    // A fee of 0 needs no consent and is sent at once; a fee of 20 puts the 20 in the question and
    // waits for the answer.
    if (arenaData->costFee < 1) {
        sendBuyCollTimeRequest();
        return;
    }
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    const std::string question = texts->copyChineseNameAtKey("Arena_Buy_Cool_Time_Tips") +
                                 std::to_string(arenaData->costFee) + texts->copyChineseNameAtKey("Flower_YUANBAO");
    showConfirmBox(question, YesNoBox::kArenaBuyCoolTime, &ArenaLayer::sendBuyCollTimeRequest);
}

void ArenaLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Overlay and flag are cleared before the header is checked, so a refused reply still leaves
    // the buttons working.
    requestInFlight = false;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ArenaService, header)) return;
    handleReply(content);
}

// Decodes the reply into the arena data, then updates the screen or leaves it. When decoding fails
// the screen stays as it was. For most types a decoded reply can still carry a refusal, which
// resultType tells.
void ArenaLayer::handleReply(const std::string& content)
{
    GameDataManager* hub = GameDataManager::shareManager();
    switch (pendingRequestType) {
    case ArenaEnum_ArenaRequestType_INDEX:
        if (!hub->decodeArenaData(content)) return;
        startAwardCountdown();
        break;
    case ArenaEnum_ArenaRequestType_FIGHT:
        if (!hub->decodeArenaFightData(content)) return;
        // A refused challenge shows its reason and the screen stays; the battle is started just
        // for a success.
        if (arenaData->resultType != ArenaEnum_ArenaResultType_Success) {
            PopTipsView::showPopMessage(this, arenaData->failReason.c_str());
            return;
        }
        MusicUtil::shareManager()->setArena();
        ArenaResult::playArenaBattles(); // replaces the scene, and this screen with it
        break;
    case ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT:
        if (!hub->decodeArenaBuyFightCountData(content)) return;
        if (arenaData->resultType != ArenaEnum_ArenaResultType_Success) {
            WindowsTips::showMessageBox(arenaData->failReason.c_str());
        } else {
            // The label reads the count from the arena data, so it has to be refreshed after
            // decoding.
            showRemainingChallenges();
        }
        break;
    case ArenaEnum_ArenaRequestType_BUY_COOL_TIME:
        if (!hub->decodeArenaCoolTimeData(content)) return;
        if (arenaData->resultType != ArenaEnum_ArenaResultType_Success) {
            PopTipsView::showPopMessage(this, arenaData->failReason.c_str());
            return;
        }
        PopTipsView::showPopMessage(this, m_RefreshSuccessText.c_str());
        setVisibleAll({m_CoolTime, m_RefreshItem}, false);
        // Without this the next step of the running countdown would make the clock and the refresh
        // button visible again.
        unschedule(engine::scheduleSelector(&ArenaLayer::coolTimeStep));
        break;
    case ArenaEnum_ArenaRequestType_RANK:
        // A refused page is the arena data's message box, and the arena stays.
        if (!hub->decodeArenaRankData(content) || arenaData->rankPageRefused) return;
        // Clears the stored offset before the ranking scene is shown, so no position from an
        // earlier visit is carried over.
        arenaData->rankListOffset = 0.0f;
        ScenesManager::shareManage()->showArenaSubScene(); // replaces this screen
        break;
    case ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD:
        if (!hub->decodeArenaRankAwardsData(content)) return;
        if (arenaData->resultType != ArenaEnum_ArenaResultType_Success) return;
        // failReason is the message to show on success here as well; a refusal ends silently on
        // the line above.
        PopTipsView::showPopMessage(this, arenaData->failReason.c_str());
        if (m_RecieveAwards) m_RecieveAwards->setVisible(false);
        // The index is asked for in the next frame, after the handling of this reply is over.
        scheduleOnce(engine::scheduleSelector(&ArenaLayer::refreshIndexNextFrame), 0.0f);
        break;
    case ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST:
        if (!hub->decodeArenaCoolTimeData(content)) return;
        askToBuyCoolTime();
        break;
    default: break;
    }
}

void ArenaLayer::onExecuteHttpError(int, const char* text)
{
    startCoolTimeCountdown();
    // Lets the guarded buttons send again after a failure.
    requestInFlight = false;
    WindowsTips::showRequestError(text);
}

// Touches stay off until checkPlayerGuide has run in the next frame, so the player cannot tap
// ahead of a guide step.
void ArenaLayer::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&ArenaLayer::checkPlayerGuide), 0.0f);
}

void ArenaLayer::checkPlayerGuide(float)
{
    UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == kArenaGuide) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        switch (player.guideStep) {
        case 4: guide->newShowTipsGuide(kArenaGuide, 4, this); break;
        case 5:
            // With no opponent to point at, the guide skips ahead: step 5 becomes 7, and a further
            // check one frame later ends the guide and turns touches back on. This return leaves
            // them off until then.
            if (opponentRects.empty()) {
                player.guideStep = 7;
                checkPlayerGuideInTheFuture();
                return;
            }
            // Highlights the last opponent placed, the lowest one in the column. The rectangle is
            // in the coordinates of the stone container.
            guide->newShowActionGuide(opponentRects.back().size.width, opponentRects.back().size.height,
                                      opponentRects.back().origin, false);
            PlayerGuideManager::updateGuideData();
            break;
        case 7:
            ScenesManager::shareManage()->removeAllSubLayer();
            guide->endPlayerGuide();
            break;
        default: break;
        }
    }
    setTouchEnabled(true);
}

void ArenaLayer::registerWithTouchDispatcher()
{
    // The last argument is false: the screen does not swallow the touch, so the scroll view can
    // follow the same finger.
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, false);
}

bool ArenaLayer::touchBegan(engine::Touch* touch)
{
    // Scrolling is switched off for this touch alone; touchEnded and touchCancelled both switch it
    // on again.
    if (touch->getLocation().x < kScrollEdgeX && stoneScrollView) stoneScrollView->setTouchEnabled(false);
    touchState = kTap;
    touchBeginPoint = convertToNodeSpace(touch->getLocation());
    // Both points start equal, so a touch that never moves counts as a tap.
    touchCurrentPoint = touchBeginPoint;
    return true;
}

// Judges by the distance from the start, not by the path. A finger 6 up is a move, but back within
// 5 it is a tap again. Sideways travel is not counted.
void ArenaLayer::touchMoved(engine::Touch* touch)
{
    touchCurrentPoint = convertToNodeSpace(touch->getLocation());
    const float dy = touchCurrentPoint.y - touchBeginPoint.y;
    touchState = dy > kTapTravel ? kMovedUp : dy < -kTapTravel ? kMovedDown : kTap;
}

void ArenaLayer::touchEnded(engine::Touch* touch)
{
    // Comes before the early return, since a drag must give scrolling back too.
    if (stoneScrollView) stoneScrollView->setTouchEnabled(true);
    if (touchState != kTap || !stoneContainer) return;
    // Converted into the container's space, where the opponents' rectangles are kept, so the tap
    // matches however far the column is scrolled.
    challengeOpponentAt(stoneContainer->convertToNodeSpace(touch->getLocation()));
}

void ArenaLayer::touchCancelled(engine::Touch*)
{
    if (stoneScrollView) stoneScrollView->setTouchEnabled(true);
}

// Rectangle i is taken to be arena user i, which relies on the rectangles having been added in
// list order, one for each user.
void ArenaLayer::challengeOpponentAt(const engine::Point& containerPoint)
{
    for (std::size_t i = 0; i < opponentRects.size(); ++i) {
        if (!opponentRects[i].containsPoint(containerPoint)) continue;
        const ArenaUser* opponent = arenaData->getArenaUserAtIndex(static_cast<int>(i));
        if (!opponent) return;
        // One tap is one challenge, however the figures overlap.
        MusicUtil::shareManager()->playTouchEffect();
        // With no challenge left the tap ends in a message and no request is sent.
        if (arenaData->mainRole->remainFightCount == 0) {
            WindowsTips::showMessageBox(kNoChallengeLeft);
            return;
        }
        // The load call stands on the left of the or, so it runs on each challenge; the old flag
        // on the right keeps true from being lost if a later call returns false.
        actionTableLoaded = GameDataManager::shareManager()->getDataInfo()->loadActionInfoData() || actionTableLoaded;
        // The opponent's name and picture are noted before sending, while the tapped entry is at
        // hand.
        arenaData->rival->nick = opponent->nick;
        arenaData->rival->headSpriteId = opponent->spriteId;
        // The fight request has its own send call, so its type is set here for handleReply.
        pendingRequestType = ArenaEnum_ArenaRequestType_FIGHT;
        ScenesManager::shareManage()->showLoading(kLoadingText);
        HttpConnectManager::shareConnectManager()->sendArenaFightRequest(opponent->userId, this, true);
        return;
    }
}

void ArenaLayer::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    engine::Layer::onEnter();
    if (m_ReturnMenu) m_ReturnMenu->setZOrder(kReturnMenuZOrder);
    if (m_ReturnSprite) m_ReturnSprite->setZOrder(kReturnSpriteZOrder);
    if (stoneScrollView) stoneScrollView->setZOrder(kScrollViewZOrder);
    setZOrder(kScreenZOrder);
    setTouchEnabled(true);
    showMainRole();
    // onExit takes the screen off the connector, so a reply to an earlier request may never have
    // cleared the flag.
    requestInFlight = false;
    startCoolTimeCountdown();
    startAwardCountdown();
    // The rectangles stay with the screen, so entering again does not add the stones and figures a
    // second time.
    if (opponentRects.empty()) placeOpponents();
    checkPlayerGuideInTheFuture();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void ArenaLayer::onExit()
{
    // Stops both countdowns and any step waiting for the next frame, such as a deferred request or
    // the guide check.
    unscheduleAllSelectors();
    arenaData->releaseArenaData();
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

// Copies the player's and the main role's values into the labels. Each node is checked, so a label
// missing from the layout is passed over.
void ArenaLayer::showMainRole()
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    const MainRole& role = *arenaData->mainRole;
    if (m_mainRoleName) m_mainRoleName->setString(player.name.c_str());
    if (m_mainRoleLevel) m_mainRoleLevel->setString(std::to_string(player.level).c_str());
    if (m_Nick) m_Nick->setString(("(" + role.gradeName + ")").c_str());
    if (m_Reputation) m_Reputation->setString(std::to_string(role.reputation).c_str());
    if (m_Rank) m_Rank->setString(std::to_string(role.rank).c_str());
    showRemainingChallenges();
    if (m_mainRole) {
        engine::Sprite* head = ToolsUtil::createSpriteFromPng(role.headSpriteId);
        // A head picture without a frame leaves the one from the layout in place.
        if (head->displayFrame()) m_mainRole->setDisplayFrame(head->displayFrame());
        // Read after the frame has changed, so that the new picture is what gets scaled to 200:
        // one 400 high is scaled by 0.5. A height of 0 is left alone, as it would divide by zero.
        const float height = m_mainRole->getContentSize().height;
        if (height > 0.0f) m_mainRole->setScale(kHeadHeight / height);
    }
}

void ArenaLayer::showRemainingChallenges()
{
    if (m_Times) m_Times->setString((m_RemainCountText + std::to_string(arenaData->mainRole->remainFightCount)).c_str());
}

// Each countdown shows its first step at once, then steps every second from its copy of the time.
void ArenaLayer::startCoolTimeCountdown()
{
    // The countdown runs on its own copy, and the stored cool time stays unchanged.
    coolTimeLeft = arenaData->coolTime;
    // Scheduled before the first step on purpose: a time of 0 drops to -1000 in that step, which
    // unschedules the timer at once. In the other order the timer would be left running.
    schedule(engine::scheduleSelector(&ArenaLayer::coolTimeStep), kCountdownInterval);
    coolTimeStep(0.0f);
}

void ArenaLayer::startAwardCountdown()
{
    awardTimeLeft = arenaData->awardCountdown;
    schedule(engine::scheduleSelector(&ArenaLayer::awardStep), kCountdownInterval);
    // This first step already takes off a second, so a countdown of 10 seconds opens at 9.
    awardStep(0.0f);
}

// Takes off a second, then shows what is left or ends the countdown. From 3725000 it goes to
// 3724000, which is 3724 seconds, written as 1 : 2 : 4 without leading zeros.
void ArenaLayer::coolTimeStep(float)
{
    coolTimeLeft -= kCountdownStep;
    if (coolTimeLeft <= 0) {
        unschedule(engine::scheduleSelector(&ArenaLayer::coolTimeStep));
        setVisibleAll({m_RefreshItem, m_CoolTime}, false);
        return;
    }
    // Whole hours, not hours of the day: a cool time of a day or more still shows and can be cleared.
    const std::int64_t seconds = coolTimeLeft / 1000;
    // Less than a second is left, for example 500. Clock and button are hidden now, and the next
    // step falls below zero and stops the timer.
    if (seconds == 0) {
        if (m_CoolTime) m_CoolTime->setString(m_CoolTimeText.c_str());
        setVisibleAll({m_RefreshItem, m_CoolTime}, false);
        return;
    }
    const std::string text = m_CoolTimeText + std::to_string(seconds / 3600) + " : " + std::to_string(seconds % 3600 / 60) +
                             " : " + std::to_string(seconds % 60);
    if (m_CoolTime) m_CoolTime->setString(text.c_str());
    setVisibleAll({m_RefreshItem, m_CoolTime}, true);
}

// While time is left the clock and its tip show and the award button is hidden; at zero they
// change places.
void ArenaLayer::awardStep(float)
{
    awardTimeLeft -= kCountdownStep;
    if (awardTimeLeft <= 0) {
        unschedule(engine::scheduleSelector(&ArenaLayer::awardStep));
        setVisibleAll({m_TimeRemain, m_RecieveTips}, false);
        if (m_RecieveAwards) m_RecieveAwards->setVisible(true);
        return;
    }
    const std::int64_t seconds = awardTimeLeft / 1000;
    const std::int64_t days = seconds / kSecondsPerDay;
    // The day part appears from one full day on. 90061 seconds give 1, the day text, two spaces
    // and 01:01:01; 3661 seconds give the clock alone.
    const std::string text = (days > 0 ? std::to_string(days) + m_DayText + "  " : std::string()) + clockText(seconds);
    if (m_TimeRemain) m_TimeRemain->setString(text.c_str());
    setVisibleAll({m_TimeRemain, m_RecieveTips}, true);
    if (m_RecieveAwards) m_RecieveAwards->setVisible(false);
}

// Prepares the stones and the scroll view but places nothing; placeOpponents does that on
// entering. The stones are kept in stoneList, with their summed height in columnHeight.
void ArenaLayer::buildStoneColumn()
{
    columnHeight = 0.0f;
    // The layout's right-hand stones serve as patterns: they are hidden, and new sprites are made
    // from their frames.
    for (engine::Sprite* stone : m_StoneRight) {
        if (!stone) continue;
        stone->setVisible(false);
        stoneTemplates.push_back(stone);
    }
    const int pairs = arenaData->getArenaUserListSize() > 0 ? arenaData->getArenaUserListSize() : kEmptyColumnPairs;
    engine::RandomSource& random = engine::RandomSource::current();
    // Two stones for each opponent. Without a pattern the loop does not run, which also keeps the
    // modulo below from dividing by zero.
    for (int i = 0; i < 2 * pairs && !stoneTemplates.empty(); ++i) {
        const std::size_t pick = static_cast<std::size_t>(random.next()) % stoneTemplates.size();
        engine::Sprite* stone = engine::Sprite::createWithSpriteFrame(stoneTemplates[pick]->displayFrame());
        if (!stone) stone = engine::Sprite::create();
        // Counts the visible part of each stone. Six stones 250 high add 6 x 180 = 1080, and the
        // container becomes 130 + 1080 + 200 = 1410 high.
        columnHeight += stone->getContentSize().height - kStoneOverlap;
        stoneList->addObject(stone);
    }
    if (!stoneContainer) {
        stoneContainer = engine::Layer::create();
        stoneContainer->setTouchEnabled(true);
        stoneContainer->setContentSize(engine::Size(getContentSize().width, kColumnFoot + columnHeight + kColumnHeadroom));
        stoneContainer->setAnchorPoint(engine::Point(0.0f, 0.0f));
        stoneContainer->setPosition(engine::Point(0.0f, 0.0f));
    }
    if (!stoneScrollView) {
        stoneScrollView = engine::ScrollView::create(getContentSize(), stoneContainer);
        stoneScrollView->setAnchorPoint(engine::Point(0.0f, 0.0f));
        stoneScrollView->setPosition(engine::Point(0.0f, 0.0f));
        stoneScrollView->setContentOffset(engine::Point(0.0f, 0.0f), false);
        stoneScrollView->setDirection(engine::ScrollViewDirection::Vertical);
        stoneScrollView->setDelegate(this);
        addChild(stoneScrollView, kScrollViewBuildZOrder);
        stoneScrollView->setZOrder(kScrollViewBuiltZOrder);
    }
}

// Stacks the stones from the top of the column down, two for each opponent, and stands opponent i
// on the lower stone of pair i.
void ArenaLayer::placeOpponents()
{
    if (!stoneScrollView) return;
    const int pairs = static_cast<int>(stoneList->count()) / 2;
    const float right = stoneScrollView->getContentSize().width;
    float top = kColumnFoot + columnHeight;
    for (int i = 0; i < pairs; ++i) {
        // The list is read from its end. With three pairs the first turn takes stones 5 and 4, the
        // next 3 and 2, the last 1 and 0.
        auto* upper = static_cast<engine::Sprite*>(stoneList->objectAtIndex(static_cast<std::size_t>(2 * (pairs - i) - 1)));
        auto* lower = static_cast<engine::Sprite*>(stoneList->objectAtIndex(static_cast<std::size_t>(2 * (pairs - i - 1))));
        for (engine::Sprite* stone : {upper, lower}) {
            const float height = stone->getContentSize().height;
            // Anchored at its right edge, a stone of any width lines up with the right side of the
            // view.
            stone->setAnchorPoint(engine::Point(1.0f, stone->getAnchorPoint().y));
            stone->setPosition(engine::Point(right, top - height / 2));
            // Moves down by less than the stone's height, so the next one overlaps it by 70.
            top -= height - kStoneOverlap;
            // A lower stone covers the one above it.
            stoneContainer->addChild(stone, ++stoneZOrder);
        }
        // Stones built for an empty opponent list pass this test for no index and stay bare.
        if (i < arenaData->getArenaUserListSize()) standOpponentOn(lower, i);
    }
    // The column opens on its top opponent, whose figure reaches the column's top, whole below the
    // title; the lower ones scroll up.
    const float lowered = std::min(0.0f, kTopFigureTop - (kColumnFoot + columnHeight));
    // With the column's top at 1210 the offset is 650 - 1210 = -560. A column that ends below 650
    // gets 0 and is not moved.
    stoneScrollView->setContentOffset(engine::Point(0.0f, lowered), false);
}

// The stone must already be a child of the container, because the card's position is converted
// through world space into the container's.
void ArenaLayer::standOpponentOn(engine::Sprite* stone, int index)
{
    ArenaUserItem* card = ArenaUserItemNodeLoader::load();
    if (!card) return;
    card->updateArenaUserItemAtIndex(index);
    const engine::Size stoneSize = stone->getContentSize();
    // A quarter of the way along the stone and a little above its top edge: a card 240 high stands
    // 20 above it.
    card->setPosition(engine::Point(stoneSize.width / 4, stoneSize.height + card->getContentSize().height / 12));
    stone->addChild(card);
    const engine::Point centre = stoneContainer->convertToNodeSpace(stone->convertToWorldSpace(card->getPosition()));
    // A card without an image still adds a rectangle, of no size, so the later ones keep their
    // index.
    const engine::Size area = card->getImage() ? card->getImage()->getContentSize() : engine::Size();
    opponentRects.emplace_back(centre.x - area.width / 2, centre.y - area.height / 2, area.width, area.height);
}

// Names and handlers must match the layout file. m_StoneRight is bound as a row, which
// buildStoneColumn walks through.
const engine::LayoutBindingTable& ArenaLayer::layoutBindings() const
{
    using T = ArenaLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .member("m_RefreshItem", &T::m_RefreshItem)
                                  .member("m_BuyFightCount", &T::m_BuyFightCount)
                                  .member("m_contentBG", &T::m_contentBG)
                                  .member("m_ArmoryButton", &T::m_ArmoryButton)
                                  .member("m_RecieveAwards", &T::m_RecieveAwards)
                                  .member("m_mainRoleName", &T::m_mainRoleName)
                                  .member("m_mainRoleLevel", &T::m_mainRoleLevel)
                                  .member("m_Reputation", &T::m_Reputation)
                                  .member("m_Rank", &T::m_Rank)
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_CoolTime", &T::m_CoolTime)
                                  .member("m_Times", &T::m_Times)
                                  .member("m_RecieveTips", &T::m_RecieveTips)
                                  .member("m_TimeRemain", &T::m_TimeRemain)
                                  .member("m_mainRole", &T::m_mainRole)
                                  .member("m_ReturnSprite", &T::m_ReturnSprite)
                                  .row("m_StoneLeft", &T::m_StoneLeft, 1)
                                  .row("m_StoneRight", &T::m_StoneRight, 1)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed)
                                  .menu("onBuyFightCountPressed", &T::onBuyFightCountPressed)
                                  .menu("onRefreshItemPressed", &T::onRefreshItemPressed)
                                  .control("onArmoryButtonPressed", &T::onArmoryButtonPressed)
                                  .control("onRecieveAwardsPressed", &T::onRecieveAwardsPressed);
    return table;
}

// Takes the captions from the layout by property name. A known name is stored and answered with
// true; an unknown one returns false and changes nothing.
bool ArenaLayer::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    const struct {
        const char* name;
        std::string ArenaLayer::*text;
    } texts[] = {
        {"Day", &ArenaLayer::m_DayText},
        {"Refresh_Success", &ArenaLayer::m_RefreshSuccessText},
        {"NoRank", &ArenaLayer::m_NoRankText},
        {"OutRank", &ArenaLayer::m_OutRankText},
        {"Nick", &ArenaLayer::m_NickText},
        {"Reputation", &ArenaLayer::m_ReputationText},
        {"Rank", &ArenaLayer::m_RankText},
        {"WinCout", &ArenaLayer::m_WinCoutText},
        {"Cool_Time", &ArenaLayer::m_CoolTimeText},
        {"Remain_Count", &ArenaLayer::m_RemainCountText},
    };
    for (const auto& text : texts) {
        if (std::string(propertyName) != text.name) continue;
        this->*text.text = value.stringValue();
        return true;
    }
    return false;
}

// The column is built at this point because it needs the bound stones and the screen's size.
void ArenaLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    buildStoneColumn();
}

ArenaLayerLoader* ArenaLayerLoader::loader()
{
    return engine::createAutoreleased<ArenaLayerLoader>();
}

ArenaLayer* ArenaLayerLoader::load()
{
    return LayoutLoader::load<ArenaLayer>(loader());
}
