/*
 * Scrolls and zooms a container node inside a clipped view. Touches move the container through
 * setContentOffset, which also tells the delegate; lifting a finger after a drag starts
 * deaccelerateScrolling, which carries the movement on and finally has relocateContainer bring the
 * content back within its limits. Offsets are the container's position, so scrolling towards the
 * right or top of the content makes them negative. The touch list, m_dragging and m_touchMoved
 * together decide whether a gesture is a drag, a pinch or neither, and the scheduled methods read
 * m_dragging to give way to a new touch.
 */
#include "Scene/UI/CUIScrollView.h"

#include "Scene/UI/CUIScrollViewDelegate.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scissor.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/NodeVisibility.h"

#include <algorithm>
#include <new>
#include <cmath>

namespace {

// A drag moves the content once the finger has travelled this far (7/160 inch).
constexpr float kMoveInch = 7.0f / 160.0f;
// Momentum keeps this share of the previous frame's movement.
constexpr float kDecelerationFactor = 0.95f;
// Momentum stops once the per-frame movement is at most this many points on both axes.
constexpr float kMinMoveDistance = 1.0f;
// How far past its ends the content may travel, as a share of the view size.
constexpr float kBounceShare = 0.2f;
// Also the time content takes to settle back after momentum, since relocateContainer animates
// through setContentOffset.
constexpr float kAnimatedScrollSeconds = 0.15f;

// Converts points to inches with the mean view scale and the screen's dpi; without a view, 160
// points count as an inch, so the drag threshold is 7 points. The sign is kept, and callers take
// the absolute value.
float distanceInInches(float points)
{
    const engine::GLView* view = engine::Director::instance().getOpenGLView();
    if (!view) return points / 160.0f;
    return points * ((view->getScaleX() + view->getScaleY()) / 2.0f) / view->getDpi();
}

float distanceBetween(const engine::Point& a, const engine::Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

CUIScrollView* CUIScrollView::create(const engine::Size& size, engine::Node* container)
{
    CUIScrollView* view = new (std::nothrow) CUIScrollView();
    if (view && view->initWithViewSize(size, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

CUIScrollView* CUIScrollView::create()
{
    return engine::createAutoreleased<CUIScrollView>();
}

bool CUIScrollView::init()
{
    return initWithViewSize(engine::Size(200.0f, 200.0f), nullptr);
}

bool CUIScrollView::initWithViewSize(const engine::Size& size, engine::Node* container)
{
    if (!engine::Layer::init()) return false;
    // The container has to be known before addChild runs below: addChild compares against it to
    // tell the container from ordinary content.
    m_container = container;
    if (!m_container) {
        m_container = engine::Layer::create();
        m_container->setAnchorCountsForPosition(true);
        m_container->setAnchorPoint(engine::Point(0.0f, 0.0f));
    }
    setViewSize(size);
    setTouchEnabled(true);
    m_touches = engine::Array::create();
    // Held by hand for the view's lifetime; the destructor releases it.
    m_touches->retain();
    m_delegate = nullptr;
    m_direction = kCUIScrollViewDirectionBoth;
    m_container->setPosition(engine::Point(0.0f, 0.0f));
    m_touchLength = 0.0f;
    addChild(m_container);
    // With both limits at 1, setZoomScale clamps every request to 1, so a pinch changes nothing
    // until the range is widened.
    m_minScale = m_maxScale = 1.0f;
    return true;
}

CUIScrollView::~CUIScrollView()
{
    if (m_touches) m_touches->release();
}

// The offset is taken as given, with no clamping, which lets a drag pull the content past its
// ends. The immediate path tells the delegate once; the animated one reports while it runs.
void CUIScrollView::setContentOffset(const engine::Point& offset, bool animated)
{
    if (!m_container) return;
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    m_container->setPosition(offset);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void CUIScrollView::setContentOffsetInDuration(const engine::Point& offset, float duration)
{
    if (!m_container) return;
    m_animatedScroll = true;
    engine::FiniteTimeAction* scroll = engine::MoveTo::create(duration, offset);
    engine::FiniteTimeAction* expire
        = engine::CallFuncN::create(this, engine::callFuncNSelector(&CUIScrollView::stoppedAnimatedScroll));
    // The callback comes last in the sequence, so the per-frame reports scheduled below stop only
    // when the move has finished.
    m_container->runAction(engine::Sequence::create({scroll, expire}));
    schedule(engine::scheduleSelector(&CUIScrollView::performedAnimatedScroll));
}

engine::Point CUIScrollView::getContentOffset() const
{
    return m_container ? m_container->getPosition() : engine::Point();
}

engine::Point CUIScrollView::maxContainerOffset() const
{
    return engine::Point(0.0f, 0.0f);
}

// The offset that brings the content's right and top edges to the view's: a view of 200 over
// content of 500 at scale 1 gives -300. Content smaller than the view gives a positive value,
// above the maximum of 0; relocateContainer depends on that.
engine::Point CUIScrollView::minContainerOffset() const
{
    if (!m_container) return engine::Point();
    const engine::Size& content = m_container->getContentSize();
    return engine::Point(m_viewSize.width - content.width * m_container->getScaleX(),
                         m_viewSize.height - content.height * m_container->getScaleY());
}

void CUIScrollView::relocateContainer(bool animated)
{
    if (!m_container) return;
    const engine::Point minOffset = minContainerOffset();
    const engine::Point maxOffset = maxContainerOffset();
    const engine::Point old = m_container->getPosition();
    float x = old.x;
    float y = old.y;
    // The two axes clamp in opposite order, which matters when the content is smaller than the
    // view. With a view of 200 and content of 150 the minimum is 50 and the maximum 0: x applies
    // the maximum last and ends at 0, against the left edge, while y applies the minimum last and
    // ends at 50, against the top.
    if (m_direction == kCUIScrollViewDirectionBoth || m_direction == kCUIScrollViewDirectionHorizontal) {
        x = std::max(x, minOffset.x);
        x = std::min(x, maxOffset.x);
    }
    if (m_direction == kCUIScrollViewDirectionBoth || m_direction == kCUIScrollViewDirectionVertical) {
        y = std::min(y, maxOffset.y);
        y = std::max(y, minOffset.y);
    }
    if (x != old.x || y != old.y) setContentOffset(engine::Point(x, y), animated);
}

// Widens the offset range by a fifth of the view at both ends: a view of 200 over content of 500
// runs from -340 to 40. deaccelerateScrolling ends the momentum at these bounds.
void CUIScrollView::updateInset()
{
    if (!m_container) return;
    const engine::Point bounce(m_viewSize.width * kBounceShare, m_viewSize.height * kBounceShare);
    m_maxInset = maxContainerOffset() + bounce;
    m_minInset = minContainerOffset() - bounce;
}

bool CUIScrollView::isNodeVisible(engine::Node* node) const
{
    if (!node) return false;
    const engine::Point offset = getContentOffset();
    const float scale = getZoomScale();
    // The view's window in the container's coordinates: at offset -100 and scale 2 a view of 200
    // covers 50 to 150. The node has to be a direct child of the container, as its bounding box is
    // in its parent's space.
    const engine::Rect visible(-offset.x / scale, -offset.y / scale, m_viewSize.width / scale,
                               m_viewSize.height / scale);
    return visible.intersectsRect(node->getBoundingBox());
}

void CUIScrollView::setViewSize(const engine::Size& size)
{
    m_viewSize = size;
    // The base version is called by name because this class's setContentSize sizes the container,
    // not the view.
    engine::Layer::setContentSize(size);
}

void CUIScrollView::setContainer(engine::Node* container)
{
    if (!container) return;
    // Removes the previous container along with its content, so anything to be kept has to be in
    // the new one.
    removeAllChildren(engine::Cleanup::Yes);
    m_container = container;
    m_container->setAnchorCountsForPosition(true);
    m_container->setAnchorPoint(engine::Point(0.0f, 0.0f));
    engine::Layer::addChild(m_container, m_container->getZOrder(), m_container->getTag());
    setViewSize(m_viewSize);
}

void CUIScrollView::setContentSize(const engine::Size& size)
{
    if (!m_container) return;
    m_container->setContentSize(size);
    updateInset();
}

const engine::Size& CUIScrollView::getContentSize() const
{
    // The result is a reference, so the fallback has to outlive the call.
    static const engine::Size kNone;
    return m_container ? m_container->getContentSize() : kNone;
}

// In world coordinates and with the world scale applied, because it is compared with touch
// locations and passed to the scissor.
engine::Rect CUIScrollView::getViewRect() const
{
    const engine::Point origin = convertToWorldSpace(engine::Point(0.0f, 0.0f));
    return engine::Rect(origin.x, origin.y, m_viewSize.width * getWorldScaleX(),
                        m_viewSize.height * getWorldScaleY());
}

void CUIScrollView::setDirection(CUIScrollViewDirection direction)
{
    m_direction = direction;
}

// Zooms around a centre by noting which container point lies there, scaling, and shifting the
// container by the distance that point moved. With the centre at 100 and the container at 0, going
// from scale 1 to 2 carries the point to 200, so the container moves by -100. The scale is clamped
// to its limits, but the resulting offset is not. The delegate hears of the zoom before the shift,
// then of the scroll.
void CUIScrollView::setZoomScale(float scale)
{
    if (!m_container || m_container->getScale() == scale) return;
    // A zero touch length means no pinch is being measured, and the middle of the view is held.
    const engine::Point center = m_touchLength == 0.0f
        ? convertToWorldSpace(engine::Point(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f))
        : m_touchPoint;
    const engine::Point oldCenter = m_container->convertToNodeSpace(center);
    m_container->setScale(std::max(m_minScale, std::min(m_maxScale, scale)));
    const engine::Point newCenter = m_container->convertToWorldSpace(oldCenter);
    const engine::Point offset = center - newCenter;
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    setContentOffset(m_container->getPosition() + offset, false);
}

float CUIScrollView::getZoomScale() const
{
    return m_container ? m_container->getScale() : 1.0f;
}

void CUIScrollView::pause(engine::Ref*)
{
    if (!m_container) return;
    m_container->pause();
    // Goes one level down: the container's direct children are paused one by one, and resume
    // mirrors this.
    for (engine::Node* child : m_container->getChildren()) child->pause();
}

void CUIScrollView::resume(engine::Ref*)
{
    if (!m_container) return;
    for (engine::Node* child : m_container->getChildren()) child->resume();
    m_container->resume();
}

void CUIScrollView::addChild(engine::Node* child, int zOrder, int tag)
{
    if (!child) return;
    // Content is placed by its bottom-left corner, whatever anchor it came with.
    child->setAnchorCountsForPosition(true);
    child->setAnchorPoint(engine::Point(0.0f, 0.0f));
    if (m_container != child) {
        // Everything except the container itself goes into the container, so that it scrolls and
        // zooms with it.
        m_container->addChild(child, zOrder, tag);
    } else {
        engine::Layer::addChild(child, zOrder, tag);
    }
}

void CUIScrollView::visit(engine::Renderer& renderer)
{
    if (!isVisible()) return;
    // beforeDraw and afterDraw have to stay paired around the drawing: the first saves the scissor
    // state that the second puts back.
    beforeDraw();
    engine::Layer::visit(renderer);
    afterDraw();
}

void CUIScrollView::beforeDraw()
{
    engine::Scissor& scissor = engine::Scissor::instance();
    m_scissorRestored = false;
    const engine::Rect frame = getViewRect();
    if (!scissor.isEnabled()) {
        scissor.enable(frame);
        return;
    }
    // Set when an enclosing clip was active, telling afterDraw to restore that rectangle instead
    // of switching the scissor off.
    m_scissorRestored = true;
    m_parentScissorRect = scissor.getRect();
    // Apart from an enclosing clip, the enclosing rectangle stays in force.
    if (frame.intersectsRect(m_parentScissorRect)) {
        // Clips to the overlap, so a nested view cannot draw outside its parent: 0 to 200 within
        // 150 to 400 leaves 150 to 200.
        scissor.enable(engine::Scissor::intersection(frame, m_parentScissorRect));
    }
}

void CUIScrollView::afterDraw()
{
    engine::Scissor& scissor = engine::Scissor::instance();
    if (m_scissorRestored) {
        scissor.enable(m_parentScissorRect);
    } else {
        scissor.disable();
    }
}

void CUIScrollView::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, false);
}

void CUIScrollView::setTouchEnabled(bool enabled)
{
    engine::Layer::setTouchEnabled(enabled);
    if (enabled) return;
    // A touch still held would otherwise count as the first finger of the next gesture once touch
    // is enabled again.
    m_dragging = false;
    m_touchMoved = false;
    if (m_touches) m_touches->removeAllObjects();
}

bool CUIScrollView::touchBegan(engine::Touch* touch)
{
    return beginTracking(touch, true);
}

// The first touch prepares a drag and the second turns it into a pinch. When zoomWithSecondTouch
// is false the second touch is still tracked, but touchMoved then matches neither of its cases and
// the content stands still. Once a drag has really moved, further touches are refused.
bool CUIScrollView::beginTracking(engine::Touch* touch, bool zoomWithSecondTouch)
{
    if (!isShown() || !m_container) return false;
    if (m_touches->count() > 2 || m_touchMoved || !getViewRect().containsPoint(touch->getLocation())) return false;
    if (!m_touches->containsObject(touch)) m_touches->addObject(touch);
    if (m_touches->count() == 1) {
        m_touchPoint = locationIn(this, touch);
        m_touchMoved = false;
        // Also stops momentum that is still running: deaccelerateScrolling unschedules itself when
        // it sees this flag.
        m_dragging = true;
        m_scrollDistance = engine::Point();
        m_touchLength = 0.0f;
    } else if (m_touches->count() == 2 && zoomWithSecondTouch) {
        const auto* first = static_cast<engine::Touch*>(m_touches->objectAtIndex(0));
        const auto* second = static_cast<engine::Touch*>(m_touches->objectAtIndex(1));
        const engine::Point a = locationIn(this, first);
        const engine::Point b = locationIn(this, second);
        m_touchPoint = engine::Point((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f);
        // Measured in the container's space, which the zoom itself changes; touchMoved relies on
        // this.
        m_touchLength = distanceBetween(locationIn(m_container, first), locationIn(m_container, second));
        // Stays false when one finger of a pinch lifts, so the remaining finger does not start
        // dragging the content.
        m_dragging = false;
    }
    return true;
}

void CUIScrollView::touchMoved(engine::Touch* touch)
{
    if (!isShown() || !m_touches->containsObject(touch)) return;
    if (m_touches->count() == 1 && m_dragging) {
        const engine::Point newPoint = locationIn(this, touch);
        engine::Point movement = newPoint - m_touchPoint;
        float distance = std::hypot(movement.x, movement.y);
        // Only movement along the allowed axis counts towards the threshold, so a sideways swipe
        // does not start a vertical scroll.
        if (m_direction == kCUIScrollViewDirectionVertical) distance = movement.y;
        if (m_direction == kCUIScrollViewDirectionHorizontal) distance = movement.x;
        // Returning before m_touchPoint is updated lets small movements add up until they reach
        // the threshold.
        if (!m_touchMoved && std::fabs(distanceInInches(distance)) < kMoveInch) return;
        // The first movement past the threshold only arms the drag, so the content does not jump.
        if (!m_touchMoved) movement = engine::Point();
        m_touchPoint = newPoint;
        m_touchMoved = true;
        // Outside the view the content stops following, but m_touchPoint has already advanced, so
        // it does not jump when the finger returns.
        if (!getViewRect().containsPoint(touch->getLocation())) return;
        if (m_direction == kCUIScrollViewDirectionVertical) movement = engine::Point(0.0f, movement.y);
        if (m_direction == kCUIScrollViewDirectionHorizontal) movement = engine::Point(movement.x, 0.0f);
        // The latest step becomes the starting speed of the momentum.
        m_scrollDistance = movement;
        setContentOffset(m_container->getPosition() + movement, false);
    } else if (m_touches->count() == 2 && !m_dragging) {
        // Two touches that began at one point give no length to compare with.
        if (m_touchLength == 0.0f) return;
        const auto* first = static_cast<engine::Touch*>(m_touches->objectAtIndex(0));
        const auto* second = static_cast<engine::Touch*>(m_touches->objectAtIndex(1));
        const float length = distanceBetween(locationIn(m_container, first), locationIn(m_container, second));
        // The reference length stays fixed during the pinch, because the measured length shrinks
        // as the scale grows. Fingers going from 100 to 200 apart at scale 1 give 1 * 200 / 100 =
        // 2; the next measurement at scale 2 is 100, giving 2 * 100 / 100 = 2 again.
        setZoomScale(getZoomScale() * length / m_touchLength);
    }
}

void CUIScrollView::touchEnded(engine::Touch* touch)
{
    // Hidden, a lift only forgets the touch: tracking it on would hold every later gesture.
    if (isShown() && m_touches->containsObject(touch) && m_touches->count() == 1 && m_touchMoved) {
        schedule(engine::scheduleSelector(&CUIScrollView::deaccelerateScrolling));
    }
    // Has to follow the test above: it empties the touch list and clears m_touchMoved. Clearing
    // m_dragging is also what allows the scheduled momentum to run.
    forgetTouch(touch);
}

// Unlike a lift, a cancelled touch starts no momentum.
void CUIScrollView::touchCancelled(engine::Touch* touch)
{
    forgetTouch(touch);
}

void CUIScrollView::forgetTouch(engine::Touch* touch)
{
    m_touches->removeObject(touch);
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

// Each call moves the content by the last step and shrinks that step by 5 percent, until it is
// small on both axes or the content reaches an inset; relocateContainer then settles it. A step of
// 10 goes to 9.5, 9.025 and so on, falling to 1 or less after 45 calls.
void CUIScrollView::deaccelerateScrolling(float)
{
    const engine::ScheduleSelector self = engine::scheduleSelector(&CUIScrollView::deaccelerateScrolling);
    if (!m_deaccelerateScrollingOn) {
        unschedule(self);
        relocateContainer(true);
        return;
    }
    if (m_dragging) {
        unschedule(self);
        return;
    }
    m_container->setPosition(m_container->getPosition() + m_scrollDistance);
    const engine::Point position = m_container->getPosition();
    m_scrollDistance = m_scrollDistance * kDecelerationFactor;
    // The container is already there; this call is what tells the delegate.
    setContentOffset(position, false);
    const bool slow = std::fabs(m_scrollDistance.x) <= kMinMoveDistance && std::fabs(m_scrollDistance.y) <= kMinMoveDistance;
    // Both axes are tested whatever the direction, so a vertical view needs its x offset strictly
    // inside the insets: view and content both 200 wide give -40 and 40 around 0.
    const bool outside = position.y <= m_minInset.y || position.y >= m_maxInset.y || position.x <= m_minInset.x
        || position.x >= m_maxInset.x;
    if (slow || outside) {
        unschedule(self);
        relocateContainer(true);
    }
}

// Runs as the last step of the animated scroll and reports once more, so the delegate sees the
// final position.
void CUIScrollView::stoppedAnimatedScroll(engine::Node*)
{
    unschedule(engine::scheduleSelector(&CUIScrollView::performedAnimatedScroll));
    m_animatedScroll = false;
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void CUIScrollView::performedAnimatedScroll(float)
{
    // Once a finger is down, the drag reports its own movement through setContentOffset, so these
    // reports end.
    if (m_dragging) {
        unschedule(engine::scheduleSelector(&CUIScrollView::performedAnimatedScroll));
        return;
    }
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

// A hidden ancestor counts as well, so a view on a hidden form takes no touches.
bool CUIScrollView::isShown() const
{
    return engine::isVisibleWithAncestors(this);
}

engine::Point CUIScrollView::locationIn(const engine::Node* node, const engine::Touch* touch)
{
    return node->convertToNodeSpace(touch->getLocation());
}
