/*
 * Checks the tab where a guild's managers accept or reject applicants. Each test opens the tab on
 * a page built by applicants, whose ids are the letter a with the row's index, and acts on rows or
 * pulls the list. The answer is queued before the press, and the outcome is read from the row
 * count, the shared member list, the scroll offset and the toasts.
 */
#include "scene_clique/CliqueMembersFixture.h"

#include "Scene/Clique/CliqueMemberApprovalItem.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

namespace {

class CliqueMemberApprovalTest : public CliqueMembersFixture {
protected:
    // A result of NO_MORE marks the page as the last one, while the default SUCCESS leaves room
    // for a further page.
    static CliqueResponse applicants(int count, CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS)
    {
        return memberPage(count, "a", result, CliqueEnum_CliqueRequestType_APPLYING_LIST);
    }
    static CliqueMemberApprovalItem* rowOf(CliqueMemberApprovalScene* tab, unsigned int index)
    {
        return rowIn<CliqueMemberApprovalItem>(tab->getTableView(), index);
    }
};

TEST_F(CliqueMemberApprovalTest, RowsShowTheApplicantsInTheTallerListWithoutACountLine)
{
    CliqueMemberApprovalScene* tab = openApplicants(applicants(3, CliqueEnum_CliqueResulttType_NO_MORE));
    ASSERT_NE(nullptr, tab);
    ASSERT_EQ(3u, rows(tab));
    // The page's values follow the index, so row 2 must read "nick a2", level 32 and power 1002; a
    // row bound to the wrong record shows in all three.
    CliqueMemberApprovalItem* row = rowOf(tab, 2);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("nick a2", labelText(row, "m_Nick"));
    EXPECT_EQ("LV.32", labelText(row, "m_Level"));
    EXPECT_GT(worldBoxOf(member<engine::Node>(row, "m_Level")).getMinX(),
              worldBoxOf(member<engine::Node>(row, "m_Sprite")).getMaxX())
        << "the level stands beside the head, off the band where its picture writes a name";
    EXPECT_EQ("1002", labelText(row, "m_Power"));
    // 42 more than the 440 which the member tab's list is expected to have; the count line is
    // hidden here.
    EXPECT_EQ(482.0f, tab->getTableView()->getViewSize().height);
    EXPECT_FALSE(member<engine::Label>(tab, "m_MemberCount")->isVisible());
}

TEST_F(CliqueMemberApprovalTest, AnAcceptedOrRejectedApplicantLeavesAndTheRowsAboveStay)
{
    // Both buttons get an answer with the same text, but only accepting shows it: the reject case
    // expects no toast.
    const struct {
        const char* name;
        const char* button;
        CliqueEnum_CliqueRequestType type;
        std::vector<std::string> toasts;
    } cases[] = {
        {"accept", "m_Accept", CliqueEnum_CliqueRequestType_AGREE, {"欢迎加入"}},
        {"reject", "m_Reject", CliqueEnum_CliqueRequestType_REFUSE, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliqueMemberApprovalScene* tab = openApplicants(applicants(6));
        ASSERT_NE(nullptr, tab);
        // Taken before the press, because the expected offset is relative to it.
        const float before = tab->getTableView()->getContentOffset().y;
        replyWith(kClique, reply(c.type, CliqueEnum_CliqueResulttType_SUCCESS, "欢迎加入"));
        bool overlay = false;
        const CliqueRequest sent = sentBy([&] {
            tap(button(rowOf(tab, 1), c.button));
            overlay = loadingShown();
        });
        EXPECT_TRUE(overlay);
        EXPECT_EQ(c.type, sent.requesttype());
        EXPECT_EQ("a1", sent.id());
        ASSERT_TRUE(stepUntil([&] { return rows(tab) == 5u && !loadingShown(); }));
        // With a1 gone, a2 moves up from index 2 to index 1.
        EXPECT_EQ("a2", memberIdAt(1));
        // One row is 105 high, and the offset has to rise by exactly that for the rows above to
        // stay where they were.
        EXPECT_EQ(before + 105.0f, tab->getTableView()->getContentOffset().y);
        // For the reject case zero toasts are enough, so this ends at once and the comparison
        // below sees an empty list.
        stepUntil([&] { return toasts(tab).size() >= c.toasts.size(); });
        EXPECT_EQ(c.toasts, toasts(tab));
    }
}

TEST_F(CliqueMemberApprovalTest, TheLastApplicantLeavesAnEmptyList)
{
    CliqueMemberApprovalScene* tab = openApplicants(applicants(1, CliqueEnum_CliqueResulttType_NO_MORE));
    ASSERT_NE(nullptr, tab);
    const float before = tab->getTableView()->getContentOffset().y;
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_AGREE));
    tap(button(rowOf(tab, 0), "m_Accept"));
    ASSERT_TRUE(stepUntil([&] { return rows(tab) == 0u && !loadingShown(); }));
    // The offset moves by one row here too, even though no row is left to hold in place, and the
    // tab itself stays open.
    EXPECT_EQ(before + 105.0f, tab->getTableView()->getContentOffset().y);
    EXPECT_EQ(tab, mainSceneContent<CliqueMemberApprovalScene>());
}

TEST_F(CliqueMemberApprovalTest, ARowWhoseApplicantIsGoneAnswersNothing)
{
    CliqueMemberApprovalScene* tab = openApplicants(applicants(2, CliqueEnum_CliqueResulttType_NO_MORE));
    ASSERT_NE(nullptr, tab);
    // Both rows are retained, so they stay alive while the test calls them directly, whatever the
    // table does with its cells.
    engine::Retained<CliqueMemberApprovalItem> outside;
    outside = CliqueMemberApprovalItemNodeLoader::load();
    ASSERT_NE(nullptr, outside.get());
    // Two applicants fill indexes 0 and 1, so 2 is one past the end, and the row must look like
    // one freshly loaded.
    outside->updateItemInfo(tab, 2);
    EXPECT_EQ(labelText(CliqueMemberApprovalItemNodeLoader::load(), "m_Nick"), labelText(outside, "m_Nick"));
    engine::Retained<CliqueMemberApprovalItem> emptied;
    emptied = rowOf(tab, 1);
    ASSERT_NE(nullptr, emptied.get());
    // This row was bound to a1 while the record existed. Clearing the list without reloading the
    // table leaves it on screen with an index that no longer leads anywhere.
    guild().memberList->removeAllObjects();
    const std::size_t before = requestsOf(kClique);
    for (CliqueMemberApprovalItem* row : {outside.get(), emptied.get()}) {
        // The handlers are called directly, since the loaded row was never placed in the table and
        // cannot be tapped there.
        row->onAcceptPressed(nullptr, 0);
        row->onRejectPressed(nullptr, 0);
    }
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueMemberApprovalTest, ARefusedAnswerKeepsTheRowAndToastsTheReasonOverTheTab)
{
    CliqueMemberApprovalScene* tab = openApplicants(applicants(3, CliqueEnum_CliqueResulttType_NO_MORE));
    ASSERT_NE(nullptr, tab);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_AGREE, CliqueEnum_CliqueResulttType_FAIL, "帮派人数已满"));
    pressAndAwaitReply([&] { tap(button(rowOf(tab, 0), "m_Accept")); });
    ASSERT_TRUE(stepUntil([&] { return !toasts(tab).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"帮派人数已满"}, toasts(tab));
    EXPECT_EQ(3u, rows(tab));
    // The first applicant still leads the list, so a refusal neither removes nor reorders anyone.
    EXPECT_EQ("a0", memberIdAt(0));
}

TEST_F(CliqueMemberApprovalTest, APullAsksForTheNextApplicantPage)
{
    CliqueMemberApprovalScene* tab = openApplicants(applicants(10));
    ASSERT_NE(nullptr, tab);
    replyWith(kClique, applicants(2, CliqueEnum_CliqueResulttType_NO_MORE));
    const CliqueRequest sent = sentBy([&] { pull(tab); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_APPLYING_LIST, sent.requesttype());
    EXPECT_EQ(2, sent.pageno());
    EXPECT_EQ(10, sent.count());
    // The rows are read only after loading has ended, when the new page is in the list.
    ASSERT_TRUE(stepUntil([&] { return !tab->isLoading(); }));
    EXPECT_EQ(12u, rows(tab));
    // Two new rows of 105 each: 2 x 105 = 210, taken as a negative offset.
    EXPECT_EQ(-210.0f, tab->getTableView()->getContentOffset().y);
    const std::size_t before = requestsOf(kClique);
    // The second page came with NO_MORE, so a further pull must not send a request.
    pull(tab);
    m_engine.stepFrame();
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

} // namespace
