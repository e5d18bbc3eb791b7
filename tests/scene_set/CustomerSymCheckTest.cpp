/*
 * Drives the question list screen against a scripted server and checks what it asks for, what it
 * shows and which screen comes next. Reply bytes are scripted per request type before the touch or
 * pull that triggers the request; engine frames are then stepped until loading ends, and screen
 * state is compared with shared data such as the page number and the no-more flag. A request count
 * taken before an action doubles as the index of the first request that action sends. Scripted
 * replies stay in force until replaced, so the order of scripting and opening matters.
 */
#include "CustomerSymFixture.h"

#include "Scene/CustomerSym/CustomerSymCheckItem.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

#include "HeroService.pb.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Adds readers for what a row displays; the server script, the route to the list and the reply
// builders come from the base fixture.
class CustomerSymCheckTest : public CustomerSymFixture {
protected:
    static CustomerSymCheckItem* rowItem(CustomerSymCheck* list, unsigned int row)
    {
        CUITableViewCell* cell = list->getTableView()->cellAtIndex(row);
        // Null stands for a row without a cell as well as for a first child of another type, so
        // callers assert on it before reading labels.
        return cell ? dynamic_cast<CustomerSymCheckItem*>(cell->getFirstChild()) : nullptr;
    }
    static std::string markOf(CustomerSymCheckItem* item)
    {
        auto* mark = member<engine::Sprite>(item, "m_Flag");
        // The placeholder text lets a missing sprite or texture fail the name comparison with a
        // readable message instead of a null dereference.
        return mark && mark->getTexture() ? mark->getTexture()->getPath() : "(no mark)";
    }
    static bool endsWith(const std::string& text, const std::string& end)
    {
        // The size test must come first: the subtraction is unsigned and would wrap for a shorter
        // text, making compare throw. "(no mark)" has 9 characters against the 14 of
        // "ZT_YiChuLi.png", so it is rejected here.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // Pulls and waits until the page's reply was handled.
    void pullAndAwait(CustomerSymCheck* list)
    {
        const std::size_t before = requestsOf(kService);
        pull(list->getTableView());
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kService) > before && !loading(); }));
        m_engine.stepFrame();
    }
};

TEST_F(CustomerSymCheckTest, TheMyQuestionsTabShowsTheServersOrderTopDownWithTheMarks)
{
    const std::size_t before = requestsOf(kService);
    CustomerSymCheck* list = openList(questionPage(3));
    ASSERT_NE(nullptr, list);
    // Reads the request at the old count, which is the first service request sent while the list
    // was opened.
    const CustomerServiceSystemRequest asked = requestOf<CustomerServiceSystemRequest>(kService, before);
    EXPECT_EQ(kList, asked.requesttype());
    EXPECT_EQ(1, asked.pageno());
    EXPECT_EQ(list, mainSceneContent<CustomerSymCheck>());
    EXPECT_TRUE(member<engine::MenuItemImage>(list, "m_OnCheckMenu")->isSelected());
    ASSERT_EQ(3u, rows(list->getTableView()));
    // Row 0 lies lowest, so the server's first question is the top row.
    const std::vector<std::pair<std::string, const char*>> expected = {
        {"问题q3", "ZT_JinXingZhong.png"}, {"问题q2", "ZT_YiChuLi.png"}, {"问题q1", "ZT_JinXingZhong.png"}};
    // Starts under zero so that a row 0 placed at y 0 still passes the first greater-than check;
    // after that each row must lie higher than the one before.
    float below = -1.0f;
    for (unsigned int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        CustomerSymCheckItem* item = rowItem(list, row);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(expected[row].first, labelText(item, "m_Title"));
        EXPECT_TRUE(endsWith(markOf(item), expected[row].second)) << markOf(item);
        const float y = list->getTableView()->cellAtIndex(row)->getPosition().y;
        EXPECT_GT(y, below);
        below = y;
    }
}

TEST_F(CustomerSymCheckTest, ARefusedFirstPageKeepsTheSubmitScreenWithTheReason)
{
    answer(kList, reply(kList, kFail, "系统繁忙"));
    // Goes only as far as the submit screen and taps the tab by hand, because openList waits for a
    // list that a refusal does not bring up.
    CustomerSymSubmit* submit = openSubmit();
    ASSERT_NE(nullptr, submit);
    tap(member<engine::MenuItemImage>(submit, "m_OnCheckMenu"));
    EXPECT_TRUE(loading());
    ASSERT_TRUE(stepUntil([&] { return !loading(); }));
    m_engine.stepFrame();
    EXPECT_EQ(submit, mainSceneContent<CustomerSymSubmit>());
    EXPECT_EQ(std::vector<std::string>{"系统繁忙"}, sceneToasts());
}

// Runs four second-page replies over a fresh three-row list. Only a page with questions advances
// the page number and moves the offset, and only an empty one ends the paging.
TEST_F(CustomerSymCheckTest, PullsPageInBelowTheRowsSeenAndCountThePage)
{
    struct Case {
        const char* name;
        // Held as raw reply bytes, so that a server error without any message body fits in the
        // same table as the built pages.
        std::string page;
        unsigned int rowsAfter;
        int pageAfter;
        bool offsetMoved;
        std::vector<std::string> toasts;
        // An empty page is the last.
        bool asksAgain;
    };
    // The list starts with 3 rows on page 1. Two added questions give 5 rows and page 2; the
    // empty, refused and failed replies all leave 3 rows and page 1.
    const Case cases[] = {
        {"two added", bytesOf(questionPage(2, "p")), 5, 2, true, {}, true},
        {"none added", bytesOf(questionPage(0, "p")), 3, 1, false, {}, false},
        {"refused", bytesOf(reply(kList, kFail, "稍后再试")), 3, 1, false, {"稍后再试"}, true},
        {"server error", serverError(), 3, 1, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerSymCheck* list = openList(questionPage(3));
        ASSERT_NE(nullptr, list);
        CUITableView* table = list->getTableView();
        table->setContentOffset(engine::Point(0.0f, -20.0f), false);
        // Must follow openList, which scripts its first page under the same request type; set
        // earlier, this reply would be overwritten.
        answer(kList, c.page);
        const std::size_t before = requestsOf(kService);
        pull(table);
        // Checked before any frame is stepped here, so the pull itself has to start the paging and
        // show the loading state.
        EXPECT_TRUE(list->isPaging());
        EXPECT_TRUE(loading());
        const CustomerServiceSystemRequest asked = requestOf<CustomerServiceSystemRequest>(kService, before);
        EXPECT_EQ(kList, asked.requesttype());
        EXPECT_EQ(2, asked.pageno());
        ASSERT_TRUE(stepUntil([&] { return !loading(); }));
        m_engine.stepFrame();
        EXPECT_FALSE(list->isPaging()) << "the list may page again";
        EXPECT_EQ(c.rowsAfter, rows(table));
        EXPECT_EQ(c.pageAfter, symIndex()->indexPageNo);
        // Without new rows the offset stays at the 5 set by the pull; with two new rows it has to
        // end at -190.
        EXPECT_FLOAT_EQ(c.offsetMoved ? -190.0f : 5.0f, table->getContentOffset().y);
        if (!c.toasts.empty()) {
            EXPECT_EQ(c.toasts, sceneToasts());
        }
        EXPECT_EQ(!c.asksAgain, symIndex()->indexNoMore);
        // A failed page is asked for again at the next pull.
        answer(kList, questionPage(1, "r"));
        // Takes the offset back under zero so that the next pull passes the end anew. The count is
        // read after this step, so only the second pull is measured.
        pull(table, -1.0f);
        const std::size_t again = requestsOf(kService);
        pull(table);
        if (c.asksAgain) {
            // After the added page the next request is for page 3; after a refusal or a server
            // error it is for page 2 again.
            EXPECT_EQ(c.pageAfter + 1, requestOf<CustomerServiceSystemRequest>(kService, again).pageno());
            ASSERT_TRUE(stepUntil([&] { return !loading(); }));
        } else {
            EXPECT_TRUE(nothingSentSince(kService, again));
        }
        // Gives a toast time to disappear before the next case reads the toasts.
        m_engine.stepSeconds(1.5);
    }
}

TEST_F(CustomerSymCheckTest, NoPageIsAskedAfterTheLastOrWhileOneIsOut)
{
    // NO_MORE arrives together with three questions, so the list still opens and only further
    // paging is blocked.
    CustomerSymCheck* list = openList(questionPage(3, "q", kNoMore));
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(symIndex()->indexNoMore);
    std::size_t before = requestsOf(kService);
    pull(list->getTableView());
    EXPECT_TRUE(nothingSentSince(kService, before)) << "no page after NO_MORE";

    // Lifts the last-page block by hand, leaving the request in progress as the only reason to
    // hold back the second pull.
    symIndex()->indexNoMore = false;
    answer(kList, questionPage(1, "p"));
    before = requestsOf(kService);
    pull(list->getTableView());
    // No frame is stepped between the pulls, so the first page is still out; the different offset
    // makes this a real change of position.
    pull(list->getTableView(), 9.0f);
    ASSERT_TRUE(stepUntil([&] { return !loading(); }));
    EXPECT_EQ(before + 1, requestsOf(kService)) << "one page while one is out";
}

TEST_F(CustomerSymCheckTest, ARowOpensItsThreadWhichReplacesTheListInsideItsReply)
{
    CustomerSymCheck* list = openList(questionPage(3));
    ASSERT_NE(nullptr, list);
    answer(kThread, threadPage());
    const std::size_t before = requestsOf(kService);
    const unsigned int sounds = effectsWhile([&] { tapRow(list->getTableView(), 1); });
    EXPECT_EQ(1u, sounds);
    EXPECT_EQ(1, service()->getSelectItem());
    EXPECT_TRUE(loading());
    const CustomerServiceSystemRequest asked = requestOf<CustomerServiceSystemRequest>(kService, before);
    EXPECT_EQ(kThread, asked.requesttype());
    // Row 1 is the middle of three rows and holds q2, so its id shows that the tapped row was
    // mapped to the right question.
    EXPECT_EQ("q2", asked.question().id());
    EXPECT_EQ(1, asked.pageno());
    ASSERT_TRUE(stepUntil([] { return screens()->getCustomerSymDesc() != nullptr && !loading(); }));
    m_engine.stepFrame();
    EXPECT_NE(nullptr, mainSceneContent<CustomerSymCheckDesc>());
    EXPECT_EQ(nullptr, screens()->getCustomerSymCheck());
    EXPECT_EQ(2u, symIndex()->descList->count());
}

TEST_F(CustomerSymCheckTest, TheSubmitTabShowsTheSubmitScreenWithoutARequest)
{
    CustomerSymCheck* list = openList(questionPage(2));
    ASSERT_NE(nullptr, list);
    // Taken once the list is open, so the list's own page request does not count as one sent by
    // the tab.
    const std::size_t before = requestsOf(kService);
    tap(member<engine::MenuItemImage>(list, "m_OnSubmitMenu"));
    m_engine.stepFrame();
    EXPECT_NE(nullptr, mainSceneContent<CustomerSymSubmit>());
    EXPECT_EQ(nullptr, screens()->getCustomerSymCheck());
    EXPECT_TRUE(nothingSentSince(kService, before));
}

// Both screens with a close: the submit screen and the list.
TEST_F(CustomerSymCheckTest, CloseAsksTheBindStateAndAReadableAnswerShowsTheSettingsWithItsBindingEntry)
{
    PlatformResponse bound;
    bound.mutable_request()->set_requesttype(PlatformServiceEnum_PlatformRequestType_IS_BINDED);
    bound.set_result(PlatformServiceEnum_PlatformResulttType_SUCCESS);
    bound.set_binded(true);
    PlatformResponse unbound = bound;
    unbound.set_binded(false);
    HeroResponse other;
    other.set_result(HeroEnum_HeroResulttType_SUCCESS);
    struct Case {
        const char* name;
        std::string reply;
        bool settingsShown;
        bool bindingOffered;
    };
    // Only a parsed answer of the platform command opens the settings. The last two cases arrive
    // as successful replies, yet one body does not parse and the other belongs to a different
    // command.
    const Case cases[] = {
        {"bound", testsupport::okReply(kPlatform, testsupport::contentOf(bound)), true, false},
        {"not bound", testsupport::okReply(kPlatform, testsupport::contentOf(unbound)), true, true},
        {"unreadable", testsupport::okReply(kPlatform, "\xff\xff not a reply"), false, false},
        {"another command", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(other)), false, false},
    };
    // Stores functions instead of screens because each case needs a newly opened one; the explicit
    // return type gives both screen classes one signature.
    const std::vector<std::pair<const char*, std::function<engine::Node*()>>> screensWithClose = {
        {"submit", [&]() -> engine::Node* { return openSubmit(); }},
        {"list", [&]() -> engine::Node* { return openList(questionPage(1)); }},
    };
    for (const auto& [screenName, open] : screensWithClose) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(screenName) + ", " + c.name);
            // Cleared for each case, so that a bound answer from an earlier one cannot decide
            // whether the binding button shows.
            platform()->binded = false;
            answerBindState(c.reply);
            engine::Node* screen = open();
            ASSERT_NE(nullptr, screen);
            engine::Menu* close = member<engine::Menu>(screen, "m_OnCloseMenu");
            ASSERT_NE(nullptr, close);
            ASSERT_FALSE(close->getChildren().empty());
            const auto asked = requestSentBy<PlatformRequest>(kPlatform, [&] {
                tap(close->getChildren().front());
                EXPECT_TRUE(loading());
            });
            EXPECT_EQ("guest-7", asked.account());
            stepUntilRepliesHandled();
            m_engine.stepFrame();
            EXPECT_FALSE(loading());
            SetScene* shown = settings();
            // Asserts instead of expecting, because the branch below picks its checks by whether
            // the settings exist.
            ASSERT_EQ(c.settingsShown, shown != nullptr);
            if (shown) {
                EXPECT_EQ(c.bindingOffered, button(shown, "m_BindingAccount")->isVisible());
                EXPECT_EQ(nullptr, screens()->getCustomerSymSubmit());
                EXPECT_EQ(nullptr, screens()->getCustomerSymCheck());
            } else {
                EXPECT_TRUE(screen->isRunning()) << "the screen stays";
            }
        }
    }
}

} // namespace
