/*
 * Plays a battle card's combos and tells the scene when one has ended. unitRunActions starts the
 * actions together, and runSingleAction turns each effect id into a timeline, a sound, a value
 * change or an effect played by the scene. Every awaited play comes back to comboActionEnd, which
 * counts ends against m_ComboSize and reports the combo once. Delayed ends carry the combo number
 * they were started under, so late ones are ignored. HP changes are animated here by update, while
 * animated vigour changes go to the status bar, which reports back the same way.
 */
#include "Scene/Battle/BattleUnit.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "Data/GameDataManager.h"
#include "Data/SingleAction.h"
#include "Scene/Battle/BattleHurtEffect.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleStatusBar.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

#include "battleService.pb.h"

#include <algorithm>
#include <cstdlib>

using engine::LogPriority;

namespace {

constexpr int kHpFrames = 8;
constexpr float kHpBarWidth = 100.0f;
// Keeps a sliver of the fill visible while any HP is left: 1 percent of the 100 wide bar would be
// 1, and is drawn as 2.
constexpr float kMinFillWidth = 2.0f;
constexpr float kTextRise = 20.0f;
constexpr const char* kHpFont = "Fonts/game.fnt";
constexpr const char* kShadowFrame = "TP_YingZi.png";
constexpr const char* kLifeFrame = "TP_XueCao.png";
constexpr const char* kLifeFillFrame = "TP_XueTiao_02.png";
constexpr const char* kCritPrefix = "暴击";
constexpr const char* kBlockPrefix = "格挡";

// Upper bounds (inclusive) of the effect-id ranges and their types, in the order they are tested.
struct EffectRange {
    std::int32_t first;
    std::int32_t last;
    BattleUnit::ActionType type;
};

// The first match wins, so the wait id comes first and no wider range can claim it. Both ends of a
// range are included: 47499 is kFlyingEffect and 47500 is kFlyingEffect2. The ids from 58000 to
// 100000 and those above 110000 are in no range and get the fallback of actionTypeOf.
constexpr EffectRange kEffectRanges[] = {
    {BattleUnit::kWaitEffect, BattleUnit::kWaitEffect, BattleUnit::kWait},
    {INT32_MIN, 40999, BattleUnit::kUnitTimeline},
    {41000, 42999, BattleUnit::kEffectOnSelf},
    {43000, 45999, BattleUnit::kEffectOnTargets},
    {46000, 47499, BattleUnit::kFlyingEffect},
    {47500, 48999, BattleUnit::kFlyingEffect2},
    {49000, 51999, BattleUnit::kValueChange},
    {52000, 52999, BattleUnit::kScreenEffectTop},
    {53000, 53999, BattleUnit::kScreenEffectCentre},
    {54000, 54999, BattleUnit::kScreenEffectBottom},
    {55000, 55999, BattleUnit::kPictureEffect},
    {56000, 56999, BattleUnit::kStatusOnce},
    {57000, 57999, BattleUnit::kStatusLasting},
    {100001, 110000, BattleUnit::kSound},
};

// The fixed points of the screen effects: the centre column at three quarters, half and a
// quarter of the 480 x 720 design frame.
engine::Point screenEffectPoint(BattleUnit::ActionType type)
{
    // The default serves the picture effect as well as the centre one, since playSceneEffect asks
    // for the point of both.
    switch (type) {
    case BattleUnit::kScreenEffectTop: return engine::Point(240.0f, 540.0f);
    case BattleUnit::kScreenEffectBottom: return engine::Point(240.0f, 180.0f);
    default: return engine::Point(240.0f, 360.0f);
    }
}

// Timelines that the card plays as a move, not as an action: they report no end.
bool reportsNoEnd(std::int32_t effectId)
{
    return effectId == BattleUnit::kWalkEffect || effectId == BattleUnit::kEnemyEntranceEffect ||
           effectId == BattleUnit::kPlayerEntranceEffect;
}

DataInfoFile& tables()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

} // namespace

BattleActionEnd* BattleActionEnd::create(int type, int combo)
{
    return engine::createAutoreleased<BattleActionEnd>(type, combo);
}

// Boxes the two values because an engine callback hands over a single object. The combo number is
// fixed when the end is scheduled, not when it arrives.
bool BattleActionEnd::init(int type, int combo)
{
    m_type = type;
    m_combo = combo;
    return true;
}

BattleUnit* BattleUnit::create()
{
    return engine::createAutoreleased<BattleUnit>();
}

BattleUnit::BattleUnit() : m_UnitSiteID(NoneSite) {}

BattleUnit::ActionType BattleUnit::actionTypeOf(std::int32_t effectId)
{
    for (const EffectRange& range : kEffectRanges) {
        if (effectId >= range.first && effectId <= range.last) return range.type;
    }
    // An id outside the table counts as a value change; runSingleAction ends such an action at
    // once unless it is the HP or the vigour id.
    return kValueChange;
}

// Builds the prefix, the sign and then the magnitude: a critical change of -120 reads "暴击-120",
// and a change of 0 reads "0" without a sign. The delta is the action's own, so a hit of 50 on a
// card with 30 HP still shows 50.
std::string BattleUnit::hpChangeText(const SingleAction& action)
{
    std::string text;
    if (action.hasPropertyChange()) {
        if (action.getProperty() == CRIT) text = kCritPrefix;
        if (action.getProperty() == BLOCK) text = kBlockPrefix;
    }
    const std::int64_t delta = action.getPropertyDelta();
    if (delta > 0) text += "+";
    if (delta < 0) text += "-";
    return text + std::to_string(std::llabs(delta));
}

engine::LayoutAnimationManager* BattleUnit::animationsOf(engine::Node* node)
{
    // The animation manager is kept as the node's user object. The result is null for a null node
    // or a user object of another type, and callers treat that as having no timelines.
    return node ? dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()) : nullptr;
}

// Returns the id of the first timeline with this name, or -1. duration is written only on a match,
// so callers set it beforehand.
int BattleUnit::getAnimationId(const std::vector<engine::LayoutSequence>* timelines, const char* name, float& duration)
{
    if (!timelines || !name) return -1;
    for (const engine::LayoutSequence& timeline : *timelines) {
        if (timeline.name == name) {
            duration = timeline.duration;
            return timeline.id;
        }
    }
    return -1;
}

// A play can report its end forwardTime seconds early: 1.0 with a forward time of 0.3 waits 0.7. A
// forward time that is not positive, or that is as long as the timeline or longer, is ignored and
// the full duration is waited.
float BattleUnit::waitTime(float duration, float forwardTime)
{
    return forwardTime > 0.0f && forwardTime < duration ? duration - forwardTime : duration;
}

engine::Sprite* BattleUnit::getUnitSprite() const
{
    engine::Node* holder = getChildByTag(kPictureHolderTag);
    return holder ? dynamic_cast<engine::Sprite*>(holder->getChildByTag(kPictureTag)) : nullptr;
}

// Builds the shadow and the life bar hidden, on the scene's unit background layer and not under
// the card, so they neither move nor disappear with it. The card's position, size and scene have
// to be set before the call. Existing nodes are kept on a repeated call and only the HP percentage
// is worked out anew: 450 of 600 gives 75.
void BattleUnit::initLiftProgress()
{
    const engine::Point position = getPosition();
    const float height = m_UnitSize.height;
    engine::Node* layer = m_BattleScene ? m_BattleScene->getUnitBgLayer() : nullptr;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    if (!m_Shadow) {
        m_Shadow = engine::Sprite::createWithSpriteFrameName(kShadowFrame);
        if (m_Shadow) {
            m_Shadow->setPosition(position.x, position.y - height / 2.0f);
            m_Shadow->setVisible(false);
            if (layer) layer->addChild(m_Shadow);
        }
    }
    engine::SpriteFrame* lifeFrame = frames.spriteFrameByName(kLifeFrame);
    m_LifeBarSize = engine::Size(kHpBarWidth, lifeFrame ? lifeFrame->getOriginalSize().height : 0.0f);
    if (!m_LifeBarBg && lifeFrame) {
        m_LifeBarBg = engine::NineSliceSprite::createWithSpriteFrame(lifeFrame);
        m_LifeBarBg->setPreferredSize(m_LifeBarSize);
        // Puts the top edge of the bar at the bottom edge of the card: for a card 150 high at y
        // 300 and a bar 10 high, the centre is 300 - 80 = 220.
        m_LifeBarBg->setPosition(position.x, position.y - (height + m_LifeBarSize.height) / 2.0f);
        m_LifeBarBg->setVisible(false);
        if (layer) layer->addChild(m_LifeBarBg, 1);
    }
    engine::SpriteFrame* fillFrame = frames.spriteFrameByName(kLifeFillFrame);
    if (!m_LifeBar && m_LifeBarBg && fillFrame) {
        const engine::Size picture = fillFrame->getOriginalSize();
        m_LifeBar = engine::NineSliceSprite::createWithSpriteFrame(
            fillFrame, engine::Rect(1.0f, 1.0f, picture.width - 2.0f, picture.height - 2.0f));
        m_LifeBar->setPreferredSize(m_LifeBarSize);
        // Anchored at the left edge, the fill shrinks towards the left as its width drops.
        m_LifeBar->setAnchorPoint(engine::Point(0.0f, 0.5f));
        m_LifeBar->setPosition(0.0f, m_LifeBarSize.height / 2.0f);
        m_LifeBarBg->addChild(m_LifeBar);
        m_HpPercent = 100.0f;
    }
    // A unit without maximum HP shows an empty bar.
    m_HpPercent = m_MaxHP > 0 ? static_cast<float>(static_cast<double>(m_HP) * 100.0 / static_cast<double>(m_MaxHP)) : 0.0f;
    updateLifeProgress();
}

void BattleUnit::showLifeBarAndShadow()
{
    if (m_LifeBarBg) m_LifeBarBg->setVisible(true);
    if (m_Shadow) m_Shadow->setVisible(true);
}

// A null or empty list leaves the current combo as it is and reports nothing to the scene.
void BattleUnit::unitRunActions(engine::Array* actions)
{
    if (!actions || actions->count() == 0) {
        engine::logTagged(LogPriority::Error, engine::kGameLogTag,
                          "[BattleUnit] unitAction Error, ComboAction is null or action list size 0!");
        return;
    }
    // From here on, ends scheduled by the previous combo no longer match and are dropped by
    // comboActionEnd.
    ++m_ComboTag;
    m_ComboIndex = 0;
    m_ComboSize = 0;
    m_ComboReported = false;
    // Holds back the report while actions are being started. Without it, a first action that ends
    // at once would make the count 1 of 1 and report the combo before the second action had begun.
    m_StartingCombo = true;
    // The actions start together; ends that come at once are counted until every one has started.
    for (engine::Ref* entry : *actions) {
        if (auto* action = dynamic_cast<SingleAction*>(entry)) runSingleAction(action);
    }
    m_StartingCombo = false;
    // Covers combos that are already over, such as one of sounds only, or one with nothing to wait
    // for, where both counters are 0. While the battle is being skipped the scene is not told.
    if (m_ComboIndex >= m_ComboSize && !m_ComboReported && !(m_BattleScene && m_BattleScene->getIsSkipBattle())) {
        m_ComboReported = true;
        if (m_BattleScene) m_BattleScene->simuUnitActionFinish();
    }
}

// Adds each action to m_ComboSize before playing it, because an end may come from inside the play
// call. Each path then has to bring exactly as many ends as it has counted, or the combo would
// finish early or not at all.
void BattleUnit::runSingleAction(SingleAction* action)
{
    if (!action) return;
    const std::int32_t effect = action->getEffect();
    const float forwardTime = action->getForwardTime();
    // Tested before the alive check, so a dead card still keeps the pause.
    if (effect == kWaitEffect) {
        ++m_ComboSize;
        endActionAfter(action->getDelayTime(), kComboEnd);
        return;
    }
    const ActionType type = actionTypeOf(effect);
    ++m_ComboSize;
    // The action of a dead card is counted and ended at once, so the combo still completes without
    // showing anything.
    if (!m_IsAlive) {
        comboActionEnd(kComboEnd);
        return;
    }
    // The combo does not wait for a sound: its end is reported as soon as the scene has been asked
    // to play it.
    if (type == kSound) {
        const std::string key = std::to_string(effect);
        if (m_BattleScene) m_BattleScene->playeBattleSound(tables().getBattleSoundNameAtKey(key));
        comboActionEnd(kSound);
        return;
    }
    if (type == kValueChange) {
        if (effect == kHpChangeEffect) {
            showHpChange(action);
        } else if (effect == kVigourChangeEffect) {
            showVigourChange(action);
        } else {
            comboActionEnd(kValueChange);
        }
        return;
    }
    const char* name = tables().getActionNameAtKey(std::to_string(effect));
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag,
                      "[BattleUnit] Unit-%d Action [sequenceName:%s], [Effect id:%d], [actionType:%d]",
                      static_cast<int>(m_UnitSiteID), name ? name : "(null)", effect, static_cast<int>(type));
    int played = 0;
    if (type == kUnitTimeline) {
        // A timeline that was started looks after its own end. If the card has none of that name,
        // the code falls through with played at 0 and the action ends below.
        if (playUnitAction(name, effect, forwardTime)) {
            // A move that reports no end is not waited for.
            if (reportsNoEnd(effect)) --m_ComboSize;
            return;
        }
    } else {
        played = playSceneEffect(action, type, name, forwardTime);
    }
    // Each play reports its own end; an action that played nothing ends at once.
    if (played == 0) {
        comboActionEnd(type);
    } else {
        // The action was already counted as one. An effect that starts on three targets adds 2, so
        // three ends are expected.
        m_ComboSize += played - 1;
    }
}

// Returns how many plays the scene started, each of which owes one end. Without a scene or a name
// the answer is 0.
int BattleUnit::playSceneEffect(SingleAction* action, ActionType type, const char* name, float forwardTime)
{
    if (!m_BattleScene || !name) return 0;
    const engine::Point own = getPosition();
    switch (type) {
    case kEffectOnSelf:
        return m_BattleScene->playSingleAction(this, name, own, NoneSite, type, forwardTime) ? 1 : 0;
    case kEffectOnTargets:
    case kFlyingEffect:
    case kFlyingEffect2: {
        int played = 0;
        for (std::size_t i = 0; i < action->getActionTargetSize(); ++i) {
            const SiteID site = action->getActionTargetAt(static_cast<int>(i));
            BattleUnit* target = m_BattleScene->getBattleUnitAtSiteID(site);
            // An empty site is passed over and not counted, so no end is expected for it.
            if (!target) continue;
            // A target effect plays at the target's position; the two flying kinds travel there
            // from this card.
            const bool ok = type == kEffectOnTargets
                                ? m_BattleScene->playSingleAction(this, name, target->getPosition(), site, type, forwardTime)
                                : m_BattleScene->playStartToTargetAction(this, name, own, target->getPosition(), site,
                                                                         type, forwardTime);
            if (ok) ++played;
        }
        return played;
    }
    case kScreenEffectTop:
    case kScreenEffectCentre:
    case kScreenEffectBottom:
    case kPictureEffect:
        return m_BattleScene->playSingleAction(this, name, screenEffectPoint(type), NoneSite, type, forwardTime) ? 1 : 0;
    case kStatusOnce:
    case kStatusLasting:
        return m_BattleScene->playStatusAction(this, name, own, m_UnitSiteID, type, action->isStatusOn()) ? 1 : 0;
    default: return 0;
    }
}

// Returns false, with nothing started, when the card has no timeline of this name. On true the end
// comes later by itself, except for ComboEnd::kNone and the timelines that report none.
bool BattleUnit::playUnitAction(const char* name, std::int32_t effectId, float forwardTime, ComboEnd end)
{
    engine::LayoutAnimationManager* animations = animationsOf(this);
    float duration = 0.0f;
    const int id = animations ? getAnimationId(&animations->getSequences(), name, duration) : -1;
    if (id < 0) return false;
    const float wait = waitTime(duration, forwardTime);
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag,
                      "[BattleUnit] Unit-%d playUnitAction id:%d duration:%f, forwardTime:%f",
                      static_cast<int>(m_UnitSiteID), effectId, duration, forwardTime);
    animations->runSequence(id, 0.0f);
    if (effectId == kDeathEffect) {
        // Status effects, life bar and shadow go as the death timeline starts, while the card
        // itself stays visible and alive until the wait is over.
        if (m_BattleScene) m_BattleScene->removeStatusEffect(m_UnitSiteID);
        removeLifeBarAndShadow();
        const int combo = m_ComboTag;
        // The card is hidden and marked dead before the end is reported, since the report may lead
        // the scene on to its next step. The combo number is copied, so a combo begun during the
        // wait does not count this end.
        runAction(engine::Sequence::create({engine::DelayTime::create(wait), engine::CallFunc::create([this, combo] {
                                                setVisible(false);
                                                m_IsAlive = false;
                                                comboActionEnd(kUnitTimeline, combo);
                                            })}));
    } else if (end == ComboEnd::kReported && !reportsNoEnd(effectId)) {
        endActionAfter(wait, kUnitTimeline);
    }
    return true;
}

// For plays outside a combo: no end is scheduled, as it would be counted against actions it does
// not belong to.
bool BattleUnit::playSingleAction(std::int32_t effectId, float forwardTime)
{
    return playUnitAction(tables().getActionNameAtKey(std::to_string(effectId)), effectId, forwardTime, ComboEnd::kNone);
}

void BattleUnit::walk()
{
    playSingleAction(kWalkEffect, 0.0f);
}

void BattleUnit::idle()
{
    playSingleAction(kIdleEffect, 0.0f);
}

void BattleUnit::fadeIn()
{
    setVisible(true);
    playSingleAction(m_IsPlayer ? kPlayerEntranceEffect : kEnemyEntranceEffect, 0.0f);
}

// m_HP takes its final value at once and only the bar follows over several frames. The applied
// change is limited to what the HP range allows, while the floating text shows the full delta.
void BattleUnit::showHpChange(SingleAction* action)
{
    const std::int64_t delta = action->getPropertyDelta();
    engine::logTagged(LogPriority::Warn, engine::kGameLogTag, "[BattleUnit] Unit-%d showHpChange hp : %lld, delta : %lld",
                      static_cast<int>(m_UnitSiteID), static_cast<long long>(m_HP), static_cast<long long>(delta));
    // One bar animation at a time: a new change first ends the running one's action.
    if (m_IsHpChanging) finishHpChange();
    // Leaves before the divisions by the maximum below; no text is shown either.
    if (m_MaxHP == 0) {
        engine::logTagged(LogPriority::Error, engine::kGameLogTag, "[BattleUnit] showHpChange Max HP = 0, Aciont End ~~~~");
        comboActionEnd(kValueChange);
        return;
    }
    const double max = static_cast<double>(m_MaxHP);
    if (delta >= 1) {
        // Healing stops at the maximum: +80 at 950 of 1000 applies 50, which is 5 percent of the
        // bar. At full HP nothing is left to apply and the action ends at once.
        const std::int64_t applied = std::min(delta, m_MaxHP - m_HP);
        if (applied < 1) {
            comboActionEnd(kValueChange);
        } else {
            m_HP += applied;
            showHpAdd(static_cast<float>(static_cast<double>(applied) * 100.0 / max));
        }
    } else if (delta < 0) {
        // Damage stops at zero: -50 on 30 HP applies -30. With 0 HP left the applied value is 0
        // and the action ends at once.
        const std::int64_t applied = m_HP < -delta ? -m_HP : delta;
        if (std::llabs(applied) < 1) {
            comboActionEnd(kValueChange);
        } else {
            m_HP += applied;
            showHpReduce(static_cast<float>(static_cast<double>(-applied) * 100.0 / max));
        }
    } else {
        engine::log("[BattleUnit] showHpChange Delta HP = 0, Aciont End ~~~~");
        comboActionEnd(kValueChange);
    }
    showHpTextAni(hpChangeText(*action), delta > 0);
}

// Only sets up the animation, which hpChange then runs: 5 percent over 8 frames is 0.625 a frame.
// If there is no bar, or it is already full, the action ends at once.
void BattleUnit::showHpAdd(float percent)
{
    if (m_LifeBarBg && m_HpPercent < 100.0f) {
        m_HpRepeat = 0;
        m_HpDeltaPercent = percent / kHpFrames;
        m_IsHpChanging = true;
        // Kept for the end of the animation, when m_ComboTag may already belong to a later combo.
        m_HpChangeCombo = m_ComboTag;
        return;
    }
    engine::log("[BattleUnit] showHpReduce data flow, m_HpPercent : %f", m_HpPercent);
    comboActionEnd(kHpChangeEffect);
}

// Mirrors showHpAdd with a negative step; a bar that is missing or already empty ends the action
// at once.
void BattleUnit::showHpReduce(float percent)
{
    if (m_LifeBarBg && m_HpPercent > 0.0f) {
        m_HpRepeat = 0;
        m_HpDeltaPercent = -percent / kHpFrames;
        m_IsHpChanging = true;
        m_HpChangeCombo = m_ComboTag;
        return;
    }
    engine::log("[BattleUnit] showHpReduce data leak, m_HpPercent : %f", m_HpPercent);
    comboActionEnd(kValueChange);
}

void BattleUnit::hpChange(float)
{
    ++m_HpRepeat;
    m_HpPercent += m_HpDeltaPercent;
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag, "[BattleUnit] Unit-%d HpChange repeat : %d, percent : %f",
                      static_cast<int>(m_UnitSiteID), m_HpRepeat, m_HpPercent);
    updateLifeProgress();
    // The regular end is tested before the range check, so a bar going from 20 to 0 in steps of
    // 2.5 ends normally on the eighth frame. Leaving the range on an earlier frame is logged and
    // ends the animation there.
    if (m_HpDeltaPercent == 0.0f || m_HpRepeat >= kHpFrames) {
        engine::log("[BattleUnit] Unit-%d HpChange change end", static_cast<int>(m_UnitSiteID));
        finishHpChange();
    } else if (m_HpPercent <= 0.0f || m_HpPercent > 100.0f) {
        engine::logTagged(LogPriority::Error, engine::kGameLogTag, "[BattleUnit] Unit-%d hpChange change Error, m_HpPercent : %f",
                          static_cast<int>(m_UnitSiteID), m_HpPercent);
        finishHpChange();
    }
}

void BattleUnit::finishHpChange()
{
    // Cleared before the report: comboActionEnd may start the next combo, whose own HP change sets
    // the flag again and would be stopped if it were cleared afterwards.
    m_IsHpChanging = false;
    comboActionEnd(kValueChange, m_HpChangeCombo);
}

void BattleUnit::updateLifeProgress()
{
    // The bar may be gone with the death timeline: nothing of it is touched then.
    if (!m_LifeBarBg) return;
    if (m_HpPercent <= 0.0f) {
        // Hides the background, and with it the fill, which is its child.
        m_LifeBarBg->setVisible(false);
        return;
    }
    if (m_LifeBar) {
        m_LifeBar->setPreferredSize(
            engine::Size(std::max(kMinFillWidth, m_HpPercent * m_LifeBarSize.width / 100.0f), m_LifeBarSize.height));
    }
}

void BattleUnit::showHpTextAni(const std::string& text, bool positive)
{
    if (!m_HpLabel) return;
    // Stops the text still running, whose closing callback would otherwise hide the new one
    // halfway through.
    m_HpLabel->stopAllActions();
    m_HpLabel->setString(text.c_str());
    m_HpLabel->setVisible(true);
    m_HpLabel->setColor(positive ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
    // Set anew each time, because a stopped rise leaves the label partway up. On a card 150 high
    // it starts at y 50 and rises to 70.
    m_HpLabel->setPosition(0.0f, m_UnitSize.height / 3.0f);
    m_HpLabel->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.2f), engine::MoveTo::create(0.3f, engine::Point(0.0f, m_UnitSize.height / 3.0f + kTextRise)),
         engine::FadeOut::create(0.2f), engine::CallFunc::create(this, engine::callFuncSelector(&BattleUnit::hpTextPlayEnd))}));
}

void BattleUnit::hpTextPlayEnd()
{
    if (!m_HpLabel) return;
    m_HpLabel->setVisible(false);
    m_HpLabel->setPosition(0.0f, m_UnitSize.height / 3.0f);
}

void BattleUnit::showVigourChange(SingleAction* action)
{
    const std::int32_t delta = action->getPropertyDelta();
    BattleStatusBar* bar = m_BattleScene ? m_BattleScene->getStatusBar() : nullptr;
    if (action->isShowValueAni() && bar) {
        // The bar is given the vigour from before the change, as its animation adds the delta
        // itself. m_VP is therefore written only after this call.
        bar->showVpChange(this, m_UnitName, m_VP, delta, m_IsPlayer);
    } else {
        comboActionEnd(kValueChange);
    }
    // Added in 64 bits so that a large delta cannot overflow before the clamp: 90 + 25 is stored
    // as 100.
    const std::int64_t vigour = static_cast<std::int64_t>(m_VP) + delta;
    m_VP = static_cast<std::int32_t>(std::clamp<std::int64_t>(vigour, 0, 100));
}

// Counts one end and reports the combo when the last one is in. The type serves the log only; the
// combo number decides whether the end counts.
void BattleUnit::comboActionEnd(int type, int combo)
{
    if (combo != m_ComboTag) {
        engine::logTagged(LogPriority::Debug, engine::kGameLogTag, "[BattleUnit] Unit-%d end of an earlier combo, actionType:[%d]",
                          static_cast<int>(m_UnitSiteID), type);
        return;
    }
    ++m_ComboIndex;
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag,
                      "[BattleUnit] -- Unit-%d ComboActionEnd, actionType:[%d], comboIndex:[%d], comboSize:[%d]",
                      static_cast<int>(m_UnitSiteID), type, m_ComboIndex, m_ComboSize);
    // The end has been counted by now, but a battle that is being skipped gets no report from its
    // cards.
    if (m_BattleScene && m_BattleScene->getIsSkipBattle()) return;
    if (m_StartingCombo) return;
    // m_ComboReported limits the report to one per combo. It is set before the call, because the
    // scene may start the next combo from inside it, and that resets the flag.
    if (m_ComboIndex == m_ComboSize && !m_ComboReported) {
        m_ComboReported = true;
        if (m_BattleScene) m_BattleScene->simuUnitActionFinish();
    } else if (m_ComboIndex > m_ComboSize) {
        engine::logTagged(LogPriority::Error, engine::kGameLogTag,
                          "[BattleUnit] Uint-%d ComboActionEnd ComboIndex Flow Error! actionType:[%d]",
                          static_cast<int>(m_UnitSiteID), type);
    }
}

void BattleUnit::comboActionEnd(int type)
{
    comboActionEnd(type, m_ComboTag);
}

void BattleUnit::comboActionEnd()
{
    comboActionEnd(kComboEnd);
}

// Unpacks the type and combo number stored when the end was scheduled. An object of another kind,
// or null, counts for the current combo.
void BattleUnit::comboActionEndO(engine::Ref* end)
{
    if (auto* boxed = dynamic_cast<BattleActionEnd*>(end)) {
        comboActionEnd(boxed->getType(), boxed->getCombo());
    } else {
        comboActionEnd(kComboEnd);
    }
}

void BattleUnit::attackEffectActionEnd()
{
    attackEffectActionEndO(nullptr);
}

// The scene's effect is switched off before the end is counted, as that count may finish the combo
// and let the scene go on.
void BattleUnit::attackEffectActionEndO(engine::Ref* end)
{
    if (m_BattleScene) m_BattleScene->disableSTTEffect();
    auto* boxed = dynamic_cast<BattleActionEnd*>(end);
    comboActionEnd(boxed ? boxed->getType() : 0, boxed ? boxed->getCombo() : m_ComboTag);
}

// Puts the card back at the scene's original position for its site, then counts the end for
// whichever combo is current.
void BattleUnit::hurtActionEnd()
{
    if (m_BattleScene) setPosition(m_BattleScene->getUnitOrgPosition(m_UnitSiteID));
    comboActionEnd(kValueChange);
}

void BattleUnit::unitDead()
{
    setVisible(false);
    m_IsAlive = false;
    comboActionEnd(kUnitTimeline);
}

// The combo number is read now, not when the delay runs out, so an end that outlives its combo is
// recognised as old.
void BattleUnit::endActionAfter(float seconds, int type)
{
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds),
         engine::CallFuncO::create(this, engine::objectSelector(&BattleUnit::comboActionEndO), BattleActionEnd::create(type, m_ComboTag))}));
}

// Differs from endActionAfter only in its target, which also switches off the scene's effect.
void BattleUnit::endAttackEffectAfter(float seconds, int type)
{
    runAction(engine::Sequence::create({engine::DelayTime::create(seconds),
                                        engine::CallFuncO::create(this, engine::objectSelector(&BattleUnit::attackEffectActionEndO),
                                                                  BattleActionEnd::create(type, m_ComboTag))}));
}

// The effect node is loaded on first use, added to the scene and reused for later hits. False
// means that the node or its timeline is missing, and then no end will follow.
bool BattleUnit::playHurtEffect(const char* name, const engine::Point& point, const std::vector<engine::Point>&, int)
{
    if (!m_HurtEffect && m_BattleScene) {
        m_HurtEffect = BattleHurtEffectNodeLoader::load();
        if (m_HurtEffect) m_BattleScene->addChild(m_HurtEffect);
    }
    engine::LayoutAnimationManager* animations = animationsOf(m_HurtEffect);
    float duration = 0.0f;
    const int id = animations ? getAnimationId(&animations->getSequences(), name, duration) : -1;
    if (id < 0) return false;
    m_HurtEffect->setPosition(point);
    m_HurtEffect->setVisible(true);
    animations->runSequence(id, 0.0f);
    // The timeline's end, on the effect's own clock; the call keeps this card alive.
    m_HurtEffect->runAction(engine::Sequence::create(
        {engine::DelayTime::create(duration), engine::CallFunc::create(this, engine::callFuncSelector(&BattleUnit::hurtActionEnd))}));
    return true;
}

void BattleUnit::onEnter()
{
    engine::Node::onEnter();
    // An HP animation interrupted by leaving the stage is not resumed on return.
    m_IsHpChanging = false;
    scheduleUpdate();
}

void BattleUnit::onExit()
{
    unscheduleUpdate();
    engine::Node::onExit();
}

void BattleUnit::update(float dt)
{
    // Moves one step per call whatever the elapsed time, so the bar's speed follows the frame
    // rate.
    if (m_IsHpChanging) hpChange(dt);
}

bool BattleUnit::assignMember(engine::Ref*, const char*, engine::Node*)
{
    // Accepts every named node of the layout without keeping it; getUnitSprite finds the picture
    // by its tags instead.
    return true;
}

bool BattleUnit::assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value)
{
    // The size has to arrive before onNodeLoaded and initLiftProgress, which place the HP text,
    // the shadow and the life bar by it.
    if (target != this) return false;
    const std::string property = name;
    if (property == "m_UnitWidth") {
        m_UnitSize.width = static_cast<float>(value.intValue());
    } else if (property == "m_UnitHeight") {
        m_UnitSize.height = static_cast<float>(value.intValue());
    } else {
        return false;
    }
    return true;
}

void BattleUnit::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Builds the text label once. If it cannot be created, the HP text methods return early and
    // the card works without it.
    if (m_HpLabel) return;
    m_HpLabel = engine::BitmapLabel::create("", kHpFont);
    if (!m_HpLabel) return;
    m_HpLabel->setPosition(0.0f, m_UnitSize.height / 3.0f);
    m_HpLabel->setVisible(false);
    addChild(m_HpLabel);
}

// The fill leaves together with its background. Clearing the members turns later bar updates into
// no-ops, makes further HP changes end at once, and lets initLiftProgress build new nodes if it is
// called again.
void BattleUnit::removeLifeBarAndShadow()
{
    if (m_LifeBarBg) m_LifeBarBg->removeFromParent();
    if (m_Shadow) m_Shadow->removeFromParent();
    m_LifeBar = nullptr;
    m_LifeBarBg = nullptr;
    m_Shadow = nullptr;
}

BattleCardNodeLoader* BattleCardNodeLoader::loader()
{
    return engine::createAutoreleased<BattleCardNodeLoader>();
}

BattleUnit* BattleCardNodeLoader::load()
{
    return LayoutLoader::load<BattleUnit>(loader());
}
