/*
 * Tests how a battle card works through a combo, a list of actions started together by
 * unitRunActions(). The card counts the ends reported to it and is done when getComboIndex()
 * reaches getComboSize(). The helpers build actions by hand, and the tests step frames or seconds
 * to see when each end arrives. They cover HP and vigour changes, death, attacks on several
 * targets, and ends that come late or from outside the combo.
 */
#include "BattleFixture.h"

#include "Data/SingleAction.h"

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/NineSliceSprite.h"

#include <algorithm>

namespace battletest {
namespace {

// A battle standing in steps that only the enemy on site 9 plays (long waits), so the other cards
// take the combos a test gives them. Each combo a test ends counts as a step's end, so there are
// plenty of steps.
class BattleCardTest : public BattleFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can take the
        // battle and its cards as present.
        ASSERT_TRUE(play({standingBattle()}));
        ASSERT_TRUE(playUntilRunning());
    }

    static SingleAction* single(std::int32_t effect)
    {
        SingleAction* action = SingleAction::create();
        action->setEffect(effect);
        return action;
    }
    // The property picks the wording of the floating text, while the delta still goes to the HP:
    // CRIT with -300 takes 1000 to 700 and reads as a critical hit.
    static SingleAction* hpChange(std::int32_t delta, PropertyEnum property = HP)
    {
        SingleAction* action = single(BattleUnit::kHpChangeEffect);
        action->setHasPropertyChange(true);
        action->setProperty(property);
        action->setPropertyDelta(delta);
        return action;
    }
    static SingleAction* vigourChange(std::int32_t delta, bool shown)
    {
        SingleAction* action = single(BattleUnit::kVigourChangeEffect);
        action->setHasPropertyChange(true);
        action->setProperty(VIGOUR);
        action->setPropertyDelta(delta);
        // A change that is not shown ends its action at once; a shown one animates over several
        // frames before it ends.
        action->setValueAniShow(shown);
        return action;
    }
    static engine::Array* combo(std::initializer_list<SingleAction*> actions)
    {
        engine::Array* list = engine::Array::create();
        for (SingleAction* action : actions) list->addObject(action);
        return list;
    }
    // The size is the number of ends expected, which can exceed the number of actions, because an
    // attack expects one per target it plays on.
    static bool comboDone(const BattleUnit* unit) { return unit->getComboIndex() == unit->getComboSize(); }
};

TEST_F(BattleCardTest, AnHpChangeMovesTheBarOverEightFramesAndFloatsItsUnclampedText)
{
    // The HP is held between 0 and 1000 while the text keeps the full delta: 900 with +500 stops
    // at 1000 but still shows +500. Where the HP does not move, framesToEnd is 0 because there is
    // nothing to animate.
    const struct {
        const char* name;
        std::int64_t hp;
        std::int32_t delta;
        PropertyEnum property;
        std::int64_t hpAfter;
        int framesToEnd;
        const char* text;
        bool green;
    } cases[] = {
        {"a heal beyond the missing HP", 900, 500, HP, 1000, 8, "+500", true},
        {"a hit beyond the HP left", 120, -300, HP, 0, 8, "-300", false},
        {"a critical hit", 1000, -300, CRIT, 700, 8, "暴击-300", false},
        {"a heal at full HP", 1000, 50, HP, 1000, 0, "+50", true},
        {"no change", 500, 0, HP, 500, 0, "0", false},
        {"a blocked hit", 500, 0, BLOCK, 500, 0, "格挡0", false},
    };
    BattleUnit* unit = card(PlayerSite_1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One card serves all the cases, so HP and bar are both set to the case's start before the
        // percent is read.
        unit->setHP(c.hp);
        unit->initLiftProgress();
        const float before = unit->getHpPercent();
        unit->unitRunActions(combo({hpChange(c.delta, c.property)}));
        // No frame has been stepped yet: the HP and the text change as the action starts, and only
        // the bar takes time to follow.
        EXPECT_EQ(c.hpAfter, unit->getHP());
        EXPECT_EQ(c.text, unit->getHpLabel()->getString());
        EXPECT_TRUE(unit->getHpLabel()->isVisible());
        EXPECT_EQ(c.green ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0), unit->getHpLabel()->getColor());
        // Frames 1 to 7 must leave the combo open and the eighth must close it. With framesToEnd
        // at 0 the loop is skipped and the combo has to be done already.
        for (int frame = 1; frame < c.framesToEnd; ++frame) {
            stepFrame();
            EXPECT_FALSE(comboDone(unit)) << "frame " << frame;
        }
        if (c.framesToEnd > 0) stepFrame();
        EXPECT_TRUE(comboDone(unit));
        // These cards have 1000 HP at most, so the critical hit gives 100 - 300 * 100 / 1000 = 70.
        const float expected = before + static_cast<float>(c.hpAfter - c.hp) * 100.0f / 1000.0f;
        EXPECT_NEAR(expected, unit->getHpPercent(), 1e-3);
        // The width follows the percent with a floor of 2. A bar that has run empty is not
        // measured.
        if (expected > 0.0f) {
            EXPECT_NEAR(std::max(2.0f, expected), unit->getLifeBar()->getPreferredSize().width, 1e-3);
        }
        stepSeconds(1.0);
        EXPECT_FALSE(unit->getHpLabel()->isVisible()) << "the text floats off";
    }
}

TEST_F(BattleCardTest, AnHpChangeOutlivingTheBarThatDeathTookAwayStillEnds)
{
    BattleUnit* unit = card(PlayerSite_2);
    // Both actions start together, so death removes the bar while the HP change still has frames
    // to run. That change must report its end without the bar, or the combo would never finish.
    unit->unitRunActions(combo({hpChange(-1000), single(BattleUnit::kDeathEffect)}));
    EXPECT_EQ(nullptr, unit->getLifeBarBg());
    EXPECT_EQ(nullptr, unit->getShadow());
    EXPECT_TRUE(playUntil([&] { return comboDone(unit); }, 2.0));
    EXPECT_FALSE(unit->isAlive());
    EXPECT_FALSE(unit->isVisible());

    // A dead card's actions end at once; a wait still waits.
    unit->unitRunActions(combo({single(43001), single(BattleUnit::kHpChangeEffect)}));
    EXPECT_TRUE(comboDone(unit));
    SingleAction* pause = single(BattleUnit::kWaitEffect);
    pause->setDelayTime(1.5f);
    unit->unitRunActions(combo({pause}));
    // 1.4 s and then 0.2 s more bracket the 1.5 s delay, so the wait can neither be cut short by
    // death nor run on.
    stepSeconds(1.4);
    EXPECT_FALSE(comboDone(unit));
    stepSeconds(0.2);
    EXPECT_TRUE(comboDone(unit));
}

TEST_F(BattleCardTest, VigourIsKeptWithinNoughtAndAHundredAndAnUnshownChangeEndsAtOnce)
{
    // The sums would be -20, 130 and 60; the first two are held at 0 and 100.
    const struct {
        int vp;
        int delta;
        int after;
    } cases[] = {{10, -30, 0}, {80, 50, 100}, {40, 20, 60}};
    BattleUnit* unit = card(PlayerSite_3);
    for (const auto& c : cases) {
        unit->setVP(c.vp);
        unit->unitRunActions(combo({vigourChange(c.delta, false)}));
        EXPECT_EQ(c.after, unit->getVP()) << c.vp << " " << c.delta;
        EXPECT_TRUE(comboDone(unit));
    }
}

TEST_F(BattleCardTest, AnAttackOnTwoTargetsWaitsForAnEndFromEach)
{
    BattleUnit* unit = card(PlayerSite_1);
    SingleAction* attack = single(43001);
    attack->addActionTargetSiteID(EnemySite_1);
    attack->addActionTargetSiteID(EnemySite_2);
    attack->addActionTargetSiteID(EnemySite_6);
    unit->unitRunActions(combo({attack, hpChange(-10)}));
    EXPECT_EQ(3, unit->getComboSize()) << "one end per target played (site 12 has no card) and one for the HP";
    EXPECT_EQ(2u, battleScene()->getEffects().nodeCount(BattleUnit::kEffectOnTargets) - 1) << "key 0 was preloaded";
    EXPECT_EQ(card(EnemySite_1)->getPosition(), battleScene()->getActionAniAt(EnemySite_1, BattleUnit::kEffectOnTargets)->getPosition());
    // By now the short HP change has ended and both target effects are still playing, so exactly
    // one of the three ends has been counted.
    stepSeconds(0.3);
    EXPECT_EQ(1, unit->getComboIndex());
    EXPECT_TRUE(playUntil([&] { return comboDone(unit); }, 0.2));
}

TEST_F(BattleCardTest, EndsOfAnEarlierComboCountNowhere)
{
    BattleUnit* unit = card(PlayerSite_2);
    // The idle timeline of a combo ends after the next combo has begun: it does not cut that one
    // short.
    unit->unitRunActions(combo({single(BattleUnit::kIdleEffect)}));
    SingleAction* pause = single(BattleUnit::kWaitEffect);
    pause->setDelayTime(2.0f);
    unit->unitRunActions(combo({pause}));
    // The idle's end falls within this time, while the 2 s wait is still running. Had it been
    // counted, the index would be 1 here. The further 0.6 s takes the total past 2 s.
    stepSeconds(1.5);
    EXPECT_EQ(0, unit->getComboIndex());
    stepSeconds(0.6);
    EXPECT_TRUE(comboDone(unit));

    // The idle the scene plays after a finished combo (on arriving at the next battle) is no
    // action of it: it counts nowhere.
    unit->idle();
    stepSeconds(1.1);
    EXPECT_EQ(1, unit->getComboIndex());
    EXPECT_FALSE(m_log.mentioned("ComboIndex Flow Error"));
}

TEST_F(BattleCardTest, ASecondChangeWhileOneAnimatesEndsTheFirst)
{
    BattleUnit* unit = card(PlayerSite_1);
    unit->unitRunActions(combo({hpChange(-100), hpChange(-100)}));
    EXPECT_EQ(1, unit->getComboIndex()) << "the first HP change ends as the second starts";
    // The second change gets its full eight frames, and both deltas count: 1000 - 100 - 100 = 800.
    stepFrames(8);
    EXPECT_TRUE(comboDone(unit));
    EXPECT_EQ(800, unit->getHP());

    // Two vigour changes on one side of the bar: the first one's action ends when the second starts.
    BattleUnit* other = card(PlayerSite_2);
    // The two cards belong to the same side and share its vigour bar, so the second card's change
    // ends the first card's action even though they are separate combos.
    unit->unitRunActions(combo({vigourChange(16, true)}));
    other->unitRunActions(combo({vigourChange(16, true)}));
    EXPECT_TRUE(comboDone(unit));
    EXPECT_FALSE(comboDone(other));
    stepFrames(8);
    EXPECT_TRUE(comboDone(other));
    EXPECT_EQ(66, other->getVP());
}

} // namespace
} // namespace battletest
