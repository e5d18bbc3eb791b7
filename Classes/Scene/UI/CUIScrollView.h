#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
class Renderer;
class Touch;
} // namespace engine

class CUIScrollViewDelegate;

enum CUIScrollViewDirection {
    kCUIScrollViewDirectionHorizontal = 0,
    kCUIScrollViewDirectionVertical = 1,
    kCUIScrollViewDirectionBoth = 2,
};

// A layer of a fixed view size that draws only inside its view rectangle and moves one content
// node, the container, under the finger, with per-frame momentum and spring-back at the ends.
// Owns the container (its child) and the tracked touches; driven by the touch dispatcher, the
// scheduler and move actions on the main thread.
class CUIScrollView : public engine::Layer {
public:
    static CUIScrollView* create(const engine::Size& size, engine::Node* container = nullptr);
    // A 200 x 200 view over a new container.
    static CUIScrollView* create();
    bool init() override;
    bool initWithViewSize(const engine::Size& size, engine::Node* container = nullptr);
    ~CUIScrollView() override;

    // Offset: animated moves take 0.15 s; a move at once tells the delegate.
    void setContentOffset(const engine::Point& offset, bool animated);
    void setContentOffsetInDuration(const engine::Point& offset, float duration);
    engine::Point getContentOffset() const;
    engine::Point maxContainerOffset() const;
    engine::Point minContainerOffset() const;
    // Moves the content back inside the offset range.
    void relocateContainer(bool animated);
    void updateInset();
    bool isNodeVisible(engine::Node* node) const;

    // View and container. The content size of a scroll view is its container's.
    void setViewSize(const engine::Size& size);
    const engine::Size& getViewSize() const { return m_viewSize; }
    engine::Node* getContainer() const { return m_container; }
    void setContainer(engine::Node* container);
    void setContentSize(const engine::Size& size) override;
    const engine::Size& getContentSize() const override;
    // The view rectangle in window coordinates, scaled by the view and all its ancestors.
    engine::Rect getViewRect() const;

    // Behaviour
    virtual void setDirection(CUIScrollViewDirection direction);
    CUIScrollViewDirection getDirection() const { return m_direction; }
    void setDelegate(CUIScrollViewDelegate* delegate) { m_delegate = delegate; }
    CUIScrollViewDelegate* getDelegate() const { return m_delegate; }
    bool isTouchMoved() const { return m_touchMoved; }
    bool isDragging() const { return m_dragging; }
    void setDeaccelerateScrolling(bool enabled) { m_deaccelerateScrollingOn = enabled; }

    // Zoom, limited to the scale range (1.0 to 1.0).
    void setZoomScale(float scale);
    float getZoomScale() const;

    // Pauses (resumes) the schedules and actions of the container and its direct children.
    using engine::Node::pause;
    using engine::Node::resume;
    void pause(engine::Ref* sender);
    void resume(engine::Ref* sender);

    // Children added to the view go into the container.
    using engine::Layer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    // Drawing: the children are clipped to the view rectangle, inside any enclosing clip.
    void visit(engine::Renderer& renderer) override;
    void beforeDraw();
    void afterDraw();

    // Touches: registered at priority 0 without swallowing.
    void registerWithTouchDispatcher() override;
    void setTouchEnabled(bool enabled) override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Per-frame and end call-backs of momentum and animated moves.
    void deaccelerateScrolling(float dt);
    void stoppedAnimatedScroll(engine::Node* node);
    void performedAnimatedScroll(float dt);

protected:
    CUIScrollView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    // Claims a touch the way a one-finger gesture starts (refusals, tracking, the first touch's
    // start); shared with the table's page-scroll form.
    bool beginTracking(engine::Touch* touch, bool zoomWithSecondTouch);
    // Stops tracking the touch; with none left, no drag is under way.
    void forgetTouch(engine::Touch* touch);
    // A view inside a hidden parent is as invisible to touches as a hidden view.
    bool isShown() const;
    // The touch's location in the given node's space.
    static engine::Point locationIn(const engine::Node* node, const engine::Touch* touch);

    CUIScrollViewDelegate* m_delegate = nullptr;
    CUIScrollViewDirection m_direction = kCUIScrollViewDirectionBoth;
    bool m_dragging = false;
    bool m_animatedScroll = false;
    engine::Node* m_container = nullptr;
    bool m_touchMoved = false;
    engine::Point m_maxInset;
    engine::Point m_minInset;
    engine::Point m_scrollDistance;
    engine::Point m_touchPoint;
    float m_touchLength = 0.0f;
    engine::Array* m_touches = nullptr;
    engine::Size m_viewSize;
    float m_minScale = 1.0f;
    float m_maxScale = 1.0f;
    engine::Rect m_parentScissorRect;
    bool m_scissorRestored = false;
    bool m_deaccelerateScrollingOn = true;
};
