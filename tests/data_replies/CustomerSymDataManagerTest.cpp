/*
 * Feeds serialized CustomerServiceSystemResponse messages to a CustomerSymDataManager and checks
 * what it stores: the question list, the thread, their page numbers and no-more flags, and the
 * error message. reply() builds the bytes, a decoder hands them to the manager, and questions()
 * and thread() read the outcome back as ids in stored order. The fixture creates a manager for
 * each test, so stored pages do not carry over from one test to the next. Only the first test
 * looks at the manager held by GameDataManager instead.
 */
#include "Data/CustomerSymData.h"
#include "Data/CustomerSymDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "CustomerServiceSystemService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
namespace customersymdatamanagertest {

using testsupport::contentOf;
using Result = CustomerServiceSystemEnum_CustomerServiceSystemResultType;

constexpr Result kSuccess = CustomerServiceSystemEnum_CustomerServiceSystemResultType_SUCCESS;
constexpr Result kFail = CustomerServiceSystemEnum_CustomerServiceSystemResultType_FAIL;
// The page decoders accept this result like a success and set the no-more flag of their list; the
// submit, ask and how decoders are expected to refuse it.
constexpr Result kNoMore = CustomerServiceSystemEnum_CustomerServiceSystemResultType_NO_MORE;

// A reply of the result carrying one question per id, each with its id as content; a reason
// only when one is given.
std::string reply(Result result, const std::vector<std::string>& ids = {}, const char* reason = nullptr)
{
    CustomerServiceSystemResponse response;
    // The type stays the same even when the bytes go to the thread or result decoders, and the
    // tests expect those to accept the reply all the same.
    response.mutable_request()->set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST);
    response.set_result(result);
    // A null reason leaves the field unset, which the tests need to see that an older reason is
    // cleared. It also keeps a null pointer away from the string setter.
    if (reason) response.set_reason(reason);
    for (const std::string& id : ids) {
        Question* question = response.add_questionlist();
        question->set_id(id);
        question->set_content("text " + id);
    }
    return contentOf(response);
}

// Keeps the stored order, so comparing the returned ids checks the order of the records as well as
// which ones are there. The array must hold CustomerSymData records, since each element is read as
// one.
std::vector<std::string> idsOf(const engine::Array* records)
{
    std::vector<std::string> ids;
    for (int i = 0; i < recordCount(records); ++i) ids.push_back(recordAt<CustomerSymData>(records, i)->id);
    return ids;
}

class CustomerSymDataManagerTest : public ::testing::Test {
protected:
    // The fixture takes a reference of its own, so the manager stays alive through the whole test,
    // whatever happens to the autorelease pool. The destructor gives it back.
    CustomerSymDataManagerTest() : service(CustomerSymDataManager::create()) { service->retain(); }
    ~CustomerSymDataManagerTest() override
    {
        // Balances the retain of the constructor. The drain follows so that objects the test left
        // in the pool do not pile up over the run.
        service->release();
        engine::AutoreleasePool::current().drain();
    }

    // The manager's decoders, each called directly on the manager under test.
    using Decoder = std::function<bool(const std::string&)>;
    // Each of these functions captures the fixture, so it can be called only while the test is
    // running. Having the decoders as values lets one loop put several of them through the same
    // cases.
    Decoder submitResult() { return [this](const std::string& b) { return service->decodeGetCustomerSymSubmitResult(b); }; }
    Decoder addAskResult() { return [this](const std::string& b) { return service->decodeGetCustomerSymAddAskResult(b); }; }
    Decoder howResult() { return [this](const std::string& b) { return service->decodeGetCustomerSymHowResult(b); }; }
    Decoder firstList() { return [this](const std::string& b) { return service->decodeGetCustomerSymCheckIndex(b); }; }
    Decoder furtherList() { return [this](const std::string& b) { return service->decodeGetCustomerSymCheckIndexAdd(b); }; }
    Decoder firstThread() { return [this](const std::string& b) { return service->decodeGetCustomerSymCheckDesc(b); }; }
    Decoder furtherThread() { return [this](const std::string& b) { return service->decodeGetCustomerSymCheckDescAdd(b); }; }

    // Asks the manager at each call instead of keeping the pointer, so a check sees the index that
    // the manager holds at that moment.
    CustomerSymIndex* index() { return service->getCustomerSymIndexData(); }
    std::vector<std::string> questions() { return idsOf(index()->indexList); }
    std::vector<std::string> thread() { return idsOf(index()->descList); }

    CustomerSymDataManager* service;
};

TEST_F(CustomerSymDataManagerTest, TheHubHoldsOneManagerWhoseIndexStartsEmpty)
{
    // The fixture's own manager plays no part here. Fetching the manager and its index twice must
    // give the same pointers, so that callers asking separately work on the same state.
    CustomerSymDataManager* held = GameDataManager::shareManager()->getCustomerSymDataManager();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held, GameDataManager::shareManager()->getCustomerSymDataManager());
    EXPECT_EQ(held->getSelectItem(), 0);
    EXPECT_EQ(held->getErrorMessage(), "");
    CustomerSymIndex* fresh = held->getCustomerSymIndexData();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh, held->getCustomerSymIndexData());
    EXPECT_EQ(recordCount(fresh->indexList), 0);
    EXPECT_EQ(recordCount(fresh->descList), 0);
    EXPECT_EQ(fresh->indexPageNo, 1);
    EXPECT_EQ(fresh->descPageNo, 1);
    EXPECT_FALSE(fresh->indexNoMore);
    EXPECT_FALSE(fresh->descNoMore);
}

TEST_F(CustomerSymDataManagerTest, AFirstListPageStartsTheListAfreshInReverseOrderAndKeepsTheThread)
{
    // The thread is filled before any list page, so that the loop can show a first list page
    // leaving its records alone. The question "old" is there to be replaced.
    ASSERT_TRUE(service->decodeGetCustomerSymCheckDesc(reply(kSuccess, {"m1"})));
    ASSERT_TRUE(service->decodeGetCustomerSymCheckIndex(reply(kSuccess, {"old"})));
    // Values that a first list page has to reset. That includes the page number and flag of the
    // thread, although the thread's records stay.
    index()->indexPageNo = 3;
    index()->descPageNo = 2;
    index()->descNoMore = true;

    struct Case {
        Result result;
        bool noMore;
    };
    // The second round sends the same ids over a list that already holds them. Three records
    // instead of six show that a first page replaces the list and does not add to it.
    for (const Case& c : {Case{kNoMore, true}, Case{kSuccess, false}}) {
        // Starts from the opposite of the expected value, so a decoder that left the flag alone
        // would fail in both rounds.
        index()->indexNoMore = !c.noMore;
        EXPECT_TRUE(service->decodeGetCustomerSymCheckIndex(reply(c.result, {"q1", "q2", "q3"})));
        // The result is as if each question were put in front of those before it: q1, then q2 q1,
        // then q3 q2 q1.
        EXPECT_EQ(questions(), (std::vector<std::string>{"q3", "q2", "q1"}));
        EXPECT_EQ(index()->indexNoMore, c.noMore);
        EXPECT_EQ(index()->indexPageNo, 1);
        EXPECT_EQ(index()->descPageNo, 1);
        EXPECT_FALSE(index()->descNoMore);
        EXPECT_EQ(thread(), (std::vector<std::string>{"m1"}));
    }
}

TEST_F(CustomerSymDataManagerTest, FurtherPagesGoInFrontAndSetTheirFlagOnNoMoreOrAnEmptyPage)
{
    struct Case {
        Decoder decode;
        std::function<std::vector<std::string>()> records;
        // A pointer to member, so that the loop can set and read either flag of the index through
        // the same expression.
        bool CustomerSymIndex::*flag;
    };
    const Case cases[] = {
        {furtherList(), [this] { return questions(); }, &CustomerSymIndex::indexNoMore},
        {furtherThread(), [this] { return thread(); }, &CustomerSymIndex::descNoMore},
    };
    for (const Case& c : cases) {
        // Set beforehand so that the first page is seen to clear it. Nothing was decoded earlier,
        // so a further page must also work without a first one.
        index()->*c.flag = true;
        EXPECT_TRUE(c.decode(reply(kSuccess, {"a", "b"})));
        EXPECT_FALSE(index()->*c.flag);
        // A success without questions adds no record but still means the end was reached, so the
        // flag goes up.
        EXPECT_TRUE(c.decode(reply(kSuccess)));
        EXPECT_TRUE(index()->*c.flag);
        // Lowered by hand because the empty page has just raised it; otherwise the check after the
        // NO_MORE reply would pass without the decoder doing anything.
        index()->*c.flag = false;
        EXPECT_TRUE(c.decode(reply(kNoMore, {"c"})));
        EXPECT_TRUE(index()->*c.flag);
        // The page a, b is stored as b, a. The later page with c goes in front of it, and the
        // empty page in between leaves no trace.
        EXPECT_EQ(c.records(), (std::vector<std::string>{"c", "b", "a"}));
    }
    // The decoders leave the page numbers to the screens.
    EXPECT_EQ(index()->indexPageNo, 1);
    EXPECT_EQ(index()->descPageNo, 1);
}

TEST_F(CustomerSymDataManagerTest, AFirstThreadPageEmptiesTheThreadEvenBeforeAnyListPage)
{
    // No list page was read, so the index does not exist yet: the thread is stored all the same.
    EXPECT_TRUE(service->decodeGetCustomerSymCheckDesc(reply(kNoMore, {"m1", "m2"})));
    EXPECT_EQ(thread(), (std::vector<std::string>{"m2", "m1"}));
    EXPECT_TRUE(index()->descNoMore);

    index()->descPageNo = 4;
    // One reply undoes everything from before: m3 replaces both messages, the success clears the
    // flag that NO_MORE raised, and the page number goes from 4 back to 1.
    EXPECT_TRUE(service->decodeGetCustomerSymCheckDesc(reply(kSuccess, {"m3"})));
    EXPECT_EQ(thread(), (std::vector<std::string>{"m3"}));
    EXPECT_FALSE(index()->descNoMore);
    EXPECT_EQ(index()->descPageNo, 1);
}

TEST_F(CustomerSymDataManagerTest, MissingFieldsKeepTheirDefaultsAndAskIsReadForThreadsOnly)
{
    CustomerServiceSystemResponse response;
    response.mutable_request()->set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL);
    response.set_result(kSuccess);
    Question* full = response.add_questionlist();
    full->set_id("full");
    full->set_title("title");
    full->set_content("content");
    full->set_parent("parent");
    full->set_datetime("2026-12-28 10:00");
    full->set_type(CustomerServiceSystemEnum_QuestionType_OTHER);
    full->set_usertype(CustomerServiceSystemEnum_UserType_GM);
    full->set_deal(CustomerServiceSystemEnum_DealStatusType_DONE);
    full->set_ask(CustomerServiceSystemEnum_Ask_ABLE);
    // Has nothing but an id, so its record shows which value a field takes when the reply does not
    // carry it.
    response.add_questionlist()->set_id("bare");
    const std::string bytes = contentOf(response);

    // Both decoders get the same bytes, so a difference between the two records can only come from
    // the decoder. The thread goes first because a first list page keeps the thread's records.
    ASSERT_TRUE(service->decodeGetCustomerSymCheckDesc(bytes));
    ASSERT_TRUE(service->decodeGetCustomerSymCheckIndex(bytes));
    for (const engine::Array* records : {index()->descList, index()->indexList}) {
        const bool thread = records == index()->descList;
        // The bare question was added last and pages are stored in reverse, so it is found at
        // position 0 and the full one at position 1.
        auto* bare = recordAt<CustomerSymData>(records, 0);
        auto* filled = recordAt<CustomerSymData>(records, 1);
        ASSERT_NE(bare, nullptr);
        ASSERT_NE(filled, nullptr);
        EXPECT_EQ(bare->id, "bare");
        EXPECT_EQ(bare->content, "");
        EXPECT_EQ(bare->type, CustomerServiceSystemEnum_QuestionType_RECHARGE);
        EXPECT_EQ(bare->userType, CustomerServiceSystemEnum_UserType_USER);
        EXPECT_EQ(bare->deal, CustomerServiceSystemEnum_DealStatusType_NONE);
        EXPECT_EQ(bare->ask, CustomerServiceSystemEnum_Ask_UNABLE);
        EXPECT_EQ(filled->title, "title");
        EXPECT_EQ(filled->content, "content");
        EXPECT_EQ(filled->parent, "parent");
        EXPECT_EQ(filled->datetime, "2026-12-28 10:00");
        EXPECT_EQ(filled->type, CustomerServiceSystemEnum_QuestionType_OTHER);
        EXPECT_EQ(filled->userType, CustomerServiceSystemEnum_UserType_GM);
        EXPECT_EQ(filled->deal, CustomerServiceSystemEnum_DealStatusType_DONE);
        // ABLE was sent to both decoders, but only the thread takes it over. The list record keeps
        // UNABLE, the same value the bare question has.
        EXPECT_EQ(filled->ask, thread ? CustomerServiceSystemEnum_Ask_ABLE : CustomerServiceSystemEnum_Ask_UNABLE);
    }
}

TEST_F(CustomerSymDataManagerTest, ResultDecodersAcceptOnlySuccessAndNeverShowAnOlderReason)
{
    const Decoder decoders[] = {submitResult(),
                                addAskResult(),
                                howResult()};
    struct Case {
        std::string bytes;
        bool accepted;
        std::string message;
    };
    // The order of the rows matters, as each row starts with the message of the one before. The
    // plain success follows "too often", the bare refusal follows "closed" and the empty content
    // follows "thanks", so an empty message there shows that the older text was cleared.
    const Case cases[] = {
        {reply(kFail, {}, "too often"), false, "too often"},
        {reply(kSuccess), true, ""},
        {reply(kFail, {}, "closed"), false, "closed"},
        {reply(kFail), false, ""},
        {reply(kNoMore, {}, "no"), false, "no"},
        {reply(kSuccess, {}, "thanks"), true, "thanks"},
        {"", false, ""},
        {"\xff\xff", false, ""},
    };
    for (const Decoder& decode : decoders) {
        for (const Case& c : cases) {
            EXPECT_EQ(decode(c.bytes), c.accepted);
            EXPECT_EQ(service->getErrorMessage(), c.message);
        }
    }
}

TEST_F(CustomerSymDataManagerTest, RefusedOrUnreadablePagesKeepTheStoredLists)
{
    // The list has to be read before the thread: a first list page lowers the thread's no-more
    // flag, and the loop below expects both flags to be up.
    ASSERT_TRUE(service->decodeGetCustomerSymCheckIndex(reply(kNoMore, {"q1"})));
    ASSERT_TRUE(service->decodeGetCustomerSymCheckDesc(reply(kNoMore, {"m1"})));
    const Decoder pages[] = {firstList(),
                             furtherList(),
                             firstThread(),
                             furtherThread()};
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The refused replies carry the question x, which would turn up in the lists if a decoder
    // stored records before looking at the result. The second row has no reason, so "busy" must be
    // gone after it.
    const Case cases[] = {{reply(kFail, {"x"}, "busy"), "busy"}, {reply(kFail, {"x"}), ""}, {"", ""}, {"\x08", ""}};
    for (const Decoder& decode : pages) {
        for (const Case& c : cases) {
            EXPECT_FALSE(decode(c.bytes));
            EXPECT_EQ(service->getErrorMessage(), c.message);
            EXPECT_EQ(questions(), (std::vector<std::string>{"q1"}));
            EXPECT_EQ(thread(), (std::vector<std::string>{"m1"}));
            EXPECT_TRUE(index()->indexNoMore);
            EXPECT_TRUE(index()->descNoMore);
        }
    }
}

TEST_F(CustomerSymDataManagerTest, CleaningCreatesAMissingIndexAndTheSelectedRowIsKept)
{
    // Nothing was decoded yet, so the clean meets a manager without an index. It must cope with
    // that, and the index read afterwards must have an empty list.
    service->cleanCustomerSymIndexData();
    EXPECT_EQ(recordCount(index()->indexList), 0);
    service->setSelectItem(2);
    EXPECT_EQ(service->getSelectItem(), 2);
}

} // namespace customersymdatamanagertest
} // namespace
