/*
 * Tests the battle's effect nodes: how they are pooled by type and key, where they are placed, how
 * long they play and what they leave behind. runEffect() sends a one-action combo through a card,
 * and secondsToEnd() measures how long the card takes to count its end. Other tests call the
 * scene's play functions directly to reach names and types that must be refused. Nodes are fetched
 * with getActionAniAt(), which gives the same pooled node again, so a test can watch one across
 * several plays.
 */
#include "BattleFixture.h"

#include "Data/SingleAction.h"

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Sprite.h"

namespace battletest {
namespace {

// A battle standing in long steps of the enemy on site 9, while the tests play effects.
class BattleEffectsTest : public BattleFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(play({standingBattle()}));
        ASSERT_TRUE(playUntilRunning());
    }

    // Starts a combo of one action of the effect on the card.
    static void runEffect(BattleUnit* unit, std::int32_t effect, float forwardTime = 0.0f, SiteID target = NoneSite)
    {
        SingleAction* action = SingleAction::create();
        action->setEffect(effect);
        action->setForwardTime(forwardTime);
        action->setStatusIsOn(true);
        // With NoneSite the action gets no target at all, which is how effects on the card itself
        // or on the screen are run.
        if (target != NoneSite) action->addActionTargetSiteID(target);
        engine::Array* list = engine::Array::create();
        list->addObject(action);
        unit->unitRunActions(list);
    }
    static bool comboDone(const BattleUnit* unit) { return unit->getComboIndex() == unit->getComboSize(); }
    // Seconds until the card's combo has ended.
    double secondsToEnd(BattleUnit* unit)
    {
        const double start = elapsed();
        // The wait's result is dropped: a combo that does not end gives about 5 s, which then
        // fails the caller's time check. Ends are seen only after a whole frame, so callers allow
        // one and a half frames.
        playUntil([&] { return comboDone(unit); }, 5.0);
        return elapsed() - start;
    }
};

TEST_F(BattleEffectsTest, PoolsKeepOneNodePerKeyAndTypesShareTheirs)
{
    BattleScene* s = battleScene();
    for (int type : {2, 3, 4, 7, 10, 12}) EXPECT_EQ(1u, s->getEffects().nodeCount(type)) << "preloaded type " << type;
    // In types 3 and 4 each key has a node of its own, and types 4 and 5 share theirs. The screen
    // types behave differently: 7 and 9 give one node whatever the key, so key 3 and key 0 meet in
    // it.
    EXPECT_EQ(s->getActionAniAt(8, 3), s->getActionAniAt(8, 3));
    EXPECT_NE(s->getActionAniAt(8, 3), s->getActionAniAt(9, 3));
    EXPECT_EQ(s->getActionAniAt(8, 4), s->getActionAniAt(8, 5));
    EXPECT_EQ(s->getActionAniAt(3, 7), s->getActionAniAt(0, 9));
    EXPECT_EQ(s->getActionAniAt(3, 10), s->getActionAniAt(0, 10));
    EXPECT_NE(s->getActionAniAt(0, 8), s->getActionAniAt(0, 10));
    EXPECT_EQ(s->getActionAniAt(2, 11), s->getActionAniAt(2, 12));
    // These types have neither a node nor an animation path, so asking for one gives null.
    for (int type : {0, 1, 6, 13, 14}) {
        EXPECT_EQ(nullptr, s->getActionAniAt(0, type)) << type;
        EXPECT_EQ(nullptr, BattleScene::getAnimationPath(type)) << type;
    }
    EXPECT_EQ(s->getUnitBgLayer(), s->getActionAniAt(2, 12)->getParent());
    EXPECT_EQ(s->getEffectLayer(), s->getActionAniAt(8, 3)->getParent());
    EXPECT_EQ(8, s->getActionAniAt(8, 3)->getTag());
    EXPECT_FALSE(s->getActionAniAt(9, 3)->isVisible());
    // The three are the preloaded node and those made above for keys 8 and 9; asking for a key
    // again adds none.
    EXPECT_EQ(3u, s->getEffects().nodeCount(3));
}

TEST_F(BattleEffectsTest, AnEffectEndsItsDurationLessAForwardTimeStrictlyInsideAfterItStarts)
{
    // The picture effect's timeline lasts 1 s.
    const struct {
        // A forward time shortens the wait only when it lies strictly between 0 and the duration:
        // 0.3 gives 1 - 0.3 = 0.7 s. At 0, at exactly 1.0 and at 1.5 it is ignored and the full
        // second passes.
        float forward;
        double seconds;
    } cases[] = {{0.3f, 0.7}, {1.0f, 1.0}, {1.5f, 1.0}, {0.0f, 1.0}};
    BattleUnit* unit = card(PlayerSite_1);
    for (const auto& c : cases) {
        runEffect(unit, 55001, c.forward);
        EXPECT_NEAR(c.seconds, secondsToEnd(unit), 1.5 * testsupport::EngineHarness::kFrameInterval) << c.forward;
    }
    // The picture effect shows the acting card's picture, at 1.2 for a 200-pixel one.
    auto* picture = dynamic_cast<engine::Sprite*>(
        battleScene()->getActionAniAt(0, BattleUnit::kPictureEffect)->getChildByTag(BattleUnit::kPictureTag));
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(unit->getUnitSprite()->displayFrame(), picture->displayFrame());
    EXPECT_FLOAT_EQ(1.2f, picture->getScale());
}

TEST_F(BattleEffectsTest, AFlyingEffectTurnsTowardsItsTargetAndGetsThereInItsDuration)
{
    BattleScene* s = battleScene();
    BattleUnit* enemy = card(EnemySite_1);
    // The flight changes y alone, from 200 to 500, and gives a rotation of 180. The one below
    // changes x alone, from 100 to 300, and gives 90.
    ASSERT_TRUE(s->playStartToTargetAction(enemy, "FeiXing_01", engine::Point(100, 200), engine::Point(100, 500), 8, 4, 0.0f));
    engine::Node* bolt = s->getActionAniAt(8, 4);
    EXPECT_FLOAT_EQ(180.0f, bolt->getRotation());
    EXPECT_TRUE(bolt->isVisible());
    stepSeconds(0.55);
    EXPECT_EQ(engine::Point(100, 500), bolt->getPosition());
    // Types 4 and 5 share the node for key 8, so bolt is also the node of this second flight.
    ASSERT_TRUE(s->playStartToTargetAction(enemy, "FeiXing_02", engine::Point(100, 200), engine::Point(300, 200), 8, 5, 0.0f));
    EXPECT_FLOAT_EQ(90.0f, bolt->getRotation());
    // An unknown timeline name is refused even for a valid type, and type 6 is refused even with a
    // valid name because it has no animation.
    EXPECT_FALSE(s->playStartToTargetAction(enemy, "NoSuchTimeline", engine::Point(), engine::Point(1, 1), 8, 4, 0.0f));
    EXPECT_FALSE(s->playStartToTargetAction(enemy, "FeiXing_01", engine::Point(), engine::Point(1, 1), 8, 6, 0.0f));

    // A flying effect's end stops the other flying effects showing then; each still reports.
    runEffect(card(PlayerSite_1), 46001, 0.0f, EnemySite_1);
    EXPECT_TRUE(bolt->isVisible());
    EXPECT_NEAR(0.5, secondsToEnd(card(PlayerSite_1)), 1.5 * testsupport::EngineHarness::kFrameInterval);
    EXPECT_FALSE(bolt->isVisible());
}

// Whether the node draws a picture: it is shown, and so is a sprite of it or below it.
bool drawsAPicture(const engine::Node* node)
{
    // A hidden node ends the search, since its children are not drawn even when their own flags
    // say visible.
    if (!node || !node->isVisible()) return false;
    if (dynamic_cast<const engine::Sprite*>(node)) return true;
    for (const engine::Node* child : node->getChildren()) {
        if (drawsAPicture(child)) return true;
    }
    return false;
}

// The effects stay where they were played, so their last frame must show nothing: a glow left
// there would lie on the field after the fight, under its result.
TEST_F(BattleEffectsTest, AnEffectShowsWhileItPlaysAndNothingAfterItsEnd)
{
    // Each row pairs an effect number with the pool type and key its node is found under, so the
    // node can be watched before the effect starts. Only the effect on targets needs a real site.
    const struct {
        std::int32_t effect;
        int type;
        int key;
    } cases[] = {{41001, BattleUnit::kEffectOnSelf, NoneSite},
                 {43001, BattleUnit::kEffectOnTargets, EnemySite_1},
                 {52001, BattleUnit::kScreenEffectTop, NoneSite},
                 {53001, BattleUnit::kScreenEffectCentre, NoneSite},
                 {54001, BattleUnit::kScreenEffectBottom, NoneSite},
                 {55001, BattleUnit::kPictureEffect, NoneSite}};
    BattleUnit* unit = card(PlayerSite_1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        // Fetched before the effect runs: the pool hands the same node to the effect, so all three
        // checks look at what is actually played.
        engine::Node* node = battleScene()->getActionAniAt(c.key, c.type);
        ASSERT_NE(nullptr, node);
        EXPECT_FALSE(drawsAPicture(node)) << "before it plays";
        runEffect(unit, c.effect, 0.0f, c.key == NoneSite ? NoneSite : static_cast<SiteID>(c.key));
        stepFrames(3);
        EXPECT_TRUE(drawsAPicture(node)) << "while it plays";
        secondsToEnd(unit);
        stepFrames(2);
        EXPECT_TRUE(comboDone(unit));
        EXPECT_FALSE(drawsAPicture(node)) << "after its end";
    }
}

TEST_F(BattleEffectsTest, ScreenEffectsAtTheTopMiddleAndBottomShakeTheSceneAndThePictureEffectDoesNot)
{
    BattleScene* s = battleScene();
    // A shake ends where it began, so looking at the position afterwards would miss it. This
    // samples every frame, remembers any departure from the origin and always runs for the full
    // time.
    const auto movedWithin = [&](double seconds) {
        bool moved = false;
        const double until = elapsed() + seconds;
        while (elapsed() < until) {
            stepFrame();
            moved = moved || s->getPosition() != engine::Point();
        }
        return moved;
    };
    runEffect(card(PlayerSite_1), 53001);
    EXPECT_EQ(engine::Point(240, 360), s->getActionAniAt(0, 8)->getPosition());
    EXPECT_TRUE(movedWithin(0.65));
    stepSeconds(0.1);
    EXPECT_EQ(engine::Point(), s->getPosition()) << "the shake ends where it began";

    // Shakes that overlap leave the scene where the first began.
    runEffect(card(PlayerSite_1), 52001);
    // The second shake starts while the first is still moving the scene. If it took the displaced
    // position as its home, the scene would end off the origin.
    stepSeconds(0.3);
    runEffect(card(PlayerSite_2), 54001);
    EXPECT_EQ(engine::Point(240, 180), s->getActionAniAt(0, 9)->getPosition());
    stepSeconds(1.0);
    EXPECT_EQ(engine::Point(), s->getPosition());

    runEffect(card(PlayerSite_1), 55001);
    EXPECT_FALSE(movedWithin(1.0));
}

TEST_F(BattleEffectsTest, StatusEffectsStayOnTheirSiteUntilSwitchedOffOrTheUnitDies)
{
    BattleScene* s = battleScene();
    BattleUnit* unit = card(PlayerSite_2);
    // The status node is pooled under the card's site as key, so the aura below is the one this
    // call switched on.
    runEffect(unit, 57001);
    engine::Node* aura = s->getActionAniAt(PlayerSite_2, 12);
    EXPECT_TRUE(comboDone(unit)) << "a lasting status ends its action at once";
    EXPECT_TRUE(aura->isVisible());
    EXPECT_EQ(unit->getPosition(), aura->getPosition());
    EXPECT_EQ("ZhongDu", BattleUnit::animationsOf(aura)->getRunningSequenceName());

    // Switching off needs no timeline of the name.
    EXPECT_TRUE(s->playStatusAction(unit, "NoSuchTimeline", unit->getPosition(), PlayerSite_2, 12, false));
    EXPECT_FALSE(aura->isVisible());

    runEffect(unit, 56001);
    EXPECT_NEAR(0.6, secondsToEnd(unit), 1.5 * testsupport::EngineHarness::kFrameInterval) << "a daze ends with its timeline";

    runEffect(unit, 57001);
    s->disableLoopStatusEffect();
    EXPECT_FALSE(aura->isVisible());
    EXPECT_EQ("", BattleUnit::animationsOf(aura)->getRunningSequenceName());

    // Removal takes the node out of the pool as well as off the layer, so the count falls by one.
    // The second call finds nothing for the site and must leave the count alone.
    const std::size_t statuses = s->getEffects().nodeCount(12);
    s->removeStatusEffect(PlayerSite_2);
    EXPECT_EQ(statuses - 1, s->getEffects().nodeCount(12));
    EXPECT_EQ(nullptr, aura->getParent());
    s->removeStatusEffect(PlayerSite_2);
    EXPECT_EQ(statuses - 1, s->getEffects().nodeCount(12));
}

TEST_F(BattleEffectsTest, AHurtEffectPlaysAtItsPointThenTheCardGoesHomeAndEndsTheAction)
{
    BattleUnit* unit = card(PlayerSite_3);
    const engine::Point home = unit->getPosition();
    SingleAction* pause = SingleAction::create();
    pause->setEffect(BattleUnit::kWaitEffect);
    // The long wait keeps a combo open with its index at 0. It cannot end within this test, so the
    // one end counted below has to come from the hurt effect.
    pause->setDelayTime(10.0f);
    engine::Array* list = engine::Array::create();
    list->addObject(pause);
    unit->unitRunActions(list);
    // The card is moved 15 off its place so that its return can be seen.
    unit->setPosition(home.x + 15, home.y);
    // The refused call must not count an end either, or the index below would be 2.
    EXPECT_FALSE(unit->playHurtEffect("NoSuchTimeline", engine::Point(200, 300), {}, 0));
    ASSERT_TRUE(unit->playHurtEffect("ShouShang", engine::Point(200, 300), {}, 0));
    stepSeconds(0.45);
    EXPECT_EQ(home, unit->getPosition());
    EXPECT_EQ(1, unit->getComboIndex()) << "the hurt counts as one end of the running combo";
}

} // namespace
} // namespace battletest
