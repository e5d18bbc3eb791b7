/*
 * Checks the tip bubble: which text it shows, what a tap on it does to the guide step, and how it
 * shares touches with a mask and with the screen below. The manager picks a text from a small
 * table placed ahead of the package's own, loads the bubble and adds it as a pop-up. Taps then go
 * through the real dispatcher, and the tests read the step, the callback count of the guided
 * screen and the number of open pop-ups. Tip numbers come from a running count that a tip for step
 * 0 restarts, so the order of calls within a test matters.
 */
#include "GuideFixture.h"

#include "support/TouchInjector.h"

#include "Scene/PlayerGuide/ActionLayerGuide.h"
#include "Scene/PlayerGuide/PlayerGuideAnimation.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "support/ChildrenOf.h"
#include "support/LayoutFiles.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <filesystem>
#include <fstream>

namespace {

using engine::Point;
using engine::Size;
using guidetest::GuidedScreen;
using guidetest::GuideFixture;
using testsupport::TouchInjector;

// A tips table of the test's own in front of the package.
constexpr const char* kTips =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
    "<key>4_0</key><string>tip zero</string>"
    "<key>4_1</key><string>tip one</string>"
    "<key>4_2</key><string>tip two</string>"
    "<key>4_3</key><string>tip three</string>"
    "<key>0_0</key><string>a#b#c</string>"
    "<key>0_1</key><string>#edges##</string>"
    "</dict></plist>";

class TipsGuideTest : public GuideFixture {
protected:
    TipsGuideTest()
    {
        const std::string path = m_tables.file("Data/PlayerGuide_Level1_Tips.plist");
        // An ofstream does not create folders, so the path has to exist before the table is
        // written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of this statement, so the table is complete
        // before a lookup can read it.
        std::ofstream(path) << kTips;
        engine::FileUtils::instance().setSearchPaths({m_tables.path()});
        m_guided = GuidedScreen::create();
        m_scene->addChild(m_guided);
    }

    PlayerGuideManager* manager() { return PlayerGuideManager::shareManage(); }
    // The newest open bubble.
    TipsGuide* openBubble()
    {
        // Bubbles are direct children of the scene and new ones are appended, so the last one is
        // the newest.
        const std::vector<TipsGuide*> bubbles = testsupport::childrenOf<TipsGuide>(m_scene);
        return bubbles.empty() ? nullptr : bubbles.back();
    }
    std::string shownText()
    {
        TipsGuide* bubble = openBubble();
        // The placeholder keeps a missing bubble or label apart from a bubble whose text is empty.
        return bubble && bubble->getTipsLabel() ? bubble->getTipsLabel()->getString() : "<no bubble>";
    }
    void closeBubbles()
    {
        // This removes the bubbles without a tap, so neither the step nor the callback count
        // changes.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }

    testsupport::TempDir m_tables;
    GuidedScreen* m_guided = nullptr;
};

TEST_F(TipsGuideTest, TheBubbleReadsWithItsWidgetsAndWrapsAt380)
{
    manager()->newShowTipsGuide(4, 0, m_guided);
    TipsGuide* bubble = openBubble();
    ASSERT_NE(nullptr, bubble);
    ASSERT_NE(nullptr, bubble->getTipsLabel());
    ASSERT_NE(nullptr, bubble->getJumbo());
    // The width is fixed at 380 and the height of 0 leaves the number of lines open. The long text
    // set below must therefore break into several lines, none wider than 380.
    EXPECT_EQ(Size(380, 0), bubble->getTipsLabel()->getDimensions());
    EXPECT_FALSE(bubble->getIsClickClose());
    EXPECT_EQ(-129, bubble->getTouchPriority());
    EXPECT_TRUE(engine::TouchDispatcher::instance().isRegistered(bubble));
    EXPECT_TRUE(logged("[AssistTips] onNodeLoaded"));
    EXPECT_TRUE(logged("[PlayerGuideManager]showTipsGuide"));
    EXPECT_TRUE(logged("[PlayerGuideManager] showTipsGuide : 4_0 "));

    bubble->setTipsText("新手引导会带你熟悉游戏里的每一项功能，跟着提示一步一步来，很快你就能成为真正的高手了");
    EXPECT_GT(bubble->getTipsLabel()->getLayout().getLines().size(), 1u);
    for (const auto& line : bubble->getTipsLabel()->getLayout().getLines()) EXPECT_LE(line.width, 380.0f);
}

TEST_F(TipsGuideTest, ALayoutWithoutATextLabelOpensWithoutText)
{
    // The layout in the test's own folder is found ahead of the package's. It declares m_Tips as a
    // Sprite, so the label stays null, and it has no Jumbo widget at all.
    testsupport::writeLayoutFile(m_tables.file("Layer/AssistTips.layout"),
                                 "<node kind=\"Layer\" class=\"AssistTips\" size=\"480,720\">"
                                 "<node kind=\"Sprite\" member=\"m_Tips\"/></node>");
    manager()->newShowTipsGuide(4, 0, m_guided);
    TipsGuide* bubble = openBubble();
    ASSERT_NE(nullptr, bubble);
    EXPECT_EQ(nullptr, bubble->getTipsLabel());
    EXPECT_EQ(nullptr, bubble->getJumbo());
    EXPECT_TRUE(std::any_of(m_log.begin(), m_log.end(), [](const std::string& line) {
        // Comparing with 0 requires the log line to begin with this message, not merely to contain
        // it.
        return line.find("assertion failed (Layer/AssistTips.layout): member \"m_Tips\"") == 0;
    }));
    setGuide(4, 0);
    // A bubble without a label still handles the tap: the step goes from 0 to 1 and the bubble
    // closes.
    TouchInjector::tap(Point(240, 100));
    EXPECT_EQ(1, player()->guideStep);
    EXPECT_EQ(0, openPopUps());
}

TEST_F(TipsGuideTest, TipsAreNumberedInTheOrderShownSinceTheStepZeroTip)
{
    struct Shown {
        int step;
        const char* text;
    };
    // A step shown again takes the next number.
    const Shown shown[] = {{0, "tip zero"}, {2, "tip one"}, {4, "tip two"}, {2, "tip three"}, {0, "tip zero"}};
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.step);
        manager()->newShowTipsGuide(4, s.step, m_guided);
        EXPECT_EQ(s.text, shownText());
        closeBubbles();
    }
}

TEST_F(TipsGuideTest, HashesBecomeLineBreaksAndAMissingKeyShowsNothing)
{
    manager()->newShowTipsGuide(0, 0, m_guided);
    EXPECT_EQ("a\nb\nc", shownText());
    EXPECT_EQ(3u, openBubble()->getTipsLabel()->getLayout().getLines().size());
    closeBubbles();
    manager()->newShowTipsGuide(0, 1, m_guided);
    // Hashes at the edges and in a row are each replaced, so "#edges##" keeps an empty line in
    // front and two line breaks behind.
    EXPECT_EQ("\nedges\n\n", shownText());
    closeBubbles();
    // The table has no entry for this type. The bubble opens all the same, with an empty text.
    manager()->newShowTipsGuide(9, 2, m_guided);
    EXPECT_EQ("", shownText());
    EXPECT_EQ(1, openPopUps());
}

TEST_F(TipsGuideTest, ReplacementGoesLeftToRightAndPastEachInsert)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* expected;
    };
    // A count of -1 means no limit and 0 means no replacement. Turning "a" into "aa" has to
    // continue after the inserted text, or "aa" would grow without end. An empty search text
    // leaves the input as it is.
    const Case cases[] = {
        {"a#b#c", "#", "\n", -1, "a\nb\nc"},
        {"abc", "#", "\n", -1, "abc"},
        {"a#b#c", "#", "\n", 1, "a\nb#c"},
        {"a#b#c", "#", "\n", 0, "a#b#c"},
        {"aa", "a", "aa", -1, "aaaa"},
        {"xyxyx", "xy", "", -1, "x"},
        {"abc", "", "-", -1, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        PlayerGuideManager::CSreplace(text, c.from, c.to, c.count);
        EXPECT_EQ(c.expected, text);
    }
}

// A tap inside the bubble advances the step and calls the screen back while the type's limit
// allows it; otherwise it just closes. For type 0, step 54 becomes 55, and at 55 nothing advances.
// A tap beside the bubble closes it too, without advancing, and is not passed on to the screen.
TEST_F(TipsGuideTest, ATapAdvancesWithinTheLimitThenCloses)
{
    struct Case {
        const char* label;
        int type;
        int step;
        bool inside;
        int stepAfter;
        bool calledBack;
    };
    const Case cases[] = {
        {"type 0 at its limit", 0, 54, true, 55, true},
        {"type 0 past its limit", 0, 55, true, 55, false},
        {"type 4 at its limit", 4, 6, true, 7, true},
        {"type 4 past its limit", 4, 7, true, 7, false},
        {"type 13 early", 13, 2, true, 3, true},
        {"a type without a limit", 5, 0, true, 0, false},
        {"no guide", -1, 3, true, 3, false},
        {"outside the bubble", 4, 2, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Opened for type 4 at step 2 in every round; the state under test is set after that.
        setGuide(4, 2);
        m_guided->m_callbacks = 0;
        manager()->newShowTipsGuide(4, 2, m_guided);
        TipsGuide* bubble = openBubble();
        ASSERT_NE(nullptr, bubble);
        // The bubble covers the lower half here, so a tap can miss it.
        bubble->setContentSize(Size(480, 360));
        // The guide state is read at the tap, not when the bubble opened.
        setGuide(c.type, c.step);
        TouchInjector::tap(c.inside ? Point(240, 100) : Point(240, 600));
        EXPECT_EQ(c.stepAfter, player()->guideStep);
        EXPECT_EQ(c.type, player()->guideType);
        EXPECT_EQ(c.calledBack ? 1 : 0, m_guided->m_callbacks);
        if (c.calledBack) {
            // One pop-up is still open at this moment, so the callback runs before the bubble is
            // removed. A screen that opens its next bubble there has to expect the old one.
            EXPECT_EQ(1, m_guided->m_openPopUpsAtCallback);
        }
        EXPECT_EQ(0, openPopUps());
        EXPECT_EQ(0, m_screen->touches());
        m_engine.stepFrame();
    }
}

// In this form the mask is a child of the bubble and is not registered for touches itself. The
// bubble claims them and lets through those that fall in the hole, from (105, 505) to (215, 555).
// Taps elsewhere are swallowed without closing it or moving the step.
TEST_F(TipsGuideTest, AClickCloseBubbleLetsItsHoleThroughAndStays)
{
    addButton(Point(100, 500), Size(120, 60));
    setGuide(0, 12);
    manager()->newShowTipsGuide(120, 60, Point(100, 500), 0, 12, m_guided, true, false);
    TipsGuide* bubble = openBubble();
    ASSERT_NE(nullptr, bubble);
    EXPECT_TRUE(bubble->getIsClickClose());
    auto* mask = dynamic_cast<ActionLayerGuide*>(bubble->getChildByTag(PlayerGuideManager::kActionGuideTag));
    ASSERT_NE(nullptr, mask);
    // A negative order draws the mask behind the bubble's own widgets.
    EXPECT_EQ(-1, mask->getZOrder());
    EXPECT_EQ(-129, mask->getTouchPriority());
    EXPECT_EQ(Point(0, 0), mask->getPosition());
    EXPECT_FALSE(engine::TouchDispatcher::instance().isRegistered(mask));
    EXPECT_EQ(1u, testsupport::childrenOf<PlayerGuideAnimation>(mask).size());

    TouchInjector::tap(Point(160, 530));
    EXPECT_EQ(1, m_counter.m_presses);
    TouchInjector::tap(Point(400, 100));
    // This point is on the button but within the 5-point inset, so it does not count as the hole.
    TouchInjector::tap(Point(102, 530));
    EXPECT_EQ(1, m_counter.m_presses);
    EXPECT_EQ(0, m_screen->touches());
    EXPECT_EQ(bubble, openBubble());
    EXPECT_EQ(12, player()->guideStep);
    EXPECT_EQ(0, m_guided->m_callbacks);
}

TEST_F(TipsGuideTest, ThePanelMakesWayForTheControlItPointsAt)
{
    // The panel lies across the lower screen (from 120 to 270 high, its figure up to 388): a hole
    // it would cover sends it above, or below where the top has no room; its text goes along and
    // the mask stays where its hole is.
    struct Case {
        const char* where;
        engine::Rect hole;
        float shift;
    };
    // The first hole ends at 150, so the panel's lower edge goes from 120 to 160, 10 points clear.
    // Above the last hole, which ends at 500, the same gap would lift the figure's top from 388 to
    // 778, beyond 720. The panel goes down by 180 instead, and its upper edge lands at 90, 10
    // below the hole's start at 100.
    const Case cases[] = {
        {"a button under the panel", engine::Rect(186, 110, 108, 40), 40},
        {"the bar's first item, clear of it", engine::Rect(0, 0, 96, 73), 0},
        {"a tall block with no room above", engine::Rect(20, 100, 440, 400), -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        manager()->newShowTipsGuide(c.hole.size.width, c.hole.size.height, c.hole.origin, 0, 4, m_guided, true, false);
        TipsGuide* bubble = openBubble();
        ASSERT_NE(nullptr, bubble);
        ASSERT_NE(nullptr, bubble->getPanel());
        // 195 is the middle of the panel's resting span from 120 to 270. Label and panel must
        // shift by the same amount.
        EXPECT_FLOAT_EQ(195 + c.shift, bubble->getPanel()->getPosition().y);
        EXPECT_FLOAT_EQ(255 + c.shift, bubble->getTipsLabel()->getPosition().y);
        EXPECT_EQ(Point(0, 0), bubble->getChildByTag(PlayerGuideManager::kActionGuideTag)->getPosition());
        closeBubbles();
    }
}

TEST_F(TipsGuideTest, APointerOnlyBubbleLetsEveryTouchThroughToTheScreen)
{
    // The last argument makes the hole cover the screen, so a tap far from the pointed rectangle
    // still arrives below and leaves the bubble open.
    manager()->newShowTipsGuide(96, 73, Point(0, 0), 1, 0, m_guided, true, true);
    TouchInjector::tap(Point(300, 600));
    EXPECT_EQ(1, m_screen->touches());
    EXPECT_NE(nullptr, openBubble());
}

TEST_F(TipsGuideTest, AClickCloseBubbleWithoutAMaskClaimsEverything)
{
    // Loaded directly, because the manager would add a mask. With no hole to test against, the
    // bubble takes the tap and neither advances nor closes.
    TipsGuide* bubble = AssistTipsLoader::load();
    ASSERT_NE(nullptr, bubble);
    bubble->setIsClickClose(true);
    ScenesManager::shareManage()->addSubLayer(bubble);
    setGuide(4, 2);
    TouchInjector::tap(Point(240, 100));
    EXPECT_EQ(0, m_screen->touches());
    EXPECT_EQ(2, player()->guideStep);
    EXPECT_EQ(bubble, openBubble());
}

TEST_F(TipsGuideTest, AScreenThatWentIsNotCalledBack)
{
    setGuide(4, 2);
    manager()->newShowTipsGuide(4, 2, m_guided);
    GuidedScreen* gone = m_guided;
    m_scene->removeChild(gone);
    m_guided = nullptr;
    // Draining the pool drops pending releases, so from here on the bubble's own hold is what
    // keeps the screen alive.
    engine::AutoreleasePool::current().drain();
    TouchInjector::tap(Point(240, 100));
    // The step still advances although the screen has left the scene; just the callback is left
    // out.
    EXPECT_EQ(3, player()->guideStep);
    EXPECT_EQ(0, openPopUps());
    // The bubble kept the screen until it closed, so this reads live memory.
    EXPECT_EQ(0, gone->m_callbacks);
    m_engine.stepFrame();
}

// With the last argument true the step moves as soon as the bubble is shown, from 4 to 5. With
// false it waits for the tap, which takes it from 5 to 6 and calls the screen back once.
TEST_F(TipsGuideTest, TheOlderFormAdvancesAtOnceOnlyForClickClose)
{
    setGuide(6, 4);
    manager()->showTipsGuide(170, 55, Point(27, 620), 6, 4, m_guided, true);
    EXPECT_EQ(5, player()->guideStep);
    TipsGuide* bubble = openBubble();
    ASSERT_NE(nullptr, bubble);
    auto* mask = dynamic_cast<ActionLayerGuide*>(bubble->getChildByTag(PlayerGuideManager::kActionGuideTag));
    ASSERT_NE(nullptr, mask);
    EXPECT_FLOAT_EQ(170, mask->getMask().getHoleWidth());
    closeBubbles();

    manager()->showTipsGuide(170, 55, Point(27, 620), 6, 5, m_guided, false);
    EXPECT_EQ(5, player()->guideStep);
    TouchInjector::tap(Point(240, 100));
    EXPECT_EQ(6, player()->guideStep);
    EXPECT_EQ(1, m_guided->m_callbacks);
}

TEST_F(TipsGuideTest, ABubbleThatFailsToLoadStillUsesUpItsNumber)
{
    manager()->newShowTipsGuide(4, 0, m_guided);
    closeBubbles();
    testsupport::TempDir empty;
    // Now the bubble's layout cannot be found, while the tips table still can, as it lies in the
    // test's own search path.
    engine::FileUtils::instance().setResourceRoot(empty.path());
    manager()->newShowTipsGuide(4, 2, m_guided);
    EXPECT_TRUE(logged("AssistTipsLoader load failed ~~~ "));
    EXPECT_EQ(0, openPopUps());
    engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    manager()->newShowTipsGuide(4, 4, m_guided);
    // The failed call used up number 1, so this one shows number 2 instead of "tip one".
    EXPECT_EQ("tip two", shownText());
}

TEST_F(TipsGuideTest, ABubbleOverAMaskIsServedFirst)
{
    addButton(Point(100, 500), Size(120, 60));
    manager()->newShowActionGuide(120, 60, Point(100, 500), false);
    setGuide(4, 2);
    manager()->newShowTipsGuide(4, 2, m_guided);
    // As the second pop-up it sits 10 below the mask's -129 and is asked first.
    EXPECT_EQ(-139, openBubble()->getTouchPriority());
    // The point lies in the mask's hole, yet the bubble above takes the tap, advances from 2 to 3
    // and closes. The mask is still open, so the second tap goes through its hole to the button.
    TouchInjector::tap(Point(160, 530));
    EXPECT_EQ(0, m_counter.m_presses);
    EXPECT_EQ(3, player()->guideStep);
    EXPECT_EQ(1, openPopUps());
    TouchInjector::tap(Point(160, 530));
    EXPECT_EQ(1, m_counter.m_presses);
}

} // namespace
