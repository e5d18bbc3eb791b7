/*
 * Checks the guild's member list: its rows and layout, which tabs a rank may see, paging by
 * pulling, and the dialog a tapped row opens. Most tests open the list on a first page of ten and
 * queue the next answer before they act. The paging tests then wait for isLoading to turn false,
 * since until then the rows, the offset and the page count may still be the old ones.
 */
#include "scene_clique/CliqueMembersFixture.h"

#include "AppShell/DataInfoFile.h"

#include "Scene/Clique/CliqueMemberItem.h"
#include "Scene/Clique/CliqueMemberMsgSubLayer.h"
#include "Scene/Clique/MembeRankMenu.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "support/ChildrenOf.h"

#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

class CliqueMemberSceneTest : public CliqueMembersFixture {
protected:
    // Pulls the list and waits until the page's reply was handled.
    CliqueRequest pullAndAwait(CliqueMemberScene* members)
    {
        const CliqueRequest sent = sentBy([&] { pull(members); });
        // Loading also ends when the page is lost or refused, so this serves failing answers as
        // well.
        stepUntil([&] { return !members->isLoading(); });
        m_engine.stepFrame();
        return sent;
    }
};

TEST_F(CliqueMemberSceneTest, TheGuildBarsMembersTabOpensTheListOnItsFirstPage)
{
    CliqueHomeScene* home = openHome();
    ASSERT_NE(nullptr, home);
    // Queued before the tap, because pressing the tab is what asks for the first page.
    replyWith(kClique, memberPage(10));
    tap(button(barOf(home), "m_Member"));
    CliqueMemberScene* members = awaitList<CliqueMemberScene>();
    ASSERT_NE(nullptr, members);
    EXPECT_EQ(10u, rows(members));
}

TEST_F(CliqueMemberSceneTest, RowsShowTheMembersUnderTheHeaderStripWithTheCountLine)
{
    CliqueResponse page = memberPage(10);
    page.mutable_cliqueuser(1)->set_spriteid(26001);
    CliqueMemberScene* members = openMembers(page);
    ASSERT_NE(nullptr, members);
    ASSERT_EQ(10u, rows(members));
    CliqueMemberItem* row = rowIn<CliqueMemberItem>(members->getTableView(), 1);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("nick m1", labelText(row, "m_Nick"));
    EXPECT_EQ("LV.31", labelText(row, "m_Level"));
    EXPECT_GT(worldBoxOf(member<engine::Node>(row, "m_Level")).getMinX(),
              worldBoxOf(member<engine::Node>(row, "m_Sprite")).getMaxX())
        << "the level stands beside the head, off the band where its picture writes a name";
    EXPECT_EQ("1001", labelText(row, "m_Power"));
    EXPECT_EQ("101", labelText(row, "m_Contribution"));
    // The total comes from the guild and not from the rows loaded: 12 members, though the page
    // holds ten.
    EXPECT_EQ(text("ren_shu") + ":12/30", labelText(members, "m_MemberCount"));
    const std::vector<MembeRankMenu*> strips = testsupport::childrenOf<MembeRankMenu>(members);
    // The strip is looked up by type, so exactly one must be there before its position is read.
    ASSERT_EQ(1u, strips.size());
    EXPECT_EQ(engine::Point(12.0f, 563.0f), strips[0]->getPosition());
    EXPECT_EQ(engine::Point(10.0f, 123.0f), members->getTableView()->getPosition());
    EXPECT_EQ(440.0f, members->getTableView()->getViewSize().height);
}

TEST_F(CliqueMemberSceneTest, ARowOutsideTheListStaysAsLaidOutAndRowsLeaveTheTextTableToTheTab)
{
    CliqueMemberScene* members = openMembers(memberPage(10));
    ASSERT_NE(nullptr, members);
    // The valid indexes are 0 to 9, so these are the nearest ones outside at each end.
    for (const int index : {-1, 10}) {
        SCOPED_TRACE(index);
        // A second row, never updated, supplies the expected texts, so the test does not repeat
        // what the layout file holds.
        CliqueMemberItem* laidOut = CliqueMemberItemNodeLoader::load();
        CliqueMemberItem* row = CliqueMemberItemNodeLoader::load();
        ASSERT_NE(nullptr, row);
        row->updateItemInfo(index);
        for (const char* label : {"m_Nick", "m_Level", "m_Power", "m_Contribution"}) {
            EXPECT_EQ(labelText(laidOut, label), labelText(row, label)) << label;
        }
    }

    // Rows come and go with every reload; the table the tab loaded stays until the tab leaves.
    DataInfoFile& tables = *GameDataManager::shareManager()->getDataInfo();
    ASSERT_NE(nullptr, tables.getChineseInfoDict());
    // Several reloads in a row would expose a row that releases the text table when it goes away.
    for (int reload = 0; reload < 3; ++reload) {
        members->updateTableView();
        m_engine.stepFrame();
    }
    EXPECT_EQ(10u, rows(members));
    EXPECT_NE(nullptr, tables.getChineseInfoDict());
    // Replacing the tab with an empty layer makes it leave, and only then may the table be gone.
    ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, tables.getChineseInfoDict());
}

TEST_F(CliqueMemberSceneTest, OnlyTheLeaderAndTheViceLeaderSeeTheOtherTabs)
{
    // Guild takes the leader's id first and the vice leader's second. The default stands for the
    // player as leader; the last case gives both posts to others.
    const struct {
        const char* name;
        Guild guild;
        bool manager;
    } cases[] = {
        {"leader", Guild{}, true},
        {"vice leader", Guild{"u-lead", kPlayer}, true},
        {"member", Guild{"u-lead", "u-vice"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliqueMemberScene* members = openMembers(memberPage(10), c.guild);
        ASSERT_NE(nullptr, members);
        EXPECT_EQ(c.manager, CliqueMemberScene::isManager());
        // Buttons and labels are separate members, so both have to be checked: a hidden button
        // could otherwise leave its caption behind.
        for (const char* name : {"m_ApprovalMember", "m_AppointMember", "m_ModifyDeclaration"}) {
            EXPECT_EQ(c.manager, member<engine::MenuItemImage>(members, name)->isVisible()) << name;
        }
        for (const char* name : {"m_ApprovalMemberLabel", "m_AppointMemberLabel", "m_ModifyDeclarationLabel"}) {
            EXPECT_EQ(c.manager, member<engine::Label>(members, name)->isVisible()) << name;
        }
        // The tab for the current members is visible to every rank.
        EXPECT_TRUE(member<engine::MenuItemImage>(members, "m_CurrentMember")->isVisible());
        EXPECT_TRUE(member<engine::Label>(members, "m_CurrentMemberLabel")->isVisible());
    }
}

TEST_F(CliqueMemberSceneTest, APullAsksForTheNextPageAndKeepsTheRowsSeenInPlace)
{
    // Rows are 105 high. Three more give an offset of -(3 x 105) = -315, and an empty page is
    // expected to end at 20 + 105 = 125.
    const struct {
        const char* name;
        CliqueResponse page;
        unsigned int rows;
        float offsetY;
    } cases[] = {
        {"three more", memberPage(3, "n", CliqueEnum_CliqueResulttType_SUCCESS), 13u, -315.0f},
        {"none more", memberPage(0, "n", CliqueEnum_CliqueResulttType_SUCCESS), 10u, 20.0f + 105.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliqueMemberScene* members = openMembers(memberPage(10));
        ASSERT_NE(nullptr, members);
        replyWith(kClique, c.page);
        // Starts as true, so the expected false shows that the press was made and raised no
        // overlay.
        bool overlay = true;
        const CliqueRequest sent = sentBy([&] {
            pull(members);
            overlay = loadingShown();
        });
        EXPECT_FALSE(overlay);
        EXPECT_EQ(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, sent.requesttype());
        EXPECT_EQ(2, sent.pageno());
        EXPECT_EQ(10, sent.count());
        ASSERT_TRUE(stepUntil([&] { return !members->isLoading(); }));
        EXPECT_EQ(c.rows, rows(members));
        EXPECT_EQ(c.offsetY, members->getTableView()->getContentOffset().y);
        // The page counter moves on to 2 in both cases, even when the page brought no rows.
        EXPECT_EQ(2, guild().memberPageCount);
    }
}

TEST_F(CliqueMemberSceneTest, APullWhileAPageIsOutOrAfterTheLastPageSendsNothing)
{
    CliqueMemberScene* members = openMembers(memberPage(10));
    ASSERT_NE(nullptr, members);
    replyWith(kClique, memberPage(2, "n", CliqueEnum_CliqueResulttType_NO_MORE));
    const std::size_t before = requestsOf(kClique);
    pull(members);
    // The first request is still out, so this second pull must be dropped and the count rises by
    // one only.
    pull(members);
    ASSERT_TRUE(stepUntil([&] { return !members->isLoading(); }));
    EXPECT_EQ(before + 1, requestsOf(kClique));
    EXPECT_EQ(12u, rows(members));
    // NO_MORE is remembered with the guild data, and the next pull is refused because of it.
    EXPECT_TRUE(guild().memberNoMore);
    pull(members);
    m_engine.stepFrame();
    // The baseline already includes the one page request sent above.
    EXPECT_TRUE(nothingSentSince(kClique, before + 1));
}

TEST_F(CliqueMemberSceneTest, ALostOrRefusedPageLetsTheNextPullAskForItAgain)
{
    // A lost page shows the message box and no toast; a refused one shows its reason as a toast
    // and no box.
    const struct {
        const char* name;
        std::string bytes;
        bool box;
        std::vector<std::string> toasts;
    } cases[] = {
        {"lost", serverError(), true, {}},
        {"refused", bytesOf(reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, CliqueEnum_CliqueResulttType_FAIL, "稍后再试")),
         false, {"稍后再试"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliqueMemberScene* members = openMembers(memberPage(10));
        ASSERT_NE(nullptr, members);
        replyWithBytes(kClique, c.bytes);
        // Opening the list loaded page 1, so this pull asks for page 2. After the failure the
        // second pull must ask for page 2 again: moving on to 3 would leave a gap in the list.
        EXPECT_EQ(2, pullAndAwait(members).pageno());
        EXPECT_EQ(c.box, newestOnRunningScene<WindowsTips>() != nullptr);
        stepUntil([&] { return toasts(members).size() >= c.toasts.size(); });
        EXPECT_EQ(c.toasts, toasts(members));
        EXPECT_EQ(10u, rows(members));
        replyWith(kClique, memberPage(1, "n"));
        EXPECT_EQ(2, pullAndAwait(members).pageno());
        // The page asked for again brings one member: 10 + 1 = 11.
        EXPECT_EQ(11u, rows(members));
        // Clears the message box of the lost case, which the refused case would otherwise find on
        // the running scene although it expects none.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(CliqueMemberSceneTest, TheOwnRowOpensNothingAndAnotherTheActionDialogForIt)
{
    CliqueResponse page = memberPage(4);
    // Gives row 2 the player's own id, which is what sets that row apart from the others.
    page.mutable_cliqueuser(2)->set_userid(kPlayer);
    CliqueMemberScene* members = openMembers(page);
    ASSERT_NE(nullptr, members);
    tap(rowIn<CliqueMemberItem>(members->getTableView(), 2));
    // One frame passes before the check, so a dialog shown a moment after the tap would be
    // noticed.
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<CliqueMemberMsgSubLayer>());
    tap(rowIn<CliqueMemberItem>(members->getTableView(), 3));
    CliqueMemberMsgSubLayer* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = newestOnRunningScene<CliqueMemberMsgSubLayer>()) != nullptr; }));
    // The dialog works with the row's index, and the nickname confirms that the index leads to the
    // right record.
    EXPECT_EQ(3, dialog->getSelectedIndex());
    EXPECT_EQ("nick m3", labelText(dialog, "m_Nick"));
}

} // namespace
