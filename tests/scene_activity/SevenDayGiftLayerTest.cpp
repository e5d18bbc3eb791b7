/*
 * Checks the seven-day gift board: how its markers, star, bar, hints and taken signs follow from
 * the login days and the day records, and what a tap on a day slot does. `showBoard` decodes an
 * index reply into the shared activity data and then opens the board as the main scene's content,
 * so the data has to be in place first. Taps are injected at the centre of a slot. A take reply
 * redraws the board and opens a goods dialog over it, and confirming that dialog builds a new
 * board.
 */
#include "ActivityFixture.h"

#include "Scene/Activity/ActivityGiftLayer.h"
#include "Scene/Activity/ActivitySceneManager.h"
#include "Scene/Activity/SevenDayGiftLayer.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace sevendaygiftlayertest {

using testsupport::TouchInjector;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;
constexpr auto kIndex = GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX;
constexpr auto kTake = GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_TAKE_GIFT;

class SevenDayGiftLayerTest : public ActivityFixture {
protected:
    SevenDayGiftLayerTest() { header().activityMenus.clear(); }

    // A seven-day reply of `records` days ("cfg-j", "Day j"), the days in `taken` taken.
    static GeneralActivityResponse sevenDays(GeneralActivityEnum_GeneralActivityRequestType type, int records,
                                             int loginDays, std::vector<int> taken = {}, int goods = 0,
                                             GeneralActivityEnum_GeneralActivityResultType result = kSuccess)
    {
        // `giftReply` is given no gifts of its own here, so the day records added below are the
        // whole list and their index is the day. `taken` picks by that index: {1} marks "cfg-1"
        // alone, and a number not below `records` marks nothing.
        GeneralActivityResponse reply = giftReply(type, result, {}, goods, "恭喜获得");
        reply.set_continueloginday(loginDays);
        for (int j = 0; j < records; ++j) {
            GeneralActivityBuf* day = reply.add_generalactivitybuf();
            day->set_generalactivitycfgid("cfg-" + std::to_string(j));
            day->set_giftname("Day " + std::to_string(j));
            day->set_gifttaken(std::find(taken.begin(), taken.end(), j) != taken.end());
        }
        return reply;
    }
    SevenDayGiftLayer* showBoard(int records, int loginDays, std::vector<int> taken = {})
    {
        showGameFrame();
        // Decoded before the board is shown, because the board draws from this data. Calling
        // `showBoard` again in a loop replaces the days of the case before.
        decode(sevenDays(kIndex, records, loginDays, std::move(taken)));
        ActivitySceneManager::showSevenDayGiftLayer();
        return waitForContent<SevenDayGiftLayer>();
    }
    static engine::Sprite* sprite(SevenDayGiftLayer* board, const std::string& name)
    {
        return member<engine::Sprite>(board, name.c_str());
    }
    static engine::Label* marker(SevenDayGiftLayer* board, int i)
    {
        // Markers run from 0 to 5, one fewer than the day slots, so the seventh login day has no
        // marker of its own.
        return member<engine::Label>(board, ("m_Count" + std::to_string(i)).c_str());
    }
    static int hintsOn(SevenDayGiftLayer* board, int day)
    {
        int hints = 0;
        // Adds up every child with the slot's tag instead of fetching one by tag, so a hint added
        // twice counts as 2. This needs the tags from `kHintTag` upwards to stay one per day.
        for (engine::Node* child : board->getChildren()) hints += child->getTag() == SevenDayGiftLayer::kHintTag + day;
        return hints;
    }
    static engine::Point centreInWorld(engine::Node* node)
    {
        // The content size is in the node's own coordinates, so its middle is converted to the
        // world point that an injected touch needs.
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
};

TEST_F(SevenDayGiftLayerTest, TheMarkersTheStarTheBarAndTheHintsFollowTheLoginDays)
{
    const engine::Color3B white(255, 255, 255);
    const engine::Color3B grey(166, 166, 166);
    const engine::Color3B black(0, 0, 0);
    struct Case {
        int days;
        int star;
        std::vector<int> hintedDays;
    };
    // The star stands on marker days - 1, kept within 0 to 5: 0 days gives 0, 4 days gives 3, and
    // 7 days gives 5 instead of 6. Hints go to the days reached but not taken, and day 1 is taken
    // throughout, so 4 days hint 0, 2 and 3.
    const Case cases[] = {
        {0, 0, {}},
        {1, 0, {0}},
        {4, 3, {0, 2, 3}},
        {7, 5, {0, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        SevenDayGiftLayer* board = showBoard(7, c.days, {1});
        ASSERT_NE(nullptr, board);
        EXPECT_EQ(std::to_string(c.days), labelText(board, "m_Days"));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            engine::Sprite* background = sprite(board, "m_CountSprite" + std::to_string(i));
            // The current day's marker loses its background and turns black and larger. With 0
            // days this would be marker -1 and with 7 days marker 6, so in those two cases no
            // marker is the current one.
            if (i == c.days - 1) {
                EXPECT_FALSE(background->isVisible());
                EXPECT_EQ(black, marker(board, i)->getColor());
                EXPECT_FLOAT_EQ(26.0f, marker(board, i)->getFontSize());
            } else {
                EXPECT_TRUE(background->isVisible());
                // Days before the current one are white and later ones grey. With 4 days, markers
                // 0 to 2 are white and 4 and 5 grey; with 0 days all six are grey, with 7 all six
                // white.
                const engine::Color3B& expected = i < c.days - 1 ? white : grey;
                EXPECT_EQ(expected, marker(board, i)->getColor());
                EXPECT_EQ(expected, background->getColor());
                EXPECT_FLOAT_EQ(20.0f, marker(board, i)->getFontSize());
            }
        }
        engine::Sprite* star = sprite(board, "m_Star");
        EXPECT_TRUE(star->isVisible());
        EXPECT_EQ(marker(board, c.star)->getPosition(), star->getPosition());
        EXPECT_FLOAT_EQ(1.05f, star->getScale());
        auto* bar = member<engine::NineSliceSprite>(board, "m_Stick");
        // With the star on the first marker the bar would have no length, so it is hidden for both
        // 0 and 1 login days.
        EXPECT_EQ(c.star > 0, bar->isVisible());
        if (c.star > 0) {
            // The bar's length is its preferred width, though it is measured down the column of
            // markers: the drop in y from marker 0 to the star's marker. Its thickness matches the
            // bar behind it.
            EXPECT_FLOAT_EQ(marker(board, 0)->getPosition().y - marker(board, c.star)->getPosition().y,
                            bar->getPreferredSize().width);
            EXPECT_FLOAT_EQ(member<engine::NineSliceSprite>(board, "m_StickBG")->getPreferredSize().height,
                            bar->getPreferredSize().height);
        }
        for (int day = 0; day < 7; ++day) {
            SCOPED_TRACE(day);
            const bool hinted = std::find(c.hintedDays.begin(), c.hintedDays.end(), day) != c.hintedDays.end();
            EXPECT_EQ(hinted ? 1 : 0, hintsOn(board, day));
            EXPECT_EQ("Day " + std::to_string(day), labelText(board, ("m_Name" + std::to_string(day)).c_str()));
            EXPECT_EQ(day == 1, sprite(board, "m_GotSprite" + std::to_string(day))->isVisible());
        }
        // Redrawing has to replace the hints. If `updateContent` only added them, a hinted slot
        // would hold three after these two calls.
        board->updateContent();
        board->updateContent();
        for (int day : c.hintedDays) EXPECT_EQ(1, hintsOn(board, day)) << "one hint per slot after redrawing";
    }
}

TEST_F(SevenDayGiftLayerTest, DaysTheListLacksStayBlankAndSendNothing)
{
    // Five records but seven login days: days 5 and 6 are reached by the login count and still
    // have nothing to show, so a slot has to check the list as well as the days.
    SevenDayGiftLayer* board = showBoard(5, 7);
    ASSERT_NE(nullptr, board);
    for (int day = 5; day < 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ("", labelText(board, ("m_Name" + std::to_string(day)).c_str()));
        EXPECT_FALSE(sprite(board, "m_GotSprite" + std::to_string(day))->isVisible());
        EXPECT_FALSE(sprite(board, "m_Sprite" + std::to_string(day))->isVisible());
        EXPECT_EQ(0, hintsOn(board, day));
    }
    const std::size_t before = server().requestCount();
    // Day 6 has no record and therefore no id to ask with, so neither a request nor the loading
    // overlay may follow.
    TouchInjector::tap(centreInWorld(sprite(board, "m_BG6")));
    m_engine.stepFrames(2);
    EXPECT_EQ(before, server().requestCount());
    EXPECT_FALSE(loadingShown());
}

TEST_F(SevenDayGiftLayerTest, ADaySlotAsksForItsGiftWhateverItShowsAndOnlyInsideTheBoardIsATouchClaimed)
{
    SevenDayGiftLayer* board = showBoard(7, 2, {0});
    ASSERT_NE(nullptr, board);
    // Day 0 is already taken and day 5 lies beyond the two login days. The board sends both
    // requests all the same and leaves the decision to the server.
    for (int day : {0, 5}) {
        SCOPED_TRACE(day);
        replyWith(kGeneral, sevenDays(kTake, 7, 2, {0}, 1));
        const GeneralActivityRequest sent = requestSentBy<GeneralActivityRequest>(kGeneral, [&] {
            TouchInjector::tap(centreInWorld(sprite(board, "m_BG" + std::to_string(day))));
            // Checked inside the action, straight after the tap, because the overlay is gone again
            // once the reply has been handled.
            EXPECT_TRUE(loadingShown());
        });
        EXPECT_EQ(kTake, sent.requesttype());
        EXPECT_EQ("cfg-" + std::to_string(day), sent.generalactivitycfgid());
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ActivityGiftLayer>() != nullptr; }));
        // The goods dialog lies over the board and has to go before the next slot is tapped.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
    // Outside every slot but inside the board the touch is claimed and sends nothing; outside
    // the board it is not claimed.
    const std::size_t before = server().requestCount();
    EXPECT_TRUE(board->touchBegan(engine::Touch::create(0, engine::Point(20, 20))));
    EXPECT_FALSE(board->touchBegan(engine::Touch::create(0, engine::Point(-20, 20))));
    EXPECT_FALSE(board->touchBegan(engine::Touch::create(0, engine::Point(240, 800))));
    m_engine.stepFrames(2);
    EXPECT_EQ(before, server().requestCount());
    EXPECT_FALSE(loadingShown());
}

TEST_F(SevenDayGiftLayerTest, ATakenDaysDialogConfirmsIntoANewBoard)
{
    SevenDayGiftLayer* board = showBoard(7, 3);
    ASSERT_NE(nullptr, board);
    // The reply marks day 2 as taken, while the board was opened with no day taken and three login
    // days. The taken sign and the missing hint below can therefore only come from a redraw with
    // this reply.
    replyWith(kGeneral, sevenDays(kTake, 7, 3, {2}, 2));
    pressAndAwaitReply([&] { TouchInjector::tap(centreInWorld(sprite(board, "m_BG2"))); });
    ActivityGiftLayer* goods = newestOnRunningScene<ActivityGiftLayer>();
    ASSERT_NE(nullptr, goods);
    EXPECT_EQ("恭喜获得", labelText(goods, "m_Title"));
    EXPECT_TRUE(sprite(board, "m_GotSprite2")->isVisible()) << "redrawn under the dialog";
    EXPECT_EQ(0, hintsOn(board, 2));
    tap(member<engine::ControlButton>(goods, "m_Get"));
    SevenDayGiftLayer* rebuilt = nullptr;
    // The old board may remain the content for some frames after the tap, so the wait goes on
    // until a different one is there. `board` is only compared from here on, not used.
    ASSERT_TRUE(stepUntil([&] { return (rebuilt = mainSceneContent<SevenDayGiftLayer>()) && rebuilt != board; }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<ActivityGiftLayer>());
    EXPECT_TRUE(sprite(rebuilt, "m_GotSprite2")->isVisible());
}

TEST_F(SevenDayGiftLayerTest, RepliesOfAnotherServiceOrUnreadableShowNothingAndErrorsTheBox)
{
    struct Case {
        const char* label;
        std::string bytes;
        bool messageBox;
    };
    // The reply under another service's command marks day 0 as taken and carries goods, so
    // decoding it by mistake would show up both as a dialog and as a taken sign on the board.
    const Case cases[] = {
        {"another service", otherCommand(sevenDays(kTake, 7, 3, {0}, 1)), false},
        {"unreadable", unreadable(kGeneral), false},
        {"server error", serverError(kGeneral), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SevenDayGiftLayer* board = showBoard(7, 3);
        ASSERT_NE(nullptr, board);
        replyWithBytes(kGeneral, c.bytes);
        pressAndAwaitReply([&] { TouchInjector::tap(centreInWorld(sprite(board, "m_BG0"))); });
        EXPECT_EQ(nullptr, newestOnRunningScene<ActivityGiftLayer>());
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
        EXPECT_FALSE(sprite(board, "m_GotSprite0")->isVisible());
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

} // namespace sevendaygiftlayertest
} // namespace
