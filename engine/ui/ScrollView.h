#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Action;
class ScrollView;
class Touch;

enum class ScrollViewDirection { Horizontal = 0, Vertical = 1, Both = 2 };

// Told of every change of a scroll view's content offset (drags, momentum, springs, calls) and
// of its zoom. Both do nothing by default.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

// The engine's scrolling container: a view of a fixed size that draws its content only inside
// its view rectangle and moves one content node, the container, under the finger. The
// container's position is the content offset; its content size is the scrolled area (set it
// on the container). A drag starts once the finger has travelled 7/160 inch; lifting hands the
// last movement to a per-frame momentum (x 0.95 a frame) when deceleration is on; content out
// of range then springs back in 0.15 s. With bounce off, the content never leaves its range. A
// touch on the view stops a running animated offset or spring-back, so the finger takes over.
// Two fingers pinch the zoom scale (limited to [minimum, maximum] scale, both 1 by default).
// Registers at priority 0 without swallowing; a hidden view takes no touch. Main thread only.
class ScrollView : public Layer {
public:
    static constexpr float kAnimatedScrollDuration = 0.15f;
    static constexpr float kDecelerationFactor = 0.95f;
    static constexpr float kDragThresholdInches = 7.0f / 160.0f;

    // A view of the size over the container, or over a new empty layer of the view's size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    // A 200 x 200 view over a new container.
    static ScrollView* create();
    bool init() override;
    bool init(const Size& viewSize, Node* container);
    ~ScrollView() override;

    // View and content. The view size is also the view's own content size, and setting the
    // content size (as a layout's "size" does) sets the view size.
    void setViewSize(const Size& size);
    void setContentSize(const Size& size) override;
    const Size& getViewSize() const { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    // Null is ignored; otherwise every child of the view goes and the node becomes the container.
    void setContainer(Node* container);
    // The view's rectangle in window coordinates, scaled by the view and its ancestors.
    Rect getViewRect() const;

    // Offset. Not animated: the container moves at once and the delegate hears of it. Animated:
    // a 0.15 s move, reported every frame and once more at its end; a newer one replaces it, and
    // other actions on the container (the game's own) go on. An animated offset asked while a
    // finger is on the view is dropped (logged): the finger wins. A move stopped from outside
    // (the container's actions stopped) ends the animation with one last report.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    // The range of offsets that keeps the content filling the view: max is (0, 0), min is the
    // view size less the scaled container size.
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // True when any part of the node (a child of the container) shows in the view.
    bool isNodeVisible(const Node* node) const;

    // Behaviour switches
    void setDirection(ScrollViewDirection direction) { m_direction = direction; }
    ScrollViewDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setDeaccelerateScrolling(bool decelerate) { m_decelerate = decelerate; }
    bool isDeaccelerateScrolling() const { return m_decelerate; }
    // Borrowed; null tells no one.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // Zoom: the container's scale, about the pinch centre (or the view's centre).
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { m_minScale = scale; }
    void setMaxScale(float scale) { m_maxScale = scale; }

    // Gesture state
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    bool isDecelerating() const { return m_decelerating; }
    bool isAnimatingScroll() const { return m_animatingScroll; }
    std::size_t getTrackedTouchCount() const { return m_touches.size(); }

    // Children added to the view go into the container (the container itself excepted).
    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    // Touch. Switching off also forgets the gesture under way.
    void setTouchEnabled(bool enabled) override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    // Leaving the stage forgets the gesture under way.
    void onExit() override;
    void visit(Renderer& renderer) override;

protected:
    ScrollView() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    static constexpr std::size_t kMaxTouches = 2;

    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(Node* container);
    // Stops the animated move under way, if any; the content stays where it got to.
    void stopAnimatedScroll();
    // Brings the offset back into range, animated or at once.
    void relocateContainer(bool animated);
    // With bounce off, the offset limited to the range; else as given.
    Point limitedOffset(const Point& offset) const;
    // The offset moved into range along the scrolling axes: where the content rests.
    Point restingOffset(const Point& offset) const;
    bool scrollsX() const { return m_direction != ScrollViewDirection::Vertical; }
    bool scrollsY() const { return m_direction != ScrollViewDirection::Horizontal; }
    void notifyScrolled();
    void stopDeceleration();
    // The movement kept by the direction.
    Point alongDirection(const Point& movement) const;
    bool isTracked(const Touch* touch) const;
    void forgetTouch(Touch* touch);
    void forgetAllTouches();
    Point midpointInView() const;
    float touchSpread() const;
    bool canTakeTouches() const;

    Node* m_container = nullptr;
    // The running animated move on the container (retained); null when none.
    Action* m_scrollAction = nullptr;
    ScrollViewDelegate* m_delegate = nullptr;
    std::vector<Touch*> m_touches;
    Size m_viewSize;
    Point m_touchPoint;
    Point m_scrollDistance;
    float m_touchLength = 0.0f;
    float m_minScale = 1.0f;
    float m_maxScale = 1.0f;
    ScrollViewDirection m_direction = ScrollViewDirection::Both;
    bool m_bounceable = true;
    bool m_decelerate = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    bool m_decelerating = false;
    bool m_animatingScroll = false;
};

} // namespace engine
