/*
 * Opens the effect demo scene and checks where its two cards stand, which pictures they show, and
 * how the attack effect is placed, turned and animated. Expected positions come from the battle
 * ground layout and expected angles from a small calculation in the fixture, so the demo is
 * compared with independent values. The timeline tests also read the log, since the demo reports
 * the sequence id, duration and angle there.
 */
#include "DemoFixture.h"

#include "Scene/Battle/BattleBGLayer.h"
#include "Scene/Battle/BattleUnit.h"
#include "Scene/Demo/BTDemoLayer.h"
#include "Scene/Demo/BTDemoScene.h"

#include "support/LogCapture.h"

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class BTDemoLayerTest : public DemoFixture {
protected:
    BTDemoLayer* openEffectDemo()
    {
        navigator()->showBTDemoScene();
        m_engine.stepFrame();
        BTDemoScene* demo = running<BTDemoScene>();
        // Returns null when the scene is not running or its first child is of another type, so the
        // callers assert the result.
        return demo ? dynamic_cast<BTDemoLayer*>(demo->getFirstChild()) : nullptr;
    }
    static float expectedTurn(const engine::Point& from, const engine::Point& to)
    {
        // With the x difference as first argument the angle is measured from the upward axis: from
        // (100, 100) to (200, 200) it is 45 degrees. It gives 0 for a target straight above, where
        // the demo yields 180, so it only serves points with different x.
        return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * 180.0 / 3.1415926);
    }
};

TEST_F(BTDemoLayerTest, TheCardsStandOnTheirPlacesAndTheEffectFliesFromTheEnemyAtThePlayer)
{
    // The capture must exist before the scene opens, because the message checked at the end is
    // logged while opening.
    testsupport::LogCapture log;
    BTDemoLayer* demo = openEffectDemo();
    ASSERT_NE(nullptr, demo);
    // A ground layer is loaded separately just to read its places and offsets, from which both
    // sides' positions are derived.
    BattleBGLayer* ground = BattleBGLayerLoader::load();
    ASSERT_NE(nullptr, ground);
    const BattleBGLayer::Places players =
        BattleBGLayer::derivePlaces(ground->m_PlayerPlaces[0], ground->m_CardOffX, ground->m_CardOffY, true);
    const BattleBGLayer::Places enemies =
        BattleBGLayer::derivePlaces(ground->m_EnemyPlaces[0], ground->m_CardOffX, ground->m_CardOffY, false);
    ASSERT_NE(nullptr, demo->getPlayerCard());
    ASSERT_NE(nullptr, demo->getEnemyCard());
    EXPECT_EQ(players[0].origin, demo->getPlayerCard()->getPosition());
    // The player card stands on the first derived place of its side, the enemy card on the third.
    EXPECT_EQ(enemies[2].origin, demo->getEnemyCard()->getPosition());

    engine::Node* effect = demo->getAttackEffect();
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(enemies[2].origin, effect->getPosition());
    EXPECT_TRUE(effect->isVisible());
    EXPECT_FLOAT_EQ(expectedTurn(enemies[2].origin, players[0].origin), effect->getRotation());
    EXPECT_EQ("05_Eff_105_1", BattleUnit::animationsOf(effect)->getRunningSequenceName());
    EXPECT_TRUE(log.mentioned("[BTDemoLayer] showActionEffect seqID:2, seqDuration:0.700000"));
}

TEST_F(BTDemoLayerTest, BothCardsShowTheirFightersPictures)
{
    BTDemoLayer* demo = openEffectDemo();
    ASSERT_NE(nullptr, demo);
    const struct {
        BattleUnit* card;
        const char* picture;
    } cases[] = {{demo->getPlayerCard(), "Texture/Org/hero_10001.png"}, {demo->getEnemyCard(), "Texture/Org/hero_11006.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_NE(nullptr, c.card);
        engine::Sprite* picture = c.card->getUnitSprite();
        ASSERT_NE(nullptr, picture);
        // Asking the cache for the same path yields the texture the card already uses, so
        // comparing pointers is enough to identify the picture.
        engine::Texture2D* expected = engine::TextureCache::instance().addImage(c.picture);
        ASSERT_NE(nullptr, expected);
        EXPECT_EQ(expected, picture->getTexture());
    }
}

TEST_F(BTDemoLayerTest, TheEffectTurnsTowardsItsTargetAndPointsDownWhenBothShareTheirX)
{
    const struct {
        engine::Point from;
        engine::Point to;
        float degrees;
    } cases[] = {{{100, 100}, {200, 200}, 45.0f},
                 {{100, 100}, {100, 300}, 180.0f},
                 {{100, 300}, {100, 100}, 180.0f},
                 {{300, 500}, {100, 100}, expectedTurn({300, 500}, {100, 100})}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.degrees, BTDemoLayer::rotationTowards(c.from, c.to), 1e-3);
    }
}

TEST_F(BTDemoLayerTest, AnUnknownTimelineIsLoggedWithNoIdAndRunsNothing)
{
    BTDemoLayer* demo = openEffectDemo();
    ASSERT_NE(nullptr, demo);
    engine::LayoutAnimationManager* timelines = BattleUnit::animationsOf(demo->getAttackEffect());
    ASSERT_NE(nullptr, timelines);
    // The effect is already playing since the scene opened. It is stopped first, so that an empty
    // sequence name afterwards proves that the unknown timeline started nothing.
    timelines->stopSequence();
    testsupport::LogCapture log;
    demo->showActionEffect("no_such_timeline", engine::Point(10, 10), engine::Point(10, 50));
    // An unknown name is logged as id -1 with duration 0. The angle is still worked out, 180
    // because both points have x 10, and the effect is still moved to its start.
    EXPECT_TRUE(log.mentioned("[BTDemoLayer] showActionEffect seqID:-1, seqDuration:0.000000 radians:180.000000"));
    EXPECT_EQ("", timelines->getRunningSequenceName());
    EXPECT_EQ(engine::Point(10, 10), demo->getAttackEffect()->getPosition());
}

} // namespace
