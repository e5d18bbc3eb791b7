/*
 * Keeps the round count, the two vigour bars and the skip button in step with the battle. Layout
 * loading supplies the labels, glows and bar measurements, and onNodeLoaded then builds the bars
 * and the button from them. showVpChange only stores a side's start value, step, card and combo
 * number; update moves that side one step a frame through vpChange until endVpChange reports to
 * the card. Both sides share this code but have separate fields, picked by isPlayer. The report
 * can start the card's next combo and re-enter this class, so a side's state is settled before the
 * call.
 */
#include "Scene/Battle/BattleStatusBar.h"

#include "AppShell/LayoutLoader.h"
#include "Data/BattleField.h"
#include "Data/GameDataManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleUnit.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

#include "battleService.pb.h"

#include <string>

using engine::LogPriority;

namespace {

constexpr const char* kVpFrame = "TP_NuQiTiao.png";
constexpr const char* kSkipFrame = "AN_ZhanDou.png";
constexpr const char* kSkipPressedFrame = "AN_ZhanDou_GL.png";
constexpr const char* kSkipTitle = "跳过";
constexpr float kSkipTitleSize = 22.0f;
constexpr float kSkipWidth = 105.0f;
constexpr float kSkipHeight = 51.0f;
// Turns a height on the screen into one local to the bar, whose top lies at the top of the screen.
// With a content height of 100 the button's y is 100 - 720 + 35 = -585.
constexpr float kScreenHeight = 720.0f;
constexpr float kSkipY = 35.0f;
constexpr int kFullVp = 100;

} // namespace

BattleStatusBar* BattleStatusBar::create()
{
    return engine::createAutoreleased<BattleStatusBar>();
}

void BattleStatusBar::setCurrentRound(int round)
{
    m_RoundCount = round;
    if (m_CurRound) m_CurRound->setString(std::to_string(round).c_str());
}

void BattleStatusBar::addRound()
{
    // Read before the increment, which in turn has to come before enableSkipBattleButton: that
    // method tests m_RoundCount > 0, so with the old count of 0 a half skip would still be
    // refused.
    const bool first = m_RoundCount == 0;
    ++m_RoundCount;
    // A half skip becomes possible with the first round.
    if (first) enableSkipBattleButton();
    if (m_CurRound) m_CurRound->setString(std::to_string(m_RoundCount).c_str());
}

void BattleStatusBar::initBarValue(const char* playerName, int playerVp, const char* enemyName, int enemyVp, int maxRound)
{
    if (playerName && m_PlayerName) m_PlayerName->setString(playerName);
    updateVigourProgress(playerVp, true);
    if (enemyName && m_EnemyName) m_EnemyName->setString(enemyName);
    updateVigourProgress(enemyVp, false);
    if (m_MaxRound) m_MaxRound->setString(("/" + std::to_string(maxRound)).c_str());
}

// vp is the value before the change and deltaVp the whole change. From 30 with a delta of 40 the
// step is 5 and the bar stands at 70 after 8 frames; a delta of 25 gives a step of 3 and moves it
// by 24. A delta between -7 and 7 gives a step of 0: the bar stands still, but the card still gets
// its end.
void BattleStatusBar::showVpChange(BattleUnit* card, const std::string& name, int vp, int deltaVp, bool isPlayer)
{
    engine::logTagged(LogPriority::Warn, engine::kGameLogTag,
                      "[BattleStatusBar] showVpChange Unit-%d, vp:%d, deltaVp:%d, isPlayer:%d",
                      card ? static_cast<int>(card->getUnitSiteID()) : 0, vp, deltaVp, isPlayer ? 1 : 0);
    // One animation a side: a change that starts while one runs first ends that one's action.
    if (isVpChanging(isPlayer)) endVpChange(isPlayer);
    // The running change is ended before the fields below are overwritten, because endVpChange
    // reads the old card and combo number from them.
    engine::Label* nameLabel = isPlayer ? m_PlayerName : m_EnemyName;
    if (nameLabel) nameLabel->setString(name.c_str());
    (isPlayer ? m_IsPlayerVpChanging : m_IsEnemyVpChanging) = true;
    (isPlayer ? m_PlayerVpRepeat : m_EnemyVpRepeat) = 0;
    (isPlayer ? m_PlayerVpStep : m_EnemyVpStep) = vpStepOf(deltaVp);
    (isPlayer ? m_PlayerVp : m_EnemyVp) = vp;
    (isPlayer ? m_PlayerVpUnit : m_EnemyVpUnit) = card;
    (isPlayer ? m_PlayerVpCombo : m_EnemyVpCombo) = card ? card->getComboTag() : 0;
}

// vp, step and repeat refer to the side's own fields, so a report that starts a new change on this
// side rewrites them in place. For that reason each endVpChange call is the last thing done on its
// path.
void BattleStatusBar::vpChange(int& vp, int& step, int& repeat, BattleUnit* card, bool isPlayer, bool&)
{
    ++repeat;
    vp += step;
    const int site = card ? static_cast<int>(card->getUnitSiteID()) : 0;
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag,
                      "[BattleStatusBar] Unit-%d VpChange repeat index : %d, Current VP : %d", site, repeat, vp);
    if (vp <= 0) {
        endVpChange(isPlayer);
        return;
    }
    // Reaching full ends the change early: from 90 with a step of 5 it stops on the second frame.
    // The bar is drawn with kFullVp and not with vp, so a sum such as 103 does not make it wider
    // than its full size.
    if (vp >= kFullVp) {
        engine::Sprite* glow = isPlayer ? m_LMaxEffect : m_RMaxEffect;
        if (glow) glow->setVisible(true);
        updateVigourProgress(kFullVp, isPlayer);
        endVpChange(isPlayer);
        return;
    }
    updateVigourProgress(vp, isPlayer);
    if (repeat >= kVpFrames) {
        engine::log("[BattleStatusBar] Unit-%d VpChange change end", site);
        endVpChange(isPlayer);
    }
}

// The flag is cleared and the combo number copied before the report, since comboActionEnd can lead
// to a new showVpChange on this side that sets both again. The number is the one stored at the
// start of the change, which lets the card tell an end of an earlier combo from one of its current
// combo.
void BattleStatusBar::endVpChange(bool isPlayer)
{
    bool& changing = isPlayer ? m_IsPlayerVpChanging : m_IsEnemyVpChanging;
    engine::Retained<BattleUnit>& unit = isPlayer ? m_PlayerVpUnit : m_EnemyVpUnit;
    const int combo = isPlayer ? m_PlayerVpCombo : m_EnemyVpCombo;
    changing = false;
    // The card may start its next combo from inside the call: it is let go of first.
    engine::Retained<BattleUnit> card;
    // The local reference keeps the card alive through the call once the field has let go.
    // Clearing the field after the call would instead drop a card that a nested showVpChange had
    // just stored there.
    card = unit.get();
    unit = nullptr;
    if (card) card->comboActionEnd(BattleUnit::kValueChange, combo);
}

void BattleStatusBar::updateVigourProgress(int vp, bool isPlayer)
{
    engine::NineSliceSprite* bar = isPlayer ? m_LeftVpBar : m_RightVpBar;
    if (!bar) return;
    // vp is taken as a percentage of the layout's bar width and is not clamped here: 35 of a 200
    // wide bar gives 70. The height stays as the layout set it.
    bar->setPreferredSize(engine::Size(static_cast<float>(vp) * m_VpSize.width / 100.0f, m_VpSize.height));
}

void BattleStatusBar::enableSkipBattleButton()
{
    if (!m_SkipButton || m_SkipShown) return;
    const BattleEnum_SkipType skip = GameDataManager::shareManager()->getBattleField()->getBattleSkipType();
    // A full skip is allowed from the start, a half skip only once a round has been counted. A
    // call that comes too early changes nothing, so it can be repeated later, as addRound does.
    const bool allowed = skip == BattleEnum_SkipType_SKIP_ALL || (skip == BattleEnum_SkipType_HALF_SKIP && m_RoundCount > 0);
    if (!allowed) return;
    m_SkipButton->setVisible(true);
    m_SkipShown = true;
}

void BattleStatusBar::disableSkipBttleButton()
{
    if (m_SkipButton) m_SkipButton->setVisible(false);
    m_SkipShown = false;
}

void BattleStatusBar::onSkipButtonPressed(engine::Ref*, unsigned int)
{
    engine::log("[BattleStatusBar] onSkipButtonPressed");
    if (m_BattleScene) m_BattleScene->roundFinish(true);
}

void BattleStatusBar::onEnter()
{
    engine::Node::onEnter();
    engine::log("[BattleStatusBar] onEnter~~");
    // showVpChange draws no frame itself; without this schedule a stored change would not advance
    // and its card would get no end.
    scheduleUpdate();
}

void BattleStatusBar::onExit()
{
    engine::log("[BattleStatusBar] onExit~~");
    unscheduleUpdate();
    if (m_SkipButton) {
        m_SkipButton->removeTargetWithActionForControlEvents(this, nullptr, engine::kControlEventTouchUpInside);
    }
    engine::Node::onExit();
}

void BattleStatusBar::update(float)
{
    // Steps are counted in calls, not in elapsed time. The enemy flag is read after the player's
    // step, so an enemy change started by the player's report takes its first step in this same
    // frame.
    if (m_IsPlayerVpChanging) {
        vpChange(m_PlayerVp, m_PlayerVpStep, m_PlayerVpRepeat, m_PlayerVpUnit, true, m_IsPlayerVpChanging);
    }
    if (m_IsEnemyVpChanging) {
        vpChange(m_EnemyVp, m_EnemyVpStep, m_EnemyVpRepeat, m_EnemyVpUnit, false, m_IsEnemyVpChanging);
    }
}

const engine::LayoutBindingTable& BattleStatusBar::layoutBindings() const
{
    // Built once and shared by all bars: it holds pointers to members, not to the widgets of one
    // instance. The strings have to match the member names in the layout file.
    static const auto table = engine::LayoutBindings<BattleStatusBar>()
                                  .member("m_LMaxEffect", &BattleStatusBar::m_LMaxEffect)
                                  .member("m_RMaxEffect", &BattleStatusBar::m_RMaxEffect)
                                  .member("m_PlayerName", &BattleStatusBar::m_PlayerName)
                                  .member("m_EnemyName", &BattleStatusBar::m_EnemyName)
                                  .member("m_CurRound", &BattleStatusBar::m_CurRound)
                                  .member("m_MaxRound", &BattleStatusBar::m_MaxRound);
    return table;
}

bool BattleStatusBar::assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value)
{
    // Takes the integer measurements meant for the bar itself and answers false for another target
    // or an unknown name. They have to arrive before onNodeLoaded, which places the vigour bars by
    // them once.
    if (target != this) return false;
    const std::string property = name;
    if (property == "m_VpWidth") {
        m_VpSize.width = static_cast<float>(value.intValue());
    } else if (property == "m_VpHeight") {
        m_VpSize.height = static_cast<float>(value.intValue());
    } else if (property == "m_VpLX") {
        m_VpLX = value.intValue();
    } else if (property == "m_VpRX") {
        m_VpRX = value.intValue();
    } else if (property == "m_VpY") {
        m_VpY = value.intValue();
    } else {
        return false;
    }
    return true;
}

void BattleStatusBar::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Each widget is built only while its member is empty, so a repeated call adds no second copy.
    // The left bar is anchored at its left edge and the right bar at its right edge, so each one
    // shrinks towards its own fixed end.
    if (!m_LeftVpBar) {
        m_LeftVpBar = makeVpBar(0.0f, m_VpLX);
        if (m_LeftVpBar) addChild(m_LeftVpBar);
    }
    if (!m_RightVpBar) {
        m_RightVpBar = makeVpBar(1.0f, m_VpRX);
        if (m_RightVpBar) addChild(m_RightVpBar);
    }
    // This also keeps the press handler from being registered twice.
    if (m_SkipButton) return;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    engine::Label* title = engine::Label::create(kSkipTitle, "", kSkipTitleSize);
    engine::NineSliceSprite* normal = engine::NineSliceSprite::createWithSpriteFrameName(kSkipFrame);
    m_SkipButton = engine::ControlButton::create(title, normal);
    if (engine::SpriteFrame* pressed = frames.spriteFrameByName(kSkipPressedFrame)) {
        m_SkipButton->setBackgroundSpriteForState(engine::NineSliceSprite::createWithSpriteFrame(pressed),
                                                  engine::kControlStateSelected);
    }
    m_SkipButton->setPreferredSize(engine::Size(kSkipWidth, kSkipHeight));
    // At (240, 35) of the screen while the bar sits at the top of it.
    m_SkipButton->setPosition(240.0f, getContentSize().height - kScreenHeight + kSkipY);
    m_SkipButton->addTargetWithActionForControlEvents(this, engine::controlSelector(&BattleStatusBar::onSkipButtonPressed),
                                                      engine::kControlEventTouchUpInside);
    m_SkipButton->setVisible(false);
    m_SkipShown = false;
    addChild(m_SkipButton);
}

// Returns null when the picture is not in the frame cache; the caller then adds no bar, and
// updateVigourProgress does nothing for that side.
engine::NineSliceSprite* BattleStatusBar::makeVpBar(float anchorX, int x) const
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(kVpFrame);
    if (!frame) return nullptr;
    const engine::Size picture = frame->getOriginalSize();
    // Leaves a border of 5 at the sides and 2 at top and bottom unstretched: a 40 x 20 picture has
    // a stretchable middle of 30 x 16.
    engine::NineSliceSprite* bar = engine::NineSliceSprite::createWithSpriteFrame(
        frame, engine::Rect(5.0f, 2.0f, picture.width - 10.0f, picture.height - 4.0f));
    bar->setPreferredSize(m_VpSize);
    bar->setAnchorPoint(engine::Point(anchorX, 0.5f));
    bar->setPosition(static_cast<float>(x), static_cast<float>(m_VpY));
    return bar;
}

BattleStatusBarNodeLoader* BattleStatusBarNodeLoader::loader()
{
    return engine::createAutoreleased<BattleStatusBarNodeLoader>();
}

BattleStatusBar* BattleStatusBarNodeLoader::load()
{
    return LayoutLoader::load<BattleStatusBar>(loader());
}
