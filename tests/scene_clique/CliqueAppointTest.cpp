/*
 * Exercises the guild's post chart and the list for picking a member, from the tap on a post's
 * button through the question box to the request and the screen that follows. The tests begin at
 * openPart, which decodes a scripted set of seats into a chart, or at openPickList, which goes on
 * from there to the member list. The chosen post is kept in the shared guild data, so the tap on
 * the chart decides which post a later confirmation is about. Replies must be scripted before the
 * tap that sends the request. A box also gets a frame to settle before its buttons are tapped.
 */
#include "scene_clique/CliqueMembersFixture.h"

#include "Scene/Clique/CliqueAppointItem.h"
#include "Scene/Clique/CliqueIndexScene.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "support/SoundEffects.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using Op = CliquePositionDetailBuf_CliqueOperateType;
constexpr Op kAppoint = CliquePositionDetailBuf_CliqueOperateType_APPOINT;
constexpr Op kDismiss = CliquePositionDetailBuf_CliqueOperateType_DISMISS;
constexpr Op kTransfer = CliquePositionDetailBuf_CliqueOperateType_TRANSFER_POSITION;
constexpr Op kNone = CliquePositionDetailBuf_CliqueOperateType_NONE;
constexpr auto kLeader = CliqueEnum_CliquePositionTypeBuf_LEADER;
constexpr auto kVice = CliqueEnum_CliquePositionTypeBuf_VICE_LEADER;
constexpr auto kLeft = CliqueEnum_CliquePositionTypeBuf_PROTECTER_L;
constexpr auto kRight = CliqueEnum_CliquePositionTypeBuf_PROTECTER_R;
constexpr auto kElite = CliqueEnum_CliquePositionTypeBuf_ELITE;
constexpr auto kHall = CliqueEnum_CliquePositionTypeBuf_HALL_MASTER;

// Adds to the members fixture the ways into the chart, the pick list and the question box. The
// openers return null when their screen does not come up, so tests assert on the result before
// using it.
class CliqueAppointTest : public CliqueMembersFixture {
protected:
    // The chart the tests start from: the player leads, the vice leader may be dismissed or
    // handed the lead, the left protector's seat is free to appoint.
    static std::vector<Seat> chartSeats()
    {
        // A seat lists the post, the holder's user id, the holder's nick and the action offered to
        // the player. Empty id and nick stand for a free seat.
        return {{kLeader, kPlayer, "逍遥子", kTransfer},
                {kVice, "m1", "nick m1", kDismiss},
                {kLeft, "", "", kAppoint}};
    }
    CliqueAppointPart* openPart(const std::vector<Seat>& seats = chartSeats())
    {
        CliqueAppointScene* tab = openChart(positions(seats));
        return tab ? tab->getChart() : nullptr;
    }
    static engine::ControlButton* postButton(CliqueAppointPart* chart, const char* name)
    {
        return member<engine::ControlButton>(chart, name);
    }
    YesNoBox* awaitBox()
    {
        YesNoBox* box = nullptr;
        // A box that never comes leaves `box` null, which the caller's assertion reports; the
        // result of the wait itself is not needed.
        stepUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) != nullptr; });
        // The extra frame lets the new box settle on the scene before a test taps its buttons.
        m_engine.stepFrame();
        return box;
    }
    // The pick list for the free left protector's seat over ten members, m1 the vice leader.
    CliqueAppointSelectScene* openPickList()
    {
        // The default chart offers the appointment on the left protector's seat, which is the one
        // behind m_Branch1Button. Tapping it stores that post and asks for the members, so the
        // page is scripted in between.
        CliqueAppointPart* chart = openPart();
        if (!chart) return nullptr;
        replyWith(kClique, memberPage(10));
        tap(postButton(chart, "m_Branch1Button"));
        return awaitList<CliqueAppointSelectScene>();
    }
    static CliqueAppointItem* pickRow(CliqueAppointSelectScene* list, unsigned int index)
    {
        return rowIn<CliqueAppointItem>(list->getTableView(), index);
    }
    static engine::Sprite* sprite(engine::Ref* row, const char* name) { return member<engine::Sprite>(row, name); }
};

TEST_F(CliqueAppointTest, TheChartShowsTheFirstEntryOfEachPostAndTheActionOffered)
{
    // The entries are out of post order on purpose. The vice leader comes twice, and the ordinary
    // and idle entries have no label on the chart. Both protectors are absent, so their places
    // must fall back to the text for an empty post.
    CliqueAppointPart* chart = openPart({{kHall, "u9", "", kAppoint},
                                         {kLeader, kPlayer, "逍遥子", kTransfer},
                                         {CliqueEnum_CliquePositionTypeBuf_ORDINARY, "u5", "路人", kAppoint},
                                         {CliqueEnum_CliquePositionTypeBuf_IDLE_POSITION, "u6", "闲人", kDismiss},
                                         {kVice, "u2", "月灵", kDismiss},
                                         {kVice, "u3", "后来者", kNone},
                                         {kElite, "u4", "铁山", kNone}});
    ASSERT_NE(nullptr, chart);
    // An empty title means the button must be hidden. The elite has a name but no action on offer,
    // so its button is hidden too. The hall master's entry has an empty nick, which is shown as it
    // is and not replaced by the text for an absent post.
    const struct {
        const char* label;
        const char* button;
        std::string nick;
        std::string title;
    } posts[] = {
        {"m_LeaderName", "m_LeaderButton", "逍遥子", text("zhuan_rang")},
        {"m_SecondLeaderName", "m_SecondLeaderButton", "月灵", text("che_zhi")},
        {"m_BranchLeaderName1", "m_Branch1Button", text("wu"), ""},
        {"m_BranchLeaderName2", "m_Branch2Button", text("wu"), ""},
        {"m_BranchLeaderName3", "m_Branch3Button", "铁山", ""},
        {"m_BranchLeaderName4", "m_Branch4Button", "", text("ren_ming")},
    };
    for (const auto& post : posts) {
        SCOPED_TRACE(post.label);
        EXPECT_EQ(post.nick, labelText(chart, post.label));
        engine::ControlButton* button = postButton(chart, post.button);
        EXPECT_EQ(!post.title.empty(), button->isVisible());
        if (!post.title.empty()) {
            // The title is stored per control state, so each of the three is checked; a state left
            // out could show another text while the button is pressed or disabled.
            for (unsigned int state : {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                       engine::kControlStateDisabled}) {
                EXPECT_EQ(post.title, button->getTitleForState(state));
            }
        }
    }
    EXPECT_EQ(2, chart->getZOrder());
}

TEST_F(CliqueAppointTest, DismissAsksForTheHoldersPostAndOpensAFreshChart)
{
    // NO_MORE replaced the list as well, so it counts as taken.
    for (const auto result : {CliqueEnum_CliqueResulttType_SUCCESS, CliqueEnum_CliqueResulttType_NO_MORE}) {
        SCOPED_TRACE(result);
        CliqueAppointPart* chart = openPart();
        ASSERT_NE(nullptr, chart);
        // Exactly one sound effect belongs to the tap.
        EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(postButton(chart, "m_SecondLeaderButton")); }));
        // The post is stored on the tap, before the player confirms, because the request sent
        // later takes its post from this choice.
        EXPECT_EQ(kVice, guild().selectedPositionType);
        YesNoBox* box = awaitBox();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(YesNoBox::kCliqueDismiss, box->getRequestCmd());
        // The question is put together from separate texts: confirm, the preposition, the nick
        // with the post in square brackets, then the action.
        EXPECT_EQ(text("que_ding") + text("dui") + "nick m1[" + text("clique_position2") + "]" + text("che_zhi"),
                  labelText(box, "m_Question"));
        // The reply to the dismissal carries the whole new chart, in which the vice leader's seat
        // is free and offers an appointment.
        replyWith(kClique, positions({{kLeader, kPlayer, "逍遥子", kTransfer}, {kVice, "", "", kAppoint}},
                                     CliqueEnum_CliqueRequestType_DISMISS, result));
        const CliqueRequest sent = sentBy([&] { tap(button(box, "m_Confirm")); });
        EXPECT_EQ(CliqueEnum_CliqueRequestType_DISMISS, sent.requesttype());
        EXPECT_EQ(kVice, sent.cliquepositiontype());
        EXPECT_EQ("m1", sent.id());
        CliqueAppointScene* fresh = nullptr;
        // The old screen is a CliqueAppointScene as well, so its type cannot tell the two apart.
        // The old chart shows "nick m1" for the vice leader, so waiting for an empty name on a
        // running chart finds the new one.
        ASSERT_TRUE(stepUntil([&] {
            fresh = mainSceneContent<CliqueAppointScene>();
            return fresh && fresh->getChart() && fresh->getChart()->isRunning() &&
                   labelText(fresh->getChart(), "m_SecondLeaderName").empty();
        }));
        EXPECT_EQ(text("ren_ming"),
                  postButton(fresh->getChart(), "m_SecondLeaderButton")->getTitleForState(engine::kControlStateNormal));
    }
}

TEST_F(CliqueAppointTest, TransferAsksNamingTheViceLeaderAndOpensTheMapAFrameLater)
{
    // The player holds the elite post here and not the lead, which shows that the request takes
    // the player's own post and id from the tapped seat, while the question still names the vice
    // leader's post.
    CliqueAppointPart* chart = openPart({{kElite, kPlayer, "逍遥子", kTransfer}});
    ASSERT_NE(nullptr, chart);
    tap(postButton(chart, "m_Branch3Button"));
    YesNoBox* box = awaitBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kCliqueTransfer, box->getRequestCmd());
    EXPECT_EQ(text("que_ding") + text("zhuan_rang") + text("yu") + text("clique_position2"), labelText(box, "m_Question"));
    CliqueResponse index = reply(CliqueEnum_CliqueRequestType_INDEX);
    index.add_clique()->set_name("逍遥派");
    // Confirming leads to two requests, the transfer and then the guild index, so replies are
    // chosen by request type and not by a single script.
    answerByType({{CliqueEnum_CliqueRequestType_TRANSFER_POSITION,
                   positions({{kElite, kPlayer, "逍遥子", kNone}}, CliqueEnum_CliqueRequestType_TRANSFER_POSITION)},
                  {CliqueEnum_CliqueRequestType_INDEX, index}});
    const std::size_t before = requestsOf(kClique);
    const CliqueRequest sent = sentBy([&] { tap(button(box, "m_Confirm")); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_TRANSFER_POSITION, sent.requesttype());
    EXPECT_EQ(kElite, sent.cliquepositiontype());
    EXPECT_EQ(kPlayer, sent.id());
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kClique) == before + 2; }));
    // Requests are counted from zero: the transfer sits at index `before`, and the index request
    // that follows it at `before` + 1.
    EXPECT_EQ(CliqueEnum_CliqueRequestType_INDEX, requestOf<CliqueRequest>(kClique, before + 1).requesttype());
    CliqueIndexScene* map = awaitContent<CliqueIndexScene>();
    ASSERT_NE(nullptr, map);
    EXPECT_TRUE(sceneToasts().empty());
}

TEST_F(CliqueAppointTest, ARefusedDismissalToastsOverTheChartAndAStaleConfirmSendsNothing)
{
    CliqueAppointPart* chart = openPart();
    ASSERT_NE(nullptr, chart);
    tap(postButton(chart, "m_SecondLeaderButton"));
    YesNoBox* box = awaitBox();
    ASSERT_NE(nullptr, box);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_DISMISS, CliqueEnum_CliqueResulttType_FAIL, "权限不足"));
    // The chart looks the same before and after a refusal, so the test waits for the reply itself
    // and then for the toast.
    pressAndAwaitReply([&] { tap(button(box, "m_Confirm")); });
    ASSERT_TRUE(stepUntil([&] { return !toasts(chart).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"权限不足"}, toasts(chart));
    // Comparing pointers shows that the very same chart is still up, not a new one with equal
    // content.
    EXPECT_EQ(chart, mainSceneContent<CliqueAppointScene>()->getChart());

    // The seat no longer offers the dismissal by the time the player confirms.
    tap(postButton(chart, "m_SecondLeaderButton"));
    box = awaitBox();
    ASSERT_NE(nullptr, box);
    // The new seats are decoded straight into the guild data while the box is open. The box was
    // opened for a dismissal the seat no longer offers, so the confirmation has to look at the
    // current data again.
    ASSERT_TRUE(guild().decodeCliquePosition(testsupport::contentOf(positions({{kVice, "m1", "nick m1", kNone}}))));
    const std::size_t before = requestsOf(kClique);
    tap(button(box, "m_Confirm"));
    m_engine.stepFrame();
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueAppointTest, AppointAsksForThePageOneOfMembersAndOpensThePickList)
{
    CliqueAppointPart* chart = openPart();
    ASSERT_NE(nullptr, chart);
    // The data claims that three pages of members were read before. The request must ask for page
    // 1 all the same, not carry on from page 3.
    guild().memberPageCount = 3;
    replyWith(kClique, memberPage(10));
    bool overlay = false;
    const CliqueRequest sent = sentBy([&] {
        tap(postButton(chart, "m_Branch1Button"));
        // The overlay is read right after the tap, inside the action, because it may be gone again
        // once sentBy returns.
        overlay = loadingShown();
    });
    EXPECT_TRUE(overlay);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ(10, sent.count());
    CliqueAppointSelectScene* list = awaitList<CliqueAppointSelectScene>();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(kLeft, guild().selectedPositionType);
    EXPECT_EQ(10u, rows(list));
    // No row is ticked when the list opens, so its own appoint item starts out disabled.
    EXPECT_FALSE(member<engine::MenuItemImage>(list, "m_AppointMember")->isEnabled());
}

TEST_F(CliqueAppointTest, PickRowsShowACheckBoxOrThePostsShortName)
{
    CliqueAppointSelectScene* list = openPickList();
    ASSERT_NE(nullptr, list);
    // Row numbers match the member numbers: row 1 is m1, who holds the vice leader's post, and row
    // 2 is m2, who holds none.
    CliqueAppointItem* free = pickRow(list, 2);
    CliqueAppointItem* vice = pickRow(list, 1);
    ASSERT_NE(nullptr, free);
    ASSERT_NE(nullptr, vice);
    EXPECT_EQ("nick m2", labelText(free, "m_Nick"));
    EXPECT_EQ("102", labelText(free, "m_Contribution"));
    EXPECT_GT(worldBoxOf(member<engine::Node>(free, "m_Level")).getMinX(),
              worldBoxOf(member<engine::Node>(free, "m_Sprite")).getMaxX())
        << "the level stands beside the head, off the band where its picture writes a name";
    // A row shows either the empty check box or the badge with the post's short name, never both.
    // The tick, m_Selected, is a sprite of its own and stays hidden until the row is picked.
    EXPECT_TRUE(sprite(free, "m_SelectedBG")->isVisible());
    EXPECT_FALSE(sprite(free, "m_PositionBG")->isVisible());
    EXPECT_FALSE(sprite(free, "m_Selected")->isVisible());
    EXPECT_FALSE(sprite(vice, "m_SelectedBG")->isVisible());
    EXPECT_TRUE(sprite(vice, "m_PositionBG")->isVisible());
    EXPECT_EQ(text("clique_short_position2"), labelText(vice, "m_Position"));
    EXPECT_EQ(CliqueAppointSelectScene::kRowTag, free->getTag());
}

TEST_F(CliqueAppointTest, OnlyAFreeOtherMembersCheckBoxAsksAndConfirmAppoints)
{
    // `row` is the list index, `onCheckBox` chooses between a tap on the tick's place and one on
    // the nick, and `asks` says whether the question box must appear.
    const struct {
        const char* name;
        unsigned int row;
        bool onCheckBox;
        bool asks;
    } taps[] = {
        {"post holder", 1, true, false},
        {"the player", 0, true, false},
        {"outside the check box", 2, false, false},
        {"a free member", 2, true, true},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        CliqueAppointSelectScene* list = openPickList();
        ASSERT_NE(nullptr, list);
        // The first member is turned into the player after the list is already open, so the tap
        // has to compare ids from the shared member data at that moment.
        static_cast<CliqueMember*>(guild().memberList->objectAtIndex(0))->userId = kPlayer;
        CliqueAppointItem* row = pickRow(list, t.row);
        ASSERT_NE(nullptr, row);
        engine::Sprite* mark = sprite(row, "m_Selected");
        const std::size_t sounds = testsupport::effectsPlayedWhile([&] {
            if (t.onCheckBox) {
                // The tick is still hidden here; its position is what marks the check box.
                tap(mark);
            } else {
                tap(member<engine::Label>(row, "m_Nick"));
            }
            m_engine.stepFrame();
        });
        // A tap on the check box sounds even when the member cannot be picked, while a tap
        // elsewhere on the row is silent.
        EXPECT_EQ(t.onCheckBox ? 1u : 0u, sounds);
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        EXPECT_EQ(t.asks, box != nullptr);
        if (!t.asks) continue;
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(YesNoBox::kCliqueAppoint, box->getRequestCmd());
        // The post named is the left protector's, the seat whose button opened this list, so the
        // choice made on the chart has carried over to the question.
        EXPECT_EQ(text("que_ding") + text("ren_ming") + "nick m2" + text("wei") + text("clique_position3"),
                  labelText(box, "m_Question"));
        m_engine.stepFrame();
        // The reply puts m2 on the seat, and the chart that opens must show that name.
        replyWith(kClique, positions({{kLeft, "m2", "nick m2", kDismiss}}, CliqueEnum_CliqueRequestType_APPOINT));
        const CliqueRequest sent = sentBy([&] { tap(button(box, "m_Confirm")); });
        EXPECT_EQ(CliqueEnum_CliqueRequestType_APPOINT, sent.requesttype());
        EXPECT_EQ(kLeft, sent.cliquepositiontype());
        EXPECT_EQ("m2", sent.id());
        CliqueAppointScene* chart = awaitContent<CliqueAppointScene>();
        ASSERT_NE(nullptr, chart);
        EXPECT_EQ("nick m2", labelText(chart->getChart(), "m_BranchLeaderName1"));
    }
}

TEST_F(CliqueAppointTest, ACancelledOrRefusedAppointmentKeepsTheList)
{
    CliqueAppointSelectScene* list = openPickList();
    ASSERT_NE(nullptr, list);
    CliqueAppointItem* row = pickRow(list, 3);
    tap(sprite(row, "m_Selected"));
    YesNoBox* box = awaitBox();
    ASSERT_NE(nullptr, box);
    // Counted with the box already open, so the request that loaded the members is not included.
    const std::size_t before = requestsOf(kClique);
    tap(button(box, "m_Cancel"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<YesNoBox>() == nullptr; }));
    // Cancelling also takes the tick away, which leaves the row free to be picked again below.
    EXPECT_FALSE(sprite(row, "m_Selected")->isVisible());
    EXPECT_TRUE(nothingSentSince(kClique, before));

    tap(sprite(row, "m_Selected"));
    box = awaitBox();
    ASSERT_NE(nullptr, box);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_APPOINT, CliqueEnum_CliqueResulttType_FAIL, "职位已满"));
    pressAndAwaitReply([&] { tap(button(box, "m_Confirm")); });
    ASSERT_TRUE(stepUntil([&] { return !toasts(list).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"职位已满"}, toasts(list));
    EXPECT_FALSE(sprite(row, "m_Selected")->isVisible());
    // A refusal keeps the same list object, so the player can choose someone else without loading
    // the members again.
    EXPECT_EQ(list, mainSceneContent<CliqueAppointSelectScene>());
}

} // namespace
