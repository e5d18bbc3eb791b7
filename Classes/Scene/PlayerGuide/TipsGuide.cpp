/*
 * Shows the tip text, keeps its panel off the pointed-at control and decides what a tap does. The
 * manager sets the delegate, text and click-close flag, and adds any mask, before the bubble goes
 * on stage. From then on touchBegan either leaves the answer to the mask or advances the step,
 * calls the screen back and removes the bubble.
 */
#include "Scene/PlayerGuide/TipsGuide.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/PlayerGuide/ActionLayerGuide.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace {

// The room left between the panel and the hole it keeps clear of.
constexpr float kHoleGap = 10.0f;

} // namespace

TipsGuide* TipsGuide::create()
{
    return engine::createAutoreleased<TipsGuide>();
}

TipsGuide::TipsGuide()
    : m_player(GameDataManager::shareManager()->getPlayerInfo())
{
}

void TipsGuide::setTipsText(const char* text)
{
    if (m_Tips) m_Tips->setString(text);
}

void TipsGuide::setDelegate(PlayerGuideDelegate* delegate)
{
    m_delegate = delegate;
    // Null when the screen is not a node; delegateIsReachable then has no stage to check and calls
    // it regardless, so such a delegate must outlive the bubble.
    m_delegateScreen = dynamic_cast<engine::Node*>(delegate);
}

void TipsGuide::keepClearOf(const engine::Rect& hole)
{
    if (!m_Panel) return;
    const engine::Rect panel = m_Panel->getBoundingBox();
    if (!panel.intersectsRect(hole)) return;
    // The figure stands on the panel's top edge: above the hole, both must fit under the window's.
    const float top = m_Jumbo ? std::max(panel.getMaxY(), m_Jumbo->getBoundingBox().getMaxY()) : panel.getMaxY();
    // With a hole from y 100 to 200, a panel from 150 to 300 and the figure's top at 380, up is 60
    // and down is -210. A height of 640 has room for 380 + 60, so all moves up 60; a height of 400
    // does not, so all moves down.
    const float up = hole.getMaxY() + kHoleGap - panel.getMinY();
    const float down = hole.getMinY() - kHoleGap - panel.getMaxY();
    const float shift = top + up <= getContentSize().height ? up : down;
    for (engine::Node* child : getChildren()) {
        // The mask stays put, since its hole must remain over the control.
        if (child->getTag() == PlayerGuideManager::kActionGuideTag) continue;
        child->setPosition(child->getPosition() + engine::Point(0, shift));
    }
}

bool TipsGuide::touchBegan(engine::Touch* touch)
{
    if (m_isClickClose) {
        auto* mask = dynamic_cast<ActionLayerGuide*>(getChildByTag(PlayerGuideManager::kActionGuideTag));
        // False inside the hole lets the touch reach the control beneath; without a mask every
        // touch is claimed.
        return mask ? mask->touchBegan(touch) : true;
    }
    // A tap outside the bubble's box closes it without advancing the step.
    if (isTouchInside(touch, getBoundingBox())) advanceGuide();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
    return true;
}

bool TipsGuide::isTouchInside(engine::Touch* touch, const engine::Rect& rect) const
{
    return touch && rect.containsPoint(touch->getLocation());
}

void TipsGuide::onSubItemsPriorityUpdate(float) {}

void TipsGuide::onEnter()
{
    SubLayer::onEnter();
    if (m_Tips) m_Tips->setDimensions(engine::Size(kTextWidth, 0));
}

const engine::LayoutBindingTable& TipsGuide::layoutBindings() const
{
    static const auto table =
        engine::LayoutBindings<TipsGuide>().member("m_Tips", &TipsGuide::m_Tips).member("m_Jumbo", &TipsGuide::m_Jumbo)
                                 .member("m_Panel", &TipsGuide::m_Panel);
    return table;
}

void TipsGuide::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    engine::log("[AssistTips] onNodeLoaded");
}

void TipsGuide::advanceGuide()
{
    // The guide state at the moment of the tap, not when the bubble opened.
    const int step = m_player->guideStep;
    if (!PlayerGuideManager::tapAdvancesStep(m_player->guideType, step)) return;
    // Written before the callback, so the screen already finds the new step in the record.
    m_player->guideStep = step + 1;
    if (delegateIsReachable()) m_delegate->checkPlayerGuideInTheFuture();
}

bool TipsGuide::delegateIsReachable() const
{
    if (!m_delegate) return false;
    return !m_delegateScreen || m_delegateScreen->isRunning();
}

AssistTipsLoader* AssistTipsLoader::loader()
{
    return engine::createAutoreleased<AssistTipsLoader>();
}

TipsGuide* AssistTipsLoader::load()
{
    return LayoutLoader::load<TipsGuide>(loader());
}
