/*
 * Checks that clip rectangles nest by intersection and that each drawn node gets the clip of its
 * ancestors. The scissor stack is first tested alone, then through clipping nodes in a running
 * scene, where a recording renderer stores the clip in force as each node is drawn. Both the
 * scissor and the director are singletons, so every test must leave them as it found them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scissor.h"
#include "engine/ui/ClippingNode.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

using engine::ClippingNode;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Scissor;
using engine::Size;

namespace {

class ClippingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scene = m_harness.runScene(engine::Scene::create());
        engine::Director::instance().setRenderer(&m_renderer);
    }
    // The renderer is a member of this fixture, so the director must let go of its pointer before
    // the fixture is destroyed.
    void TearDown() override
    {
        engine::Director::instance().setRenderer(nullptr);
        Scissor::instance().reset();
    }

    Node* addNode(Node* parent, const Point& position)
    {
        Node* node = Node::create();
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }
    ClippingNode* addClip(Node* parent, const Point& position, const Size& size)
    {
        ClippingNode* clip = ClippingNode::create(size);
        clip->setPosition(position);
        parent->addChild(clip);
        return clip;
    }
    // A failed ASSERT returns from this helper only, and the calling test carries on with its next
    // check.
    void expectDrawnWithin(const Node* node, const Rect& clip)
    {
        const testsupport::RecordingRenderer::Drawn* drawn = m_renderer.find(node);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn->clipped);
        EXPECT_EQ(drawn->clip, clip);
    }

    testsupport::EngineHarness m_harness;
    testsupport::RecordingRenderer m_renderer;
    engine::Scene* m_scene = nullptr;
};

TEST(ScissorTest, NestedClipsIntersectAndTheOuterClipComesBack)
{
    Scissor& scissor = Scissor::instance();
    EXPECT_FALSE(scissor.isEnabled());
    scissor.push(Rect(0, 0, 100, 100));
    scissor.push(Rect(50, 60, 100, 100));
    // The overlap runs from 50 to 100 across and from 60 to 100 up, which gives 50 x 40.
    EXPECT_EQ(scissor.getRect(), Rect(50, 60, 50, 40));
    scissor.push(Rect(300, 300, 10, 10));
    EXPECT_TRUE(scissor.isEnabled());
    // Clips without a common area leave an empty rectangle with clipping still on, so nothing is
    // drawn. Switching it off would draw everything.
    EXPECT_EQ(scissor.getRect().size, Size(0, 0));
    scissor.pop();
    EXPECT_EQ(scissor.getRect(), Rect(50, 60, 50, 40));
    scissor.pop();
    EXPECT_EQ(scissor.getRect(), Rect(0, 0, 100, 100));
    scissor.pop();
    EXPECT_FALSE(scissor.isEnabled());
    // One pop more than there were pushes: it must leave the depth at 0 and not wrap below it.
    scissor.pop();
    EXPECT_FALSE(scissor.isEnabled());
    EXPECT_EQ(scissor.getDepth(), 0u);

    // A view with its own bracket finds the enclosing clip through the plain switches.
    scissor.enable(Rect(10, 10, 20, 20));
    scissor.push(Rect(0, 0, 15, 15));
    EXPECT_EQ(scissor.getRect(), Rect(10, 10, 5, 5));
    scissor.pop();
    EXPECT_EQ(scissor.getRect(), Rect(10, 10, 20, 20));
    // The clip set by enable() is still on after the pop, and this test has no fixture to clear
    // it.
    scissor.reset();
}

// The outer corner is (20 + 80, 30 + 70) = (100, 100), and the inner one (150, 250). The inner
// clip would reach up to 350, but the outer ends at 300, so 50 of its 100 points of height remain.
TEST_F(ClippingTest, ChildrenAreClippedToTheNodesWindowRectangleAndNestedClipsIntersect)
{
    Node* holder = addNode(m_scene, Point(20, 30));
    ClippingNode* outer = addClip(holder, Point(80, 70), Size(200, 200));
    Node* inOuter = addNode(outer, Point(5, 5));
    ClippingNode* inner = addClip(outer, Point(50, 150), Size(100, 100));
    Node* inInner = addNode(inner, Point(0, 0));
    Node* afterInner = addNode(outer, Point(1, 1));
    // Drawn after the inner clip, this node shows that the outer clip is back in force. The node
    // at 10 shows that none is left at the end.
    afterInner->setZOrder(5);
    Node* outside = addNode(m_scene, Point(0, 0));
    outside->setZOrder(10);

    m_harness.stepFrame();
    EXPECT_EQ(outer->getClippingRect(), Rect(100, 100, 200, 200));
    expectDrawnWithin(inOuter, Rect(100, 100, 200, 200));
    expectDrawnWithin(inInner, Rect(150, 250, 100, 50));
    expectDrawnWithin(afterInner, Rect(100, 100, 200, 200));
    ASSERT_NE(m_renderer.find(outside), nullptr);
    EXPECT_FALSE(m_renderer.find(outside)->clipped);
    EXPECT_FALSE(Scissor::instance().isEnabled());
}

TEST_F(ClippingTest, ScaledAncestorsScaleTheClipAndHiddenClipsDrawNothing)
{
    Node* holder = addNode(m_scene, Point(0, 0));
    holder->setScale(2.0f);
    ClippingNode* clip = addClip(holder, Point(10, 20), Size(50, 40));
    Node* child = addNode(clip, Point(0, 0));
    m_harness.stepFrame();
    // The holder's scale of 2 applies to position and size alike: (10, 20) becomes (20, 40), and
    // 50 x 40 becomes 100 x 80.
    expectDrawnWithin(child, Rect(20, 40, 100, 80));

    // Without this the child's record from the first frame would still be found.
    m_renderer.clear();
    clip->setVisible(false);
    m_harness.stepFrame();
    EXPECT_EQ(m_renderer.find(child), nullptr);
    EXPECT_EQ(Scissor::instance().getDepth(), 0u);
}

} // namespace
