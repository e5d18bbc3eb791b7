/*
 * Draws a guide overlay into a host node and decides which touches the overlay claims. The dark
 * and clear builds first empty the host through startOver, then add an invisible hole node; the
 * dark one adds shades and aims the arrow, the clear one shows an animated pointer. The
 * pointer-only build leaves the host's children in place and makes the whole window the hole.
 * claimsTouchAt then judges touches by the hole and size of the latest build.
 */
#include "Scene/PlayerGuide/GuideMask.h"

#include "AppShell/ToolsUtil.h"
#include "Scene/PlayerGuide/PlayerGuideAnimation.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace {

// 153 of 255 is 60 percent opacity; the frame and the shades share it so that they look like one
// surface.
constexpr std::uint8_t kShade = 153;
// How far the arrow's tip sits inside the rectangle's corner.
constexpr float kArrowInset = 30.0f;
// How far the pointer's hand hangs below its ring's centre at the top of its tap: a hole at the
// window's foot (the bottom bar's items) lifts the pointer by what the hand would lose below the
// window, the hand still on the control.
constexpr float kHandReach = 50.0f;

engine::Size windowSize()
{
    return engine::Director::instance().getWinSize();
}

} // namespace

GuideMask::GuideMask(engine::Node& host)
    : m_host(host)
{
    // The arrow is retained here because clearing the host's children would otherwise destroy it.
    // It is not yet in the host: attachArrow adds it, and must do so again after a build has
    // emptied the host.
    engine::assignRetained(m_arrow, ToolsUtil::createSpriteFromPath(kArrowImage));
}

GuideMask::~GuideMask()
{
    if (m_holeArea) m_holeArea->release();
    if (m_arrow) m_arrow->release();
}

void GuideMask::buildDark(float w, float h, const engine::Point& corner)
{
    // With a zero side nothing is drawn, and claimsTouchAt then claims every touch.
    if (!startOver(w, h)) return;
    const float x = corner.x;
    const float y = corner.y;
    if (engine::NineSliceSprite* frame = engine::NineSliceSprite::create(kFrameImage)) {
        frame->setOpacity(kShade);
        frame->setPreferredSize(engine::Size(w, h));
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(corner);
        m_host.addChild(frame);
    } else {
        engine::log("[ActionGuide] missing frame image %s", kFrameImage);
    }
    addHoleArea(engine::Point(x + kHoleInset, y + kHoleInset), w - 2 * kHoleInset, h - 2 * kHoleInset);

    const engine::Size window = windowSize();
    // The side strips take the full height and the others only the rectangle's width, so no two
    // overlap and darken twice. In a 960 by 640 window with a 200 by 100 rectangle at (300, 200),
    // left is 300 by 640, top 200 by 340, bottom 200 by 200 and right 460 by 640.
    const struct {
        engine::Point position;
        engine::Size size;
    } shades[] = {
        {{0, 0}, {x, window.height}},                          // left
        {{x, y + h}, {w, window.height - (y + h)}},            // top
        {{x, 0}, {w, y}},                                      // bottom
        {{x + w, 0}, {window.width - (x + w), window.height}}, // right
    };
    for (const auto& shade : shades) {
        engine::ColorLayer* layer =
            engine::ColorLayer::create(engine::Color4B(0, 0, 0, kShade), shade.size.width, shade.size.height);
        layer->setPosition(shade.position);
        m_host.addChild(layer);
    }
    aimArrow(w, h, corner);
}

void GuideMask::buildClear(float w, float h, const engine::Point& corner)
{
    if (!startOver(w, h)) return;
    addHoleArea(engine::Point(corner.x + kHoleInset, corner.y + kHoleInset), w - 2 * kHoleInset,
                h - 2 * kHoleInset);
    showPointer(w, h, corner);
}

void GuideMask::buildPointerOnly(float w, float h, const engine::Point& corner)
{
    // The control's size is kept only for the zero test in claimsTouchAt; the hole itself spans
    // the window, so touches inside it pass through.
    m_holeWidth = w;
    m_holeHeight = h;
    const engine::Size window = windowSize();
    addHoleArea(engine::Point(0, 0), window.width, window.height);
    m_holeArea->setAnchorPoint(engine::Point(0, 0));
    showPointer(w, h, corner);
}

void GuideMask::showArrowAnimationByPosition(const engine::Point& from, const engine::Point& to, float duration)
{
    m_arrow->stopAllActions();
    m_arrow->setPosition(from);
    // Place puts the arrow back at the start of each round. A duration of 2 makes a round of 3
    // seconds, the last one a pause at the target.
    m_arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::Place::create(from), engine::MoveTo::create(duration, to), engine::DelayTime::create(1.0f)})));
}

void GuideMask::attachArrow()
{
    // A node can have only one parent, so an arrow already attached is left where it is.
    if (!m_arrow->getParent()) m_host.addChild(m_arrow);
}

bool GuideMask::claimsTouchAt(const engine::Point& location) const
{
    if (m_holeWidth == 0.0f || m_holeHeight == 0.0f || !m_holeArea) return true;
    // The bounding box is in the host's coordinates, so the touch is converted to them first. A
    // touch inside the box is left to the control beneath.
    return !m_holeArea->getBoundingBox().containsPoint(m_host.convertToNodeSpace(location));
}

bool GuideMask::startOver(float w, float h)
{
    m_host.removeAllChildren(engine::Cleanup::Yes);
    // A rebuild without a hole must not keep the hole of an earlier build.
    engine::assignRetained(m_holeArea, static_cast<engine::ColorLayer*>(nullptr));
    m_holeWidth = w;
    m_holeHeight = h;
    return w != 0.0f && h != 0.0f;
}

void GuideMask::addHoleArea(const engine::Point& position, float w, float h)
{
    // Fully transparent: the node only supplies the rectangle for touch tests. It is retained so
    // the test does not depend on the host keeping it.
    engine::ColorLayer* hole = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), w, h);
    hole->setPosition(position);
    m_host.addChild(hole);
    engine::assignRetained(m_holeArea, hole);
}

void GuideMask::aimArrow(float w, float h, const engine::Point& corner)
{
    const float x = corner.x;
    const float y = corner.y;
    const engine::Size window = windowSize();
    // The rectangle's centre decides the quarter, and the arrow goes to the corner facing the
    // window's middle. In a 960 by 640 window, a 100 by 80 rectangle at (800, 500) has its centre
    // at (850, 540), so the arrow turns 225 degrees and sits at (830, 530). A centre exactly in
    // the middle counts as lower left.
    const bool right = x + w / 2 > window.width / 2;
    const bool upper = y + h / 2 > window.height / 2;
    m_arrow->stopAllActions();
    m_arrow->setAnchorPoint(engine::Point(0, 0));
    if (right && upper) {
        m_arrow->setRotation(225);
        m_arrow->setPosition(engine::Point(x + kArrowInset, y + kArrowInset));
    } else if (right) {
        m_arrow->setRotation(315);
        m_arrow->setPosition(engine::Point(x + kArrowInset, y + h - kArrowInset));
    } else if (upper) {
        m_arrow->setRotation(135);
        m_arrow->setPosition(engine::Point(x + w - kArrowInset, y + kArrowInset));
    } else {
        // Lower left keeps the arrow on the rectangle's top edge.
        m_arrow->setRotation(45);
        m_arrow->setPosition(engine::Point(x + w - kArrowInset, y + h));
    }
}

void GuideMask::showPointer(float w, float h, const engine::Point& corner)
{
    m_arrow->stopAllActions();
    m_arrow->setVisible(false);
    // The pointer takes the arrow's place; the arrow survives removal through the reference held
    // since construction.
    m_arrow->removeFromParent(engine::Cleanup::Yes);
    auto* pointer = dynamic_cast<PlayerGuideAnimation*>(PlayerGuideAnimationLoader::load());
    if (!pointer) return;
    pointer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // A control 40 high at the window's foot has its centre at y 20, so the pointer is raised to
    // 50.
    pointer->setPosition(engine::Point(corner.x + w / 2, std::max(corner.y + h / 2, kHandReach)));
    m_host.addChild(pointer);
}
