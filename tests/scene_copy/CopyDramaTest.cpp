/*
 * Plays the dialogue around a fight and checks its boxes, its input lock and the screen it leads
 * to. play holds a fight, loads the dialogue and runs it in its own scene; status 0 plays the
 * lines before the fight and ends in the battle, status 1 plays those after it and ends in the
 * dungeon hub. Taps move the dialogue on only while input is unlocked, so the helpers step the
 * engine until it is. The held fight is shared state: it stays for the battle's result screen and
 * is let go after the closing dialogue.
 */
#include "CopyScreenFixture.h"

#include "Scene/Battle/BattleScene.h"
#include "Scene/Copy/CopyDrama.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySceneManager.h"

#include "support/TouchInjector.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/scene/Director.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/NineSliceSprite.h"

#include "battleService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;

// A line by speaker 0 has no box of its own and ends by timer, not by a tap.
constexpr int kNarrator = 0;

class CopyDramaTest : public CopyScreenFixture {
protected:
    // The dialogue of the fight's lines in a scene of its own, entered.
    CopyDrama* play(const MapResponse& fight, int status)
    {
        // The fight must be held before the scene is shown, since the dialogue takes its lines
        // from it; with none held the main hub comes up instead.
        hold(fight);
        CopyDrama* drama = CopyDramaLoader::load();
        EXPECT_NE(nullptr, drama);
        // A fatal assertion cannot be used in a function that returns a value, so callers assert
        // on the null themselves.
        if (!drama) return nullptr;
        drama->setDramaStatus(status);
        drama->setAnchorPoint(engine::Point(0, 0));
        drama->setPosition(engine::Point(0, 0));
        CopySceneManager::shareManager()->showCopyDramaScene(drama);
        m_engine.stepFrame();
        EXPECT_EQ(drama->getParent(), engine::Director::instance().getRunningScene());
        return drama;
    }
    // A fight whose lines before and after are spoken by the speakers, in order.
    static MapResponse fightSpokenBy(const std::vector<int>& speakers)
    {
        MapResponse fight = normalFight();
        for (std::size_t i = 0; i < speakers.size(); ++i) {
            const std::string text = "Line " + std::to_string(i);
            // Both lists get the same lines, so a test can pick either status without changing the
            // fight.
            addLine(fight.mutable_dramabefore(), speakers[i], text);
            addLine(fight.mutable_dramaafter(), speakers[i], text);
        }
        return fight;
    }
    static void tapScreen() { TouchInjector::tap(engine::Point(240, 360)); }
    // Waits until taps are taken again, then taps.
    void tapWhenReady(CopyDrama* drama)
    {
        ASSERT_TRUE(stepUntil([&] { return !drama->isInputLocked(); }));
        tapScreen();
    }
    // Steps until the line shown last is built and taps are taken again.
    void waitForLine(CopyDrama* drama, int shown)
    {
        // Both conditions are needed: after an accepted tap the count still shows the old line
        // while the boxes rise, and a new line starts out locked.
        ASSERT_TRUE(stepUntil([&] { return drama->getShownCount() == shown && !drama->isInputLocked(); }));
    }
    // The next case on a fresh scene: the dialogue shown leaves the stage first.
    void leave() { m_engine.runScene(engine::Scene::create()); }
    static CopyDramaIndex* entryAt(CopyDrama* drama, int index)
    {
        return static_cast<CopyDramaIndex*>(drama->getShownEntries()->objectAtIndex(static_cast<std::size_t>(index)));
    }
    static CopyDramaIndex* newest(CopyDrama* drama)
    {
        return static_cast<CopyDramaIndex*>(drama->getShownEntries()->lastObject());
    }
    // A box on the left is anchored at its left edge and one on the right is not, so the anchor
    // tells the side.
    static bool onLeft(CopyDramaIndex* entry) { return entry->boxSprite->getAnchorPoint().x == 0.0f; }
    static bool battleRuns() { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }
    static bool dungeonHubShown()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame && dynamic_cast<CopyScene*>(frame->getContentLayer());
    }
};

TEST_F(CopyDramaTest, OneLineShowsThenTheNextAcceptedTapStartsTheBattleOnce)
{
    CopyDrama* drama = play(fightSpokenBy({7}), 0);
    ASSERT_NE(nullptr, drama);
    EXPECT_EQ(1, drama->getShownCount());
    ASSERT_EQ(1u, drama->getShownEntries()->count());
    // Within 0.4 s of the new line a tap is refused.
    EXPECT_TRUE(drama->isInputLocked());
    tapScreen();
    m_engine.stepFrame();
    EXPECT_EQ(1, drama->getShownCount());
    EXPECT_FALSE(battleRuns());

    tapWhenReady(drama);
    // With one line in the list, 2 means the end has been passed. The count changes during the
    // tap, while the battle scene runs only after the next frame.
    EXPECT_EQ(2, drama->getShownCount()) << "past the list, so nothing starts the battle again";
    EXPECT_TRUE(drama->isInputLocked());
    m_engine.stepFrame();
    EXPECT_TRUE(battleRuns());
    EXPECT_EQ(1, copyData().getCopyMapResultSize()) << "the result screen after the battle reads the same fight";
}

TEST_F(CopyDramaTest, SpeakersKeepTheirSidesAndAThirdOneTakesTheLeft)
{
    struct Case {
        std::vector<int> speakers;
        std::vector<bool> left;
    };
    // In both rows the newcomer 13 stands opposite the line before it: after 11 on the left it
    // goes right, after 12 on the right it goes left. Speakers 11 and 12 keep the side they took
    // first.
    const Case cases[] = {
        {{11, 12, 12, 11, 13}, {true, false, false, true, false}},
        {{11, 12, 13}, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speakers.size() << " lines");
        CopyDrama* drama = play(fightSpokenBy(c.speakers), 1);
        ASSERT_NE(nullptr, drama);
        for (std::size_t i = 0; i < c.speakers.size(); ++i) {
            SCOPED_TRACE(i);
            // The first line is already there when play returns, so only the later ones need a
            // tap.
            if (i > 0) tapWhenReady(drama);
            waitForLine(drama, static_cast<int>(i) + 1);
            CopyDramaIndex* entry = newest(drama);
            EXPECT_EQ(c.left[i], onLeft(entry));
            EXPECT_EQ(engine::Point(c.left[i] ? 0.0f : 480.0f, 280.0f), entry->boxSprite->getPosition());
            EXPECT_EQ(entry->boxSprite->getAnchorPoint(), entry->headSprite->getAnchorPoint());
            // Heads are scaled to 100 points wide whatever the size of their picture.
            EXPECT_FLOAT_EQ(100.0f, entry->headSprite->getContentSize().width * entry->headSprite->getScaleX());
        }
        // After the last line the dungeon hub comes back and the fight is let go.
        tapWhenReady(drama);
        ASSERT_TRUE(stepUntil([&] { return dungeonHubShown(); }));
        EXPECT_EQ(0, copyData().getCopyMapResultSize());
    }
}

TEST_F(CopyDramaTest, EarlierBoxesRiseALineAtATimeAndGoOnceAtTheTopButNeverTheNewest)
{
    CopyDrama* drama = play(fightSpokenBy({11, 11, 11, 11, 11, 11}), 0);
    ASSERT_NE(nullptr, drama);
    // Kept here, so they can be looked at once the dialogue has let them go.
    engine::Retained<CopyDramaIndex> first;
    first = entryAt(drama, 0);
    engine::Retained<engine::NineSliceSprite> firstBox;
    firstBox = first->boxSprite.get();
    for (int line = 1; line <= 5; ++line) {
        SCOPED_TRACE(line);
        if (line > 1) tapWhenReady(drama);
        waitForLine(drama, line);
        EXPECT_EQ(first.get(), entryAt(drama, 0));
        EXPECT_FLOAT_EQ(280.0f + 110.0f * static_cast<float>(line - 1), firstBox->getPosition().y);
    }
    tapWhenReady(drama);
    waitForLine(drama, 6);
    EXPECT_EQ(nullptr, firstBox->getParent());
    ASSERT_EQ(5u, drama->getShownEntries()->count());
    EXPECT_NE(first.get(), entryAt(drama, 0));
}

TEST_F(CopyDramaTest, ATapDuringTheRiseIsRefused)
{
    CopyDrama* drama = play(fightSpokenBy({11, 12, 11}), 0);
    ASSERT_NE(nullptr, drama);
    tapWhenReady(drama);
    m_engine.stepSeconds(0.1);
    EXPECT_EQ(1, drama->getShownCount()) << "the new line waits for the rise";
    // Tapped in the middle of the rise. Had it counted, the third line would follow and the count
    // below would reach 3.
    tapScreen();
    waitForLine(drama, 2);
    m_engine.stepSeconds(0.5);
    EXPECT_EQ(2, drama->getShownCount());
}

TEST_F(CopyDramaTest, ANarratorLineClearsTheBoxesRefusesTapsAndTheNextSpeakerStandsLeft)
{
    CopyDrama* drama = play(fightSpokenBy({11, 12, kNarrator, 12}), 0);
    ASSERT_NE(nullptr, drama);
    tapWhenReady(drama);
    waitForLine(drama, 2);
    EXPECT_FALSE(onLeft(newest(drama)));
    // Needs no wait, because waitForLine returned with input unlocked. This tap brings the
    // narrator.
    tapScreen();
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(3, drama->getShownCount());
    EXPECT_TRUE(drama->isInputLocked());
    tapScreen();
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(3, drama->getShownCount()) << "a tap over the narrator is refused";
    EXPECT_EQ(2u, drama->getShownEntries()->count()) << "the boxes stay until the narrator ends";

    // Three seconds after it came the narrator goes by itself and takes the boxes with it.
    m_engine.stepSeconds(1.1);
    waitForLine(drama, 4);
    ASSERT_EQ(1u, drama->getShownEntries()->count());
    // Speaker 12 stood on the right before the narrator. Standing left now shows that the sides
    // are forgotten along with the boxes.
    EXPECT_TRUE(onLeft(newest(drama)));
}

TEST_F(CopyDramaTest, ANarratorLineAtTheEndLeadsOnWithoutATap)
{
    // The dialogue after the fight first: the list it lets go was empty before its decode.
    for (const int status : {1, 0}) {
        SCOPED_TRACE(status);
        CopyDrama* drama = play(fightSpokenBy({kNarrator}), status);
        ASSERT_NE(nullptr, drama);
        EXPECT_EQ(1, drama->getShownCount());
        // 2.9 seconds and then 3.2 in total enclose the narrator's three seconds, so both an early
        // and a late ending fail.
        m_engine.stepSeconds(2.9);
        EXPECT_FALSE(battleRuns() || dungeonHubShown());
        m_engine.stepSeconds(0.3);
        EXPECT_EQ(status == 0, battleRuns());
        EXPECT_EQ(status == 1, dungeonHubShown());
        EXPECT_EQ(status == 0 ? 1 : 0, copyData().getCopyMapResultSize());
        leave();
    }
}

TEST_F(CopyDramaTest, TheWrapCountsBytesSoWideCharactersWrapSooner)
{
    // The box is 300 points wide: a line wraps at 225 points once its bytes times 18 exceed them.
    struct Case {
        const char* text;
        float wrapWidth;
    };
    // Twelve letters give 12 x 18 = 216 and stay on one line; thirteen give 234 and wrap. The
    // twelve Chinese characters take three bytes each in UTF-8, so 36 x 18 = 648 wraps although
    // the character count equals that of the first row.
    const Case cases[] = {{"abcdefghijkl", 0.0f}, {"abcdefghijklm", 225.0f}, {"一二三四五六七八九十一二", 225.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MapResponse fight = normalFight();
        addLine(fight.mutable_dramaafter(), 11, c.text);
        CopyDrama* drama = play(fight, 1);
        ASSERT_NE(nullptr, drama);
        ASSERT_EQ(300.0f, newest(drama)->boxSprite->getContentSize().width);
        // A width of 0 means that the label has no wrap limit.
        EXPECT_EQ(c.wrapWidth, newest(drama)->textLabel->getDimensions().width);
        EXPECT_EQ(c.text, newest(drama)->textLabel->getString());
        leave();
    }
}

TEST_F(CopyDramaTest, TheFightsSceneStandsBehindUnderAShadeOnlyWhenTheTableNamesIt)
{
    struct Case {
        int scenesId;
        bool shown;
    };
    // Scene 1 is in the action table, scene 5 is not.
    const Case cases[] = {{0, false}, {1, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenesId);
        MapResponse fight = fightSpokenBy({11});
        fight.mutable_battle(0)->set_scenesid(c.scenesId);
        CopyDrama* drama = play(fight, 1);
        ASSERT_NE(nullptr, drama);
        engine::ColorLayer* shade = nullptr;
        // The shade is not a direct child of the dialogue but sits one level further down, so the
        // search goes two levels deep.
        for (engine::Node* child : drama->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                if (auto* layer = dynamic_cast<engine::ColorLayer*>(inner)) shade = layer;
            }
        }
        EXPECT_EQ(c.shown, shade != nullptr);
        if (shade) {
            // 153 of 255 is 60 percent.
            EXPECT_EQ(153, shade->getOpacity());
        }
        EXPECT_EQ(1, drama->getShownCount()) << "the dialogue plays either way";
        leave();
    }
}

TEST_F(CopyDramaTest, WithNoFightHeldTheMainHubShowsInstead)
{
    // Does not use play, which would hold a fight and expect the dialogue to be on the running
    // scene.
    CopyDrama* drama = CopyDramaLoader::load();
    ASSERT_NE(nullptr, drama);
    drama->setDramaStatus(0);
    CopySceneManager::shareManager()->showCopyDramaScene(drama);
    ASSERT_TRUE(stepUntil([] { return mainHubShown(); }));
    EXPECT_EQ(nullptr, newestOnRunningScene<CopyDrama>());
}

} // namespace
