/*
 * Runs one screen over a shared bowl holder, m_BowlData, which it reads and changes but doesn't
 * own. initScene copies the current bowl's figures from the holder into the labels and starts the
 * countdown; entering, swiping and an accepted index reply all end there. Requests leave with
 * m_PendingRequest saying what was asked, and onExecuteHttpReceiveData uses that value to choose
 * the reply handler. Rebate replies first pass acceptedReply, which decodes into the holder, so
 * the handlers read their results from it rather than from the reply.
 */
#include "Scene/TreasureBowl/TreasureBowlScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/TreasureBowlData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Activity/BossIndexScene.h"
#include "Scene/Common/MessageTipsScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "RebateService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdio>

namespace {

constexpr int kScreenZOrder = 99;
constexpr float kCountdownInterval = 1.0f;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr const char* kDescriptionTitle = "活动说明";

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

std::string tableText(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

// At least two digits, as the countdown has always shown its numbers.
std::string twoDigits(std::int64_t number)
{
    // The longest 64-bit value needs 20 characters with its sign plus the terminator, so 24 bytes
    // hold any number: 5 gives "05", 123 stays "123".
    char digits[24];
    std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(number));
    return digits;
}

// A label the layout left unbound is null and is skipped.
void setNumber(engine::Label* label, std::int32_t number)
{
    if (label) label->setString(std::to_string(number).c_str());
}

} // namespace

TreasureBowlScene* TreasureBowlScene::create()
{
    return engine::createAutoreleased<TreasureBowlScene>();
}

bool TreasureBowlScene::init()
{
    if (!engine::Layer::init()) return false;
    m_BowlData = GameDataManager::shareManager()->getTreasureBowlData();
    // Failing here without a holder is what lets the other methods use m_BowlData with no null
    // check.
    return m_BowlData != nullptr;
}

void TreasureBowlScene::initScene()
{
    // The bowl is fetched before currentBowl is read below; keep that order, as the slides change
    // the index just before calling this method.
    const TreasureBowlUnit* bowl = m_BowlData->getCurrentBowl();
    // This figure lives in the holder, not in the bowl, yet it also falls back to 0 when there is
    // no bowl, so the four numbers agree.
    setNumber(m_YesterdayRecharge, bowl ? m_BowlData->yesterdayRecharge : 0);
    setNumber(m_TotalRecharge, bowl ? bowl->totalRecharge : 0);
    setNumber(m_TotalGather, bowl ? bowl->totalRebateCount : 0);
    setNumber(m_TodayCanTake, bowl ? bowl->todayCanTakeCount : 0);
    // The previous day's recharge belongs to the running activity, the first bowl.
    const bool running = m_BowlData->currentBowl == 0;
    // The members have different widget types; the casts give the list one common element type.
    // Any of them may be null.
    for (engine::Node* part : {static_cast<engine::Node*>(m_YesterdayRecharge.get()),
                               static_cast<engine::Node*>(m_YesterdayRechargeDesc.get()),
                               static_cast<engine::Node*>(m_YesterdayRechargeIcon.get())}) {
        if (part) part->setVisible(running);
    }
    // Reached again after each swipe and index refresh, so a countdown that had stopped gets
    // another tick. If the time is still up, that tick stops it again.
    schedule(engine::scheduleSelector(&TreasureBowlScene::updateActivityCountdown), kCountdownInterval);
}

void TreasureBowlScene::updateActivityCountdown(float)
{
    // The decrement is written to the holder itself, so the remaining time survives a redraw and a
    // change of bowl. With 1 second left the tick makes it 0, shows the ended text and
    // unschedules.
    const std::int64_t left = --m_BowlData->remainingSeconds;
    if (m_ActivityTime) {
        // A bowl other than the first reads as ended whatever time is left. The seconds still run
        // down meanwhile, so swiping back to the first bowl shows the right time.
        const bool ended = left <= 0 || m_BowlData->currentBowl != 0;
        const std::string shown = ended ? tableText("yi") + tableText("jie_shu") : countdownText(left);
        m_ActivityTime->setString(shown.c_str());
    }
    // Depends on the time alone, not on the ended text, and stands outside the label check so the
    // timer also stops when no label is bound.
    if (left <= 0) unschedule(engine::scheduleSelector(&TreasureBowlScene::updateActivityCountdown));
}

// For 93784 seconds: 1 day leaves 7384, which is 2 hours, 3 minutes and 4 seconds, so the numbers
// are 01, 02, 03 and 04, each before its word. For 59 seconds the day part is left out, but hours
// and minutes still appear as 00.
std::string TreasureBowlScene::countdownText(std::int64_t seconds)
{
    // Plain integers and the words as text: a word from the table is never read as a format.
    std::string shown;
    if (seconds >= kSecondsPerDay) shown = twoDigits(seconds / kSecondsPerDay) + tableText("ReChargeDay");
    const std::int64_t inDay = seconds % kSecondsPerDay;
    shown += twoDigits(inDay / kSecondsPerHour) + tableText("ReChargeHours");
    // The operators run left to right: first the seconds within the hour (7384 gives 184), then
    // the whole minutes in them (3).
    shown += twoDigits(inDay % kSecondsPerHour / kSecondsPerMinute) + tableText("ReChargeMinute");
    shown += twoDigits(inDay % kSecondsPerMinute) + tableText("ReChargeSeconds");
    return shown;
}

void TreasureBowlScene::sendIndexRequest(float)
{
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // Set before sending, so that the reply is matched to this request. There is one slot only: a
    // later request overwrites it, and replies are then handled as the later kind.
    m_PendingRequest = kIndexRefresh;
    connection()->sendTreasureBowlRequest(RebateEnum_RebateRequestType_REBATE_INDEX, "", this);
}

// Moves the shared index first and redraws after; the index isn't range-checked here but left to
// the holder's lookup in initScene.
void TreasureBowlScene::leftSlide()
{
    MusicUtil::shareManager()->playTouchEffect();
    --m_BowlData->currentBowl;
    initScene();
}

void TreasureBowlScene::RightSlide()
{
    MusicUtil::shareManager()->playTouchEffect();
    ++m_BowlData->currentBowl;
    initScene();
}

void TreasureBowlScene::onTakeRebatePressed(engine::Ref*, unsigned int)
{
    sendForCurrentBowl(kTake, RebateEnum_RebateRequestType_REBATE_DRAW);
}

void TreasureBowlScene::onRebateDetailMenu(engine::Ref*)
{
    sendForCurrentBowl(kDescription, RebateEnum_RebateRequestType_REBATE_DETAIL);
}

// Common path of the take and description buttons, which differ only in the pending kind and the
// request type. The type travels as an int because the class header doesn't include the generated
// protobuf enum; it is cast back at the call.
void TreasureBowlScene::sendForCurrentBowl(PendingRequest pending, int requestType)
{
    MusicUtil::shareManager()->playTouchEffect();
    const TreasureBowlUnit* bowl = m_BowlData->getCurrentBowl();
    m_PendingRequest = pending;
    ScenesManager::shareManage()->showLoading("...");
    connection()->sendTreasureBowlRequest(static_cast<RebateEnum_RebateRequestType>(requestType),
                                          bowl ? bowl->rebateId : std::string(), this);
}

void TreasureBowlScene::onGoRechargePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequest = kRechargeList;
    ScenesManager::shareManage()->showLoading("...");
    connection()->sendChargeListRequest(this);
}

void TreasureBowlScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The loading cover goes first, whatever the reply turns out to be, so a refused or ignored
    // reply can't leave it up.
    ScenesManager::shareManage()->dimissLoading();
    // Done before the dispatch because the recharge branch may replace the scene; nothing here
    // touches the screen's members after the switch.
    if (m_TopMenu) m_TopMenu->reloadAtSharedOffset();
    switch (m_PendingRequest) {
    case kRechargeList:
        ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content)); // may replace the scene
        break;
    case kTake: onTakeReply(header, std::move(content)); break;
    case kDescription: onDescriptionReply(header, std::move(content)); break;
    case kIndexRefresh: onIndexReply(header, std::move(content)); break;
    }
}

// The command is checked before decoding, so a reply to something else leaves the holder's data
// alone. Decoding fills result and reason even for a refusal, which is why the toast can read the
// reason from the holder.
bool TreasureBowlScene::acceptedReply(const ResponseHeader& header, std::string content)
{
    if (!connection()->checkCommandForHeader(RequestEnum_Command_RebateService, header)) return false;
    if (!m_BowlData->decodeTreasureBowlData(std::move(content))) return false;
    if (m_BowlData->result == RebateEnum_RebateResultType_SUCCESS) return true;
    showReasonToast(this, m_BowlData->reason);
    return false;
}

void TreasureBowlScene::onTakeReply(const ResponseHeader& header, std::string content)
{
    if (!acceptedReply(header, std::move(content))) return;
    PopTipsView::showPopMessage(this, (tableText("ling_qu") + tableText("cheng_gong")).c_str());
    // A zero delay puts the refresh on the next frame, after this reply has been fully handled. It
    // then sets the pending kind to kIndexRefresh, and the new figures arrive through
    // onIndexReply.
    scheduleOnce(engine::scheduleSelector(&TreasureBowlScene::sendIndexRequest), 0.0f);
}

void TreasureBowlScene::onDescriptionReply(const ResponseHeader& header, std::string content)
{
    if (!acceptedReply(header, std::move(content))) return;
    // The text was stored in the holder by acceptedReply just above. If the box can't be loaded,
    // the reply ends quietly without one.
    MessageTipsScene* box = MessageTipsSceneLoader::load();
    if (!box) return;
    box->updateMessageTips(kDescriptionTitle, m_BowlData->description.c_str());
    ScenesManager::shareManage()->addSubLayer(box);
}

void TreasureBowlScene::onIndexReply(const ResponseHeader& header, std::string content)
{
    // A refused index keeps the bowls shown rather than redrawing them as fresh.
    if (acceptedReply(header, std::move(content))) initScene();
}

void TreasureBowlScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void TreasureBowlScene::onTouchFollowed(const engine::Point& began, const engine::Point& ended)
{
    // Only the end point is tested against the bar: a swipe that starts on the bar and ends below
    // it still changes the bowl.
    if (ended.y > BossIndexScene::kBarBottom) return;
    switch (BossIndexScene::swipeOf(began, ended)) {
    // A right swipe raises the bowl index and a left swipe lowers it.
    case BossIndexScene::Swipe::Right: RightSlide(); break;
    case BossIndexScene::Swipe::Left: leftSlide(); break;
    case BossIndexScene::Swipe::None: break;
    }
}

void TreasureBowlScene::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    // Bound members exist only if the layout had them, hence the null checks.
    if (m_GoRecharge) m_GoRecharge->setTouchPriority(kButtonPriority);
    if (m_TakeRebate) m_TakeRebate->setTouchPriority(kButtonPriority);
    if (m_RebateDetailMenu) m_RebateDetailMenu->setTouchPriority(kButtonPriority);
    // The bar is kept in m_TopMenu, so entering a second time doesn't add another.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    setZOrder(kScreenZOrder);
    initScene();
}

void TreasureBowlScene::onExit()
{
    unscheduleAllSelectors();
    // The requests were sent with this screen as their delegate; it must be withdrawn here so that
    // a late reply isn't delivered to a screen that has left.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& TreasureBowlScene::layoutBindings() const
{
    using T = TreasureBowlScene;
    // Built once, on the first call, and shared by all instances. The strings are the names used
    // in the layout file, so renaming a member or handler in code must leave its string unchanged.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_GoRecharge", &T::m_GoRecharge)
                                  .member("m_TakeRebate", &T::m_TakeRebate)
                                  .member("m_ActivityTime", &T::m_ActivityTime)
                                  .member("m_YesterdayRecharge", &T::m_YesterdayRecharge)
                                  .member("m_TotalRecharge", &T::m_TotalRecharge)
                                  .member("m_TotalGather", &T::m_TotalGather)
                                  .member("m_TodayCanTake", &T::m_TodayCanTake)
                                  .member("m_TotalRechargeDesc", &T::m_TotalRechargeDesc)
                                  .member("m_YesterdayRechargeDesc", &T::m_YesterdayRechargeDesc)
                                  .member("m_TotalGatherDesc", &T::m_TotalGatherDesc)
                                  .member("m_TotalRechargeIcon", &T::m_TotalRechargeIcon)
                                  .member("m_YesterdayRechargeIcon", &T::m_YesterdayRechargeIcon)
                                  .member("m_TotalGatherIcon", &T::m_TotalGatherIcon)
                                  .member("m_TodayCanTakeDesc", &T::m_TodayCanTakeDesc)
                                  .member("m_TodayCanTakeIcon", &T::m_TodayCanTakeIcon)
                                  .member("m_RebateDetailMenu", &T::m_RebateDetailMenu)
                                  .member("m_RebateDetailMenuItem", &T::m_RebateDetailMenuItem)
                                  .control("onTakeRebatePressed", &T::onTakeRebatePressed)
                                  .control("onGoRechargePressed", &T::onGoRechargePressed)
                                  .menu("onRebateDetailMenu", &T::onRebateDetailMenu);
    return table;
}

bool TreasureBowlScene::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

TreasureBowlSceneLoader* TreasureBowlSceneLoader::loader()
{
    return engine::createAutoreleased<TreasureBowlSceneLoader>();
}

TreasureBowlScene* TreasureBowlSceneLoader::load()
{
    // Each load takes a new autoreleased loader, so no loader state carries over between screens.
    return LayoutLoader::load<TreasureBowlScene>(loader());
}
