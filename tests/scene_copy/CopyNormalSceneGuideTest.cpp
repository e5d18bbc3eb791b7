/*
 * Checks what the beginner's guide shows on the normal map for pairs of guide type and step: a
 * mask with a hole, a tips bubble, both or neither. Each case sets the player's guide state, opens
 * the hub over nine checkpoints and lets two frames pass so that the map's deferred check can run.
 * It then finds the mask, compares its hole, and looks at whether the list can scroll and which
 * step the player has moved to. All cases share one navigator and one player, so the layers are
 * cleared after each.
 */
#include "CopyScreenFixture.h"

#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/ActionLayerGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/UI/CUIScrollView.h"

#include "engine/scene/Director.h"
#include "engine/ui/ColorLayer.h"

#include <gtest/gtest.h>

namespace {

using CopyNormalSceneGuideTest = CopyScreenFixture;

TEST_F(CopyNormalSceneGuideTest, TheGuideStepsOfTheNormalMap)
{
    // kClear expects the hole at the highlighted spot, while kPointerOnly expects it at the
    // origin, so the corner in the table is compared for kClear rows only. Hole width and height
    // are checked for both.
    enum Look { kNone, kClear, kPointerOnly };
    struct Case {
        int type;
        int step;
        Look mask;
        float width;
        float height;
        engine::Point corner;
        bool frozen;
        bool bubble;
        int stepAfter;
    };
    // The 110 by 110 holes lie on a grid 160 apart: x is 30, 190 or 350 for the three columns, and
    // y is 426 for the first row and 266 for the second. Step 48 at {190, 266} is therefore the
    // middle of the second row. Where stepAfter equals step, showing the guide does not advance
    // it.
    const Case cases[] = {
        {0, 2, kClear, 110, 110, {30, 426}, true, false, 3},
        {0, 3, kClear, 110, 110, {30, 426}, true, false, 3},
        {0, 4, kClear, 96, 73, {0, 0}, false, false, 5},
        {0, 13, kClear, 110, 110, {190, 426}, true, false, 14},
        {0, 31, kPointerOnly, 110, 110, {350, 426}, true, false, 32},
        {0, 44, kPointerOnly, 110, 110, {30, 266}, true, false, 45},
        {0, 45, kPointerOnly, 110, 110, {30, 266}, true, false, 45},
        {0, 48, kPointerOnly, 110, 110, {190, 266}, true, false, 49},
        {0, 52, kPointerOnly, 110, 110, {350, 266}, true, false, 53},
        {0, 10, kNone, 0, 0, {0, 0}, false, false, 10},
        {1, 0, kPointerOnly, 96, 73, {0, 0}, false, true, 0},
        {10, 8, kClear, 160, 160, {12, 360}, false, false, 9},
        {10, 11, kClear, 96, 73, {96, 0}, false, false, 12},
        {10, 7, kNone, 0, 0, {0, 0}, false, true, 7},
        {5, 0, kNone, 0, 0, {0, 0}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        MapResponse index = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
        for (int i = 0; i < 9; ++i) copytest::addCheckPoint(index, "cp" + std::to_string(i), true, true);
        holdIndex(index);
        // Type and step must be set before the hub is opened, because the check reads them shortly
        // after the map enters.
        player().guideType = c.type;
        player().guideStep = c.step;
        // The hub as the game main scene's content; the map's check runs on the frame after it enters.
        CopySceneManager::shareManager()->showCopyScene();
        m_engine.stepFrames(2);
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        ASSERT_NE(nullptr, frame);
        auto* hub = dynamic_cast<CopyScene*>(frame->getContentLayer());
        ASSERT_NE(nullptr, hub);
        auto* map = dynamic_cast<CopyNormalScene*>(hub->getNormalMap());
        ASSERT_NE(nullptr, map);
        EXPECT_TRUE(map->isTouchEnabled()) << "touches come back after the check";

        ScenesManager* navigator = ScenesManager::shareManage();
        TipsGuide* bubble = newestOnRunningScene<TipsGuide>();
        // With a bubble up, the mask is a child of the bubble; otherwise it is a layer of the
        // navigator. Both use the same tag.
        engine::Node* maskNode = bubble ? bubble->getChildByTag(PlayerGuideManager::kActionGuideTag)
                                        : navigator->getSubLayerByTag(PlayerGuideManager::kActionGuideTag);
        const GuideMask* mask = nullptr;
        // Two unrelated-looking node types can carry the mask, so both casts are tried. On a null
        // node both give null, and mask stays null for the cases that expect none.
        if (auto* shown = dynamic_cast<ActionGuide*>(maskNode)) mask = &shown->getMask();
        if (auto* inner = dynamic_cast<ActionLayerGuide*>(maskNode)) mask = &inner->getMask();
        EXPECT_EQ(c.bubble, bubble != nullptr);
        EXPECT_EQ(c.mask != kNone, mask != nullptr);
        if (mask) {
            EXPECT_EQ(c.width, mask->getHoleWidth());
            EXPECT_EQ(c.height, mask->getHoleHeight());
            const engine::Point hole = mask->getHoleArea()->getPosition();
            if (c.mask == kClear) {
                EXPECT_EQ(engine::Point(c.corner.x + GuideMask::kHoleInset, c.corner.y + GuideMask::kHoleInset), hole);
            } else {
                EXPECT_EQ(engine::Point(0, 0), hole) << "a pointer-only hole is the whole window";
            }
        }
        // A frozen list keeps the highlighted checkpoint from scrolling away from its hole.
        EXPECT_EQ(!c.frozen, map->getNodeScrollView()->isTouchEnabled());
        EXPECT_EQ(c.stepAfter, player().guideStep);
        // A bubble or mask left on the stage would be found by the next case and taken for its
        // own.
        navigator->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace
