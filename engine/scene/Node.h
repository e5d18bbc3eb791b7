#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/IndexHome.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/Size.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class ChildVisitRecords;

class Action;
class GridEffect;
class Renderer;

// Whether a removed node also drops its actions and schedules (and its subtree's).
enum class Cleanup { No, Yes };

// A node of the scene graph: geometry, children sorted by z-order (equal z in insertion order),
// the stage lifecycle, and the door to the node's schedules and actions. A parent retains its
// children; removal hands the parent's reference to the autorelease pool, so a node removed
// from inside its own call-back lives until the end of the frame. Main thread only.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Children. Adding a node that already has a parent, or null, is refused and logged.
    // A child added to a running parent has entered when addChild returns. The one- and two-
    // argument forms use the child's own z-order and tag and end in the three-argument form.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Removing a node that is not a child does nothing. A running child exits first.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    // May release the last reference the tree holds: the node lives on until the end of the frame.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    // Moves the child behind the other children of the same z-order.
    void reorderChild(Node* child, int zOrder);
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getFirstChild() const { return m_children.empty() ? nullptr : m_children.front(); }
    // The first child with the tag in child order; null when none.
    Node* getChildByTag(int tag) const;
    Node* getParent() const { return m_parent; }

    // Geometry. Positions are in the parent's space; the anchor is a fraction of the content size.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const;
    // Both virtual: a kind whose content lives elsewhere (a scroll view's container) answers
    // for it wherever the size is read. The node's own geometry keeps its own size.
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return m_contentSize; }
    // When false the position places the node's bottom-left corner, not its anchor (layers and
    // scenes); rotation and scale still pivot on the anchor.
    void setAnchorCountsForPosition(bool counts);
    bool isAnchorCountsForPosition() const { return m_anchorCountsForPosition; }
    virtual void setScale(float scale);
    // The x scale; meaningful as the scale when x and y agree.
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scaleX);
    float getScaleX() const { return m_scaleX; }
    virtual void setScaleY(float scaleY);
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    // Identity and attached data
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // On a child, re-sorts it among its siblings.
    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    // Retained; null clears.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    // Spaces. The bounding box is the content rectangle mapped into the parent's space. The
    // node-to-parent transform is kept until the node's geometry changes.
    const AffineTransform& nodeToParentTransform() const
    {
        return m_parentTransformDirty ? makeParentTransform() : m_parentTransform;
    }
    AffineTransform nodeToWorldTransform() const;
    Rect getBoundingBox() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The product of this node's scale and every ancestor's.
    float getWorldScaleX() const;
    float getWorldScaleY() const;

    // Stage lifecycle. The base marks the node running, resumes its schedules and actions and
    // enters the children; onExit pauses them and exits the children. An override calls the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops this subtree's actions and drops its schedules.
    virtual void cleanup();
    // Suspends or resumes this node's schedules and actions (not its children's). Paused is a
    // state of the node: timers and actions it is given later start paused too, until resume()
    // or the next enter (entering the stage resumes, as it always has).
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // Schedules, on the director's scheduler. Added off stage, they wait until the node enters.
    void schedule(ScheduleSelector selector);
    void schedule(ScheduleSelector selector, float interval);
    void scheduleOnce(ScheduleSelector selector, float delay);
    void unschedule(ScheduleSelector selector);
    void unscheduleAllSelectors();
    bool isScheduled(ScheduleSelector selector) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Actions, on the director's action manager: the first step comes in the next action step.
    // An action already running on a node is refused and logged (clone it to share it).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const;

    // Drawing: visit walks negative-z children, then draw(), then the rest; hidden subtrees are
    // skipped. draw() hands the node to the renderer, unless the node's drawn box lies outside
    // the window the renderer culls by. A node with many children passes over the hidden ones
    // and the still leaves outside that window by what it kept of them, without calling their
    // visit: a kind with a visit of its own must show nothing more in those cases.
    virtual void visit(Renderer& renderer);
    virtual void draw(Renderer& renderer);
    // The node-to-world transform as the last visit found it, from the parent's one: what the
    // renderer draws the node with, so no node walks its ancestors to be drawn. Kept from frame
    // to frame, and made again only after the node's geometry or an ancestor's changed.
    const AffineTransform& getVisitTransform() const { return m_worldTransform; }
    // The rectangle in node space that the node's own drawing covers, by which the visit culls it
    // before draw(); none (the default) has draw() called for it wherever it lies. A kind whose
    // box changes otherwise than with its geometry says so with drawnBoxChanged().
    virtual std::optional<Rect> getDrawnBox() const { return std::nullopt; }
    // Borrowed; while set, the node and its subtree are drawn through the effect's grid.
    void setGridEffect(GridEffect* effect)
    {
        m_gridEffect = effect;
        m_hasGridEffect = effect != nullptr;
        forgetParentsRecords();
    }
    GridEffect* getGridEffect() const { return m_gridEffect; }

protected:
    // Out of line, where the records' type is whole.
    Node();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    // The drawn box changed: its world box is made again at the next visit.
    void drawnBoxChanged()
    {
        m_stale |= kDrawnBoxStale;
        forgetParentsRecords();
    }

private:
    friend class ActionManager;

    // What of the world transform and the world box the next visit makes again: the transform
    // after the node's geometry or an ancestor's world transform changed, or the node was
    // moved to another parent; the box after the kind's drawn box changed.
    static constexpr std::uint8_t kTransformStale = 1;
    static constexpr std::uint8_t kDrawnBoxStale = 2;

    void insertChild(Node* child);
    // Takes the child off the stage and away from this node, leaving its entry in the list to
    // the caller; false when its onExit moved it elsewhere already.
    bool detachChild(Node* child, Cleanup cleanup);
    // Drops the entries of children that were detached but are still listed.
    void dropStaleChildren();
    const AffineTransform& makeParentTransform() const;
    // The geometry changed: the node-to-parent transform is made again when next asked, the
    // world transform at the next visit.
    void geometryChanged()
    {
        m_parentTransformDirty = true;
        m_stale |= kTransformStale;
        forgetParentsRecords();
    }
    // The parent's records of its children no longer hold for this one.
    void forgetParentsRecords()
    {
        if (m_parent) m_parent->m_childRecordsHold = false;
    }
    // The list of children changed: this node's records and its parent's record of it are gone.
    void childrenChanged()
    {
        m_childRecordsHold = false;
        forgetParentsRecords();
    }
    // Makes again what is stale of the world transform (from the parent's of this frame) and
    // of the world box; a new transform makes the children's stale.
    void refreshWorld();
    // Asks for the node's memory a few children ahead of the visit.
    static void prefetchForVisit(const Node* node);
    // draw(), unless the drawn box lies outside the window the renderer culls by.
    void drawUnlessCulled(Renderer& renderer);
    // The visit's way for a node with children or a grid effect: the children around draw().
    void visitWithChildren(Renderer& renderer);
    // The same for a node with many children, through its records of them: it writes them when
    // they do not hold, else it leaves out the children they say it may.
    void visitRecordedChildren(Renderer& renderer);
    void recordChild(std::size_t index);
    // Takes a child out of the list, searching from the back: the node leaving is most often the
    // one added last (a pop-up closing), and erasing near the end moves little.
    void eraseChild(Node* child);
    // Calls onExit unless it is already running for this node: an override may remove the node,
    // or every child of its parent, before it calls the base.
    void exitStage();
    // Whether this node's timers and actions are held: off stage, or paused.
    bool holdsTimersAndActions() const { return !m_running || m_paused; }
    // Gives the scheduler and the action manager the node's held state.
    void applyHeldState();

    // What each frame's visit reads of a still leaf outside the window (its parent reads the
    // z-order), in the first 40 bytes after the base: with the base's first word, two cache
    // lines however the node falls.
    bool m_visible = true;
    std::uint8_t m_stale = kTransformStale | kDrawnBoxStale;
    bool m_hasDrawnBox = false;
    bool m_hasGridEffect = false;
    int m_zOrder = 0;
    // The drawn box in world space, kept with the world transform.
    Rect m_worldBox;
    std::vector<Node*> m_children;

    // What a visit reads when something changed or the node is drawn.
    Node* m_parent = nullptr;
    AffineTransform m_worldTransform;
    mutable AffineTransform m_parentTransform;
    mutable bool m_parentTransformDirty = true;

    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    int m_tag = kNoTag;
    Ref* m_userObject = nullptr;
    GridEffect* m_gridEffect = nullptr;
    // What the visit keeps of its children when it has many, and whether that still holds.
    std::unique_ptr<ChildVisitRecords> m_childRecords;
    // The link to the node's actions with the action manager.
    mutable IndexHome m_actionHome;
    bool m_running = false;
    bool m_paused = false;
    // Whether the node may have an entry with the scheduler or the action manager: a node that
    // never had one (most of a tree) asks neither on entering, leaving, cleanup or destruction.
    bool m_mayHaveTimers = false;
    bool m_mayHaveActions = false;
    bool m_exiting = false;
    // While removeAllChildren runs, detached children stay listed until its one pass drops them.
    bool m_hasStaleChildren = false;
    bool m_anchorCountsForPosition = true;
    bool m_childRecordsHold = false;
};

} // namespace engine
