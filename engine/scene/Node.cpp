#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/ChildVisitRecords.h"
#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {
namespace {

// How many children ahead of the one a walk (the visit, a removal) reaches it asks for memory.
constexpr std::size_t kVisitAhead = 8;
// From this many children on, the visit keeps records of them (for fewer, reading each is as cheap).
constexpr std::size_t kRecordedChildren = 16;

Scheduler& scheduler()
{
    return Director::instance().getScheduler();
}

ActionManager& actionManager()
{
    return Director::instance().getActionManager();
}

// Asks for the memory of the node a few places ahead of `index` in a walk over `nodes`: a large
// tree's nodes lie apart on the heap, where the processor cannot guess the next one.
void prefetchAhead(const std::vector<Node*>& nodes, std::size_t index)
{
    if (index + kVisitAhead < nodes.size()) __builtin_prefetch(nodes[index + kVisitAhead]);
}

// The children as a walk found them, each retained until the snapshot goes: a call-back run for
// one of them may change the list. The lists are reused, so walking a large tree (a scene
// leaving) allocates nothing, and frees no block large enough to make the allocator sweep; a
// leaf's snapshot takes none of them.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const std::vector<Node*>& children)
    {
        if (children.empty()) return;
        if (!spare().empty()) {
            m_nodes = std::move(spare().back());
            spare().pop_back();
        }
        m_nodes.assign(children.begin(), children.end());
        for (std::size_t index = 0; index < m_nodes.size(); ++index) {
            prefetchAhead(m_nodes, index);
            m_nodes[index]->retain();
        }
    }
    ~ChildrenSnapshot()
    {
        if (m_nodes.capacity() == 0) return;
        for (std::size_t index = 0; index < m_nodes.size(); ++index) {
            prefetchAhead(m_nodes, index);
            m_nodes[index]->release();
        }
        m_nodes.clear();
        spare().push_back(std::move(m_nodes));
    }
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    std::vector<Node*>::const_iterator begin() const { return m_nodes.begin(); }
    std::vector<Node*>::const_iterator end() const { return m_nodes.end(); }
    const std::vector<Node*>& nodes() const { return m_nodes; }

private:
    // One list per depth of nested walks; main thread only, as the tree is. Never destroyed, so
    // a tree torn down while the process exits still finds it.
    static std::vector<std::vector<Node*>>& spare()
    {
        static auto* lists = new std::vector<std::vector<Node*>>();
        return *lists;
    }

    std::vector<Node*> m_nodes;
};

} // namespace

Node* Node::create()
{
    return createAutoreleased<Node>();
}

bool Node::init()
{
    return true;
}

Node::Node() = default;

Node::~Node()
{
    Director* director = (m_mayHaveActions || m_mayHaveTimers) ? Director::existingInstance() : nullptr;
    if (director) {
        if (m_mayHaveActions) director->getActionManager().removeAllActionsFromTarget(this);
        if (m_mayHaveTimers) director->getScheduler().unscheduleAllForTarget(this);
    }
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    if (m_userObject) m_userObject->release();
}

void Node::addChild(Node* child)
{
    if (!child) {
        logTagged(LogPriority::Warn, "engine", "Node: a null child is not added");
        return;
    }
    addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder)
{
    if (!child) {
        logTagged(LogPriority::Warn, "engine", "Node: a null child is not added");
        return;
    }
    addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child || child == this) {
        logTagged(LogPriority::Warn, "engine", "Node: a null child or the node itself is not added");
        return;
    }
    if (child->m_parent) {
        logTagged(LogPriority::Warn, "engine", "Node: a child that already has a parent is not added again");
        return;
    }
    child->retain();
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_parent = this;
    // Its world transform was made under another parent, or none.
    child->m_stale |= kTransformStale;
    insertChild(child);
    if (m_running) child->onEnter();
}

void Node::removeChild(Node* child, Cleanup cleanup)
{
    if (child && child->m_parent == this && detachChild(child, cleanup)) eraseChild(child);
}

void Node::removeChildByTag(int tag, Cleanup cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(Cleanup cleanup)
{
    // Erasing each child from the front would cost the square of the count: every child is
    // detached in order, then one pass empties the list. An onExit may change the list meanwhile.
    const bool outerRemoval = m_hasStaleChildren;
    m_hasStaleChildren = true;
    {
        const ChildrenSnapshot leaving(m_children);
        for (std::size_t index = 0; index < leaving.nodes().size(); ++index) {
            prefetchAhead(leaving.nodes(), index);
            Node* child = leaving.nodes()[index];
            if (child->m_parent == this) detachChild(child, cleanup);
        }
        dropStaleChildren();
        m_hasStaleChildren = outerRemoval;
    }
}

void Node::removeFromParent(Cleanup cleanup)
{
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->m_parent != this) return;
    eraseChild(child);
    child->m_zOrder = zOrder;
    insertChild(child);
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : m_children) {
        // A child removeAllChildren already detached may still be listed.
        if (child->m_tag == tag && child->m_parent == this) return child;
    }
    return nullptr;
}

void Node::setPosition(const Point& position)
{
    m_position = position;
    geometryChanged();
}

void Node::setAnchorPoint(const Point& anchor)
{
    m_anchorPoint = anchor;
    geometryChanged();
}

Point Node::getAnchorPointInPoints() const
{
    return Point(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
    geometryChanged();
}

void Node::setAnchorCountsForPosition(bool counts)
{
    m_anchorCountsForPosition = counts;
    geometryChanged();
}

void Node::setScale(float scale)
{
    m_scaleX = scale;
    m_scaleY = scale;
    geometryChanged();
}

void Node::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
    geometryChanged();
}

void Node::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
    geometryChanged();
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    geometryChanged();
}

void Node::setVisible(bool visible)
{
    m_visible = visible;
    forgetParentsRecords();
}

void Node::setZOrder(int zOrder)
{
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

void Node::setUserObject(Ref* object)
{
    assignRetained(m_userObject, object);
}

const AffineTransform& Node::makeParentTransform() const
{
    // Clockwise rotation with y pointing up.
    const double radians = static_cast<double>(m_rotation) * M_PI / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    AffineTransform& transform = m_parentTransform;
    transform.a = m_scaleX * cosine;
    transform.b = -m_scaleX * sine;
    transform.c = m_scaleY * sine;
    transform.d = m_scaleY * cosine;
    const Point anchor = getAnchorPointInPoints();
    const Point pivot = m_anchorCountsForPosition ? m_position : m_position + anchor;
    transform.tx = pivot.x - (transform.a * anchor.x + transform.c * anchor.y);
    transform.ty = pivot.y - (transform.b * anchor.x + transform.d * anchor.y);
    m_parentTransformDirty = false;
    return transform;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform transform = nodeToParentTransform();
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        transform = ancestor->nodeToParentTransform().after(transform);
    }
    return transform;
}

Rect Node::getBoundingBox() const
{
    return nodeToParentTransform().apply(Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height));
}

Point Node::convertToNodeSpace(const Point& worldPoint) const
{
    return nodeToWorldTransform().inverted().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}

float Node::getWorldScaleX() const
{
    float scale = m_scaleX;
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) scale *= ancestor->m_scaleX;
    return scale;
}

float Node::getWorldScaleY() const
{
    float scale = m_scaleY;
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) scale *= ancestor->m_scaleY;
    return scale;
}

void Node::onEnter()
{
    m_running = true;
    m_paused = false;
    applyHeldState();
    // A child's onEnter may remove its siblings: walk a retained copy and skip the removed.
    for (Node* child : ChildrenSnapshot(m_children)) {
        if (child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onExit()
{
    m_running = false;
    applyHeldState();
    for (Node* child : ChildrenSnapshot(m_children)) {
        if (child->m_parent == this && child->m_running) child->exitStage();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* child : ChildrenSnapshot(m_children)) child->cleanup();
}

void Node::pause()
{
    m_paused = true;
    applyHeldState();
}

void Node::resume()
{
    m_paused = false;
    applyHeldState();
}

void Node::schedule(ScheduleSelector selector)
{
    schedule(selector, 0.0f);
}

void Node::schedule(ScheduleSelector selector, float interval)
{
    m_mayHaveTimers = true;
    scheduler().schedule(this, selector, interval, holdsTimersAndActions());
}

void Node::scheduleOnce(ScheduleSelector selector, float delay)
{
    m_mayHaveTimers = true;
    scheduler().scheduleOnce(this, selector, delay, holdsTimersAndActions());
}

void Node::unschedule(ScheduleSelector selector)
{
    scheduler().unschedule(this, selector);
}

void Node::unscheduleAllSelectors()
{
    if (!m_mayHaveTimers) return;
    scheduler().unscheduleAllForTarget(this);
    m_mayHaveTimers = false;
}

bool Node::isScheduled(ScheduleSelector selector) const
{
    return scheduler().isScheduled(const_cast<Node*>(this), selector);
}

void Node::scheduleUpdate()
{
    schedule(scheduleSelector(&Node::update), 0.0f);
}

void Node::unscheduleUpdate()
{
    unschedule(scheduleSelector(&Node::update));
}

void Node::update(float)
{
}

Action* Node::runAction(Action* action)
{
    m_mayHaveActions = true;
    actionManager().addAction(action, this, holdsTimersAndActions());
    return action;
}

void Node::stopAction(Action* action)
{
    actionManager().removeAction(action);
}

void Node::stopAllActions()
{
    if (!m_mayHaveActions) return;
    actionManager().removeAllActionsFromTarget(this);
    m_mayHaveActions = false;
}

std::size_t Node::getNumberOfRunningActions() const
{
    return actionManager().numberOfRunningActionsInTarget(this);
}

// A tree's nodes lie apart on the heap, where the processor cannot guess the next one: the visit
// asks for the memory of the child a few places ahead. Its first word and the fields after the
// base are what a still node costs the visit.
inline void Node::prefetchForVisit(const Node* node)
{
    __builtin_prefetch(node);
    __builtin_prefetch(&node->m_visible);
    __builtin_prefetch(&node->m_children);
}

// Inline: the visit asks it of every node.
inline void Node::drawUnlessCulled(Renderer& renderer)
{
    if (!m_hasDrawnBox || !renderer.isOutsideWindow(m_worldBox)) draw(renderer);
}

void Node::visit(Renderer& renderer)
{
    if (!m_visible) return;
    if (m_stale) refreshWorld();
    // Most nodes of a large tree are leaves: theirs is the short way.
    if (m_children.empty() && !m_hasGridEffect) {
        drawUnlessCulled(renderer);
    } else {
        visitWithChildren(renderer);
    }
}

void Node::visitWithChildren(Renderer& renderer)
{
    Renderer::GridScope grid(renderer, m_hasGridEffect ? m_gridEffect : nullptr);
    if (m_children.size() >= kRecordedChildren) {
        visitRecordedChildren(renderer);
        return;
    }
    std::size_t index = 0;
    for (; index < m_children.size() && m_children[index]->m_zOrder < 0; ++index) {
        if (index + kVisitAhead < m_children.size()) prefetchForVisit(m_children[index + kVisitAhead]);
        m_children[index]->visit(renderer);
    }
    drawUnlessCulled(renderer);
    for (; index < m_children.size(); ++index) {
        if (index + kVisitAhead < m_children.size()) prefetchForVisit(m_children[index + kVisitAhead]);
        m_children[index]->visit(renderer);
    }
}

void Node::visitRecordedChildren(Renderer& renderer)
{
    if (!m_childRecords) m_childRecords = std::make_unique<ChildVisitRecords>();
    ChildVisitRecords& records = *m_childRecords;
    std::size_t index = 0;
    if (!m_childRecordsHold) {
        // A change during the visit (a child's, or to the list) makes them not hold again.
        m_childRecordsHold = true;
        records.restart(m_children.size());
        for (; index < m_children.size() && m_children[index]->m_zOrder < 0; ++index) {
            if (index + kVisitAhead < m_children.size()) prefetchForVisit(m_children[index + kVisitAhead]);
            m_children[index]->visit(renderer);
            recordChild(index);
        }
        records.setBehind(index);
        drawUnlessCulled(renderer);
        for (; index < m_children.size(); ++index) {
            if (index + kVisitAhead < m_children.size()) prefetchForVisit(m_children[index + kVisitAhead]);
            m_children[index]->visit(renderer);
            recordChild(index);
        }
        return;
    }
    // Should a child's visit change the list, the rest of this frame keeps to the places the
    // records gave (as a plain walk would keep to the shifted ones); the next frame records anew.
    const std::vector<std::size_t>& visited = records.visitedIn(renderer.getCullingArea());
    const std::size_t behind = records.visitedBehind();
    std::size_t place = 0;
    for (; place < behind; ++place) {
        if (visited[place] < m_children.size()) m_children[visited[place]]->visit(renderer);
    }
    drawUnlessCulled(renderer);
    for (; place < visited.size(); ++place) {
        if (visited[place] < m_children.size()) m_children[visited[place]]->visit(renderer);
    }
}

void Node::recordChild(std::size_t index)
{
    if (!m_childRecordsHold || index >= m_childRecords->size()) return;
    const Node& child = *m_children[index];
    // Hidden, it shows nothing; a still leaf that draws shows only inside its world box. A kind
    // with a visit of its own does the same in both cases.
    ChildVisitRecords::Pass pass = ChildVisitRecords::Pass::Never;
    if (!child.m_visible) {
        pass = ChildVisitRecords::Pass::Always;
    } else if (child.m_stale == 0 && child.m_hasDrawnBox && child.m_children.empty() && !child.m_hasGridEffect) {
        pass = ChildVisitRecords::Pass::WhenOutside;
    }
    m_childRecords->record(index, pass, child.m_worldBox);
}

void Node::draw(Renderer& renderer)
{
    renderer.draw(*this);
}

void Node::refreshWorld()
{
    if (m_stale & kTransformStale) {
        // The parent was visited just before its children: its transform is this frame's.
        m_worldTransform =
            m_parent ? m_parent->m_worldTransform.after(nodeToParentTransform()) : nodeToParentTransform();
        for (Node* child : m_children) child->m_stale |= kTransformStale;
        m_childRecordsHold = false;
    }
    const std::optional<Rect> box = getDrawnBox();
    m_hasDrawnBox = box.has_value();
    if (box) m_worldBox = m_worldTransform.apply(*box);
    m_stale = 0;
}

void Node::insertChild(Node* child)
{
    // A detached child added back must not be listed twice.
    if (m_hasStaleChildren) dropStaleChildren();
    const auto position = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                                           [](int zOrder, const Node* other) { return zOrder < other->m_zOrder; });
    m_children.insert(position, child);
    childrenChanged();
}

bool Node::detachChild(Node* child, Cleanup cleanup)
{
    if (child->m_running) {
        child->exitStage();
        // Its onExit may have moved it elsewhere already.
        if (child->m_parent != this) return false;
    }
    if (cleanup == Cleanup::Yes) child->cleanup();
    child->m_parent = nullptr;
    // The pool, not this call, drops the tree's reference: the child may be inside its own handler.
    child->autorelease();
    return true;
}

void Node::dropStaleChildren()
{
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        prefetchAhead(m_children, index);
        Node* child = m_children[index];
        if (child->m_parent == this) m_children[kept++] = child;
    }
    m_children.resize(kept);
    childrenChanged();
}

void Node::eraseChild(Node* child)
{
    const auto found = std::find(m_children.rbegin(), m_children.rend(), child);
    m_children.erase(std::next(found).base());
    childrenChanged();
}

void Node::exitStage()
{
    if (m_exiting) return;
    m_exiting = true;
    onExit();
    m_exiting = false;
}

void Node::applyHeldState()
{
    const bool held = holdsTimersAndActions();
    if (m_mayHaveTimers) held ? scheduler().pauseTarget(this) : scheduler().resumeTarget(this);
    if (m_mayHaveActions) held ? actionManager().pauseTarget(this) : actionManager().resumeTarget(this);
}

} // namespace engine
