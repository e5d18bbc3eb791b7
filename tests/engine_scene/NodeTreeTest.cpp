/*
 * Checks how a node keeps its children: their order, the forms of removal and who holds
 * references. Order is read back as a list of tags and ownership as reference counts, in which the
 * autorelease pool's own reference counts until a frame step drains it. Nodes are linked and
 * measured directly, with no scene being run.
 */
#include "support/EngineHarness.h"

#include "engine/base/Integer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> tagsOf(const engine::Node& node)
{
    std::vector<int> tags;
    for (engine::Node* child : node.getChildren()) tags.push_back(child->getTag());
    return tags;
}

class NodeTreeTest : public ::testing::Test {
protected:
    testsupport::EngineHarness m_engine;
};

TEST_F(NodeTreeTest, ChildrenSortByZOrderAndEqualZKeepInsertionOrder)
{
    engine::Node* parent = engine::Node::create();
    parent->addChild(engine::Node::create(), 1, 10);
    parent->addChild(engine::Node::create(), -1, 11);
    parent->addChild(engine::Node::create(), 1, 12);
    parent->addChild(engine::Node::create(), 0, 13);
    engine::Node* own = engine::Node::create();
    // The short addChild takes the tag and z-order from the node, so both are set beforehand.
    own->setTag(14);
    own->setZOrder(1);
    parent->addChild(own);
    EXPECT_EQ((std::vector<int>{11, 13, 10, 12, 14}), tagsOf(*parent));
    EXPECT_EQ(11, parent->getFirstChild()->getTag());
    EXPECT_EQ(5u, parent->getChildrenCount());

    // The z-order stays 1, but reordering counts as a fresh insertion and moves tag 10 behind 12
    // and 14.
    parent->reorderChild(parent->getChildByTag(10), 1);
    EXPECT_EQ((std::vector<int>{11, 13, 12, 14, 10}), tagsOf(*parent));
    parent->getChildByTag(11)->setZOrder(5);
    EXPECT_EQ((std::vector<int>{13, 12, 14, 10, 11}), tagsOf(*parent));
    EXPECT_EQ(5, parent->getChildByTag(11)->getZOrder());
    EXPECT_EQ(nullptr, parent->getChildByTag(99));
}

TEST_F(NodeTreeTest, RemovalFormsAndStrangersAreIgnored)
{
    engine::Node* parent = engine::Node::create();
    for (int tag = 1; tag <= 4; ++tag) parent->addChild(engine::Node::create(), 0, tag);
    engine::Node* second = parent->getChildByTag(2);
    parent->removeChild(second);
    EXPECT_EQ(nullptr, second->getParent());
    parent->removeChildByTag(3);
    parent->getChildByTag(4)->removeFromParent();
    EXPECT_EQ((std::vector<int>{1}), tagsOf(*parent));

    engine::Node* stranger = engine::Node::create();
    engine::Node* elsewhere = engine::Node::create();
    elsewhere->addChild(stranger);
    parent->removeChild(stranger);
    parent->removeChildByTag(42);
    EXPECT_EQ(elsewhere, stranger->getParent());

    // A node that already has a parent is not taken over: the call leaves it under elsewhere.
    parent->addChild(stranger);
    EXPECT_EQ(elsewhere, stranger->getParent());
    parent->removeAllChildren();
    EXPECT_EQ(0u, parent->getChildrenCount());
}

TEST_F(NodeTreeTest, ARemovedChildLivesUntilTheDrainAndADestroyedParentLeavesItsChildrenWithoutParent)
{
    engine::Node* parent = engine::Node::create();
    parent->retain();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    m_engine.stepFrame();
    // The drained pool has given up its reference, so the one left is the parent's.
    EXPECT_EQ(1u, child->getReferenceCount());

    // Raises the count to 2 so that child can still be read after the release destroys its parent,
    // which brings the count back to 1.
    child->retain();
    parent->release();
    EXPECT_EQ(nullptr, child->getParent());
    EXPECT_EQ(1u, child->getReferenceCount());
    child->release();

    engine::Node* kept = engine::Node::create();
    kept->retain();
    engine::Node* removed = engine::Node::create();
    kept->addChild(removed);
    m_engine.stepFrame();
    kept->removeChild(removed);
    // The parent has let go, and the reference that is left lasts until the next drain.
    EXPECT_EQ(1u, removed->getReferenceCount());
    kept->release();
}

TEST_F(NodeTreeTest, TheUserObjectIsRetainedUntilReplaced)
{
    engine::Node* node = engine::Node::create();
    engine::Integer* value = engine::Integer::create(3);
    node->setUserObject(value);
    // One reference is the pool's from create, the other the node's.
    EXPECT_EQ(2u, value->getReferenceCount());
    EXPECT_EQ(value, node->getUserObject());
    node->setUserObject(nullptr);
    EXPECT_EQ(1u, value->getReferenceCount());
    EXPECT_EQ(nullptr, node->getUserObject());
}

TEST_F(NodeTreeTest, KindsAreToldApartWithDynamicCast)
{
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    scene->addChild(engine::Node::create());
    EXPECT_NE(nullptr, dynamic_cast<engine::Layer*>(scene->getChildren()[0]));
    EXPECT_EQ(nullptr, dynamic_cast<engine::Layer*>(scene->getChildren()[1]));
    // The upcast makes this a real run-time check; from a Scene pointer the dynamic_cast would be
    // settled at compile time.
    EXPECT_NE(nullptr, dynamic_cast<engine::Scene*>(static_cast<engine::Node*>(scene)));
}

} // namespace
