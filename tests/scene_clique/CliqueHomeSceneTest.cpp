/*
 * Checks the guild home, the ways into it from the guild map and the ways out to its dialogs and
 * the rankings. Most tests fill the guild data directly from a built reply and then show the home,
 * while the map tests go through the real request. The home's labels and buttons are then read by
 * member name. Player, guild and ranking data are shared through singletons, so a test sets the
 * parts it relies on before it opens a screen.
 */
#include "scene_clique/CliqueHomeFixture.h"

#include "Data/RankData.h"
#include "Scene/Clique/CliqueContributionSubLayer.h"
#include "Scene/Clique/CliqueIndexScene.h"
#include "Scene/Clique/CliqueInputBox.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Rank/RankScene.h"
#include "support/SoundEffects.h"

#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "RankService.pb.h"

#include <gtest/gtest.h>

namespace {

class CliqueHomeSceneTest : public CliqueHomeFixture {};

TEST_F(CliqueHomeSceneTest, TheHomeShowsTheGuildUnderTheBarMarkedOnItsHomeTab)
{
    CliqueHomeScene* home = openHome();
    ASSERT_NE(nullptr, home);
    EXPECT_EQ("逍遥派", labelText(home, "m_CliqueName"));
    EXPECT_EQ("5000000001", labelText(home, "m_CliqueId"));
    EXPECT_EQ("4", labelText(home, "m_CliqueRank"));
    EXPECT_EQ("今晚八点帮派集合。", labelText(home, "m_AnnouContent"));
    EXPECT_EQ("逍遥子", labelText(home, "m_LeaderName"));
    EXPECT_EQ("帮主", labelText(home, "m_MyPosition"));
    EXPECT_EQ("58000", labelText(home, "m_Coffer"));
    EXPECT_EQ("3600", labelText(home, "m_Prosperity"));
    EXPECT_EQ("240", labelText(home, "m_FairyStone"));
    // The player's current contribution comes before the slash and the total after it, from the
    // reply's user entry.
    EXPECT_EQ("120/3400", labelText(home, "m_ContributionDesc"));
    EXPECT_EQ(99, home->getZOrder());
    CliqueNavigationLayer* bar = barOf(home);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(CliqueNavigationLayer::kHome, bar->getIndex());
    // The tab of the screen being shown is disabled, so it cannot be tapped to open the same
    // screen again.
    EXPECT_FALSE(button(bar, "m_Introduct")->isEnabled());
}

TEST_F(CliqueHomeSceneTest, TheLevelIsTheMainBuildingsEvenWhenTheGuildsDiffers)
{
    Guild g;
    // The two levels must differ, or the label could come from either one and the test would still
    // pass.
    g.level = 3;
    g.bigBuildingLevel = 12;
    CliqueHomeScene* home = openHome(g);
    ASSERT_NE(nullptr, home);
    EXPECT_EQ("LV.12", labelText(home, "m_CliqueLevel"));
}

TEST_F(CliqueHomeSceneTest, OnlyTheLeaderAndTheViceLeaderMayChangeTheAnnouncement)
{
    const struct {
        const char* name;
        std::string leaderId;
        std::string viceLeaderId;
        bool manager;
        std::string viceShown;
    } cases[] = {
        {"leader", kPlayer, "30001", true, "月灵"},
        {"vice leader", "30001", kPlayer, true, "月灵"},
        {"member", "30001", "30002", false, "月灵"},
        {"no vice leader", "30001", "", false, "无"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Guild g;
        g.leaderId = c.leaderId;
        g.viceLeaderId = c.viceLeaderId;
        CliqueHomeScene* home = openHome(g);
        ASSERT_NE(nullptr, home);
        // The right to edit comes from comparing the player's id with the leader's and vice
        // leader's ids, and the button's visibility has to agree with it.
        EXPECT_EQ(c.manager, home->isManager());
        EXPECT_EQ(c.manager, button(home, "m_ModifyAnnou")->isVisible());
        EXPECT_EQ(c.viceShown, labelText(home, "m_SecondLeaderName"));
    }
}

TEST_F(CliqueHomeSceneTest, ALongAnnouncementWrapsAtTheBoxWidth)
{
    Guild g;
    // Sixty letters without a space offer no word break, so the label has to wrap inside the word
    // to stay within the width.
    g.announcement = std::string(60, 'x');
    CliqueHomeScene* home = openHome(g);
    ASSERT_NE(nullptr, home);
    engine::Label* announcement = member<engine::Label>(home, "m_AnnouContent");
    EXPECT_FLOAT_EQ(CliqueHomeScene::kAnnouncementWidth, announcement->getDimensions().width);
    EXPECT_GT(announcement->getLayout().getLines().size(), 1u);
    EXPECT_LE(announcement->getContentSize().width, CliqueHomeScene::kAnnouncementWidth);
}

TEST_F(CliqueHomeSceneTest, TheButtonsOpenTheAnnouncementBoxAndTheContributionDialogWithTheTouchSound)
{
    CliqueHomeScene* home = openHome();
    ASSERT_NE(nullptr, home);
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(button(home, "m_ModifyAnnou")); }));
    m_engine.stepFrame();
    CliqueInputBox* box = newestOnRunningScene<CliqueInputBox>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(engine::Point(0.0f, 298.0f), box->getPosition());
    EXPECT_EQ(CliqueInputBox::kAnnouncement, box->getMode());
    // The first box is removed, and a frame is run, before the next button is tapped, so that it
    // does not lie over the home.
    ScenesManager::shareManage()->removeSubLayer(box);
    m_engine.stepFrame();

    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(button(home, "m_Contribute")); }));
    m_engine.stepFrame();
    EXPECT_NE(nullptr, newestOnRunningScene<CliqueContributionSubLayer>());
}

// Starts from the guild map without any guild data decoded beforehand, so what the home shows has
// to come from the reply to the map's request.
class CliqueMapHomeTest : public CliqueHomeFixture {
protected:
    CliqueIndexScene* openMap()
    {
        showFrame();
        // The id matches the user entry in buildingIndex(), which is where the player's own
        // contribution is read from.
        GameDataManager::shareManager()->getPlayerInfo()->userId = kPlayer;
        ScenesManager::shareManage()->showCliqueIndexScene();
        return awaitContent<CliqueIndexScene>();
    }
};

TEST_F(CliqueMapHomeTest, TheMapsHomeAsksForTheBuildingIndexAndOpensTheHome)
{
    CliqueIndexScene* map = openMap();
    ASSERT_NE(nullptr, map);
    replyWith(kClique, buildingIndex());
    // Declared outside because the inner call's result has to outlive the lambda that counts the
    // sounds.
    CliqueRequest sent;
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] {
        sent = sentBy([&] { tap(member<engine::MenuItemImage>(map, "m_CliqueHomeItem")); });
    }));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_BUILDING_INDEX, sent.requesttype());
    CliqueHomeScene* home = awaitContent<CliqueHomeScene>();
    ASSERT_NE(nullptr, home);
    EXPECT_EQ("120/3400", labelText(home, "m_ContributionDesc"));
}

TEST_F(CliqueMapHomeTest, ARefusedBuildingIndexToastsOverTheMap)
{
    CliqueIndexScene* map = openMap();
    ASSERT_NE(nullptr, map);
    replyWith(kClique, buildingIndex(Guild(), CliqueEnum_CliqueResulttType_FAIL, "帮派数据读取失败"));
    bool overlayShown = false;
    pressAndAwaitReply([&] {
        tap(member<engine::MenuItemImage>(map, "m_CliqueHomeItem"));
        // The overlay is sampled inside the action, right after the tap, since it may be gone once
        // the awaited reply has been handled.
        overlayShown = loadingShown();
    });
    EXPECT_TRUE(overlayShown);
    // The same map object must still be shown, so a refusal neither opens the home nor rebuilds
    // the map.
    EXPECT_EQ(map, mainSceneContent<CliqueIndexScene>());
    EXPECT_EQ(std::vector<std::string>{"帮派数据读取失败"}, toasts(map));
}

TEST_F(CliqueHomeSceneTest, TheRankingButtonOpensTheRankingsOnTheGuildListsFirstPage)
{
    constexpr int kRank = RequestEnum_Command_RankService;
    constexpr auto kGuildList = RankEnum_RankRequestType_CLIQUELEVEL;
    RankData& ranks = *GameDataManager::shareManager()->getRankData();
    // The rank data is shared, so it is emptied first; otherwise pages loaded earlier could add to
    // the page count checked at the end.
    ranks.releaseRankData();
    RankResponse page;
    page.mutable_request()->set_requesttype(kGuildList);
    page.set_type(RankEnum_RankResultType_NO_MORE);
    for (int place = 1; place <= 2; ++place) {
        RankBuf* entry = page.add_rank();
        entry->set_rank(place);
        entry->set_cliquename("c" + std::to_string(place));
    }
    CliqueHomeScene* home = openHome();
    ASSERT_NE(nullptr, home);

    // A reply of another command opens nothing.
    replyWithBytes(kRank, otherCommand(page));
    const RankRequest sent = requestSentBy<RankRequest>(kRank, [&] { tap(button(home, "m_ViewClique")); });
    EXPECT_EQ(kGuildList, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    // The checks wait for the overlay to go, the replies to be handled and one more frame to run.
    // Looking earlier would find the home still shown merely because nothing had arrived yet.
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    stepUntilRepliesHandled();
    m_engine.stepFrame();
    EXPECT_EQ(home, mainSceneContent<CliqueHomeScene>());

    // The same page under its proper command now opens the rankings, which shows that the command
    // alone made the difference above.
    replyWith(kRank, page);
    tap(button(home, "m_ViewClique"));
    RankScene* screen = awaitContent<RankScene>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(kGuildList, ranks.currentType);
    EXPECT_EQ(1, ranks.getPageCount(kGuildList));
    // The table's two rows are the two entries built above, places 1 and 2.
    EXPECT_EQ(2u, screen->numberOfCellsInTableView(screen->getTableView()));
}

TEST_F(CliqueHomeSceneTest, AnUnansweredRankingRequestShowsTheErrorBox)
{
    constexpr int kRank = RequestEnum_Command_RankService;
    CliqueHomeScene* home = openHome();
    ASSERT_NE(nullptr, home);
    // The reply has a header with the code 500 and no content, so the failure has to be noticed
    // from the header.
    replyWithBytes(kRank, testsupport::replyBytes(testsupport::replyHeader(kRank, "500"), nullptr));
    tap(button(home, "m_ViewClique"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    // The overlay must be gone by the time the error box is up, and the home stays as the content
    // beneath it.
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(home, mainSceneContent<CliqueHomeScene>());
}

} // namespace
