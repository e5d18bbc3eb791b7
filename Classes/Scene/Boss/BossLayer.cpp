/*
 * Turns the held boss data into the boss screen and sends the player's actions to the server. An
 * index reply is decoded into that data, initScence hides everything and shows the phase's
 * widgets, and a countdown then lowers the held seconds until its end asks for the next index.
 * m_PendingRequest alone tells which decoder a reply goes to, so boosts and fights stop the timers
 * before they send. A refused or unreadable reply must start the countdown again or lead to a new
 * index, since nothing else keeps the screen moving. Texts can be read only between onEnter and
 * onExit, which hold the text table.
 */
#include "Scene/Boss/BossLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/BossData.h"
#include "Data/BossDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Boss/BossHarmRankView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"
#include "BossService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kRankViewZOrder = 10;
constexpr int kLifeRateZOrder = 20;
// The comparison is strict: 10 of 1000 gives exactly 0.01 and hides the bar, 11 of 1000 shows it
// at a scale of 0.011.
constexpr double kLeastBarRatio = 0.01;

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

// The pointer is followed without a check, so the game data manager must already hold its tables
// when the screen uses them.
DataInfoFile& tables()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

// Null entries are skipped, so a widget that the layout did not fill simply takes no part and
// callers can list the fields as they are.
void setShown(std::initializer_list<engine::Node*> nodes, bool shown)
{
    for (engine::Node* node : nodes) {
        if (node) node->setVisible(shown);
    }
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

BossLayer* BossLayer::create()
{
    return engine::createAutoreleased<BossLayer>();
}

// Refusing to start without the boss data manager is what lets the other methods use m_BossData
// unchecked. Nothing is drawn yet: the first drawing waits for onEnter, which loads the texts
// first.
bool BossLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_BossData = GameDataManager::shareManager()->getBossDataManager();
    return m_BossData != nullptr;
}

// Needs the text table that onEnter loads.
std::string BossLayer::text(const char* key) const
{
    return tables().copyChineseNameAtKey(key);
}

// Safe to repeat for each index, because it first hides what any phase may have shown and the
// phase views then only switch things on. The phase view comes last, as it may start a countdown,
// which already changes the held seconds.
void BossLayer::initScence()
{
    hideAllItems();
    refreshHarmRank();
    const BossData& boss = *m_BossData->bossData;
    const BossUserData& user = *m_BossData->userData;
    // Without a positive id the icon keeps the picture it has. The sprite made here serves only to
    // supply its frame.
    if (boss.spriteId > 0 && m_BossIcon) {
        m_BossIcon->setDisplayFrame(ToolsUtil::createSpriteFromPng(boss.spriteId)->displayFrame());
    }
    // Among siblings this puts the boss at the back (1), the countdown's background over it (2)
    // and the countdown's texts on top (5), so a large boss picture cannot cover the clock.
    if (m_BossIcon) m_BossIcon->setZOrder(1);
    if (m_CountDownTitle) m_CountDownTitle->setZOrder(5);
    if (m_CountDownContent) m_CountDownContent->setZOrder(5);
    if (m_CountDownBG) m_CountDownBG->setZOrder(2);
    setText(m_BossName, boss.nick);
    setText(m_BossLevel, std::to_string(boss.level));
    // Place 3 reads as the "di" text, 3 and the "ming" text; a place of 0 or less means unranked
    // and shows the "wu" text instead.
    setText(m_SelfRank, user.place > 0 ? text("di") + std::to_string(user.place) + text("ming") : text("wu"));
    setText(m_GodsCoin, std::to_string(user.shenbi));
    setText(m_Coin, ToolsUtil::convertNumberToUnit(user.coupon));
    switch (boss.statusType) {
    case BossEnum_BossActiveStatusType_ACTIVE_STARTED: status1View(); break;
    case BossEnum_BossActiveStatusType_BOSS_PLAN_APPEARED: status2View(); break;
    case BossEnum_BossActiveStatusType_BOSS_REAL_APPEARED: status3View(); break;
    case BossEnum_BossActiveStatusType_BOSS_DEAD: status4View(); break;
    case BossEnum_BossActiveStatusType_BOSS_AWAYED: status5View(); break;
    case BossEnum_BossActiveStatusType_AWARD_ENDED: status6View(); break;
    default: status7View(); break;
    }
}

void BossLayer::refreshHarmRank()
{
    // A view that could not be made is tried again at the next drawing; until then touchBegan
    // takes no touches.
    if (!m_RankView) {
        m_RankView = BossHarmRankView::create();
        if (!m_RankView) return;
        m_RankView->setTag(kRankViewTag);
        addChild(m_RankView, kRankViewZOrder);
    }
    // The icon's flip is the one record of the folded state, so a redraw keeps the player's
    // choice. With no icon the ranking counts as unfolded.
    m_RankView->setVisible(!(m_RankIcon && m_RankIcon->isFlipX()));
}

// Each widget that a phase view switches on has to be listed here, or it would stay on screen when
// the next index brings another phase. The player's place and coins are left out because they show
// in every phase.
void BossLayer::hideAllItems()
{
    setShown({m_CountDownTitle, m_CountDownContent, m_CountDownBG, m_BossLevelBG, m_BossLifeTar, m_BossMaxLifeTar,
              m_BossName, m_BossLevel, m_BossLifeRate, m_BossIcon, m_HarmRankPoint, m_RankIcon, m_RankTitle, m_BossTips,
              m_BossTipsBG, m_RevivalFeeIcon, m_RevivalFee, m_RebirthFeeIcon, m_RebirthFee, m_PropertyAdd,
              m_FightButton, m_DrawAwardButton, m_AttackAwardDetailButton, m_RevivalButton, m_RebirthButton,
              m_LastBattleButton, m_RankAwardDetailButton},
             false);
}

// Sets the caption only. The digits come from startCountdown, so a view that calls this must start
// a countdown as well; the order of the two does not matter.
void BossLayer::showCountdown(const char* captionKey)
{
    setText(m_CountDownTitle, text(captionKey));
    setShown({m_CountDownTitle, m_CountDownContent, m_CountDownBG}, true);
}

void BossLayer::showTips(const char* tipsKey)
{
    setText(m_BossTips, text(tipsKey));
    setShown({m_BossTips, m_BossTipsBG}, true);
}

// False does not hide the life bar: it leaves the choice that setProgressSlider has just made, so
// a nearly empty bar stays hidden. True shows the bar at whatever scale it has.
void BossLayer::showHeader(bool withLifeBar)
{
    setShown({m_BossLevelBG, m_BossMaxLifeTar, m_BossName, m_BossLevel, m_BossLifeRate, m_BossIcon}, true);
    if (withLifeBar && m_BossLifeTar) m_BossLifeTar->setVisible(true);
}

void BossLayer::showLifeFromIndex()
{
    // Once the boss is down the bar shows the life the index gives, not the full bar of the layout.
    setProgressSlider(m_BossLifeTar, m_BossLifeRate, m_BossData->bossData->life, m_BossData->bossData->maxLife);
    showHeader(false);
}

void BossLayer::showRanking()
{
    setShown({m_HarmRankPoint, m_RankIcon, m_RankTitle}, true);
}

void BossLayer::status1View()
{
    showCountdown("Boss_tips1");
    showTips("Boss_tips2");
    startBossCountdown();
}

void BossLayer::status2View()
{
    // The boss is announced without a time: nothing to count down to.
    if (m_BossData->bossData->countdownSeconds <= 0) {
        stopTimers();
        return;
    }
    showHeader(true);
    showCountdown("Boss_tips3");
    showTips("Boss_tips4");
    startBossCountdown();
}

// The clock of this phase is the player's cool time, not the boss's. While it runs, the paid ways
// back are offered; once it is over, the fight button takes their place.
void BossLayer::status3View()
{
    const BossData& boss = *m_BossData->bossData;
    const BossUserData& user = *m_BossData->userData;
    setProgressSlider(m_BossLifeTar, m_BossLifeRate, boss.life, boss.maxLife);
    showHeader(false);
    showRanking();
    // Tested before the countdown starts, since starting takes a second off the same field: a cool
    // time of 1 is already 0 after the next line.
    if (user.coolTimeSeconds > 0) {
        startCoolCountdown();
        setShown({m_RevivalFeeIcon, m_RevivalFee, m_RebirthFeeIcon, m_RebirthFee, m_RevivalButton, m_RebirthButton},
                 true);
        setText(m_RevivalFee, std::to_string(user.reviveFee));
        setText(m_RebirthFee, std::to_string(user.nextReviveMoney));
        // The cool time shows the bonus the next revival would bring, the other branch the bonus
        // held now. A bonus of 0 leaves the line hidden, as hideAllItems left it.
        if (user.nextReviveAttackPercent > 0) {
            setText(m_PropertyAdd, bonusText(text("AttackAdd"), user.nextReviveAttackPercent));
            if (m_PropertyAdd) m_PropertyAdd->setVisible(true);
        }
        showCountdown("Boss_tips5");
    } else {
        if (user.reviveAttackPercent > 0) {
            setText(m_PropertyAdd, bonusText(text("AttackAdd"), user.reviveAttackPercent));
            if (m_PropertyAdd) m_PropertyAdd->setVisible(true);
        }
        if (m_FightButton) m_FightButton->setVisible(true);
    }
    showTips("Boss_tips6");
}

void BossLayer::status4View()
{
    showLifeFromIndex();
    showRanking();
    if (m_DrawAwardButton) m_DrawAwardButton->setVisible(true);
    showTips("Boss_tips7");
}

void BossLayer::status5View()
{
    setShown({m_BossName, m_BossIcon}, true);
    showRanking();
    // Unlike the views for a dead boss and for ended awards, this one offers the award only to a
    // player who did damage.
    if (m_DrawAwardButton && m_BossData->userData->damage != 0) m_DrawAwardButton->setVisible(true);
    showTips("Boss_tips8");
}

void BossLayer::status6View()
{
    showLifeFromIndex();
    showRanking();
    if (m_DrawAwardButton) m_DrawAwardButton->setVisible(true);
    showTips("Boss_tips9");
}

void BossLayer::status7View()
{
    showCountdown("Boss_tips1");
    showTips("Boss_tips9");
    startBossCountdown();
}

// The text shows the numbers as they came, while only the bar is limited: 250 of 1000 gives a
// scale of 0.25, and 1200 of 1000 reads "1200/1000" over a full bar. A negative value falls under
// the least ratio and hides the bar.
void BossLayer::setProgressSlider(engine::NineSliceSprite* bar, engine::Label* label, std::int64_t value,
                                  std::int64_t maximum)
{
    if (label) {
        label->setString((std::to_string(value) + "/" + std::to_string(maximum)).c_str());
        label->setZOrder(kLifeRateZOrder);
    }
    if (!bar) return;
    double ratio = 0.0;
    // Avoids dividing by zero: with a maximum of 0, any life left counts as a full bar and no life
    // as an empty one.
    if (maximum != 0) {
        ratio = static_cast<double>(value) / static_cast<double>(maximum);
    } else if (value > 0) {
        ratio = 1.0;
    }
    if (ratio > 1.0) ratio = 1.0;
    if (ratio > kLeastBarRatio) {
        bar->setVisible(true);
        bar->setScaleX(static_cast<float>(ratio));
    } else {
        bar->setVisible(false);
    }
}

// A fraction of 0.125 becomes 12.5 and gives "+12.5%" after the caption. The %g format drops
// trailing zeros, so 0.5 reads "+50%", and with its six significant digits it always fits the
// buffer.
std::string BossLayer::bonusText(const std::string& attackAdd, float attackPercent)
{
    const float percent = attackPercent * 100.0f;
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(percent));
    return attackAdd + "+" + number + "%";
}

// The helper is given milliseconds, hence the factor of 1000.
std::string BossLayer::countdownText(std::int64_t seconds)
{
    std::string out;
    StringUtil::getDownTimeString(seconds * 1000, out, " : ");
    return out;
}

void BossLayer::startBossCountdown()
{
    startCountdown(m_BossData->bossData->countdownSeconds, engine::scheduleSelector(&BossLayer::updateBossCountdown));
}

void BossLayer::startCoolCountdown()
{
    startCountdown(m_BossData->userData->coolTimeSeconds, engine::scheduleSelector(&BossLayer::updateCoolTime));
}

// The count is a reference into the boss data, so the seconds used up survive a stop and
// restartCountdown goes on from there. A count of 3 shows 3 and holds 2; the first tick shows 2
// and holds 1; the second shows 1, holds 0 and asks for the index.
void BossLayer::startCountdown(std::int64_t& count, engine::ScheduleSelector tick)
{
    setText(m_CountDownContent, countdownText(count));
    // The first second goes without asking: a count already run out asks on the next tick, one
    // second on, so a server that keeps sending no time is asked once a second.
    --count;
    schedule(tick, 1.0f);
}

void BossLayer::updateBossCountdown(float)
{
    // The selector handed over must be this method's own, because tickCountdown uses it to take
    // the running tick off the schedule.
    tickCountdown(m_BossData->bossData->countdownSeconds, engine::scheduleSelector(&BossLayer::updateBossCountdown));
}

void BossLayer::updateCoolTime(float)
{
    tickCountdown(m_BossData->userData->coolTimeSeconds, engine::scheduleSelector(&BossLayer::updateCoolTime));
}

void BossLayer::tickCountdown(std::int64_t& count, engine::ScheduleSelector tick)
{
    const std::int64_t shown = count;
    count = shown - 1;
    setText(m_CountDownContent, countdownText(shown));
    // Comparing with "greater than" rather than "equal" also ends a count that was 0 or less when
    // it started.
    if (shown - 1 > 0) return;
    // The tick goes off before the request is planned, so one ended count asks once. Planning it
    // for the next frame, not sending it here, leaves stopTimers a chance to call it back.
    unschedule(tick);
    scheduleOnce(engine::scheduleSelector(&BossLayer::sendIndexRequest), 0.0f);
}

// Needed before a boost or a fight is sent, and before a countdown is started anew.
void BossLayer::stopTimers()
{
    unschedule(engine::scheduleSelector(&BossLayer::updateBossCountdown));
    unschedule(engine::scheduleSelector(&BossLayer::updateCoolTime));
    // A tick that ended this frame planned an index: sent after a boost or a fight, it would take
    // the pending request over and have that reply read as an index.
    unschedule(engine::scheduleSelector(&BossLayer::sendIndexRequest));
}

// Has to follow the same conditions as the phase views, or a clock would run that the view does
// not show. Only the timers are touched; the widgets stay as the last index drew them.
void BossLayer::restartCountdown()
{
    stopTimers();
    const BossData& boss = *m_BossData->bossData;
    switch (boss.statusType) {
    case BossEnum_BossActiveStatusType_BOSS_PLAN_APPEARED:
        if (boss.countdownSeconds > 0) startBossCountdown();
        break;
    // With no cool time left this phase shows the fight button and no clock, so there is nothing
    // to restart.
    case BossEnum_BossActiveStatusType_BOSS_REAL_APPEARED:
        if (m_BossData->userData->coolTimeSeconds > 0) startCoolCountdown();
        break;
    case BossEnum_BossActiveStatusType_BOSS_DEAD:
    case BossEnum_BossActiveStatusType_BOSS_AWAYED:
    case BossEnum_BossActiveStatusType_AWARD_ENDED: break;
    // Covers the started activity and unknown phases, whose views also start the boss countdown
    // without looking at the count.
    default: startBossCountdown(); break;
    }
}

// The unused argument is there because the scheduler calls this. The pending request is set before
// sending so that the reply finds its decoder, and the loading cover stays until a reply or an
// error takes it off.
void BossLayer::sendIndexRequest(float)
{
    ScenesManager::shareManage()->showLoading("Loading...");
    m_PendingRequest = kIndex;
    connection()->sendBossIndexRequest(this);
}

// Every value but kRevival is sent as a rebirth, so only the two boosts may be passed. With the
// timers stopped, the reply or the error box has to set the screen going again.
void BossLayer::sendBoost(PendingRequest pending)
{
    stopTimers();
    ScenesManager::shareManage()->showLoading("Loading...");
    m_PendingRequest = pending;
    if (pending == kRevival) {
        connection()->sendBossRevivalRequest(this);
    } else {
        connection()->sendBossRebirthRequest(this);
    }
}

void BossLayer::sendRevivalRequest()
{
    sendBoost(kRevival);
}

void BossLayer::sendRebirthRequest()
{
    sendBoost(kRebirth);
}

void BossLayer::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showBossIndexScene(); // replaces this screen
}

void BossLayer::onFightButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    stopTimers();
    ScenesManager::shareManage()->showLoading("Loading...");
    m_PendingRequest = kFight;
    connection()->sendBossFightRequest(this);
}

// Nothing is sent yet and the cool time runs on beneath the question; it stops only when the
// confirmed call reaches sendBoost. The rebirth button works the same way.
void BossLayer::onRevivalButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    YesNoBox::askFor(this, text("BossRevivalQuestion").c_str(), YesNoBox::kBossRevival,
                     engine::callFuncSelector(&BossLayer::sendRevivalRequest));
}

void BossLayer::onRebirthButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    YesNoBox::askFor(this, text("BossRebirthQuestion").c_str(), YesNoBox::kBossRebirth,
                     engine::callFuncSelector(&BossLayer::sendRebirthRequest));
}

// The timers can be left alone: this button is shown only in the phases of a dead boss, a boss
// gone away and ended awards, and none of those runs a countdown.
void BossLayer::onDrawAwardButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequest = kAwardDetail;
    ScenesManager::shareManage()->showLoading("Loading...");
    connection()->sendBossHarmAwardDetailRequest(this);
}

void BossLayer::onAttackAwardDetailButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void BossLayer::onLastBattleButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
}

// The loading cover goes first, so even a reply that is then ignored does not leave the screen
// blocked. The pending request is still set while the handlers run, and onBoostReply relies on
// that to tell its two requests apart.
void BossLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!connection()->checkCommandForHeader(RequestEnum_Command_BossService, header)) return;
    switch (m_PendingRequest) {
    case kIndex: onIndexReply(std::move(content)); break;
    case kRevival:
    case kRebirth: onBoostReply(std::move(content)); break;
    case kFight: onFightReply(std::move(content)); break;
    case kAwardDetail: onAwardDetailReply(std::move(content)); break;
    case kNoRequest: break;
    }
}

void BossLayer::onIndexReply(std::string content)
{
    // The result is looked at only after a successful decode, since the decode is what fills it
    // in.
    if (m_BossData->decodeGetBossIndexData(std::move(content)) && m_BossData->resultType == BossEnum_BossResultType_Success) {
        initScence();
        return;
    }
    showReasonToast(this, m_BossData->failReason);
    restartCountdown();
}

void BossLayer::onBoostReply(std::string content)
{
    const bool revival = m_PendingRequest == kRevival;
    const bool read = revival ? m_BossData->decodeRevival(std::move(content)) : m_BossData->decodeRebirth(std::move(content));
    // The boost had stopped the timers, so an unreadable reply has to start the countdown again
    // itself.
    if (!read) {
        restartCountdown();
        return;
    }
    if (m_BossData->resultType == BossEnum_BossResultType_Success) {
        showReasonToast(this, text(revival ? "BossRevivalSucc" : "BossRebirthSucc"));
    } else {
        showReasonToast(this, m_BossData->failReason);
    }
    // Accepted or refused, a boost is followed by a new index, whose drawing brings the current
    // cool time and fees and starts the clock.
    scheduleOnce(engine::scheduleSelector(&BossLayer::sendIndexRequest), 0.0f);
}

void BossLayer::onFightReply(std::string content)
{
    const bool read = m_BossData->decodeGetBossFightResult(std::move(content));
    if (read && m_BossData->resultType == BossEnum_BossResultType_Success) {
        ScenesManager* navigator = ScenesManager::shareManage();
        // A copy of its own, so the battles being handed over do not depend on the fight result
        // held in the boss data.
        const std::vector<Battle> battles = m_BossData->fightResult->battles;
        // The call at the battle's end goes to the scenes manager and not to this screen, which
        // the battle has replaced by then.
        if (navigator->showBattleScene(battles, navigator,
                                       engine::callFuncSelector(&ScenesManager::showBossFightResultScene), 0)) {
            MusicUtil::shareManager()->setArena();
            return; // the battle replaced the running scene
        }
    }
    if (read) showReasonToast(this, m_BossData->failReason);
    // Reached by an unreadable reply, a refusal and a battle that did not open. All three find the
    // timers stopped by the fight button.
    restartCountdown();
}

void BossLayer::onAwardDetailReply(std::string content)
{
    // Leaving quietly is enough here, because the award request stopped no timer that would have
    // to run again.
    if (!m_BossData->decodeHarmAwardDetail(std::move(content))) return;
    if (m_BossData->resultType == BossEnum_BossResultType_Success) {
        ScenesManager::shareManage()->showBossHarmAwardScene(); // replaces this screen
        return;
    }
    showReasonToast(this, m_BossData->failReason);
}

// The parameter hides the text() method inside this body, so a table text cannot be looked up here
// by its plain name.
void BossLayer::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    WindowsTips* box = WindowsTips::showErrorBox(text);
    // The lost request had stopped every timer: without asking again the screen would stand
    // still until the player acts. Asking only after the box is confirmed keeps an unreachable
    // server from stacking a box a second.
    if (!box || m_PendingRequest == kAwardDetail || m_PendingRequest == kNoRequest) return;
    box->setType(WindowsTips::kTypeMainRequest);
    box->setTarget(this);
}

void BossLayer::requestMain()
{
    // A confirmation may come once the screen is off the stage, where onExit has cleared the
    // schedule; no new request is planned then.
    if (isRunning()) scheduleOnce(engine::scheduleSelector(&BossLayer::sendIndexRequest), 0.0f);
}

bool BossLayer::touchBegan(engine::Touch* touch)
{
    if (!m_RankView) return false;
    if (m_HarmRankPoint && m_RankIcon && m_HarmRankPoint->getParent()) {
        // The bounding box is measured in the parent's space, so the touch has to be brought into
        // that space before the two are compared.
        const engine::Point at = m_HarmRankPoint->getParent()->convertToNodeSpace(touch->getLocation());
        if (m_HarmRankPoint->getBoundingBox().containsPoint(at)) {
            // Flips the icon first and then derives the ranking's visibility from it, by the same
            // rule as refreshHarmRank, so the two cannot drift apart.
            m_RankIcon->setFlipX(!m_RankIcon->isFlipX());
            m_RankView->setVisible(!m_RankIcon->isFlipX());
        }
    }
    return true;
}

// The texts must be loaded before initScence, which reads captions and tips from them. The result
// is kept because only a load made here may be given back in onExit.
void BossLayer::onEnter()
{
    engine::Layer::onEnter();
    m_LoadedTexts = tables().loadChineseInfoData();
    setZOrder(kScreenZOrder);
    setTouchEnabled(true);
    initScence();
}

// Leaves nothing behind that could call a screen no longer shown: the ticks and planned requests
// go, and the connector forgets this delegate, so a late reply does not reach it. Clearing the
// flag keeps the texts from being released twice.
void BossLayer::onExit()
{
    unscheduleAllSelectors();
    if (m_LoadedTexts) tables().releaseChineseInfoData();
    m_LoadedTexts = false;
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

// The names are the link to the layout file and must match it exactly. A new widget needs both a
// field in the class and a line here, or the field stays empty.
const engine::LayoutBindingTable& BossLayer::layoutBindings() const
{
    using T = BossLayer;
    // Built on the first call and shared by every screen. That works because it holds pointers to
    // members and not to the widgets of one screen.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .member("m_FightButton", &T::m_FightButton)
                                  .member("m_DrawAwardButton", &T::m_DrawAwardButton)
                                  .member("m_RevivalButton", &T::m_RevivalButton)
                                  .member("m_RebirthButton", &T::m_RebirthButton)
                                  .member("m_AttackAwardDetailButton", &T::m_AttackAwardDetailButton)
                                  .member("m_LastBattleButton", &T::m_LastBattleButton)
                                  .member("m_RankAwardDetailButton", &T::m_RankAwardDetailButton)
                                  .member("m_CountDownTitle", &T::m_CountDownTitle)
                                  .member("m_CountDownContent", &T::m_CountDownContent)
                                  .member("m_CountDownBG", &T::m_CountDownBG)
                                  .member("m_BossIcon", &T::m_BossIcon)
                                  .member("m_BossName", &T::m_BossName)
                                  .member("m_BossLevel", &T::m_BossLevel)
                                  .member("m_BossLevelBG", &T::m_BossLevelBG)
                                  .member("m_BossLifeTar", &T::m_BossLifeTar)
                                  .member("m_BossMaxLifeTar", &T::m_BossMaxLifeTar)
                                  .member("m_BossLifeRate", &T::m_BossLifeRate)
                                  .member("m_SelfRank", &T::m_SelfRank)
                                  .member("m_GodsCoin", &T::m_GodsCoin)
                                  .member("m_Coin", &T::m_Coin)
                                  .member("m_RevivalFee", &T::m_RevivalFee)
                                  .member("m_RevivalFeeIcon", &T::m_RevivalFeeIcon)
                                  .member("m_RebirthFee", &T::m_RebirthFee)
                                  .member("m_RebirthFeeIcon", &T::m_RebirthFeeIcon)
                                  .member("m_PropertyAdd", &T::m_PropertyAdd)
                                  .member("m_BossTips", &T::m_BossTips)
                                  .member("m_BossTipsBG", &T::m_BossTipsBG)
                                  .member("m_HarmRankPoint", &T::m_HarmRankPoint)
                                  .member("m_RankIcon", &T::m_RankIcon)
                                  .member("m_RankTitle", &T::m_RankTitle)
                                  .menu("onClosePressed", &T::onClosePressed)
                                  .control("onFightButtonPressed", &T::onFightButtonPressed)
                                  .control("onRevivalButtonPressed", &T::onRevivalButtonPressed)
                                  .control("onRebirthButtonPressed", &T::onRebirthButtonPressed)
                                  .control("onDrawAwardButtonPressed", &T::onDrawAwardButtonPressed)
                                  .control("onAttackAwardDetailButtonPressed", &T::onAttackAwardDetailButtonPressed)
                                  .control("onLastBattleButtonPressed", &T::onLastBattleButtonPressed);
    return table;
}

BossLayerLoader* BossLayerLoader::loader()
{
    return engine::createAutoreleased<BossLayerLoader>();
}

// Takes a new loader for each screen, so no loader is kept from one opening to the next.
BossLayer* BossLayerLoader::load()
{
    return LayoutLoader::load<BossLayer>(loader());
}
