/*
 * Covers the guild's mine from entry to exit: opening it from the map or the more menu, digging,
 * buying turns, and going back. A mountain index reply gives the ore and turns the mine starts
 * with. After that, a dig reply brings only a new ore total and goods, and a buy reply brings
 * neither, so the turn label must be moved by the game itself. Several tests rest on the default
 * record of 1200 ore and 3 of 5 turns, and a failed dig must leave the turns as they were.
 */
#include "scene_clique/CliqueFunctionFixture.h"

#include "Data/CliqueUserData.h"
#include "Scene/Clique/CliqueMountain.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "support/SoundEffects.h"

#include <gtest/gtest.h>

namespace {

// What a MOUNTAIN_INDEX tells of the player's mining.
struct Mountain {
    int stones = 1200;
    // Turns left and their limit appear as one label, so the defaults read 3/5.
    int turns = 3;
    int maxTurns = 5;
};

class CliqueMountainTest : public CliqueFunctionFixture {
protected:
    static CliqueResponse mountainIndex(const Mountain& m = Mountain(),
                                        CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                        const std::string& reason = "")
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_MOUNTAIN_INDEX, result, reason);
        CliqueUserBuf* user = response.add_cliqueuser();
        user->set_stonecount(m.stones);
        user->set_exploitcouont(m.turns);
        user->set_maxexploitcouont(m.maxTurns);
        return response;
    }
    static CliqueResponse dug(int stones, const std::vector<Goods>& goods)
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_EXPLOIT);
        // Only the ore is set on the user, no turns, so a dig that lowers the turn label has done
        // so without being told.
        response.add_cliqueuser()->set_stonecount(stones);
        addGoods(response, goods);
        return response;
    }
    // The mine over the mountain record, reached from the map as a player reaches it.
    CliqueMountain* openMine(const Mountain& m = Mountain())
    {
        CliqueIndexScene* map = openMap();
        // Null goes back to the caller, whose ASSERT_NE stops the test there.
        if (!map) return nullptr;
        // Planted before the tap, because the tap sends the request whose reply opens the mine.
        replyWith(kClique, mountainIndex(m));
        tap(member<engine::MenuItemImage>(map, "m_CliqueMountainItem"));
        return awaitContent<CliqueMountain>();
    }
    static std::string ore(CliqueMountain* mine) { return labelText(mine, "m_OreCount"); }
    static std::string turns(CliqueMountain* mine) { return labelText(mine, "m_MiningCount"); }
    // Taken by position, as the second menu item, so a change in the order of the mine's menu
    // items would make the tests press something else.
    static engine::MenuItemImage* buyItem(CliqueMountain* mine) { return menuItemsOf(mine).at(1); }
    YesNoBox* askToBuy(CliqueMountain* mine)
    {
        tap(buyItem(mine));
        m_engine.stepFrame();
        return newestOnRunningScene<YesNoBox>();
    }
};

TEST_F(CliqueMountainTest, TheMapsMineAsksForTheMountainAndShowsTheOreInUnitsAndTheTurns)
{
    struct Case {
        int stones;
        std::string shown;
    };
    // 99999 is shown in full, while 250000 becomes 25 and the unit text, so one unit is 10000
    // (250000 / 10000 = 25). The unit is looked up in the game's texts, not written as a literal.
    for (const Case& c : {Case {99999, "99999"}, Case {250000, "25" + text("ToolsUtil_Coupion_Name_One")}}) {
        SCOPED_TRACE(c.stones);
        CliqueIndexScene* map = openMap();
        ASSERT_NE(nullptr, map);
        replyWith(kClique, mountainIndex({c.stones, 3, 5}));
        bool overlay = false;
        std::size_t sounds = 0;
        const CliqueRequest sent = sentBy([&] {
            // Sounds are counted around the tap alone, inside the request capture. Entering the
            // mine from the map is expected to be silent, while a dig plays one sound.
            sounds = testsupport::effectsPlayedWhile([&] { tap(member<engine::MenuItemImage>(map, "m_CliqueMountainItem")); });
            overlay = loadingShown();
        });
        EXPECT_EQ(CliqueEnum_CliqueRequestType_MOUNTAIN_INDEX, sent.requesttype());
        EXPECT_TRUE(overlay);
        EXPECT_EQ(0u, sounds);
        CliqueMountain* mine = awaitContent<CliqueMountain>();
        ASSERT_NE(nullptr, mine);
        EXPECT_EQ(99, mine->getZOrder());
        EXPECT_EQ(c.shown, ore(mine));
        EXPECT_EQ("3/5", turns(mine));
        EXPECT_EQ(mine, CliqueSceneManager::shareManager()->getCliqueMountain());
    }
}

TEST_F(CliqueMountainTest, ARefusedMountainToastsOverTheMapAndStays)
{
    CliqueIndexScene* map = openMap();
    ASSERT_NE(nullptr, map);
    replyWith(kClique, mountainIndex(Mountain(), CliqueEnum_CliqueResulttType_FAIL, "矿山尚未开放"));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(map, "m_CliqueMountainItem")); });
    EXPECT_EQ(map, mainSceneContent<CliqueIndexScene>());
    EXPECT_EQ(std::vector<std::string>{"矿山尚未开放"}, toasts(map));
}

TEST_F(CliqueMountainTest, ADigShowsItsGoodsInReplyOrderTakesATurnAndShowsTheNewOre)
{
    struct Case {
        const char* button;
        CliqueEnum_CliqueExploitType type;
    };
    // Both buttons send the same EXPLOIT request and are told apart by its exploit type.
    for (const Case& c : {Case {"普通开采", CliqueEnum_CliqueExploitType_NORMAL}, Case {"高级开采", CliqueEnum_CliqueExploitType_HIGH}}) {
        SCOPED_TRACE(c.button);
        CliqueMountain* mine = openMine();
        ASSERT_NE(nullptr, mine);
        replyWith(kClique, dug(1450, {{"铁矿石", 20001, 3}, {"铜钱", 20002, 500}, {"回春丹", 20003, 1}}));
        bool overlay = false;
        std::size_t sounds = 0;
        const CliqueRequest sent = sentBy([&] {
            sounds = testsupport::effectsPlayedWhile([&] { tap(titled(mine, c.button)); });
            overlay = loadingShown();
        });
        EXPECT_EQ(CliqueEnum_CliqueRequestType_EXPLOIT, sent.requesttype());
        EXPECT_EQ(c.type, sent.exploittype());
        EXPECT_TRUE(overlay);
        EXPECT_EQ(1u, sounds);
        // The goods box is the sign that the reply has been handled; its rows are read a frame
        // later.
        ASSERT_TRUE(stepUntil([] { return goodsBox() != nullptr; }));
        m_engine.stepFrame();
        using Row = std::pair<std::string, std::string>;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The goods ids sent above are not part of a row.
        EXPECT_EQ((std::vector<Row>{{"铁矿石", "3"}, {"铜钱", "500"}, {"回春丹", "1"}}), goodsRows(goodsBox()));
        EXPECT_FALSE(loadingShown());
        // One turn is taken from the 3 the mine opened with, as the reply named none.
        EXPECT_EQ("2/5", turns(mine));
        // The reply's number is the new total and replaces the 1200; it is not added to it.
        EXPECT_EQ("1450", ore(mine));
    }
}

TEST_F(CliqueMountainTest, ARefusedDigAndAnotherCommandChangeNothing)
{
    CliqueMountain* mine = openMine();
    ASSERT_NE(nullptr, mine);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_EXPLOIT, CliqueEnum_CliqueResulttType_FAIL, "今日开采次数已用完"));
    pressAndAwaitReply([&] { tap(titled(mine, "普通开采")); });
    EXPECT_EQ(std::vector<std::string>{"今日开采次数已用完"}, sceneToasts());
    EXPECT_EQ(nullptr, goodsBox());
    EXPECT_EQ("3/5", turns(mine));

    // A well-formed dig under another command. Had it been taken, the box would open, the turns
    // drop to 2/5 and the ore read 9000.
    replyWithBytes(kClique, otherCommand(dug(9000, {{"铁矿石", 20001, 3}})));
    pressAndAwaitReply([&] { tap(titled(mine, "高级开采")); });
    EXPECT_EQ(nullptr, goodsBox());
    EXPECT_EQ("3/5", turns(mine));
    EXPECT_EQ("1200", ore(mine));
}

TEST_F(CliqueMountainTest, ABuyAtNoTurnsLeftAsksFirstAndAddsATurn)
{
    CliqueMountain* mine = openMine({1200, 0, 5});
    ASSERT_NE(nullptr, mine);
    EXPECT_EQ("0/5", turns(mine));
    YesNoBox* box = askToBuy(mine);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kCliqueAddOre, box->getRequestCmd());
    EXPECT_EQ(text("clique_Mountain_Add_Ore"), labelText(box, "m_Question"));
    // This reply is given no user record, so the step from 0/5 to 1/5 is made without a number
    // from the server.
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_BUY_EXPLOIT_COUNT));
    const std::size_t before = requestsOf(kClique);
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(box, "m_Confirm")); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_BUY_EXPLOIT_COUNT, requestOf<CliqueRequest>(kClique, before).requesttype());
    EXPECT_EQ("1/5", turns(mine));
    EXPECT_TRUE(nothingSentSince(kClique, before + 1)) << "no new index";

    // Asking does not depend on being out of turns: with 1/5 left the box still comes up.
    YesNoBox* declined = askToBuy(mine);
    ASSERT_NE(nullptr, declined);
    tap(member<engine::ControlButton>(declined, "m_Cancel"));
    EXPECT_TRUE(nothingSentSince(kClique, before + 1));
    EXPECT_EQ("1/5", turns(mine));
}

TEST_F(CliqueMountainTest, BackGoesToTheMoreMenuWhenOpenedThereAndToTheMapOtherwise)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    replyWith(kClique, mountainIndex());
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MOUNTAIN_INDEX, sentBy([&] { tap(titled(more, "矿山")); }).requesttype());
    CliqueMountain* mine = awaitContent<CliqueMountain>();
    ASSERT_NE(nullptr, mine);
    replyWith(kClique, moreReply({0, 2, 0, 0, 0}));
    bool overlay = false;
    std::size_t sounds = 0;
    const CliqueRequest sent = sentBy([&] {
        sounds = testsupport::effectsPlayedWhile([&] { tap(returnItemOf(mine)); });
        overlay = loadingShown();
    });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MORE, sent.requesttype());
    EXPECT_TRUE(overlay);
    EXPECT_EQ(1u, sounds);
    CliqueMore* again = awaitContent<CliqueMore>();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("2", labelText(again, "m_MammonCount"));
    // Leaving clears both the manager's pointer and the mountain record, so neither can be relied
    // on after the mine has gone.
    EXPECT_EQ(nullptr, CliqueSceneManager::shareManager()->getCliqueMountain());
    EXPECT_EQ(nullptr, guild().mountainData.get()) << "released on leaving";

    // A second visit from the more menu: a refused MORE toasts and keeps the mine; the press took
    // the more menu's mark, so the next back asks for the map.
    replyWith(kClique, mountainIndex());
    tap(titled(again, "矿山"));
    mine = awaitContent<CliqueMountain>();
    ASSERT_NE(nullptr, mine);
    replyWith(kClique, moreReply({1, 1, 1, 1, 1}, CliqueEnum_CliqueResulttType_FAIL, "帮派功能维护中"));
    pressAndAwaitReply([&] { tap(returnItemOf(mine)); });
    EXPECT_EQ(mine, mainSceneContent<CliqueMountain>());
    EXPECT_EQ(std::vector<std::string>{"帮派功能维护中"}, sceneToasts());
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_INDEX));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_INDEX, sentBy([&] { tap(returnItemOf(mine)); }).requesttype());
    ASSERT_NE(nullptr, awaitContent<CliqueIndexScene>());

    // From the map the way back is the map.
    CliqueMountain* fromMap = openMine();
    ASSERT_NE(nullptr, fromMap);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_INDEX));
    // No mark from the more menu may be left by now; a stale one would send MORE here.
    EXPECT_EQ(CliqueEnum_CliqueRequestType_INDEX, sentBy([&] { tap(returnItemOf(fromMap)); }).requesttype());
    EXPECT_NE(nullptr, awaitContent<CliqueIndexScene>());
}

TEST_F(CliqueMountainTest, ATransportErrorToastsOverTheMine)
{
    CliqueMountain* mine = openMine();
    ASSERT_NE(nullptr, mine);
    replyWithBytes(kClique, serverError());
    pressAndAwaitReply([&] { tap(titled(mine, "普通开采")); });
    // The number of toasts is checked, not their wording. The turn is kept because it is spent on
    // a good reply, not at the press.
    EXPECT_EQ(1u, toasts(mine).size());
    EXPECT_EQ("3/5", turns(mine));
}

} // namespace
