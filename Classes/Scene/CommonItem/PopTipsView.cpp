/*
 * Builds short-lived notice views that animate themselves and then leave the scene. The static
 * methods pick a parent, create a view in one of three styles, fill its labels and start an action
 * that ends in a call back to the view. The counting float goes on from there: its call-back
 * starts a timer, and the timer's last tick starts the closing pause. While the static busy
 * pointer is set, a further counting float is dropped, not queued.
 */
#include "Scene/CommonItem/PopTipsView.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <string>

namespace {

// Centre of the 480 x 720 design area, (240, 360); the notices are placed relative to it.
constexpr float kHalfWidth = 480.0f / 2;
constexpr float kHalfHeight = 720.0f / 2;
constexpr float kRiseSeconds = 1.0f;
constexpr float kRiseRate = 2.0f;
// Counting ticks, and the pause before a finished count goes.
constexpr float kCountInterval = 0.03f;
// A rise takes about 30 ticks of 0.03 s, so 0.9 s whatever its size: 100 to 160 goes up by 2 a
// tick.
constexpr double kCountSteps = 30.0;
constexpr float kCountedPause = 0.5f;
const char* const kBitmapFont = "Fonts/game.fnt";

std::string combatPowerText()
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Rank_ALLPOWER");
}

} // namespace

const PopTipsView* PopTipsView::s_busyView = nullptr;

PopTipsView* PopTipsView::create(int style)
{
    return engine::createAutoreleased<PopTipsView>(style);
}

bool PopTipsView::init(int style)
{
    if (!engine::Node::init()) return false;
    switch (style) {
    // The box is added before the text, then style 1 falls through to share the label of style 3.
    // A missing box is tolerated, and setTextContent tests for it.
    case 1:
        m_Background = engine::NineSliceSprite::create("Texture/NEW/UI_0041.png");
        if (m_Background) addChild(m_Background);
        [[fallthrough]];
    case 3:
        m_TextLabel = engine::Label::create("", "Courier", 16);
        addChild(m_TextLabel);
        return true;
    case 2:
        m_ValueLabel = engine::BitmapLabel::create("", kBitmapFont);
        m_DifferenceLabel = engine::BitmapLabel::create("", kBitmapFont);
        if (!m_ValueLabel || !m_DifferenceLabel) return false;
        // With the right edge as anchor, a longer difference grows to the left of the point
        // showPowerChange gives it.
        m_DifferenceLabel->setAnchorPoint(engine::Point(1.0f, 0.5f));
        addChild(m_ValueLabel);
        addChild(m_DifferenceLabel);
        return true;
    default:
        return false;
    }
}

void PopTipsView::setTextContent(const char* text)
{
    if (!m_TextLabel) return;
    m_TextLabel->setString(text);
    if (m_Background) {
        const engine::Size& size = m_TextLabel->getContentSize();
        // The margins are totals for both sides: a 100 x 16 text gets a 130 x 66 box.
        m_Background->setPreferredSize(engine::Size(size.width + 30, size.height + 50));
    }
}

void PopTipsView::showPopMessage(engine::Node* parent, const char* text)
{
    parent = parentOrRunningScene(parent);
    if (!text || !parent) return;
    PopTipsView* view = create(1);
    if (!view) return;
    view->setZOrder(parent->getZOrder() + 30);
    parent->addChild(view);
    view->setTextContent(text);
    view->setPosition(engine::Point(kHalfWidth, kHalfHeight - 150));
    view->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::MoveTo::create(kRiseSeconds, engine::Point(kHalfWidth, kHalfHeight - 100)), kRiseRate),
        engine::CallFunc::create(view, engine::callFuncSelector(&PopTipsView::showPopEnd)),
    }));
}

void PopTipsView::showFailure(engine::Node* parent, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    showPopMessage(parent, text);
}

void PopTipsView::showErrorMessage(engine::Node* parent, const char* text)
{
    // An empty text counts as missing here, whereas showPopMessage refuses only a null one.
    if (text && *text) {
        showPopMessage(parent, text);
        return;
    }
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    tables->loadChineseInfoData();
    // The temporary string lives until the end of this statement, so its c_str() stays valid for
    // the whole call.
    showPopMessage(parent, tables->copyChineseNameAtKey("NetWork_TimeOut").c_str());
}

void PopTipsView::showPowerChange(engine::Node* parent, std::int64_t difference)
{
    parent = parentOrRunningScene(parent);
    if (!parent) return;
    PopTipsView* view = create(3);
    if (!view) return;
    parent->addChild(view, 0);
    const std::string text = combatPowerText() + (difference >= 0 ? "+" : "") + std::to_string(difference);
    view->setTextContent(text.c_str());
    view->m_TextLabel->setColor(engine::Color3B(0, 255, 0));
    view->m_TextLabel->setFontSize(24);
    view->setPosition(engine::Point(kHalfWidth, kHalfHeight - 50));
    view->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::MoveBy::create(kRiseSeconds, engine::Point(0, 50)), kRiseRate),
        engine::CallFunc::create(view, engine::callFuncSelector(&PopTipsView::showPopEnd)),
    }));
}

void PopTipsView::showPowerChange(engine::Node* parent, int before, int after)
{
    if (isBusy()) return;
    parent = parentOrRunningScene(parent);
    if (!parent) return;
    PopTipsView* view = create(2);
    if (!view) return;
    s_busyView = view;
    view->m_PWValue = before;
    view->m_PWTargetValue = after;
    view->m_Step = (static_cast<double>(after) - before) / kCountSteps;
    // showValue puts this text before the number, so it must be set first; the size measured below
    // depends on the finished string.
    view->m_PowerText = combatPowerText();
    view->showValue(before);

    engine::BitmapLabel* value = view->m_ValueLabel;
    engine::BitmapLabel* difference = view->m_DifferenceLabel;
    // Widening before the subtraction, as for the step above, keeps far-apart ints from
    // overflowing. Unlike the simple float, an unchanged value gives "0" without a plus.
    const std::string change = std::string(before < after ? "+" : "") + std::to_string(static_cast<long long>(after) - before);
    difference->setString(change.c_str());
    const engine::Size& valueSize = value->getContentSize();
    // For a value 200 wide and 30 high the difference starts at (100, -55), then climbs to the
    // value's own height.
    difference->setPosition(engine::Point(valueSize.width / 2, -25 - valueSize.height));
    view->setPosition(engine::Point(kHalfWidth, kHalfHeight));
    parent->addChild(view, 0);
    // The slide and the fade, half a second each, run on the label, but the call-back goes to the
    // view, so the count starts only after both.
    difference->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.5f, engine::Point(difference->getPosition().x, value->getPosition().y)),
        engine::FadeOut::create(0.5f),
        engine::CallFunc::create(view, engine::callFuncSelector(&PopTipsView::textFlowEnd)),
    }));
}

void PopTipsView::showPopEnd()
{
    s_busyView = nullptr;
    removeFromParent(); // this lives on until the end of the frame
}

void PopTipsView::textFlowEnd()
{
    schedule(engine::scheduleSelector(&PopTipsView::powerChange), kCountInterval);
}

void PopTipsView::powerChange(float)
{
    m_PWValue += m_Step;
    // Summed steps can miss the target by a rounding error, so the last value is set exactly. The
    // timer stops here, yet showValue below still runs to show that value.
    if (m_PWValue >= m_PWTargetValue) {
        m_PWValue = m_PWTargetValue;
        unschedule(engine::scheduleSelector(&PopTipsView::powerChange));
        runAction(engine::Sequence::create({
            engine::DelayTime::create(kCountedPause),
            engine::CallFunc::create(this, engine::callFuncSelector(&PopTipsView::showPopEnd)),
        }));
    }
    // The cast drops the fraction: counting from 100 to 200, the first ticks show 103 and 106.
    showValue(static_cast<long long>(m_PWValue));
}

PopTipsView::~PopTipsView()
{
    if (s_busyView == this) s_busyView = nullptr;
}

engine::Node* PopTipsView::parentOrRunningScene(engine::Node* parent)
{
    return parent ? parent : engine::Director::instance().getRunningScene();
}

void PopTipsView::showValue(long long value)
{
    const std::string text = m_PowerText + " " + std::to_string(value);
    m_ValueLabel->setString(text.c_str());
}
