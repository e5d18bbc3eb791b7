/*
 * Checks the row of tabs shared by the guild's member screens: which tab is disabled, what a press
 * sends, and which screen comes up afterwards. A table of openers supplies the starting screens,
 * so the loops can pair them with tabs that are not their own. Replies are planted before the
 * press, and the engine is then stepped until the main scene holds a new, running screen. The
 * failure tests instead keep the old screen's pointer and expect it still to be the content.
 */
#include "scene_clique/CliqueMembersFixture.h"

#include "Scene/CommonItem/WindowsTips.h"
#include "support/SoundEffects.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CliqueMemberTabsTest : public CliqueMembersFixture {
protected:
    enum Opens { kMembers, kApplicants, kChart, kDeclaration };
    struct Screen {
        const char* name;
        // Name of the tab item expected to be disabled on this screen. The chart and the pick list
        // share one, so the loops skip it for both.
        const char* ownTab;
        // Takes the fixture as an argument because the table is built in a static function, which
        // has no test instance to capture.
        std::function<CliqueMemberTabScreen*(CliqueMemberTabsTest&)> open;
    };
    static std::vector<Screen> screens()
    {
        return {
            {"members", "m_CurrentMember", [](CliqueMemberTabsTest& t) { return t.openMembers(memberPage(10)); }},
            {"applicants", "m_ApprovalMember",
             [](CliqueMemberTabsTest& t) {
                 return t.openApplicants(memberPage(2, "a", CliqueEnum_CliqueResulttType_NO_MORE,
                                                    CliqueEnum_CliqueRequestType_APPLYING_LIST));
             }},
            {"appointments", "m_AppointMember", [](CliqueMemberTabsTest& t) { return t.openChart(positions({})); }},
            {"pick list", "m_AppointMember",
             [](CliqueMemberTabsTest& t) -> CliqueMemberTabScreen* {
                 t.enterGuild();
                 holdFirstPage(memberPage(10));
                 ScenesManager::shareManage()->showCliqueAppointSelectScene();
                 return t.awaitList<CliqueAppointSelectScene>();
             }},
            {"declaration", "m_ModifyDeclaration", [](CliqueMemberTabsTest& t) { return t.openDeclaration(); }},
        };
    }
    static bool opened(Opens tab, CliqueMemberTabScreen* old)
    {
        CliqueMemberTabScreen* now = mainSceneContent<CliqueMemberTabScreen>();
        // Until the swap the pressed screen is still the content, so it is ruled out by pointer; a
        // new screen counts only once it is running.
        if (!now || now == old || !now->isRunning()) return false;
        switch (tab) {
        case kMembers: return dynamic_cast<CliqueMemberScene*>(now) != nullptr;
        case kApplicants: return dynamic_cast<CliqueMemberApprovalScene*>(now) != nullptr;
        case kChart: return dynamic_cast<CliqueAppointScene*>(now) != nullptr;
        case kDeclaration: return dynamic_cast<CliqueDeclarationScene*>(now) != nullptr;
        }
        return false;
    }
    static engine::MenuItemImage* item(engine::Ref* screen, const char* name)
    {
        return member<engine::MenuItemImage>(screen, name);
    }
};

TEST_F(CliqueMemberTabsTest, EachScreenMarksItsOwnTabAndTheGuildBarOnMembers)
{
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        CliqueMemberTabScreen* tab = screen.open(*this);
        ASSERT_NE(nullptr, tab);
        for (const char* name : {"m_CurrentMember", "m_ApprovalMember", "m_AppointMember", "m_ModifyDeclaration"}) {
            // Comparing as std::string tests the text, not the pointers. On the applicants screen
            // this expects m_ApprovalMember disabled and the other three enabled.
            EXPECT_EQ(std::string(name) != screen.ownTab, item(tab, name)->isEnabled()) << name;
        }
        CliqueNavigationLayer* bar = barOf(tab);
        ASSERT_NE(nullptr, bar);
        EXPECT_EQ(CliqueNavigationLayer::kMembers, bar->getIndex());
        EXPECT_EQ(99, tab->getZOrder());
        // Only the member list counts its members.
        EXPECT_EQ(std::string(screen.ownTab) == "m_CurrentMember", member<engine::Label>(tab, "m_MemberCount")->isVisible());
    }
}

TEST_F(CliqueMemberTabsTest, EveryOtherTabAsksForItsFirstPageAndOpensOnAnAcceptedReply)
{
    const struct {
        const char* item;
        CliqueEnum_CliqueRequestType type;
        // The member lists ask for 10 rows of page 1. The chart is not paged and expects 0 in both
        // fields, which is also what a protobuf getter gives for a number left unset.
        int count;
        int page;
        Opens opens;
        CliqueResponse answer;
    } tabs[] = {
        {"m_CurrentMember", CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, 10, 1, kMembers, memberPage(3, "n", CliqueEnum_CliqueResulttType_NO_MORE)},
        {"m_ApprovalMember", CliqueEnum_CliqueRequestType_APPLYING_LIST, 10, 1, kApplicants,
         memberPage(2, "a", CliqueEnum_CliqueResulttType_NO_MORE, CliqueEnum_CliqueRequestType_APPLYING_LIST)},
        {"m_AppointMember", CliqueEnum_CliqueRequestType_POSITION_INDEX, 0, 0, kChart,
         positions({{CliqueEnum_CliquePositionTypeBuf_LEADER, kPlayer, "逍遥子",
                     CliquePositionDetailBuf_CliqueOperateType_NONE}})},
    };
    for (const Screen& screen : screens()) {
        for (const auto& tab : tabs) {
            // Leaves eleven pairs: two tabs from each of the four screens that own one of these
            // three, and all three from the declaration.
            if (screen.ownTab == std::string(tab.item)) continue;
            SCOPED_TRACE(std::string(screen.name) + " / " + tab.item);
            CliqueMemberTabScreen* shown = screen.open(*this);
            ASSERT_NE(nullptr, shown);
            // A leftover page count that the request must not build on: the lists still ask for
            // page 1. It is set after opening because the list openers call resetPageData.
            guild().memberPageCount = 4;
            replyWith(kClique, tab.answer);
            bool overlay = false;
            CliqueRequest sent;
            EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] {
                sent = sentBy([&] {
                    tap(item(shown, tab.item));
                    // Read right after the press, inside the capture, because the overlay is
                    // expected to be gone once the new screen is up.
                    overlay = loadingShown();
                });
            }));
            EXPECT_TRUE(overlay);
            EXPECT_EQ(tab.type, sent.requesttype());
            EXPECT_EQ(tab.count, sent.count());
            EXPECT_EQ(tab.page, sent.pageno());
            EXPECT_EQ(CliqueEnum_CliqueRankTypeBuf_POSITION_RANK, sent.cliqueranktype());
            EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, sent.soulbuildingtype());
            ASSERT_TRUE(stepUntil([&] { return opened(tab.opens, shown); }));
            EXPECT_FALSE(loadingShown());
        }
    }
}

TEST_F(CliqueMemberTabsTest, TheDeclarationTabOpensAtOnceSilently)
{
    for (const Screen& screen : screens()) {
        if (screen.ownTab == std::string("m_ModifyDeclaration")) continue;
        SCOPED_TRACE(screen.name);
        CliqueMemberTabScreen* shown = screen.open(*this);
        ASSERT_NE(nullptr, shown);
        // Counted after opening and before the press, so only what the press sends is measured. No
        // reply is planted, as the screen must come up without one.
        const std::size_t before = requestsOf(kClique);
        EXPECT_EQ(0u, testsupport::effectsPlayedWhile([&] { tap(item(shown, "m_ModifyDeclaration")); }));
        ASSERT_TRUE(stepUntil([&] { return opened(kDeclaration, shown); }));
        EXPECT_TRUE(nothingSentSince(kClique, before));
    }
}

TEST_F(CliqueMemberTabsTest, APickListsAppointmentsTabGoesBackToTheChartWithoutARequest)
{
    enterGuild();
    holdFirstPage(memberPage(10));
    ScenesManager::shareManage()->showCliqueAppointSelectScene();
    auto* list = awaitList<CliqueAppointSelectScene>();
    ASSERT_NE(nullptr, list);
    const std::size_t before = requestsOf(kClique);
    // This item is disabled on the pick list, as the first test checks, so the handler is called
    // directly instead of tapping.
    list->onAppointMemberPressed(nullptr);
    ASSERT_TRUE(stepUntil([&] { return opened(kChart, list); }));
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueMemberTabsTest, ARefusedOrForeignTabReplyKeepsTheScreenAndItsRows)
{
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> toasts;
    } cases[] = {
        {"refused", bytesOf(reply(CliqueEnum_CliqueRequestType_APPLYING_LIST, CliqueEnum_CliqueResulttType_FAIL, "无权查看")),
         {"无权查看"}},
        {"another service", otherCommand(memberPage(2, "a")), {}},
        {"unreadable", testsupport::okReply(kClique, "\x08\x01\x02"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliqueMemberScene* members = openMembers(memberPage(10));
        ASSERT_NE(nullptr, members);
        replyWithBytes(kClique, c.bytes);
        pressAndAwaitReply([&] { tap(item(members, "m_ApprovalMember")); });
        // With no toasts expected the condition holds at once. The result is not asserted because
        // the comparison below reports a missing toast with its text.
        stepUntil([&] { return toasts(members).size() >= c.toasts.size(); });
        EXPECT_EQ(c.toasts, toasts(members));
        EXPECT_EQ(members, mainSceneContent<CliqueMemberScene>());
        EXPECT_EQ(10u, rows(members));
        // Read from the guild's data, not the table. The other service's reply carries a0 and a1,
        // so taking it as a first page would leave two rows starting at a0.
        EXPECT_EQ("m0", memberIdAt(0));
    }
}

TEST_F(CliqueMemberTabsTest, ATransportErrorShowsTheMessageBoxAndTheTabStays)
{
    CliqueMemberScene* members = openMembers(memberPage(10));
    ASSERT_NE(nullptr, members);
    replyWithBytes(kClique, serverError());
    pressAndAwaitReply([&] { tap(item(members, "m_AppointMember")); });
    // A failed transport puts up a message box here, unlike a refusal, which toasts.
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    EXPECT_EQ(members, mainSceneContent<CliqueMemberScene>());
}

} // namespace
