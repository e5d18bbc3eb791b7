/*
 * Tests two screens reached from a customer service thread, the follow-up box that lies over it
 * and the evaluation that takes its place, and then the navigation behind them. A test queues
 * replies by request type, taps, and reads the request at the index counted just before the tap.
 * An accepted follow-up or evaluation leads to a second request that reloads the thread and shows
 * a new screen, which awaitReloadedThread follows. A refusal stops after the first request and
 * keeps the current screen.
 */
#include "CustomerSymFixture.h"

#include "Scene/CustomerSym/CustomerSymAddAsk.h"
#include "Scene/CustomerSym/CustomerSymHow.h"

#include "engine/base/Array.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Verdict = CustomerServiceSystemEnum_EvaluateType;

class CustomerSymAddAskHowTest : public CustomerSymFixture {
protected:
    // The follow-up box, opened by a tap on the thread's answerable staff answer.
    CustomerSymAddAsk* openBox()
    {
        // The two messages are listed newest first, so row 0 is the staff answer that can be
        // replied to; row 1, the player's own question, would open no box.
        CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
        if (!thread) return nullptr;
        tapRow(thread->getTableView(), 0);
        m_engine.stepFrame();
        m_engine.stepSeconds(1.0);
        return screens()->getCustomerSymAddAsk();
    }
    CustomerSymHow* openEvaluation()
    {
        // Unlike the box, the evaluation replaces the thread screen, so the thread pointer must
        // not be used after the tap.
        CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
        if (!thread) return nullptr;
        tap(button(thread, "m_OnHowButton"));
        m_engine.stepFrame();
        m_engine.stepSeconds(1.0);
        return screens()->getCustomerSymHow();
    }
    static engine::Node* closeItemOf(engine::Ref* screen, const char* menu)
    {
        // The close item is the menu's first child; a missing or empty menu gives null instead of
        // reading the front of an empty list.
        auto* items = member<engine::Menu>(screen, menu);
        return items && !items->getChildren().empty() ? items->getChildren().front() : nullptr;
    }
    // After a reply that asks for the thread on the next frame: that frame sends it, without the
    // overlay, and its good page shows a new thread screen.
    CustomerSymCheckDesc* awaitReloadedThread(std::size_t before, const CustomerSymCheckDesc* old)
    {
        // The count passes before as soon as the first request is out, so the wait also needs the
        // client to be idle, which means that its reply has come in.
        EXPECT_TRUE(stepUntil([&] { return requestsOf(kService) > before && !engine::HttpClient::instance().hasRequestsInFlight(); }));
        EXPECT_FALSE(loading());
        // Requests are indexed from zero: with before at 4, index 4 is the submission or
        // evaluation and index 5 is the reload.
        const CustomerServiceSystemRequest reload = requestOf<CustomerServiceSystemRequest>(kService, before + 1);
        EXPECT_FALSE(loading()) << "the reload shows no overlay";
        EXPECT_EQ(kThread, reload.requesttype());
        EXPECT_EQ("q1", reload.question().id());
        EXPECT_EQ(1, reload.pageno());
        // Waits for a thread screen other than the old one, because the old one may still be
        // registered until the reply is handled. With old as null, the first thread screen to
        // appear is taken.
        stepUntil([&] { return screens()->getCustomerSymDesc() != nullptr && screens()->getCustomerSymDesc() != old; });
        m_engine.stepFrame();
        return screens()->getCustomerSymDesc();
    }
};

// Closing must make the manager forget the box as well as take it off the scene, while the thread
// below stays the main content.
TEST_F(CustomerSymAddAskHowTest, TheBoxLiftsItsItemsAndItsCloseRemovesOnlyIt)
{
    CustomerSymAddAsk* box = openBox();
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, box->getInputBox());
    EXPECT_STREQ("问题描述...", box->getInputBox()->getPlaceHolder());
    // One below the box's own priority, so that the close menu, the submit button and the input
    // get a touch before the box does.
    const int lifted = box->getTouchPriority() - 1;
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(box, "m_OnCloseMenu")));
    EXPECT_EQ(lifted, dispatcher.getPriority(button(box, "m_OnSubmitButton")));
    EXPECT_EQ(lifted, dispatcher.getPriority(box->getInputBox()));
    const std::size_t before = requestsOf(kService);
    EXPECT_EQ(1u, effectsWhile([&] { tap(closeItemOf(box, "m_OnCloseMenu")); }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<CustomerSymAddAsk>());
    EXPECT_EQ(nullptr, screens()->getCustomerSymAddAsk());
    EXPECT_NE(nullptr, mainSceneContent<CustomerSymCheckDesc>());
    // A reload relayed to the closed box goes nowhere.
    screens()->sendDescFormAdd();
    EXPECT_TRUE(nothingSentSince(kService, before));
}

// Two separate reasons to stay silent, tried one after the other on the same box.
TEST_F(CustomerSymAddAskHowTest, AnEmptyTextOrNoOpenedQuestionSendsNothing)
{
    CustomerSymAddAsk* box = openBox();
    ASSERT_NE(nullptr, box);
    std::size_t before = requestsOf(kService);
    tap(button(box, "m_OnSubmitButton"));
    m_engine.stepFrame();
    EXPECT_FALSE(loading());
    EXPECT_TRUE(nothingSentSince(kService, before));
    // With text in place the check for an empty entry passes, so the selected question is the only
    // thing left that can stop the request.
    type(box->getInputBox(), "还是没有到账");
    // The list page holds three questions, so 7 points at none of them.
    service()->setSelectItem(7);
    before = requestsOf(kService);
    tap(button(box, "m_OnSubmitButton"));
    m_engine.stepFrame();
    EXPECT_FALSE(loading());
    EXPECT_TRUE(nothingSentSince(kService, before));
}

// Follows the whole chain: submission, success, reload, new thread screen, and the box closed by
// that screen.
TEST_F(CustomerSymAddAskHowTest, AnAcceptedFollowUpReloadsTheThreadWhoseNewScreenClosesTheBox)
{
    CustomerSymAddAsk* box = openBox();
    ASSERT_NE(nullptr, box);
    // Taken before the submission; the thread stays under the box, so only a different pointer
    // shows that the reload was drawn.
    const CustomerSymCheckDesc* old = screens()->getCustomerSymDesc();
    answer(kSubmit, reply(kSubmit, kSuccess, "已收到"));
    // The reload's reply is the usual two messages plus the player's new one, which gives the
    // three rows expected at the end.
    CustomerServiceSystemResponse longer = threadPage();
    addMessage(longer, "还是没有到账", false);
    answer(kThread, longer);
    type(box->getInputBox(), "还是没有到账");
    const std::size_t before = requestsOf(kService);
    tap(button(box, "m_OnSubmitButton"));
    EXPECT_TRUE(loading());
    // Index before is the first request after the count, so this is the submission and not the
    // reload that follows it.
    const CustomerServiceSystemRequest asked = requestOf<CustomerServiceSystemRequest>(kService, before);
    EXPECT_EQ(kSubmit, asked.requesttype());
    // The follow-up names the opened question as its parent, and it carries that question's type
    // although none was chosen in the box.
    EXPECT_EQ("q1", asked.question().parent());
    EXPECT_EQ("还是没有到账", asked.question().content());
    EXPECT_EQ(CustomerServiceSystemEnum_QuestionType_RECHARGE, asked.question().type());
    CustomerSymCheckDesc* shown = awaitReloadedThread(before, old);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(shown, mainSceneContent<CustomerSymCheckDesc>());
    EXPECT_EQ(3u, rows(shown->getTableView()));
    EXPECT_EQ(nullptr, newestOnRunningScene<CustomerSymAddAsk>());
    EXPECT_EQ(nullptr, screens()->getCustomerSymAddAsk());
}

// The player must be able to correct the text and try again, so a refusal shows the server's words
// and leaves both box and entry alone.
TEST_F(CustomerSymAddAskHowTest, ARefusedFollowUpKeepsTheBoxAndItsText)
{
    CustomerSymAddAsk* box = openBox();
    ASSERT_NE(nullptr, box);
    answer(kSubmit, reply(kSubmit, kFail, "请勿重复提问"));
    type(box->getInputBox(), "还是没有到账");
    const std::size_t before = requestsOf(kService);
    tap(button(box, "m_OnSubmitButton"));
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kService) > before && !loading(); }));
    m_engine.stepFrame();
    EXPECT_EQ(std::vector<std::string>{"请勿重复提问"}, sceneToasts());
    EXPECT_EQ(box, screens()->getCustomerSymAddAsk());
    EXPECT_EQ(box, newestOnRunningScene<CustomerSymAddAsk>());
    EXPECT_STREQ("还是没有到账", box->getInputBox()->getText());
    // The refused submission is itself one request, so the check starts behind it; anything later
    // would be an unwanted reload.
    EXPECT_TRUE(nothingSentSince(kService, before + 1));
}

// Satisfaction is the choice on opening. A touch on another option moves the mark and the verdict
// together, and a touch beside the options changes neither.
TEST_F(CustomerSymAddAskHowTest, WhereATouchEndsChoosesTheVerdictThatIsSent)
{
    // In touched, a null pointer stands for a touch that hits no option; an empty list leaves the
    // opening choice.
    struct Case {
        const char* name;
        std::vector<const char*> touched;
        Verdict sent;
        const char* markOn;
    };
    // The last case touches the second option and then misses: the verdict must stay GENERAL and
    // not fall back to SATISFACTION.
    const Case cases[] = {
        {"untouched", {}, CustomerServiceSystemEnum_EvaluateType_SATISFACTION, "m_SelectedBG1"},
        {"second", {"m_SelectedBG2"}, CustomerServiceSystemEnum_EvaluateType_GENERAL, "m_SelectedBG2"},
        {"third", {"m_SelectedBG3"}, CustomerServiceSystemEnum_EvaluateType_NOTSATISFIED, "m_SelectedBG3"},
        {"second then outside", {"m_SelectedBG2", nullptr}, CustomerServiceSystemEnum_EvaluateType_GENERAL, "m_SelectedBG2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerSymHow* how = openEvaluation();
        ASSERT_NE(nullptr, how);
        EXPECT_EQ(CustomerServiceSystemEnum_EvaluateType_SATISFACTION, how->getEvaluateType());
        for (const char* option : c.touched) {
            // Outside: beside the title, on no option.
            testsupport::TouchInjector::tap(option ? centreOf(member<engine::Sprite>(how, option)) : engine::Point(240.0f, 370.0f));
            m_engine.stepFrame();
        }
        // The mark is a single sprite that moves, so the choice shows by its position being equal
        // to the chosen option's.
        EXPECT_EQ(member<engine::Sprite>(how, c.markOn)->getPosition(), member<engine::Sprite>(how, "m_Selected")->getPosition());
        // A refusal triggers no reload, so the next case can open a thread of its own without a
        // late reply in between.
        answer(kEvaluate, reply(kEvaluate, kFail, "已评价过"));
        const auto sent = requestSentBy<CustomerServiceSystemRequest>(kService, [&] { tap(button(how, "m_OnSubmitButton")); });
        EXPECT_EQ(kEvaluate, sent.requesttype());
        EXPECT_EQ("q1", sent.evaluate().questionid());
        EXPECT_EQ(c.sent, sent.evaluate().evaluatetype());
        stepUntilRepliesHandled();
        m_engine.stepSeconds(1.5);
    }
}

// The toast comes with the evaluation's reply, and the reload that follows must end on the thread
// with the evaluation gone.
TEST_F(CustomerSymAddAskHowTest, AnAcceptedEvaluationToastsTheServersWordsAndReloadsTheThread)
{
    CustomerSymHow* how = openEvaluation();
    ASSERT_NE(nullptr, how);
    answer(kEvaluate, reply(kEvaluate, kSuccess, "感谢您的评价"));
    answer(kThread, threadPage());
    const std::size_t before = requestsOf(kService);
    tap(button(how, "m_OnSubmitButton"));
    EXPECT_TRUE(loading());
    // The overlay ends with the evaluation's reply; the reload runs without one, so this wait does
    // not cover it.
    ASSERT_TRUE(stepUntil([] { return !loading(); }));
    EXPECT_EQ(std::vector<std::string>{"感谢您的评价"}, sceneToasts());
    // No old screen is passed because the evaluation had already replaced the thread, so whichever
    // thread screen appears is the new one.
    CustomerSymCheckDesc* shown = awaitReloadedThread(before, nullptr);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(shown, mainSceneContent<CustomerSymCheckDesc>());
    EXPECT_EQ(nullptr, screens()->getCustomerSymHow());
}

// In these cases the evaluation screen stays and nothing is reloaded; what differs is the toast
// and whether the overlay goes.
TEST_F(CustomerSymAddAskHowTest, ARefusedEvaluationOnlyToastsAndAnotherCommandsReplyLeavesTheOverlay)
{
    HeroResponse other;
    other.set_result(HeroEnum_HeroResulttType_SUCCESS);
    struct Case {
        const char* name;
        std::string reply;
        std::vector<std::string> toasts;
        bool overlayLeft;
    };
    // A refusal without a reason must give no toast, not an empty one. A reply to another command
    // is not taken as the answer, so the overlay stays up.
    const Case cases[] = {
        {"refused", bytesOf(reply(kEvaluate, kFail, "已评价过")), {"已评价过"}, false},
        {"refused without a reason", bytesOf(reply(kEvaluate, kFail)), {}, false},
        {"another command", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(other)), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerSymHow* how = openEvaluation();
        ASSERT_NE(nullptr, how);
        answer(kEvaluate, c.reply);
        const std::size_t before = requestsOf(kService);
        tap(button(how, "m_OnSubmitButton"));
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kService) > before; }));
        // Waiting for the overlay to go would not work here, as the last case keeps it; the wait
        // is for the replies themselves.
        stepUntilRepliesHandled();
        m_engine.stepFrame();
        EXPECT_EQ(c.overlayLeft, loading());
        EXPECT_EQ(c.toasts, sceneToasts());
        EXPECT_EQ(how, mainSceneContent<CustomerSymHow>());
        EXPECT_TRUE(nothingSentSince(kService, before + 1)) << "no reload";
        // Takes down by hand the overlay that the last case leaves.
        navigator()->dimissLoading();
        m_engine.stepSeconds(1.5);
    }
}

// Navigation on its own: a file that reads as another class shows nothing, and relays to closed
// screens reach none.
class CustomerSymSceneManagerTest : public CustomerSymFixture {};

// When the layout's root is a plain layer, no thread screen can be made from it: the manager then
// remembers none, yet the scene keeps what it was showing.
TEST_F(CustomerSymSceneManagerTest, AScreenFileOfAnotherClassShowsNothingAndLeavesNoneRemembered)
{
    CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
    ASSERT_NE(nullptr, thread);
    const std::filesystem::path folder = std::filesystem::path(writableFolder()) / "other";
    std::filesystem::create_directories(folder / "Layer");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the layout is read.
    std::ofstream(folder / "Layer" / "GM_03.layout")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout><node kind=\"Layer\" size=\"480,720\"/></layout>\n";
    // The list is replaced and not extended, so a lookup of Layer/GM_03.layout finds the file just
    // written. The slash is added because the folder's string has none at its end.
    engine::FileUtils::instance().setSearchPaths({folder.string() + "/"});
    screens()->showCustomerSymDescScene();
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, screens()->getCustomerSymDesc());
    EXPECT_EQ(thread, mainSceneContent<CustomerSymCheckDesc>()) << "the old thread stays";
}

// With just the list open, the thread, box and submit screens are absent, so relays meant for them
// must neither crash nor send.
TEST_F(CustomerSymSceneManagerTest, RelaysToClosedScreensSendAndChangeNothing)
{
    CustomerSymCheck* list = openList(questionPage(3));
    ASSERT_NE(nullptr, list);
    const std::size_t before = requestsOf(kService);
    screens()->sendDescFormAdd();
    screens()->sendCustomerSymDescReq();
    screens()->setCheckDetailTableViewOffset(0);
    screens()->reSetCustomerSymSubmitInputBox();
    m_engine.stepFrame();
    EXPECT_TRUE(nothingSentSince(kService, before));
    EXPECT_EQ(list, mainSceneContent<CustomerSymCheck>());
    // The list's logic goes with the list; the screens after it make a new one.
    CustomerSymCheckBLL* logic = screens()->getCustomerSymCheckBLL();
    ASSERT_NE(nullptr, logic);
    // Showing the submit screen closes the list, which sets up the next relay: an offset for a
    // list that is gone.
    screens()->showCustomerSymSubmitScene();
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, screens()->getCustomerSymCheck());
    screens()->setCheckTableViewOffset(0);
    // Only checked for null: a new object may land at the old one's address, so comparing it with
    // the earlier pointer would prove nothing.
    EXPECT_NE(nullptr, screens()->getCustomerSymCheckBLL());
}

} // namespace
