/*
 * Drives the guild search screen from the hall's find button to the rows it lists, with the
 * server's replies scripted by each test. A reply has to be set before the tap that asks for it.
 * The rows are read through the table, while the state of an application is also read from the
 * shared guild data. To show that nothing was sent, a test takes the request count first and
 * compares it after the action.
 */
#include "scene_clique/CliqueFixture.h"

#include "Scene/Clique/CliqueHallFind.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

class CliqueHallFindTest : public CliqueFixture {
protected:
    // The search as the hall's find button opens it, over a hall of two guilds.
    CliqueHallFind* openSearch(Clique_Return_Scene_Type returnType = Clique_Return_Scene_Index)
    {
        // A hall that did not open gives null here, so the caller's ASSERT_NE ends the test before
        // a button is looked up on it.
        CliqueHallScene* hall = openHall<CliqueHallScene>(hallPage(2), returnType);
        if (!hall) return nullptr;
        tap(member<engine::ControlButton>(hall, "m_OnFindButton"));
        return awaitContent<CliqueHallFind>();
    }
    static unsigned int rows(CliqueHallFind* search)
    {
        return search->numberOfCellsInTableView(search->getTableView());
    }
    void search(CliqueHallFind* screen, const char* id)
    {
        // The id goes in before the tap, which sends what the box then holds. This find button
        // belongs to the search screen, though its member name is the same as the hall's.
        screen->getIdBox()->setText(id);
        tap(member<engine::ControlButton>(screen, "m_OnFindButton"));
    }
};

TEST_F(CliqueHallFindTest, TheSearchStartsFromTheHallListItKeptAndAnEmptyIdSendsNothing)
{
    CliqueHallFind* screen = openSearch();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0u, rows(screen)) << "the hall let its list go";
    ASSERT_NE(nullptr, screen->getIdBox());
    EXPECT_EQ(text("clique_Find_By_CliqueID"), screen->getIdBox()->getPlaceHolder());
    const std::size_t before = requestsOf(kClique);
    tap(member<engine::ControlButton>(screen, "m_OnFindButton"));
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueHallFindTest, FoundGuildsReplaceTheListAndARefusalKeepsIt)
{
    CliqueHallFind* screen = openSearch();
    ASSERT_NE(nullptr, screen);
    replyWith(kClique, hallPage(2, "f", CliqueEnum_CliqueResulttType_SUCCESS, CliqueEnum_CliqueRequestType_SEARCH_CLIQUE));
    const CliqueRequest sent = sentBy([&] { search(screen, "1007"); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_SEARCH_CLIQUE, sent.requesttype());
    EXPECT_EQ("1007", sent.id());
    ASSERT_TRUE(stepUntil([&] { return rows(screen) == 2u; }));
    m_engine.stepFrame();
    EXPECT_EQ((std::vector<std::string>{"帮f0", "帮f1"}), rowNames(screen->getTableView(), 2));

    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_SEARCH_CLIQUE, CliqueEnum_CliqueResulttType_FAIL, "查无此帮"));
    // Two guilds are listed when the refusal comes, so a screen that cleared its list on every
    // reply would show 0 rows here.
    pressAndAwaitReply([&] { search(screen, "9"); });
    EXPECT_EQ(2u, rows(screen));
    EXPECT_EQ(std::vector<std::string>{"查无此帮"}, sceneToasts());

    for (auto result : {CliqueEnum_CliqueResulttType_NO_MORE, CliqueEnum_CliqueResulttType_SUCCESS}) {
        replyWith(kClique, reply(CliqueEnum_CliqueRequestType_SEARCH_CLIQUE, result));
        pressAndAwaitReply([&] { search(screen, "8"); });
        EXPECT_EQ(0u, rows(screen)) << "a search without guilds empties the list";
    }
}

TEST_F(CliqueHallFindTest, ApplyingToAFoundGuildFlipsItsRowAndThePullSendsNothing)
{
    CliqueHallFind* screen = openSearch();
    ASSERT_NE(nullptr, screen);
    replyWith(kClique, hallPage(1, "f", CliqueEnum_CliqueResulttType_SUCCESS, CliqueEnum_CliqueRequestType_SEARCH_CLIQUE));
    pressAndAwaitReply([&] { search(screen, "1"); });
    CliqueHallItem* row = rowAt(screen->getTableView(), 0);
    ASSERT_NE(nullptr, row);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_APPLY_JOIN_CLIQUE));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(row, "m_OnApplicationButton")); });
    EXPECT_TRUE(guild().getHallItemAt(0)->isApplying);
    // The row is looked up again after the reply, because the earlier pointer may no longer be the
    // cell the table shows.
    EXPECT_TRUE(member<engine::ControlButton>(rowAt(screen->getTableView(), 0), "m_OnAlreadyApplButton")->isVisible());
    EXPECT_EQ(std::vector<std::string>{"申请成功"}, sceneToasts());

    const std::size_t before = requestsOf(kClique);
    // In the hall an offset above zero asks for the next page; the same pull here must send no
    // request.
    screen->getTableView()->setContentOffset(engine::Point(0.0f, 30.0f), false);
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

} // namespace
