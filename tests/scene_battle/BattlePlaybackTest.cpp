/*
 * Plays whole reports through the navigator and checks what the battle scene shows and when, from
 * loading to the finish call-back. A test builds its reports, starts them with play, then steps
 * frames until a state is reached and compares the elapsed time or the scene's state. Waits serve
 * as steps of known length, so an end time tells which action the scene waited for. Times are
 * compared within a few frames, because states can be seen only between frames. The scene and its
 * cards are looked up afresh after a step, as a new battle or scene may have replaced them.
 */
#include "BattleFixture.h"

#include "support/ChildrenOf.h"
#include "support/TouchInjector.h"

#include "Scene/Battle/BattleBGLayer.h"
#include "Scene/Battle/BattleLoadingLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <map>

namespace battletest {
namespace {

constexpr double kFrame = testsupport::EngineHarness::kFrameInterval;

class BattlePlaybackTest : public BattleFixture {
protected:
    // The step the held battle plays, or -1 once it is gone.
    static int currentStep() { return hub()->getBattle() ? hub()->getBattle()->getCurrentStep() : -1; }
    // Taps the middle of the field, away from every control.
    static void tapField() { testsupport::TouchInjector::tap(engine::Point(240, 360)); }
    engine::ControlButton* skipButton() const { return bar()->getSkipButton(); }
    // Gives an empty string when the loading layer or its label is gone, so comparing with a
    // percentage is then simply false.
    std::string percentShown() const
    {
        BattleLoadingLayer* loading = battleScene()->getLoadingLayer();
        auto* label = loading ? member<engine::Label>(loading, "m_Percent") : nullptr;
        return label ? label->getString() : "";
    }
    bool resultShowing() const { return battleScene()->getResultAnimation() != nullptr; }
};

// Notes when each stage is first seen, counted from the scene's entry, and compares the times with
// the planned ones.
TEST_F(BattlePlaybackTest, LoadingEntranceAndStartFollowTheirTimes)
{
    Battle battle = threeASide();
    addGroupStep(battle, {wait(PlayerSite_1, 100)});
    ASSERT_TRUE(play({battle}));
    // play has already stepped one frame, so the entry lies one frame back.
    const double entered = elapsed() - kFrame;
    std::map<std::string, double> first;
    const auto note = [&](const std::string& what, bool now) {
        // Only the first sighting is kept; later frames in the same state must not move the time.
        if (now && !first.count(what)) first[what] = elapsed() - entered;
    };
    // The limit lets a scene that never starts fail at the assertion below instead of looping for
    // ever.
    while (!battleScene()->isRunningBattle() && elapsed() < 10.0) {
        stepFrame();
        note("10%", percentShown() == "10%");
        note("100%", percentShown() == "100%");
        note("loading gone", !battleScene()->getLoadingLayer());
        // A frame without a colour layer counts only once the loading layer has gone. That was
        // noted just above, so both can fall in one frame.
        note("black gone", first.count("loading gone") && testsupport::childrenOf<engine::ColorLayer>(battleScene()).empty());
        for (int site : {1, 2, 3, 7, 8, 9}) {
            // There is no card to ask until the cards are made, hence the null test before the
            // visibility.
            note("card " + std::to_string(site), card(static_cast<SiteID>(site)) && card(static_cast<SiteID>(site))->isVisible());
        }
        note("start", battleScene()->getBattleStartAnimation() != nullptr);
    }
    ASSERT_TRUE(battleScene()->isRunningBattle());
    // The timers start counting in the frame after they are set: a frame or two late at 30 frames a second.
    EXPECT_NEAR(0.17, first["10%"], 2.5 * kFrame);
    // A difference of two noted times cancels the late start they share, so the tolerance is
    // tighter than for the time from entry.
    EXPECT_NEAR(0.9, first["100%"] - first["10%"], 1.5 * kFrame);
    EXPECT_NEAR(1.17, first["loading gone"], 3.5 * kFrame);
    const double black = first["black gone"];
    EXPECT_NEAR(first["loading gone"] + 0.5, black, 1.5 * kFrame);
    // Seconds after the black layer is gone: the cards of a side follow 0.2 apart, the enemies
    // begin at 1.5, and the start animation comes 0.4 after the last card.
    const std::map<std::string, double> after = {{"card 1", 0.2}, {"card 2", 0.4}, {"card 3", 0.6}, {"card 7", 1.5},
                                                 {"card 8", 1.7}, {"card 9", 1.9}, {"start", 2.3}};
    // A stage that was never seen reads as 0 from the map, so its difference turns negative and
    // the check fails under its name.
    for (const auto& [what, at] : after) EXPECT_NEAR(at, first[what] - black, 1.5 * kFrame) << what;
}

TEST_F(BattlePlaybackTest, CardsStandOnTheirPlacesFrontToBackHiddenUntilTheirEntrance)
{
    // The third player camp carries an enemy site and must be passed over. The enemy camp has its
    // own unit there, a boss, so the scale of 0.7 expected below also shows which of the two got
    // the card.
    Battle battle = fight({fighter(PlayerSite_1), fighter(PlayerSite_5, 1000, 10003), fighter(EnemySite_1, 1000, 10001)},
                          {fighter(EnemySite_1, 1000, 10003, true), fighter(EnemySite_6, 1000, 10003), fighter(EnemySite_2, 1000, 10001)});
    addGroupStep(battle, {wait(PlayerSite_1, 100)});
    ASSERT_TRUE(play({battle}));
    // The cards exist before their entrance, so their places can be checked while they are still
    // hidden.
    ASSERT_TRUE(playUntil([this] { return battleScene()->getPlayerCards() && battleScene()->getPlayerCards()->count() > 0; }));

    // A unit on a site outside its camp gets no card.
    EXPECT_EQ(2u, battleScene()->getPlayerCards()->count());
    const BattleBGLayer& bg = *battleScene()->getBGLayer();
    const struct {
        SiteID site;
        int place;
        bool player;
        float scale;
    } cards[] = {{PlayerSite_1, 0, true, 0.65f}, {PlayerSite_5, 4, true, 0.35f}, {EnemySite_1, 0, false, 0.7f},
                 {EnemySite_6, 5, false, 0.35f}, {EnemySite_2, 1, false, 0.65f}};
    for (const auto& c : cards) {
        BattleUnit* unit = card(c.site);
        ASSERT_NE(nullptr, unit) << c.site;
        EXPECT_EQ(battleScene()->getUnitLayer(), unit->getParent());
        // Place 0 gets order 5 and place 5 gets order 0, so the first places are drawn in front.
        EXPECT_EQ(5 - c.place, unit->getZOrder()) << c.site;
        // Places count from 0 within a side, so EnemySite_6 reads entry 5 of the enemy's places.
        EXPECT_EQ((c.player ? bg.m_PlayerPlaces : bg.m_EnemyPlaces)[c.place].origin, unit->getPosition()) << c.site;
        EXPECT_EQ(unit->getPosition(), battleScene()->getUnitOrgPosition(c.site));
        EXPECT_FALSE(unit->isVisible());
        ASSERT_NE(nullptr, unit->getUnitSprite());
        EXPECT_FLOAT_EQ(c.scale, unit->getUnitSprite()->getScale()) << c.site;
        ASSERT_NE(nullptr, unit->getLifeBarBg());
        EXPECT_EQ(battleScene()->getUnitBgLayer(), unit->getLifeBarBg()->getParent());
        EXPECT_FALSE(unit->getLifeBarBg()->isVisible());
        EXPECT_FALSE(unit->getShadow()->isVisible());
    }
    // Sites run from 1 to 12, six for a side. No site and the first number past the end both give
    // the zero point.
    EXPECT_EQ(engine::Point(), battleScene()->getUnitOrgPosition(NoneSite));
    EXPECT_EQ(engine::Point(), battleScene()->getUnitOrgPosition(static_cast<SiteID>(13)));

    // The first step starts after the entrances, so by now the card, life bar and shadow of each
    // unit must show.
    ASSERT_TRUE(playUntilRunning());
    for (const auto& c : cards) {
        EXPECT_TRUE(card(c.site)->isVisible()) << c.site;
        EXPECT_TRUE(card(c.site)->getLifeBarBg()->isVisible()) << c.site;
        EXPECT_TRUE(card(c.site)->getShadow()->isVisible()) << c.site;
    }
}

TEST_F(BattlePlaybackTest, StepsPlayInOrderThenTheResultAndTheCallBackRunsOnce)
{
    Battle battle = threeASide(2);
    addGroupStep(battle, {wait(PlayerSite_1, 300)});
    addGroupStep(battle, {wait(EnemySite_2, 300)});
    addGroupStep(battle, {wait(PlayerSite_3, 300)});
    ASSERT_TRUE(play({battle}));
    ASSERT_TRUE(playUntilRunning());
    // Seeded with the step already running; the loop adds an entry when the number changes. Three
    // steps and the release give 0, 1, 2 and -1, hence four entries.
    std::vector<std::pair<int, double>> steps{{currentStep(), elapsed()}};
    std::string resultTimeline;
    while (m_finish->m_calls == 0 && elapsed() < 20.0) {
        stepFrame();
        if (currentStep() != steps.back().first) steps.emplace_back(currentStep(), elapsed());
        // Without a scene or a result animation null is passed on, and null must come back for the
        // test to skip the frame.
        if (engine::LayoutAnimationManager* result = BattleUnit::animationsOf(battleScene() ? battleScene()->getResultAnimation() : nullptr)) {
            // The name is noted while the animation runs, since the animation is gone by the time
            // the call-back has been made.
            resultTimeline = result->getRunningSequenceName();
        }
    }
    ASSERT_EQ(4u, steps.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, steps[i].first);
    EXPECT_NEAR(0.3, steps[1].second - steps[0].second, 1.5 * kFrame);
    EXPECT_NEAR(0.3, steps[2].second - steps[1].second, 1.5 * kFrame);
    EXPECT_EQ(-1, steps[3].first) << "the battle is released when its last step ends";
    EXPECT_EQ("ShengLi_02", resultTimeline);
    EXPECT_EQ(1, m_finish->m_calls);
    EXPECT_EQ(battleScene(), m_finish->m_sceneAtCall) << "the call-back runs over the battle, which it replaces";
    EXPECT_EQ(nullptr, battleScene()->getResultAnimation());
    // Three more seconds of play would bring out a second call.
    stepSeconds(3.0);
    EXPECT_EQ(1, m_finish->m_calls);
}

// One unit waits 0.3 seconds and the other 0.9, so the length of the step tells whether the scene
// waits for the longer one.
TEST_F(BattlePlaybackTest, TheUnitsOfAStepStartInOneFrameAndTheStepWaitsForTheLast)
{
    Battle battle = threeASide();
    addGroupStep(battle, {wait(PlayerSite_1, 300), wait(EnemySite_2, 900)});
    addGroupStep(battle, {wait(PlayerSite_2, 300)});
    ASSERT_TRUE(play({battle}));
    ASSERT_TRUE(playUntil([this] { return card(PlayerSite_1) && card(PlayerSite_1)->getComboTag() == 1; }));
    // Read in the same frame in which the first unit was seen to start, without a step between.
    EXPECT_EQ(1, card(EnemySite_2)->getComboTag());
    const double started = elapsed();
    ASSERT_TRUE(playUntil([this] { return currentStep() == 1; }));
    // Neither 0.3, the shorter wait, nor 1.2, the two in a row.
    EXPECT_NEAR(0.9, elapsed() - started, 1.5 * kFrame);
    EXPECT_EQ(1, card(PlayerSite_2)->getComboTag()) << "the next step starts in the frame the last combo ended";
}

TEST_F(BattlePlaybackTest, ARoundEndMarkerAddsARoundAndTheNextStepStartsAtOnce)
{
    Battle battle = threeASide();
    addGroupStep(battle, {wait(PlayerSite_1, 300)});
    addRoundEnd(battle);
    addGroupStep(battle, {wait(PlayerSite_2, 300)});
    ASSERT_TRUE(play({battle}));
    ASSERT_TRUE(playUntilRunning());
    EXPECT_EQ(0, bar()->getRoundCount());
    ASSERT_TRUE(playUntil([this] { return bar()->getRoundCount() == 1; }));
    // The marker is step 1. It takes no time of its own, so the step number is already 2 in the
    // frame in which the round count turns 1.
    EXPECT_EQ(2, currentStep());
    EXPECT_EQ(1, card(PlayerSite_2)->getComboTag());
    EXPECT_EQ("1", member<engine::Label>(bar(), "m_CurRound")->getString());
    // The 5 is the maximum round that fight puts into a report.
    EXPECT_EQ("/5", member<engine::Label>(bar(), "m_MaxRound")->getString());
}

TEST_F(BattlePlaybackTest, AFightOfThreeBattlesReplacesTheEnemiesKeepsThePlayersAndEndsWithTheLastResult)
{
    std::vector<Battle> reports;
    // Only the last report has two stars, so the result timeline shows which report it was taken
    // from.
    for (int stars : {1, 1, 2}) {
        Battle battle = threeASide(stars);
        // Each battle takes 100 from the same player card: 1000 falls to 900, 800 and 700. The
        // wait of the enemy keeps the step open for 0.3 seconds.
        addGroupStep(battle, {change(PlayerSite_1, BattleUnit::kHpChangeEffect, HP, -100), wait(EnemySite_1, 300)});
        reports.push_back(battle);
    }
    ASSERT_TRUE(play(reports));
    ASSERT_TRUE(playUntilRunning());
    BattleUnit* player = card(PlayerSite_1);
    // The reference keeps the old card alive after the scene drops it. A new card therefore cannot
    // take the same address and pass for the old one, and its parent can still be read.
    engine::Retained<BattleUnit> firstEnemy;
    firstEnemy = card(EnemySite_1);
    ASSERT_TRUE(playUntil([&] { return card(EnemySite_1) != firstEnemy.get(); }));
    EXPECT_EQ(nullptr, firstEnemy->getParent());
    EXPECT_EQ(3u, battleScene()->getEnemyCards()->count());
    EXPECT_EQ(player, card(PlayerSite_1));
    EXPECT_EQ(900, player->getHP()) << "player cards carry on";
    EXPECT_EQ("DaiJi", BattleUnit::animationsOf(player)->getRunningSequenceName());
    EXPECT_FALSE(resultShowing());
    // The second battle is being played, so one of the three still waits.
    EXPECT_EQ(1u, field()->getGameBattleSize());

    std::string resultTimeline;
    while (m_finish->m_calls == 0 && elapsed() < 30.0) {
        stepFrame();
        if (engine::LayoutAnimationManager* result = BattleUnit::animationsOf(battleScene()->getResultAnimation())) {
            resultTimeline = result->getRunningSequenceName();
        }
    }
    EXPECT_EQ(1, m_finish->m_calls);
    // 700 shows that the change was applied once in each of the three battles.
    EXPECT_EQ(700, player->getHP());
    EXPECT_EQ("ShengLi_02", resultTimeline);
    EXPECT_FALSE(m_log.mentioned("ComboIndex Flow Error")) << "the idle on arriving at a battle counts into no combo";
}

TEST_F(BattlePlaybackTest, SkippingTheFirstOfThreeBattlesShowsTheResultAtOnceAndPlaysNoOther)
{
    std::vector<Battle> reports;
    // The stars differ so that the result can be traced: the skipped battle has three, the last
    // one has one.
    for (int stars : {3, 3, 1}) {
        Battle battle = threeASide(stars, BattleEnum_SkipType_SKIP_ALL);
        // The wait outlasts the skip, so the test can see whether the combo, on ending later,
        // moves the battle on.
        addGroupStep(battle, {wait(PlayerSite_1, 5000)});
        addGroupStep(battle, {wait(PlayerSite_2, 100)});
        reports.push_back(battle);
    }
    ASSERT_TRUE(play(reports));
    ASSERT_TRUE(playUntilRunning());
    BattleUnit* enemy = card(EnemySite_1);
    ASSERT_TRUE(skipButton()->isVisible());

    // The button goes before the scene's tap toggle and swallows the touch, so it stays hidden.
    tap(skipButton());
    EXPECT_TRUE(battleScene()->getIsSkipBattle());
    EXPECT_FALSE(skipButton()->isVisible());
    EXPECT_TRUE(resultShowing());
    // One star, so the result comes from the last report and not from the battle that was on
    // screen.
    EXPECT_EQ("ShengLi_01", BattleUnit::animationsOf(battleScene()->getResultAnimation())->getRunningSequenceName());
    EXPECT_EQ(nullptr, hub()->getBattle());
    // The waiting battles are dropped with the current one, which leaves nothing to play next.
    EXPECT_EQ(0u, field()->getGameBattleSize());

    ASSERT_TRUE(playUntil([this] { return m_finish->m_calls == 1; }));
    // Six seconds run past the end of the five-second wait, the moment at which the second step
    // would have started.
    stepSeconds(6.0);
    EXPECT_EQ(enemy, card(EnemySite_1)) << "no other battle arrives";
    EXPECT_EQ(0, card(PlayerSite_2)->getComboTag()) << "the running combo does not advance the steps";
    EXPECT_EQ(1, m_finish->m_calls);
}

TEST_F(BattlePlaybackTest, TapsShowAndHideTheSkipButtonAsTheSkipTypeAllows)
{
    // Both reports have a second of play before the round ends and a long wait after it, which
    // gives the taps time on either side of the first round.
    const auto reportOf = [](BattleEnum_SkipType skip) {
        Battle battle = threeASide(3, skip);
        addGroupStep(battle, {wait(PlayerSite_1, 1000)});
        addRoundEnd(battle);
        addGroupStep(battle, {wait(PlayerSite_1, 20000)});
        return battle;
    };
    ASSERT_TRUE(play({reportOf(BattleEnum_SkipType_HALF_SKIP)}));
    ASSERT_TRUE(playUntilRunning());
    EXPECT_FALSE(skipButton()->isVisible());
    tapField();
    EXPECT_FALSE(skipButton()->isVisible()) << "no half skip before the first round";
    ASSERT_TRUE(playUntil([this] { return bar()->getRoundCount() == 1; }));
    // The end of the round brings the button up without a tap; from here on taps toggle it.
    EXPECT_TRUE(skipButton()->isVisible());
    tapField();
    EXPECT_FALSE(skipButton()->isVisible());
    tapField();
    EXPECT_TRUE(skipButton()->isVisible());

    // Starts a second fight in the same test. Its status bar counts rounds from zero again, so
    // waiting for round 1 works as before.
    ASSERT_TRUE(play({reportOf(BattleEnum_SkipType_NO_SKIP)}));
    ASSERT_TRUE(playUntilRunning());
    tapField();
    EXPECT_FALSE(skipButton()->isVisible());
    ASSERT_TRUE(playUntil([this] { return bar()->getRoundCount() == 1; }));
    tapField();
    // The same tap after a round shows the button under half skip; here the round must make no
    // difference.
    EXPECT_FALSE(skipButton()->isVisible());
    EXPECT_FALSE(battleScene()->touchBegan(nullptr)) << "taps are not taken";
}

// Battles whose steps start nothing still end, also when they may not be skipped.
TEST_F(BattlePlaybackTest, StepsThatStartNothingAndBattlesWithoutStepsEndOnTheirOwn)
{
    // Each case adds one step to a battle that may not be skipped, so the finish call-back can
    // come only from the battle ending by itself.
    const struct {
        const char* name;
        std::function<void(Battle&)> steps;
    } cases[] = {
        {"a group without actions", [](Battle& b) { b.mutable_round()->add_step()->add_sametimeactions(); }},
        {"a unit without a card", [](Battle& b) { addGroupStep(b, {wait(PlayerSite_5, 100)}); }},
        {"a move that reports no end", [](Battle& b) { addGroupStep(b, {action(EnemySite_1, BattleUnit::kEnemyEntranceEffect)}); }},
        {"an attack without targets", [](Battle& b) { addGroupStep(b, {action(PlayerSite_1, 43001)}); }},
        {"an attack on a site without a card", [](Battle& b) { addGroupStep(b, {action(PlayerSite_1, 46001, {EnemySite_6})}); }},
        {"an effect id without a timeline", [](Battle& b) { addGroupStep(b, {action(PlayerSite_1, 41999)}); }},
        {"no step at all", [](Battle& b) { b.mutable_round()->add_step(); }},
    };
    // The recorder lives through all the cases, so each one waits for one call more than the last
    // count.
    int finished = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle battle = threeASide(3, BattleEnum_SkipType_NO_SKIP);
        c.steps(battle);
        ASSERT_TRUE(play({battle}));
        EXPECT_TRUE(playUntil([&] { return m_finish->m_calls == finished + 1; }, 15.0));
        // Takes the real count instead of adding one, so a case that failed does not shift the
        // target of the next.
        finished = m_finish->m_calls;
    }
}

TEST_F(BattlePlaybackTest, ASoundEffectPlaysItsFileOnceThroughTheAudioEngine)
{
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // Counts effects by the ids that playEffect gives out, which go up by one for each effect.
    // With 7 before and two sounds taking 8 and 9, the closing probe gets 10, and 10 - 7 - 1 is 2.
    const auto effectsPlayedWhile = [&](const std::function<void()>& run) {
        const unsigned int before = audio.playEffect("Audio/touch_effect.wav");
        run();
        return audio.playEffect("Audio/touch_effect.wav") - before - 1;
    };
    Battle battle = threeASide();
    addGroupStep(battle, {action(PlayerSite_1, 100001), action(EnemySite_1, 100002), action(PlayerSite_2, 109999)});
    // Holds the battle open, so the scene is still there for the direct calls below.
    addGroupStep(battle, {wait(PlayerSite_2, 2000)});
    ASSERT_TRUE(play({battle}));
    // The assertion needs a function returning void and on failure leaves just the lambda; the
    // outer test goes on to compare the count.
    EXPECT_EQ(2u, effectsPlayedWhile([this] { ASSERT_TRUE(playUntil([] { return currentStep() == 1; })); }))
        << "two sounds of the table, none for an id it lacks";

    // Names pick files: only plain package names are played.
    EXPECT_EQ(0u, effectsPlayedWhile([this] {
        battleScene()->playeBattleSound("../hit_1");
        battleScene()->playeBattleSound("/hit_1");
        battleScene()->playeBattleSound(nullptr);
    }));
    EXPECT_TRUE(m_log.mentioned("refused battle sound ../hit_1"));
    // Shows that the refusals came from the names: the same sound without a path in front does
    // play.
    EXPECT_EQ(1u, effectsPlayedWhile([this] { battleScene()->playeBattleSound("hit_1"); }));
}

TEST_F(BattlePlaybackTest, ASceneReplacedWhileItsStartOrResultAnimationRunsIsFreed)
{
    // Counts the log lines equal to the one a scene writes when destroyed, which makes its freeing
    // visible from outside.
    const auto destroyed = [this] {
        return std::count(m_log.lines().begin(), m_log.lines().end(), std::string("[BattleScene] Destroy"));
    };
    // The two moments at which an animation is running that could still hold a reference to its
    // scene.
    const std::function<bool(BattleScene*)> phases[] = {
        [](BattleScene* s) { return s->getBattleStartAnimation() != nullptr; },
        [](BattleScene* s) { return s->getResultAnimation() != nullptr; },
    };
    for (const auto& phase : phases) {
        Battle battle = threeASide();
        addGroupStep(battle, {wait(PlayerSite_1, 100)});
        ASSERT_TRUE(play({battle}));
        ASSERT_TRUE(playUntil([&] { return phase(battleScene()); }));
        // Taken for each phase, so that scenes destroyed earlier in the test do not count.
        const auto before = destroyed();
        ScenesManager::shareManage()->runOrReplaceScene(engine::Scene::create());
        // Gives the replacement and the release of the old scene time to happen. A scene kept
        // alive by its animation would log nothing, and the count would stay the same.
        stepFrames(2);
        EXPECT_EQ(before + 1, destroyed());
    }
}

} // namespace
} // namespace battletest
