/*
 * Works through the tip queue in the shared header data: each handleTipsEvent call shows and
 * removes the first tip allowed, then schedules itself again if anything is left. The three
 * triggers set two flags that decide which tips must wait, then attach the node to the running
 * scene and start the chain. The flags are read again at every step, so a trigger arriving during
 * a pause also governs the tips still to come.
 */
#include "Net/HttpHandleEvent.h"

#include "Net/TipViews.h"

#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "responseheader.pb.h"

namespace {

// Pauses after a tip, in seconds.
constexpr float kAfterUpgrade = 1.7f;
constexpr float kAfterCombatPower = 0.5f;
constexpr float kAfterTaskObtain = 3.2f;
constexpr float kAfterEquipmentEnhance = 1.0f;

} // namespace

TipViews* HttpHandleEvent::s_views = nullptr;
ShortageTipViews* HttpHandleEvent::s_shortageViews = nullptr;
TaskTipViews* HttpHandleEvent::s_taskViews = nullptr;

// Created on the first call. The extra retain keeps the instance alive beyond the autorelease pool
// and while it is detached from a scene.
HttpHandleEvent* HttpHandleEvent::shareManage()
{
    static HttpHandleEvent* instance = [] {
        HttpHandleEvent* player = engine::createAutoreleased<HttpHandleEvent>();
        player->retain();
        return player;
    }();
    return instance;
}

bool HttpHandleEvent::init()
{
    return engine::Node::init() && headerData() != nullptr;
}

HeaderData* HttpHandleEvent::headerData()
{
    return GameDataManager::shareManager()->getHeaderData();
}

void HttpHandleEvent::setTipViews(TipViews* views)
{
    s_views = views;
}

void HttpHandleEvent::setShortageTipViews(ShortageTipViews* views)
{
    s_shortageViews = views;
}

void HttpHandleEvent::setTaskTipViews(TaskTipViews* views)
{
    s_taskViews = views;
}

void HttpHandleEvent::preExcuteHttpHeadEvent(const ResponseHeader& header)
{
    headerData()->decodeResponseHeaderProtoData(header);
}

void HttpHandleEvent::posExecuteHttpHeadEven()
{
    handleTipsEventOnMessageReceived();
}

// Tips marked as delayed stay in the queue here until one of the battle triggers lets them
// through.
void HttpHandleEvent::handleTipsEventOnMessageReceived()
{
    m_skipDelayed = true;
    m_holdTask = false;
    trigger();
}

void HttpHandleEvent::handleTipsEventOnBattleResult()
{
    m_skipDelayed = false;
    m_holdTask = false;
    engine::Array* queue = headerData()->tipsList;
    // The whole queue is scanned before anything plays, so a completed-task tip at the end also
    // holds back a function-open tip ahead of it. Without a completed-task tip, function-open tips
    // play at once.
    for (std::size_t i = 0; i < queue->count(); ++i) {
        const GameAOPTips* tip = dynamic_cast<GameAOPTips*>(queue->objectAtIndex(i));
        if (tip && tip->type == ResponseHeader_AOPTips_TipsType_TASK_COMPLETED) m_holdTask = true;
    }
    trigger();
}

// Clears both flags, so whatever the other triggers left in the queue can now play.
void HttpHandleEvent::handleTipsEventOnBattleReturn()
{
    m_skipDelayed = false;
    m_holdTask = false;
    trigger();
}

void HttpHandleEvent::insertTips(ResponseHeader_AOPTips_TipsType type, bool delay)
{
    GameAOPTips* tip = GameAOPTips::create();
    if (!tip) return;
    tip->type = type;
    tip->delay = delay;
    // Of two tips inserted in a row, the later one plays first.
    headerData()->tipsList->insertObject(tip, 0);
}

void HttpHandleEvent::handleTipsEvent()
{
    // Kinds that set no pause leave this at 0; the next tip still comes through an action, not a
    // nested call.
    m_interval = 0.0f;
    engine::Array* queue = headerData()->tipsList;
    for (std::size_t i = 0; i < queue->count(); ++i) {
        GameAOPTips* tip = dynamic_cast<GameAOPTips*>(queue->objectAtIndex(i));
        // Tips passed over remain queued. With a delayed A before B after a received message, B
        // plays and A stays; the follow-up call scheduled for A finds nothing to play, and the
        // chain ends.
        if (!tip || isPassedOver(tip->type, tip->delay)) continue;
        // The queue may change inside a display; the tip stays alive until it is removed here.
        tip->retain();
        switch (tip->type) {
        case ResponseHeader_AOPTips_TipsType_TASK_COMPLETED:
            if (s_taskViews) s_taskViews->showTaskCompleteTips(tip);
            break;
        case ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER:
        case ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON:
        case ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_SHENBI:
            if (s_shortageViews) s_shortageViews->showCommonTipsSubLayer(tip);
            break;
        case ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE:
            if (s_views) s_views->showUpgradeEffect();
            m_interval = kAfterUpgrade;
            break;
        case ResponseHeader_AOPTips_TipsType_VIP_UPGRADE:
            if (s_views) s_views->showVipUpgradeSubLayer(tip);
            break;
        case ResponseHeader_AOPTips_TipsType_COMBATPOWER_CHANGE:
            if (s_views && tip->combatPower) {
                if (tip->combatPower->type == ResponseHeader_AOPTips_TipsCombatPower_TipsCombatPowerType_COMPLETE) {
                    s_views->showPowerChange(tip->combatPower->before, tip->combatPower->after);
                } else {
                    // Widened before subtracting, so a loss stays negative: from 1200 to 900 gives
                    // -300.
                    s_views->showPowerChange(std::int64_t{tip->combatPower->after} - tip->combatPower->before);
                }
            }
            // Set outside the check, so the pause happens even when no change was shown.
            m_interval = kAfterCombatPower;
            break;
        case ResponseHeader_AOPTips_TipsType_FUNCTION_OPEN:
            if (s_views) s_views->showFunctionOpenTips(tip);
            break;
        case ResponseHeader_AOPTips_TipsType_TASK_OBTAIN:
            if (s_taskViews) s_taskViews->showAnimationByTaskScene();
            m_interval = kAfterTaskObtain;
            break;
        case ResponseHeader_AOPTips_TipsType_EQUIPMENT_ENHANCE:
            // Shows nothing itself; it only holds the next tip back for 1.0 second.
            m_interval = kAfterEquipmentEnhance;
            break;
        // A kind without a case is still removed below, so it cannot block the tips behind it.
        default:
            break;
        }
        // Removed by object, not by index, because the display may have shifted the queue's
        // positions.
        queue->removeObject(tip);
        tip->release();
        if (queue->count() > 0) playNextAfterPause();
        return;
    }
}

void HttpHandleEvent::trigger()
{
    engine::Scene* running = engine::Director::instance().getRunningScene();
    // A player left on a scene that is no longer shown would keep its tips paused there.
    if (running && getParent() != running) {
        // Cleanup drops the pause still pending on the old scene, so it does not count as a
        // running chain below and the tips start afresh on the new scene.
        if (getParent()) removeFromParent(engine::Cleanup::Yes);
        running->addChild(this);
    }
    // One chain only: while a pause is pending, the pending call plays the next tip.
    if (isRunning() && getNumberOfRunningActions() > 0) return;
    m_interval = 0.0f;
    handleTipsEvent();
}

void HttpHandleEvent::playNextAfterPause()
{
    // After a role upgrade, for example, the next handleTipsEvent call comes 1.7 seconds later.
    runAction(engine::Sequence::create({engine::DelayTime::create(m_interval),
                                        engine::CallFunc::create(this, engine::callFuncSelector(&HttpHandleEvent::handleTipsEvent))}));
}

// The two rules are independent: on a battle result, delayed tips may play, while completed-task
// and function-open tips wait if a completed task was queued.
bool HttpHandleEvent::isPassedOver(int type, bool delay) const
{
    if (m_skipDelayed && delay) return true;
    return m_holdTask && (type == ResponseHeader_AOPTips_TipsType_TASK_COMPLETED ||
                          type == ResponseHeader_AOPTips_TipsType_FUNCTION_OPEN);
}
