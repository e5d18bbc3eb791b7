/*
 * Checks the announcement board shown on the login background: its table of texts, and the tap on
 * its content that leads on to the login. The announcements live in shared game data and must be
 * filled before the board is shown. A tap takes one of two ways: with a stored account a login
 * request goes out and its reply chooses the next screen, without one the host's login view opens
 * at once. Host calls and requests are both recorded, so each test can also check that the other
 * way was not taken.
 */
#include "LoginFixture.h"

#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "AppShell/UserData.h"
#include "Data/AnnounceInfo.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/LoginAnnounce.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"

#include <string>
#include <vector>

using testsupport::TouchInjector;

namespace {

class LoginAnnounceTest : public LoginFixture {
protected:
    static void haveAnnouncements(const std::vector<std::string>& contents)
    {
        AnnounceInfo* announcements = GameDataManager::shareManager()->getAnnounceInfo();
        // The list is shared and outlives a single board, so it is emptied first; afterwards it
        // holds exactly the given texts in the given order.
        announcements->cleanAnnounceList();
        for (const std::string& content : contents) {
            Announce* announce = Announce::create();
            announce->content = content;
            announcements->announceList->addObject(announce);
        }
    }
    LoginAnnounce* showBoard()
    {
        navigator()->showLoginScene();
        // The board is looked up a frame after the navigator was asked; null means that something
        // else stands on the login background.
        m_engine.stepFrame();
        return shownOnLoginBackground<LoginAnnounce>();
    }
    // The text a live row shows.
    static std::string rowText(CUITableView* table, unsigned int idx)
    {
        CUITableViewCell* cell = table->cellAtIndex(idx);
        // A row that is scrolled out has no cell. The structure expected is a cell with one
        // content node holding one label; a marker text is returned when a level is missing, so a
        // failed comparison says which one instead of crashing.
        if (!cell || cell->getChildren().size() != 1) return "(no row)";
        const auto& content = cell->getChildren().front()->getChildren();
        auto* label = content.size() == 1 ? dynamic_cast<engine::Label*>(content.front()) : nullptr;
        return label ? label->getString() : "(no label)";
    }
    // The player has logged in before: the record of that login is stored.
    static void storeAccount() { UserData::saveAccountData("player", "stored-token", "10086", "oid-1", "sid-1"); }
    // A tap on the content area (over the table).
    void tapContent(LoginAnnounce* board) { tap(member<engine::Sprite>(board, "m_Content")); }
};

TEST_F(LoginAnnounceTest, EveryAnnouncementIsARowTopFirstAsHighAsItsWrappedText)
{
    // 600 letters without a blank cannot fit on one line, so this row has to wrap and shows that
    // the height follows the text.
    const std::string longText(600, 'x');
    haveAnnouncements({"第一条", longText, "第三条"});
    LoginAnnounce* board = showBoard();
    ASSERT_NE(nullptr, board);
    CUITableView* table = board->getTableView();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(1, table->getZOrder());
    EXPECT_EQ(3u, board->numberOfCellsInTableView(table));
    EXPECT_EQ("第一条", rowText(table, 0));
    EXPECT_EQ(longText, rowText(table, 1));
    EXPECT_EQ("第三条", rowText(table, 2));
    // Greater y is higher up, so the first announcement stands above the second.
    EXPECT_GT(table->cellAtIndex(0)->getPosition().y, table->cellAtIndex(1)->getPosition().y);

    const float width = board->getContentSize().width;
    for (unsigned int idx = 0; idx < 3; ++idx) {
        SCOPED_TRACE(idx);
        engine::Label* label = dynamic_cast<engine::Label*>(table->cellAtIndex(idx)->getChildren().front()->getChildren().front());
        ASSERT_NE(nullptr, label);
        // A height of 0 leaves the label's height to its text, while the width is bound to the
        // board's.
        EXPECT_EQ(engine::Size(width - 100, 0), label->getDimensions());
        EXPECT_EQ("helvetica", label->getFontName());
        // Hung by its upper left corner at its own height, the label reaches down to 0 in the row.
        // The cell is 10 higher than the text, which leaves that gap above it.
        EXPECT_EQ(engine::Point(20, label->getContentSize().height), label->getPosition());
        EXPECT_EQ(engine::Point(0, 1), label->getAnchorPoint());
        EXPECT_EQ(engine::Size(width - 5, label->getContentSize().height + 10), board->tableCellSizeForIndex(table, idx));
    }
    const engine::Label* wrapped = dynamic_cast<engine::Label*>(table->cellAtIndex(1)->getChildren().front()->getChildren().front());
    // Confirms that the long text really was broken into lines; without that the height checks
    // would say nothing about wrapping.
    EXPECT_GT(wrapped->getLayout().getLines().size(), 1u);

    // The frame: m_BG less 4 by 130, shifted from its centre.
    auto* background = member<engine::Sprite>(board, "m_BG");
    // Derived from the picture's real size instead of fixed numbers, so the check follows the
    // background when its picture changes.
    const engine::Size frame(background->getContentSize().width - 4, background->getContentSize().height - 130);
    EXPECT_EQ(frame, table->getViewSize());
    EXPECT_EQ(engine::Point(background->getPosition().x - frame.width / 2 - 6,
                            background->getPosition().y - frame.height / 2 + 20),
              table->getPosition());
}

TEST_F(LoginAnnounceTest, AfterScrollingEveryRowShowsItsOwnAnnouncement)
{
    std::vector<std::string> contents;
    // Forty rows are more than fit into the frame, so rows leave and enter when the table moves.
    for (int i = 0; i < 40; ++i) contents.push_back("公告 " + std::to_string(i));
    haveAnnouncements(contents);
    LoginAnnounce* board = showBoard();
    ASSERT_NE(nullptr, board);
    CUITableView* table = board->getTableView();
    const engine::Point middle = centreOf(table);
    // Drags upwards by 200 points in ten moves, which brings later rows into view; the two seconds
    // after it let the table come to rest.
    TouchInjector::pressMoveRelease(middle, engine::Point(middle.x, middle.y + 200), 10);
    m_engine.stepSeconds(2);
    int live = 0;
    for (unsigned int idx = 0; idx < contents.size(); ++idx) {
        // Rows out of view have no cell and are passed over. Those in view must show the text of
        // their own index, even if their cell served another row before.
        if (!table->cellAtIndex(idx)) continue;
        ++live;
        EXPECT_EQ(contents[idx], rowText(table, idx)) << idx;
    }
    // Guards the loop: without a live row it would have compared nothing and still passed.
    EXPECT_GT(live, 0);
    // Row 0 being gone proves that the table did scroll.
    EXPECT_EQ(nullptr, table->cellAtIndex(0));
    // Scrolling is no tap: nothing was sent or opened.
    EXPECT_EQ(0u, server().requestCount());
    EXPECT_TRUE(hostViewCalls().empty());
    EXPECT_FALSE(loading());
}

TEST_F(LoginAnnounceTest, ATapOutsideTheContentDoesNothingAndInsideGoesOnToTheLogin)
{
    haveAnnouncements({"第一条"});
    LoginAnnounce* board = showBoard();
    ASSERT_NE(nullptr, board);
    // Drops the calls made while the board was being shown, so that the checks below start from
    // nothing.
    hostCalls();

    TouchInjector::tap(engine::Point(240, 20));
    m_engine.stepFrame();
    EXPECT_TRUE(hostViewCalls().empty());
    EXPECT_FALSE(loading());

    // Nothing stored: the channel's login view at once.
    tapContent(board);
    EXPECT_EQ(std::vector<std::string>{"showLoginView"}, hostViewCalls());
    EXPECT_FALSE(loading());
    EXPECT_EQ(0u, server().requestCount());

    // A stored login is sent with its token, and becomes the player record.
    storeAccount();
    // Press and release are sent apart to show that the login starts with the release; a finger
    // that is just put down does nothing.
    TouchInjector::press(centreOf(member<engine::Sprite>(board, "m_Content")));
    EXPECT_FALSE(loading());
    TouchInjector::release(centreOf(member<engine::Sprite>(board, "m_Content")));
    EXPECT_TRUE(loading());
    // The stored record is already in the player record here, before a frame is stepped or the
    // server has answered.
    EXPECT_EQ("player", player()->account);
    EXPECT_EQ("10086", player()->userId);
    EXPECT_EQ("stored-token", player()->token);
    EXPECT_EQ("oid-1", player()->oid);
    EXPECT_EQ("sid-1", player()->sid);
    ASSERT_TRUE(stepUntilAnswered());
    const LoginRequest request = lastRequest<LoginRequest>(RequestEnum_Command_Login);
    // The five stored values travel with the request, so the server gets the token and not a
    // password prompt's result.
    EXPECT_EQ(LoginEnum_LoginRequestType_OpenLogin, request.requesttype());
    EXPECT_EQ("player", request.loginaccount());
    EXPECT_EQ("10086", request.userid());
    EXPECT_EQ("stored-token", request.token());
    EXPECT_EQ("oid-1", request.oid());
    EXPECT_EQ("sid-1", request.sid());
}

TEST_F(LoginAnnounceTest, TheLoginReplyOpensTheEnterGameLayerOrTheChannelLogin)
{
    struct Case {
        LoginEnum_LoginResulttType result;
        bool enters;
    };
    // LOGIN_LUCK_DRAW counts as a login just like SUCCESS. FAIL falls back to the host's login
    // view, as if nothing had been stored.
    for (const Case& c : std::vector<Case>{{LoginEnum_LoginResulttType_SUCCESS, true},
                                           {LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW, true},
                                           {LoginEnum_LoginResulttType_FAIL, false}}) {
        SCOPED_TRACE(c.result);
        // Stored again for every round, because without a record the tap would skip the request
        // and open the host's view.
        storeAccount();
        replyWith(RequestEnum_Command_Login, loginReply(c.result));
        LoginAnnounce* board = showBoard();
        ASSERT_NE(nullptr, board);
        hostCalls();
        tapContent(board);
        ASSERT_TRUE(stepUntilAnswered());
        m_engine.stepFrame();
        EXPECT_EQ(c.enters, shownOnLoginBackground<AutoLoginLayer>() != nullptr);
        // Exactly one of the two ways is allowed: either the enter layer and no host call, or the
        // host's login view and no layer.
        EXPECT_EQ(c.enters ? std::vector<std::string>{} : std::vector<std::string>{"showLoginView"}, hostViewCalls());
    }
}

TEST_F(LoginAnnounceTest, AReplyOfAnotherServiceIsIgnoredAndAFailureLeavesTheBoardToTapAgain)
{
    storeAccount();
    // A successful login wrapped in another service's header. The board must stay and the host
    // must not be called, so the content was not acted upon.
    replyWithBytes(RequestEnum_Command_Login,
                   testsupport::okReply(RequestEnum_Command_PreLoginService,
                                        loginReply(LoginEnum_LoginResulttType_SUCCESS).SerializeAsString()));
    LoginAnnounce* board = showBoard();
    ASSERT_NE(nullptr, board);
    hostCalls();
    tapContent(board);
    ASSERT_TRUE(stepUntilAnswered());
    m_engine.stepFrame();
    EXPECT_EQ(board, shownOnLoginBackground<LoginAnnounce>());
    EXPECT_TRUE(hostViewCalls().empty());

    // From here on the server drops the connection. The board is the same one, so this also shows
    // that an ignored reply leaves it ready for another tap.
    testsupport::ScriptedReply broken;
    broken.dropConnection = true;
    server().setReply(broken);
    tapContent(board);
    ASSERT_TRUE(stepUntilAnswered());
    WindowsTips* box = topPopup<WindowsTips>();
    ASSERT_NE(nullptr, box);
    // The wording of a connection failure is left open; the box just has to say something.
    EXPECT_FALSE(box->getMessageLabel()->getString().empty());
    EXPECT_EQ(board, shownOnLoginBackground<LoginAnnounce>());
}

TEST_F(LoginAnnounceTest, ItsTipsBoxShowsTheTextOverTheBoard)
{
    LoginAnnounce* board = showBoard();
    ASSERT_NE(nullptr, board);
    // Called directly, without tap or request; the box is there at once, before a frame is
    // stepped.
    board->showTips("公告已更新");
    WindowsTips* box = topPopup<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("公告已更新", box->getMessageLabel()->getString());
}

} // namespace
