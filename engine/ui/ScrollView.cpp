/*
 * Scrolls and zooms a container node behind a clipped window. The container's position is the
 * scroll offset: drags, momentum and jumps set it through setContentOffset, timed moves through an
 * action, and both pass through limitedOffset. Tracked touches sit in m_touches; one finger drags,
 * two zoom, and m_dragging, m_touchMoved and m_touchLength tell these states apart. After a drag,
 * momentum runs in a scheduled callback until relocateContainer brings the content back into
 * range. A new touch stops momentum and timed moves alike.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scissor.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/NodeVisibility.h"

namespace engine {

namespace {

// The offsets along one axis that keep the content filling the view. Content smaller than the
// view has one resting place: `rest`.
struct AxisRange {
    float low;
    float high;
};

// A 200 wide view over 500 wide content has offsets from -300 to 0. Over 120 wide content the
// minimum is 80, above the maximum of 0, so both ends become the resting place. Low thus never
// exceeds high, as std::clamp in restingOffset requires.
AxisRange axisRange(float minimum, float maximum, float rest)
{
    return minimum <= maximum ? AxisRange{minimum, maximum} : AxisRange{rest, rest};
}

struct OffsetRanges {
    AxisRange x;
    AxisRange y;
};

// Narrow content rests at the left edge, short content with its top at the view's top.
OffsetRanges offsetRanges(const Point& minimum, const Point& maximum)
{
    // Content 120 high in a 200 high view rests at y = 80, which puts its top at 200.
    return OffsetRanges{axisRange(minimum.x, maximum.x, maximum.x), axisRange(minimum.y, maximum.y, minimum.y)};
}

float length(const Point& vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    return createAutoreleased<ScrollView>(viewSize, container);
}

ScrollView* ScrollView::create()
{
    return createAutoreleased<ScrollView>();
}

bool ScrollView::init()
{
    return init(Size(200.0f, 200.0f), nullptr);
}

bool ScrollView::init(const Size& viewSize, Node* container)
{
    if (!Layer::init()) return false;
    if (!container) {
        // A new container fills the view until the content size is set.
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// Gives back the references held on touches, the running move and the container.
ScrollView::~ScrollView()
{
    forgetAllTouches();
    if (m_scrollAction) m_scrollAction->release();
    if (m_container) m_container->release();
}

void ScrollView::setViewSize(const Size& size)
{
    m_viewSize = size;
    // The base version is named because this class's own setContentSize calls setViewSize, and the
    // two would call each other without end.
    Layer::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size)
{
    setViewSize(size);
}

void ScrollView::setContainer(Node* container)
{
    if (!container) return;
    // Retained before the old container goes, so that passing the current container again does not
    // destroy it when its other references are dropped.
    container->retain();
    stopAnimatedScroll();
    removeAllChildren(Cleanup::Yes);
    if (m_container) m_container->release();
    m_container = container;
    // With the anchor at the lower left corner the position is the content offset itself, which
    // the offset ranges rely on.
    m_container->setAnchorPoint(Point());
    m_container->setAnchorCountsForPosition(true);
    m_container->setPosition(Point());
    Layer::addChild(m_container, m_container->getZOrder(), m_container->getTag());
}

Rect ScrollView::getViewRect() const
{
    return ClippingNode::windowRectOf(*this, m_viewSize);
}

void ScrollView::setContentOffset(const Point& offset, bool animated)
{
    if (!m_container) return;
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollDuration);
        return;
    }
    m_container->setPosition(limitedOffset(offset));
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration)
{
    if (!m_container) return;
    if (!m_touches.empty()) {
        log("ScrollView: an animated offset asked while a finger is on the view is dropped");
        return;
    }
    // One animated move at a time: the newer one takes over.
    stopAnimatedScroll();
    m_animatingScroll = true;
    // The action moves the container without setContentOffset, so the callback scheduled below
    // reports the steps to the delegate, and the sequence ends by calling stoppedAnimatedScroll.
    assignRetained(m_scrollAction, static_cast<Action*>(Sequence::create(
        {MoveTo::create(duration, limitedOffset(offset)),
         CallFuncN::create(this, callFuncNSelector(&ScrollView::stoppedAnimatedScroll))})));
    m_container->runAction(m_scrollAction);
    schedule(scheduleSelector(&ScrollView::performedAnimatedScroll));
}

Point ScrollView::getContentOffset() const
{
    return m_container ? m_container->getPosition() : Point();
}

// The offset at which the content's right and top edges meet the view's. Content 300 wide at scale
// 2 in a 200 wide view gives 200 - 600 = -400; content smaller than the view gives a positive
// value.
Point ScrollView::minContainerOffset() const
{
    if (!m_container) return Point();
    const Size& content = m_container->getContentSize();
    return Point(m_viewSize.width - content.width * m_container->getScaleX(),
                 m_viewSize.height - content.height * m_container->getScaleY());
}

Point ScrollView::maxContainerOffset() const
{
    return Point();
}

bool ScrollView::isNodeVisible(const Node* node) const
{
    if (!node || !m_container) return false;
    const float scale = getZoomScale();
    const Point offset = getContentOffset();
    // The window in the container's coordinates: at offset -100 and scale 2, a 200 wide view shows
    // 50 to 150. The node's box is in its parent's space, so the test suits direct children of the
    // container.
    const Rect visible(-offset.x / scale, -offset.y / scale, m_viewSize.width / scale, m_viewSize.height / scale);
    return visible.intersectsRect(node->getBoundingBox());
}

// Zooms about a fixed point: the content under it is noted before scaling, and afterwards the
// offset is shifted by as much as that content moved. Without bounce, limitedOffset may cut the
// shift short.
void ScrollView::setZoomScale(float scale)
{
    if (!m_container || scale == m_container->getScale()) return;
    const Rect view = getViewRect();
    // While m_touchLength is set the fixed point is the midpoint taken when the second finger
    // landed, otherwise the middle of the view.
    const Point centre = m_touchLength != 0.0f ? convertToWorldSpace(m_touchPoint)
                                               : Point(view.getMidX(), view.getMidY());
    const Point contentPoint = m_container->convertToNodeSpace(centre);
    // The inner max keeps the bounds in order when the maximum is below the minimum; the minimum
    // then wins.
    m_container->setScale(std::clamp(scale, m_minScale, std::max(m_minScale, m_maxScale)));
    const Point moved = m_container->convertToWorldSpace(contentPoint);
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    setContentOffset(getContentOffset() + (convertToNodeSpace(centre) - convertToNodeSpace(moved)));
}

float ScrollView::getZoomScale() const
{
    return m_container ? m_container->getScale() : 1.0f;
}

// Children land in the container so that they scroll and zoom with it.
void ScrollView::addChild(Node* child, int zOrder, int tag)
{
    if (!m_container || child == m_container) {
        Layer::addChild(child, zOrder, tag);
    } else {
        m_container->addChild(child, zOrder, tag);
    }
}

void ScrollView::setTouchEnabled(bool enabled)
{
    Layer::setTouchEnabled(enabled);
    if (!enabled) forgetAllTouches();
}

bool ScrollView::touchBegan(Touch* touch)
{
    // Once a drag has passed its threshold further fingers are refused, so a second finger can
    // start a zoom only before that.
    if (!canTakeTouches() || m_touches.size() >= kMaxTouches || m_touchMoved) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    // The reference keeps the touch alive while isTracked compares addresses; forgetTouch gives it
    // back.
    touch->retain();
    m_touches.push_back(touch);
    stopDeceleration();
    stopAnimatedScroll();
    if (m_touches.size() == 1) {
        m_touchPoint = convertToNodeSpace(touch->getLocation());
        m_touchMoved = false;
        m_dragging = true;
        m_scrollDistance = Point();
        m_touchLength = 0.0f;
    } else {
        m_touchPoint = midpointInView();
        m_touchLength = touchSpread();
        m_dragging = false;
    }
    return true;
}

void ScrollView::touchMoved(Touch* touch)
{
    if (!isTracked(touch) || !canTakeTouches()) return;
    if (m_touches.size() == 1 && m_dragging) {
        const Point newPoint = convertToNodeSpace(touch->getLocation());
        Point movement = newPoint - m_touchPoint;
        if (!m_touchMoved) {
            // Movement across the scroll direction does not count towards the threshold, so a
            // sideways finger does not start a vertical view.
            const float distance = m_direction == ScrollViewDirection::Vertical     ? movement.y
                                   : m_direction == ScrollViewDirection::Horizontal ? movement.x
                                                                                    : length(movement);
            const GLView* view = Director::instance().getOpenGLView();
            const float pixelsPerPoint = view ? (view->getScaleX() + view->getScaleY()) / 2.0f : 1.0f;
            const float dpi = view ? view->getDpi() : 160.0f;
            // Points become inches here: 8 points at 2 pixels each on a 320 dpi screen are 0.05
            // inch.
            if (std::fabs(distance) * pixelsPerPoint / dpi < kDragThresholdInches) return;
            // The threshold distance itself does not move the content.
            movement = Point();
        }
        m_touchPoint = newPoint;
        m_touchMoved = true;
        // Outside the view the content waits; back inside it follows from there without a jump.
        const Rect view = getViewRect();
        if (view.containsPoint(touch->getLocation()) && view.containsPoint(touch->getPreviousLocation())) {
            // The last step is kept, since momentum starts from it when the finger lifts.
            m_scrollDistance = alongDirection(movement);
            if (m_scrollDistance != Point()) setContentOffset(getContentOffset() + m_scrollDistance);
        }
    } else if (m_touches.size() == 2 && !m_dragging && m_touchLength > 0.0f) {
        // The spread is measured in the container's space. Fingers going from 100 to 150 apart at
        // scale 1 give 1 * 150 / 100 = 1.5; at that scale the spread reads 100 again, so the next
        // move starts from a ratio of 1.
        setZoomScale(getZoomScale() * touchSpread() / m_touchLength);
    }
}

void ScrollView::touchEnded(Touch* touch)
{
    if (!isTracked(touch)) return;
    // Read before forgetTouch, which clears m_touchMoved with the last touch. The touch has to be
    // forgotten before relocateContainer runs, because an animated move is dropped while m_touches
    // has entries.
    const bool lastDrag = m_touches.size() == 1 && m_touchMoved;
    forgetTouch(touch);
    if (lastDrag) {
        if (m_decelerate) {
            m_decelerating = true;
            schedule(scheduleSelector(&ScrollView::deaccelerateScrolling));
        } else {
            relocateContainer(true);
        }
    }
}

void ScrollView::touchCancelled(Touch* touch)
{
    if (!isTracked(touch)) return;
    const bool lastDrag = m_touches.size() == 1 && m_touchMoved;
    forgetTouch(touch);
    // A cancelled drag gets no momentum, just the way back into range.
    if (lastDrag) relocateContainer(true);
}

void ScrollView::onExit()
{
    forgetAllTouches();
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer)
{
    if (!isVisible()) return;
    // Has to be a named local, so that the scope lasts through the visit below.
    Scissor::Scope clip(getViewRect());
    Layer::visit(renderer);
}

void ScrollView::deaccelerateScrolling(float)
{
    if (m_dragging || !m_container) {
        stopDeceleration();
        return;
    }
    const Point wanted = getContentOffset() + m_scrollDistance;
    // Each tick moves by the current distance and shrinks it for the next one, whatever time has
    // passed.
    m_scrollDistance = Point(m_scrollDistance.x * kDecelerationFactor, m_scrollDistance.y * kDecelerationFactor);
    setContentOffset(wanted);
    const Point reached = getContentOffset();

    const OffsetRanges ranges = offsetRanges(minContainerOffset(), maxContainerOffset());
    // With bounce, momentum may overrun the range by a fifth of the view: a 200 wide view with a
    // range of -300 to 0 ends it at -340 or 40.
    const float xSlack = m_viewSize.width * 0.2f;
    const float ySlack = m_viewSize.height * 0.2f;
    const bool pastX = scrollsX() && (reached.x <= ranges.x.low - xSlack || reached.x >= ranges.x.high + xSlack);
    const bool pastY = scrollsY() && (reached.y <= ranges.y.low - ySlack || reached.y >= ranges.y.high + ySlack);
    const bool slow = std::fabs(m_scrollDistance.x) <= 1.0f && std::fabs(m_scrollDistance.y) <= 1.0f;
    // Without bounce the momentum ends where the content met its end.
    const bool blocked = !m_bounceable && reached != wanted;
    if (slow || pastX || pastY || blocked) {
        stopDeceleration();
        relocateContainer(true);
    }
}

void ScrollView::performedAnimatedScroll(float)
{
    // The action manager forgets the target of a move it no longer runs.
    if (m_scrollAction && !m_scrollAction->getTarget()) {
        stopAnimatedScroll();
        notifyScrolled();
        return;
    }
    notifyScrolled();
}

void ScrollView::stoppedAnimatedScroll(Node*)
{
    unschedule(scheduleSelector(&ScrollView::performedAnimatedScroll));
    m_animatingScroll = false;
    // The finished move goes with the action manager's reference.
    assignRetained(m_scrollAction, static_cast<Action*>(nullptr));
    notifyScrolled();
}

void ScrollView::stopAnimatedScroll()
{
    if (!m_scrollAction) return;
    // The local keeps the action alive until stopAction has used it, while the cleared member
    // makes a nested call return at once.
    Action* action = m_scrollAction;
    m_scrollAction = nullptr;
    if (m_container) m_container->stopAction(action);
    action->release();
    unschedule(scheduleSelector(&ScrollView::performedAnimatedScroll));
    m_animatingScroll = false;
}

void ScrollView::relocateContainer(bool animated)
{
    if (!m_container) return;
    const Point current = getContentOffset();
    const Point resting = restingOffset(current);
    // Content already in range starts no move and reports no scroll.
    if (resting != current) setContentOffset(resting, animated);
}

Point ScrollView::limitedOffset(const Point& offset) const
{
    // With bounce any offset is let through, and relocateContainer brings the content back later.
    return m_bounceable ? offset : restingOffset(offset);
}

Point ScrollView::restingOffset(const Point& offset) const
{
    const OffsetRanges ranges = offsetRanges(minContainerOffset(), maxContainerOffset());
    Point resting = offset;
    // With a range of -300 to 0, an offset of 40 becomes 0 and -340 becomes -300. An axis that
    // does not scroll keeps its value.
    if (scrollsX()) resting.x = std::clamp(offset.x, ranges.x.low, ranges.x.high);
    if (scrollsY()) resting.y = std::clamp(offset.y, ranges.y.low, ranges.y.high);
    return resting;
}

Point ScrollView::alongDirection(const Point& movement) const
{
    return Point(scrollsX() ? movement.x : 0.0f, scrollsY() ? movement.y : 0.0f);
}

bool ScrollView::isTracked(const Touch* touch) const
{
    return std::find(m_touches.begin(), m_touches.end(), touch) != m_touches.end();
}

void ScrollView::forgetTouch(Touch* touch)
{
    auto found = std::find(m_touches.begin(), m_touches.end(), touch);
    if (found == m_touches.end()) return;
    m_touches.erase(found);
    touch->release();
    // The state is reset with the last touch only. When one of two fingers lifts, m_dragging stays
    // false, so the finger left behind does not scroll the content.
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
        m_touchLength = 0.0f;
    }
}

void ScrollView::forgetAllTouches()
{
    while (!m_touches.empty()) forgetTouch(m_touches.back());
}

// Needs two tracked touches; touchBegan calls it after adding the second.
Point ScrollView::midpointInView() const
{
    const Point first = convertToNodeSpace(m_touches[0]->getLocation());
    const Point second = convertToNodeSpace(m_touches[1]->getLocation());
    return Point((first.x + second.x) / 2.0f, (first.y + second.y) / 2.0f);
}

float ScrollView::touchSpread() const
{
    if (!m_container || m_touches.size() < 2) return 0.0f;
    return length(m_container->convertToNodeSpace(m_touches[0]->getLocation())
                  - m_container->convertToNodeSpace(m_touches[1]->getLocation()));
}

bool ScrollView::canTakeTouches() const
{
    return m_container && isRunning() && isVisibleWithAncestors(this);
}

void ScrollView::notifyScrolled()
{
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::stopDeceleration()
{
    if (!m_decelerating) return;
    m_decelerating = false;
    unschedule(scheduleSelector(&ScrollView::deaccelerateScrolling));
}

} // namespace engine
