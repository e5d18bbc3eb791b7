/*
 * Checks node geometry against hand-worked numbers: the bounding box in the parent, conversion to
 * and from world space, and the edge rules of rectangles. Nodes are measured without stepping a
 * frame or running a scene, so their results come from the properties set and the parent links.
 */
#include "support/EngineHarness.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

struct BoxCase {
    engine::Point position;
    engine::Point anchor;
    engine::Size size;
    float scaleX;
    float scaleY;
    float rotation;
    // When false, the position places the unscaled origin corner instead of the anchor point;
    // scaling still happens about the anchor.
    bool anchorCounts;
    engine::Rect expected;
};

void expectRectNear(const engine::Rect& expected, const engine::Rect& actual)
{
    EXPECT_NEAR(expected.origin.x, actual.origin.x, 1e-3f);
    EXPECT_NEAR(expected.origin.y, actual.origin.y, 1e-3f);
    EXPECT_NEAR(expected.size.width, actual.size.width, 1e-3f);
    EXPECT_NEAR(expected.size.height, actual.size.height, 1e-3f);
}

class NodeGeometryTest : public ::testing::Test {
protected:
    testsupport::EngineHarness m_engine;
};

TEST_F(NodeGeometryTest, BoundingBoxIsTheContentMappedIntoTheParent)
{
    // In the third row 40x20 scaled by 2 and 3 is 80x60, and the centre anchor puts the origin at
    // 100-40 and 50-30, so (60, 20). The 90 degree row swaps the sides to 20x40. In the last row
    // the anchor sits at (120, 60), and doubling the size about it moves the origin to (80, 40).
    const BoxCase cases[] = {
        {{100, 50}, {0, 0}, {40, 20}, 1, 1, 0, true, {100, 50, 40, 20}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, true, {80, 40, 40, 20}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, true, {60, 20, 80, 60}},
        {{100, 50}, {1, 1}, {40, 20}, 0.5f, 0.5f, 0, true, {80, 40, 20, 10}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90, true, {90, 30, 20, 40}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {100, 50, 40, 20}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 2, 0, false, {80, 40, 80, 40}},
    };
    for (const BoxCase& c : cases) {
        engine::Node* node = engine::Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->setAnchorCountsForPosition(c.anchorCounts);
        expectRectNear(c.expected, node->getBoundingBox());
    }
}

TEST_F(NodeGeometryTest, ConvertsBetweenNodeAndWorldSpaceThroughScaledAncestors)
{
    engine::Node* outer = engine::Node::create();
    outer->setPosition(100, 200);
    outer->setScale(2.0f);
    engine::Node* inner = engine::Node::create();
    inner->setPosition(10, 5);
    inner->setContentSize(engine::Size(30, 30));
    inner->setAnchorPoint(engine::Point(0.5f, 0.5f));
    inner->setScaleX(0.5f);
    outer->addChild(inner);

    // (15, 15) is inner's anchor, so it lands on inner's position (10, 5), which outer maps to
    // 100+2*10 and 200+2*5.
    const engine::Point world = inner->convertToWorldSpace(engine::Point(15, 15));
    EXPECT_NEAR(120.0f, world.x, 1e-4f);
    EXPECT_NEAR(210.0f, world.y, 1e-4f);
    const engine::Point back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(15.0f, back.x, 1e-4f);
    EXPECT_NEAR(15.0f, back.y, 1e-4f);
    // Here x is 10-15*0.5 = 2.5 in outer, giving 100+5 = 105, and y is 5-15 = -10, giving 200-20 =
    // 180.
    const engine::Point corner = inner->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_NEAR(105.0f, corner.x, 1e-4f);
    EXPECT_NEAR(180.0f, corner.y, 1e-4f);
    EXPECT_FLOAT_EQ(1.0f, inner->getWorldScaleX());
    EXPECT_FLOAT_EQ(2.0f, inner->getWorldScaleY());
}

TEST_F(NodeGeometryTest, LayersFillTheWindowAndArePlacedByTheirCorner)
{
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(engine::Size(480, 720), layer->getContentSize());
    layer->setPosition(10, 20);
    expectRectNear(engine::Rect(10, 20, 480, 720), layer->getBoundingBox());
    const engine::Point world = layer->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_FLOAT_EQ(10.0f, world.x);
    EXPECT_FLOAT_EQ(20.0f, world.y);
}

TEST(RectTest, EdgesCountForContainsAndIntersects)
{
    const engine::Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.containsPoint(engine::Point(10, 10)));
    EXPECT_TRUE(rect.containsPoint(engine::Point(0, 5)));
    EXPECT_FALSE(rect.containsPoint(engine::Point(10.01f, 5)));
    // Sharing the single point (10, 10) is enough to intersect.
    EXPECT_TRUE(rect.intersectsRect(engine::Rect(10, 10, 5, 5)));
    EXPECT_FALSE(rect.intersectsRect(engine::Rect(10.5f, 0, 5, 5)));
}

} // namespace
