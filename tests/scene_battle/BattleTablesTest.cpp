/*
 * Checks the pure rules of the battle views: plain values go into static functions and the results
 * are compared, with no scene running and no frames stepped. Most tests walk a small table whose
 * rows sit on both sides of a bound, so that moving a bound by one shows up. Only the text of a
 * hit point change needs an object, an action filled in by hand, and that test drains the pool
 * itself.
 */
#include "Scene/Battle/BattleBGLayer.h"
#include "Scene/Battle/BattleLoadingLayer.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleStatusBar.h"
#include "Scene/Battle/BattleUnit.h"

#include "Data/SingleAction.h"

#include "engine/base/AutoreleasePool.h"

#include "battleService.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BattleTablesTest, EffectIdsMapToActionTypesByInclusiveBoundsInTableOrder)
{
    // 60001 is picked out as the wait although its neighbours 60000 and 60002 give 6. Type 6 also
    // takes the ids past the last range, such as 110001, while ids below 41000, negative ones
    // included, give 1.
    const struct {
        int effect;
        int type;
    } cases[] = {
        {60001, BattleUnit::kWait},          {-5, 1},       {0, 1},        {40999, 1},    {41000, 2},    {42999, 2},
        {43000, 3},  {45999, 3},  {46000, 4},    {47499, 4},    {47500, 5},    {48999, 5},    {49000, 6},
        {49001, 6},  {51999, 6},  {52000, 7},    {52999, 7},    {53000, 8},    {54000, 9},    {54999, 9},
        {55000, 10}, {55999, 10}, {56000, 11},   {56999, 11},   {57000, 12},   {57999, 12},   {58000, 6},
        {60000, 6},  {60002, 6},  {100000, 6},   {100001, 13},  {110000, 13},  {110001, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(c.type, BattleUnit::actionTypeOf(c.effect)) << c.effect;
}

TEST(BattleTablesTest, AnActionEndsAfterItsDurationLessAForwardTimeStrictlyInside)
{
    // A forward time between 0 and the duration is taken off, so 1.0 less 0.3 leaves 0.7. One that
    // is zero, negative, equal to the duration or longer is ignored, and the whole duration stays.
    const struct {
        float duration;
        float forward;
        float wait;
    } cases[] = {{1.0f, 0.3f, 0.7f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.5f, 1.0f}, {1.0f, 0.0f, 1.0f}, {1.0f, -0.2f, 1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.wait, BattleUnit::waitTime(c.duration, c.forward)) << c.forward;
}

TEST(BattleTablesTest, AFlyingEffectTurnsClockwiseFromStraightUpAndStraightDownForAnEnemyOnOneColumn)
{
    // Right is 90, left is -90, and down to the right is 135. When both points share a column the
    // side decides, not the direction: the player's effect gets 0 even for a target below it, and
    // the enemy's gets 180 even for one above.
    const struct {
        engine::Point from;
        engine::Point to;
        bool player;
        float degrees;
    } cases[] = {
        {{100, 200}, {100, 500}, false, 180.0f}, {{100, 200}, {100, 500}, true, 0.0f},  {{100, 200}, {100, 50}, true, 0.0f},
        {{100, 200}, {300, 200}, false, 90.0f},  {{100, 200}, {0, 200}, true, -90.0f}, {{0, 0}, {100, 100}, true, 45.0f},
        {{0, 0}, {100, -100}, false, 135.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.degrees, BattleScene::flyingRotation(c.from, c.to, c.player), 1e-3)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(BattleTablesTest, CardPicturesScaleByTheirPixelWidthSideAndBoss)
{
    // Up to 200 pixels the scale is 0.65, whatever the side. From 201 on it is 0.35, except for a
    // boss of the enemy with 0.7; a boss on the player's side gets no such rise.
    const struct {
        int width;
        bool player;
        bool boss;
        float scale;
    } cases[] = {{200, true, false, 0.65f},  {200, false, true, 0.65f}, {300, false, true, 0.7f},
                 {300, true, true, 0.35f},   {201, false, false, 0.35f}, {1, true, false, 0.65f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.scale, BattleScene::pictureScale(c.width, c.player, c.boss)) << c.width;
}

TEST(BattleTablesTest, PlacesTwoToSixFollowPlaceOneInTwoRowsOfThree)
{
    const engine::Rect first(100, 270, 110, 130);
    const BattleBGLayer::Places player = BattleBGLayer::derivePlaces(first, 30, 20, true);
    const BattleBGLayer::Places enemy = BattleBGLayer::derivePlaces(first, 30, 20, false);
    // Columns are the width plus the gap apart, 110 + 30 = 140. Rows are 130 + 20 = 150 apart: the
    // player's second row goes down from 270 to 120, the enemy's up to 420.
    const float xs[] = {100, 240, 380, 100, 240, 380};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(engine::Rect(xs[i], i < 3 ? 270.0f : 120.0f, 110, 130), player[i]) << "player place " << i + 1;
        EXPECT_EQ(engine::Rect(xs[i], i < 3 ? 270.0f : 420.0f, 110, 130), enemy[i]) << "enemy place " << i + 1;
    }
}

TEST(BattleTablesTest, TheResultTimelineFollowsTheResultAndTheStars)
{
    EXPECT_STREQ("ShengLi_01", BattleScene::resultTimelineOf(BattleEnum_BattleResultType_WIN, 1));
    EXPECT_STREQ("ShengLi_02", BattleScene::resultTimelineOf(BattleEnum_BattleResultType_WIN, 2));
    // One and two stars have timelines of their own; a win with 0 stars shares the one for three.
    EXPECT_STREQ("ShengLi_03", BattleScene::resultTimelineOf(BattleEnum_BattleResultType_WIN, 0));
    EXPECT_STREQ("ShengLi_03", BattleScene::resultTimelineOf(BattleEnum_BattleResultType_WIN, 3));
    EXPECT_STREQ("ShiBai", BattleScene::resultTimelineOf(BattleEnum_BattleResultType_TIE, 2));
    EXPECT_STREQ("ShiBai", BattleScene::resultTimelineOf(BattleEnum_BattleResultType_LOSS, 1));
    // A value that is no known result is shown as a loss, as a tie is.
    EXPECT_STREQ("ShiBai", BattleScene::resultTimelineOf(static_cast<BattleEnum_BattleResultType>(0), 1));
}

TEST(BattleTablesTest, VigourStepsAreAnEighthTruncatedTowardZeroAndTipsReachLevelThirtyOrSixty)
{
    EXPECT_EQ(2, BattleStatusBar::vpStepOf(20));
    EXPECT_EQ(-2, BattleStatusBar::vpStepOf(-20));
    EXPECT_EQ(0, BattleStatusBar::vpStepOf(5));
    // -100 / 8 is -12.5, which becomes -12 and not -13.
    EXPECT_EQ(-12, BattleStatusBar::vpStepOf(-100));
    EXPECT_EQ(30, BattleLoadingLayer::tipLevelLimit(0));
    EXPECT_EQ(30, BattleLoadingLayer::tipLevelLimit(30));
    // The limit changes after level 30 itself, and it stays at 60 for levels above 60.
    EXPECT_EQ(60, BattleLoadingLayer::tipLevelLimit(31));
    EXPECT_EQ(60, BattleLoadingLayer::tipLevelLimit(70));
}

TEST(BattleTablesTest, TheHpTextShowsTheUnclampedChangeWithItsSignAndThePrefixOfACritOrBlock)
{
    // The sign comes from the number, and zero has none. The prefix needs both the property and a
    // property change, so the row with CRIT but no change shows the bare number. The last row is
    // the smallest int, which has no positive counterpart; it is written as a difference because
    // 2147483648 does not fit an int.
    const struct {
        int delta;
        int property;
        bool hasChange;
        const char* text;
    } cases[] = {{500, HP, true, "+500"},        {-300, HP, true, "-300"},    {-300, CRIT, true, "暴击-300"},
                 {0, BLOCK, true, "格挡0"},       {0, HP, true, "0"},          {-300, CRIT, false, "-300"},
                 {-2147483647 - 1, HP, true, "-2147483648"}};
    for (const auto& c : cases) {
        SingleAction* action = SingleAction::create();
        action->setPropertyDelta(c.delta);
        action->setProperty(static_cast<PropertyEnum>(c.property));
        action->setHasPropertyChange(c.hasChange);
        EXPECT_EQ(c.text, BattleUnit::hpChangeText(*action)) << c.delta;
    }
    // The actions are autoreleased and no frame runs here to drain the pool.
    engine::AutoreleasePool::current().drain();
}

} // namespace
