/*
 * Checks that raiseReturnOverBackground gives a menu and its background the same z-order and
 * leaves the menu drawn after the background, whichever was added first. With a null for either
 * node, the other is still lifted.
 */
#include <gtest/gtest.h>

#include "Scene/UI/ReturnOverBackground.h"
#include "engine/scene/Node.h"
#include "support/EngineHarness.h"

#include <vector>

namespace {

TEST(ReturnOverBackgroundTest, TheReturnDrawsOverItsBackgroundWhicheverTheLayoutPutFirst)
{
    testsupport::EngineHarness harness;
    for (const bool backgroundFirst : {true, false}) {
        SCOPED_TRACE(backgroundFirst);
        engine::Node* screen = engine::Node::create();
        engine::Node* menu = engine::Node::create();
        engine::Node* background = engine::Node::create();
        screen->addChild(backgroundFirst ? background : menu);
        screen->addChild(backgroundFirst ? menu : background);
        // A third child that is not raised: it sorts before the pair, which therefore lands at
        // indices 1 and 2.
        screen->addChild(engine::Node::create());
        raiseReturnOverBackground(menu, background, 200);
        EXPECT_EQ(200, menu->getZOrder());
        EXPECT_EQ(200, background->getZOrder());
        const std::vector<engine::Node*> drawn(screen->getChildren().begin(), screen->getChildren().end());
        ASSERT_EQ(3u, drawn.size());
        EXPECT_EQ(background, drawn[1]);
        EXPECT_EQ(menu, drawn[2]);
    }
}

TEST(ReturnOverBackgroundTest, AMissingNodeLeavesTheOtherLifted)
{
    testsupport::EngineHarness harness;
    engine::Node* screen = engine::Node::create();
    engine::Node* menu = engine::Node::create();
    screen->addChild(menu);
    raiseReturnOverBackground(menu, nullptr, 200);
    EXPECT_EQ(200, menu->getZOrder());
    // The menu now stands in the background's place, and 150 after 200 shows that the order is set
    // to the given value, even a lower one.
    raiseReturnOverBackground(nullptr, menu, 150);
    EXPECT_EQ(150, menu->getZOrder());
}

} // namespace
