/*
 * Checks the customer service thread screen: the order and measured size of its message bubbles,
 * paging by pulling, and the ways out to the follow-up box, the evaluation and the list. Messages
 * live in the shared service, which a bubble reads by row, so a page has to be decoded there
 * before a bubble can be built. The measuring tests use this to build single bubbles without a
 * screen. The others open a thread through the fixture and queue a reply before the action that
 * asks for it.
 */
#include "CustomerSymFixture.h"

#include "Scene/CustomerSym/CustomerSymAddAsk.h"
#include "Scene/CustomerSym/CustomerSymCheckDescItem.h"
#include "Scene/CustomerSym/CustomerSymHow.h"

#include "engine/base/Array.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include <string>
#include <vector>

namespace {

class CustomerSymCheckDescTest : public CustomerSymFixture {
protected:
    // Gives null when the table has no cell for the row or when the cell's first child is not a
    // bubble; partsOf accepts that null and returns empty parts.
    static CustomerSymCheckDescItem* bubbleAt(CustomerSymCheckDesc* thread, unsigned int row)
    {
        CUITableViewCell* cell = thread->getTableView()->cellAtIndex(row);
        return cell ? dynamic_cast<CustomerSymCheckDescItem*>(cell->getFirstChild()) : nullptr;
    }
    // The parts of a bubble row, as built: labels by their text, the button and the separator.
    struct Parts {
        // Kept in the order they were added: speaker, message, time. The tests rely on these
        // indices 0, 1 and 2.
        std::vector<engine::Label*> labels;
        engine::ControlButton* button = nullptr;
        engine::ColorLayer* separator = nullptr;
    };
    static Parts partsOf(CustomerSymCheckDescItem* row)
    {
        Parts parts;
        if (!row || row->getChildren().empty()) return parts;
        // The parts are not direct children of the row; they sit one level down, in the row's
        // first child.
        for (engine::Node* part : row->getChildren().front()->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(part)) {
                parts.button = button;
            } else if (auto* label = dynamic_cast<engine::Label*>(part)) {
                parts.labels.push_back(label);
            } else if (auto* separator = dynamic_cast<engine::ColorLayer*>(part)) {
                parts.separator = separator;
            }
        }
        return parts;
    }
    // A bubble built off the stage for a thread holding only `page`'s messages.
    static engine::Size measured(const CustomerServiceSystemResponse& page, int row)
    {
        // Decoding fills the service that updateMessage reads from, so it must come first, or the
        // bubble would show an earlier message.
        EXPECT_TRUE(service()->decodeGetCustomerSymCheckDesc(page.SerializeAsString()));
        CustomerSymCheckDescItem* bubble = CustomerSymCheckDescItem::create();
        bubble->updateMessage(row);
        return bubble->getDescItemContSize();
    }
    // An ask without a value is handed on as such, which lets a test tell a message with no ask
    // from one marked UNABLE.
    static CustomerServiceSystemResponse oneMessage(const std::string& content, bool staff,
                                                    std::optional<CustomerServiceSystemEnum_Ask> ask)
    {
        CustomerServiceSystemResponse page = reply(kThread, kSuccess);
        addMessage(page, content, staff, ask);
        return page;
    }
};

// Rows count upwards from the bottom while messages arrive oldest first, so the second message is
// row 0 and the first is row 1.
TEST_F(CustomerSymCheckDescTest, TheThreadShowsTheOpenedQuestionOverItsMessagesTopDown)
{
    CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
    ASSERT_NE(nullptr, thread);
    EXPECT_EQ(thread, mainSceneContent<CustomerSymCheckDesc>());
    // Row 2 of the list is the server's first question.
    EXPECT_EQ("问题q1", labelText(thread, "m_Title"));
    EXPECT_EQ("2026-12-01 10:00", labelText(thread, "m_Time"));
    ASSERT_EQ(2u, rows(thread->getTableView()));
    // The staff's answer came last, so it is row 0, the lowest; the player's question is on top.
    const Parts answerParts = partsOf(bubbleAt(thread, 0));
    const Parts questionParts = partsOf(bubbleAt(thread, 1));
    ASSERT_EQ(3u, answerParts.labels.size());
    ASSERT_EQ(3u, questionParts.labels.size());
    EXPECT_EQ(text("CustomerSym_Check_Desc_Item_GM_Nick"), answerParts.labels[0]->getString());
    EXPECT_EQ("已为您补发", answerParts.labels[1]->getString());
    EXPECT_EQ("12-01 10:02", answerParts.labels[2]->getString());
    ASSERT_NE(nullptr, answerParts.button);
    EXPECT_EQ(text("CustomerSym_Check_Desc_Item_User_Nick"), questionParts.labels[0]->getString());
    EXPECT_EQ(nullptr, questionParts.button);
    // The y axis points up, so the smaller y of row 0 places the newest message lowest.
    EXPECT_LT(thread->getTableView()->cellAtIndex(0)->getPosition().y, thread->getTableView()->cellAtIndex(1)->getPosition().y);
}

// The button depends on two things together, staff as the speaker and an ask of ABLE; the rows
// vary both and check the height that follows.
TEST_F(CustomerSymCheckDescTest, BubblesMeasureTheirTextAndAnAnswerableStaffMessageIsTallerByItsButton)
{
    struct Case {
        const char* name;
        bool staff;
        std::optional<CustomerServiceSystemEnum_Ask> ask;
        const char* speaker;
        bool button;
    };
    const Case cases[] = {
        {"staff, answerable", true, CustomerServiceSystemEnum_Ask_ABLE, "CustomerSym_Check_Desc_Item_GM_Nick", true},
        {"staff, not answerable", true, CustomerServiceSystemEnum_Ask_UNABLE, "CustomerSym_Check_Desc_Item_GM_Nick", false},
        // Without an ask value a message cannot be answered.
        {"staff without ask", true, std::nullopt, "CustomerSym_Check_Desc_Item_GM_Nick", false},
        // Without a user type a message is the player's, and only staff answers get the button.
        {"player, answerable", false, CustomerServiceSystemEnum_Ask_ABLE, "CustomerSym_Check_Desc_Item_User_Nick", false},
    };
    // The reference is a staff message without a button. The cases use the same short text, so the
    // button is the only thing that may change their height.
    const float plainHeight = measured(oneMessage("好的", true, CustomerServiceSystemEnum_Ask_UNABLE), 0).height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(service()->decodeGetCustomerSymCheckDesc(oneMessage("好的", c.staff, c.ask).SerializeAsString()));
        CustomerSymCheckDescItem* bubble = CustomerSymCheckDescItem::create();
        bubble->updateMessage(0);
        const Parts parts = partsOf(bubble);
        ASSERT_EQ(3u, parts.labels.size());
        EXPECT_EQ(text(c.speaker), parts.labels[0]->getString());
        EXPECT_EQ(c.button, parts.button != nullptr);
        const engine::Size size = bubble->getDescItemContSize();
        EXPECT_FLOAT_EQ(340.0f, size.width);
        // The height is the message and time labels plus 10, and 45 more with a button: labels of
        // 40 give 50, or 95 with the button.
        EXPECT_FLOAT_EQ(plainHeight + (c.button ? 45.0f : 0.0f), size.height);
        const float labels = parts.labels[1]->getContentSize().height + parts.labels[2]->getContentSize().height;
        EXPECT_FLOAT_EQ(labels + 10.0f + (c.button ? 45.0f : 0.0f), size.height);
        ASSERT_NE(nullptr, parts.separator);
        // Positions run downwards from the top, hence the minus. Labels of 40 put the separator at
        // -45, or at -85 below a button, in both cases before the bubble's end at 50 or 95.
        EXPECT_FLOAT_EQ(-(labels + (c.button ? 40.0f : 0.0f) + 5.0f), parts.separator->getPosition().y);
        if (parts.button) {
            // The button starts where the labels end, and its x of 335 leaves 5 of the 340 width
            // free.
            EXPECT_EQ(engine::Point(335.0f, -labels), parts.button->getPosition());
            EXPECT_EQ(1u, effectsWhile([&] { parts.button->sendActionsForControlEvents(engine::kControlEventTouchDown); }));
        }
    }
}

// The message shares its line with the speaker's name, so the width it may use, and through the
// wrapping also its height, depend on how wide that name is.
TEST_F(CustomerSymCheckDescTest, ALongTextWrapsBesideTheNameAndTheRowGrowsWithIt)
{
    // There is no space among the 120 letters, so the label has to break inside the word to get a
    // second line.
    const std::string longText(120, 'x');
    const engine::Size shortSize = measured(oneMessage("x", false, std::nullopt), 0);
    ASSERT_TRUE(service()->decodeGetCustomerSymCheckDesc(oneMessage(longText, false, std::nullopt).SerializeAsString()));
    CustomerSymCheckDescItem* bubble = CustomerSymCheckDescItem::create();
    bubble->updateMessage(0);
    const Parts parts = partsOf(bubble);
    ASSERT_EQ(3u, parts.labels.size());
    engine::Label* name = parts.labels[0];
    engine::Label* message = parts.labels[1];
    // A name 40 wide leaves 340 - 40 - 20 = 280 for the message, which starts at 5 + 40 + 5 = 50
    // and ends at 330, inside the bubble.
    EXPECT_FLOAT_EQ(340.0f - name->getContentSize().width - 20.0f, message->getDimensions().width);
    EXPECT_FLOAT_EQ(5.0f + name->getContentSize().width + 5.0f, message->getPosition().x);
    EXPECT_GT(message->getLayout().getLines().size(), 1u);
    const float labels = message->getContentSize().height + parts.labels[2]->getContentSize().height;
    // The message label's height already includes its wrapped lines, so the rule of labels plus 10
    // holds for long text too.
    EXPECT_FLOAT_EQ(labels + 10.0f, bubble->getDescItemContSize().height);
    EXPECT_GT(bubble->getDescItemContSize().height, shortSize.height);
    ASSERT_NE(nullptr, parts.separator);
    EXPECT_FLOAT_EQ(-(labels + 5.0f), parts.separator->getPosition().y);
}

// Follows three replies to a pull: a page that adds rows, a refusal that changes nothing, and an
// end marker that stops further requests.
TEST_F(CustomerSymCheckDescTest, PullsPageInBelowTheBubblesSeenByTheirMeasuredHeights)
{
    CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
    ASSERT_NE(nullptr, thread);
    CUITableView* table = thread->getTableView();
    CustomerServiceSystemResponse more = reply(kThread, kSuccess);
    // One long answer with a button and one short line, so the two new rows differ in height and a
    // fixed row height would give a wrong offset.
    addMessage(more, std::string(90, 'y'), true, CustomerServiceSystemEnum_Ask_ABLE);
    addMessage(more, "谢谢", false);
    answer(kThread, more);
    const std::size_t before = requestsOf(kService);
    pull(table);
    EXPECT_TRUE(thread->isPaging());
    const CustomerServiceSystemRequest asked = requestOf<CustomerServiceSystemRequest>(kService, before);
    EXPECT_EQ(kThread, asked.requesttype());
    EXPECT_EQ("q1", asked.question().id());
    // Opening the thread loaded page 1, so the first pull asks for page 2.
    EXPECT_EQ(2, asked.pageno());
    ASSERT_TRUE(stepUntil([&] { return !loading(); }));
    m_engine.stepFrame();
    EXPECT_FALSE(thread->isPaging());
    ASSERT_EQ(4u, rows(table));
    EXPECT_EQ(2, symIndex()->descPageNo);
    // The new messages are the latest, so they take rows 0 and 1 and push the earlier two up to
    // rows 2 and 3.
    const float added = table->getDataSource()->tableCellSizeForIndex(table, 0).height
                        + table->getDataSource()->tableCellSizeForIndex(table, 1).height;
    // New rows of 60 and 140 would lift the old ones by 200; an offset of -200 cancels that, so
    // the bubbles being read stay where they were.
    EXPECT_FLOAT_EQ(-added, table->getContentOffset().y);

    // A refused page keeps the rows and the offset, and the next pull asks for the same page.
    answer(kThread, reply(kThread, kFail, "没有更多"));
    pull(table, -1.0f);
    pull(table);
    ASSERT_TRUE(stepUntil([&] { return !loading(); }));
    m_engine.stepFrame();
    // The paging flag must also fall after a refusal, or the following pull could not ask again.
    EXPECT_FALSE(thread->isPaging());
    EXPECT_EQ(4u, rows(table));
    EXPECT_EQ(std::vector<std::string>{"没有更多"}, sceneToasts());
    answer(kThread, reply(kThread, kNoMore));
    const std::size_t again = requestsOf(kService);
    pull(table, -1.0f);
    pull(table);
    // The refusal left descPageNo at 2, so page 3 is asked for a second time and not skipped.
    EXPECT_EQ(3, requestOf<CustomerServiceSystemRequest>(kService, again).pageno());
    ASSERT_TRUE(stepUntil([&] { return !loading(); }));
    // The end marker is kept in the shared index, and the pull after it must send nothing.
    EXPECT_TRUE(symIndex()->descNoMore);
    const std::size_t last = requestsOf(kService);
    pull(table, -1.0f);
    pull(table);
    EXPECT_TRUE(nothingSentSince(kService, last)) << "no page after NO_MORE";
}

// A tap on either row makes its sound, but only the staff message with an ask of ABLE leads to the
// box.
TEST_F(CustomerSymCheckDescTest, AnAnswerableMessageOpensTheFollowUpBoxAndAnotherOnlySounds)
{
    CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
    ASSERT_NE(nullptr, thread);
    EXPECT_EQ(1u, effectsWhile([&] { tapRow(thread->getTableView(), 1); }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, screens()->getCustomerSymAddAsk()) << "the player's own question";
    tapRow(thread->getTableView(), 0);
    m_engine.stepFrame();
    CustomerSymAddAsk* box = screens()->getCustomerSymAddAsk();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(box, newestOnRunningScene<CustomerSymAddAsk>());
    // A new thread screen closes the box.
    screens()->showCustomerSymDescScene();
    m_engine.stepFrame();
    // Both views must agree: the box is gone from the scene, and the manager holds no pointer to
    // it that a later relay could use.
    EXPECT_EQ(nullptr, newestOnRunningScene<CustomerSymAddAsk>());
    EXPECT_EQ(nullptr, screens()->getCustomerSymAddAsk());
}

// Going back does not reuse the earlier list: it asks for page 1 again and builds the list from
// that reply.
TEST_F(CustomerSymCheckDescTest, BackAsksForTheListsFirstPageAndShowsTheListAnew)
{
    CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
    ASSERT_NE(nullptr, thread);
    // Two questions instead of the earlier three, so the row count at the end tells the new page
    // from the old one.
    answer(kList, questionPage(2, "n"));
    engine::Menu* back = member<engine::Menu>(thread, "m_OnCloseMenu");
    ASSERT_NE(nullptr, back);
    const auto asked = requestSentBy<CustomerServiceSystemRequest>(kService, [&] { tap(back->getChildren().front()); });
    EXPECT_EQ(kList, asked.requesttype());
    EXPECT_EQ(1, asked.pageno());
    // The list appears only once the reply was handled, so the screen is waited for and not read
    // straight after the tap.
    CustomerSymCheck* list = settled([] { return screens()->getCustomerSymCheck(); });
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(list, mainSceneContent<CustomerSymCheck>());
    EXPECT_EQ(nullptr, screens()->getCustomerSymDesc());
    EXPECT_EQ(2u, rows(list->getTableView()));
}

// Going to the evaluation and back swaps the screens in both directions, and the thread returns
// from what the service still holds.
TEST_F(CustomerSymCheckDescTest, EvaluateShowsTheEvaluationAndItsBackTheStoredThreadWithoutARequest)
{
    CustomerSymCheckDesc* thread = openThread(questionPage(3), threadPage());
    ASSERT_NE(nullptr, thread);
    tap(button(thread, "m_OnHowButton"));
    m_engine.stepFrame();
    CustomerSymHow* how = mainSceneContent<CustomerSymHow>();
    ASSERT_NE(nullptr, how);
    EXPECT_EQ(how, screens()->getCustomerSymHow());
    EXPECT_EQ(nullptr, screens()->getCustomerSymDesc());
    m_engine.stepSeconds(1.0);
    // Counted after the evaluation opened, so the last check covers just the way back.
    const std::size_t before = requestsOf(kService);
    // This member is spelled with a small m in menu, unlike the thread's m_OnCloseMenu, and the
    // lookup goes by that name.
    engine::Menu* close = member<engine::Menu>(how, "m_OnClosemenu");
    ASSERT_NE(nullptr, close);
    tap(close->getChildren().front());
    m_engine.stepFrame();
    CustomerSymCheckDesc* again = mainSceneContent<CustomerSymCheckDesc>();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(again, screens()->getCustomerSymDesc());
    EXPECT_EQ(nullptr, screens()->getCustomerSymHow());
    // Two rows and the title of q1 with no new request show that the messages and the selected
    // question outlived the first thread screen.
    EXPECT_EQ(2u, rows(again->getTableView()));
    EXPECT_EQ("问题q1", labelText(again, "m_Title"));
    EXPECT_TRUE(nothingSentSince(kService, before));
}

} // namespace
