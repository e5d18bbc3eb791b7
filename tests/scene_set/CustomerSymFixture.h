#pragma once

#include "SetFixture.h"

#include "support/GameServer.h"
#include "support/TouchInjector.h"

#include "Data/CustomerSymData.h"
#include "Data/CustomerSymDataManager.h"
#include "Scene/CustomerSym/CustomerSymCheck.h"
#include "Scene/CustomerSym/CustomerSymCheckDesc.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/CustomerSym/CustomerSymSubmit.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/MenuItemImage.h"

#include "CustomerServiceSystemService.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the customer-service screen tests share: a server that answers the service by request
// type (every screen asks the same command), the road from the settings through the submit
// screen to the list and a thread, and builders of the service's replies.
class CustomerSymFixture : public SetFixture {
protected:
    static constexpr int kService = RequestEnum_Command_CustomerService;
    using RequestType = CustomerServiceSystemEnum_CustomerServiceSystemRequestType;
    using Result = CustomerServiceSystemEnum_CustomerServiceSystemResultType;
    static constexpr RequestType kSubmit = CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT;
    static constexpr RequestType kEvaluate = CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE;
    static constexpr RequestType kList = CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST;
    static constexpr RequestType kThread = CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL;
    static constexpr Result kSuccess = CustomerServiceSystemEnum_CustomerServiceSystemResultType_SUCCESS;
    static constexpr Result kFail = CustomerServiceSystemEnum_CustomerServiceSystemResultType_FAIL;
    static constexpr Result kNoMore = CustomerServiceSystemEnum_CustomerServiceSystemResultType_NO_MORE;

    void SetUp() override
    {
        SetFixture::SetUp();
        player()->account = "guest-7";
        server().setResponder([answers = m_answers](const testsupport::GameRequest& request) {
            int type = -1;
            CustomerServiceSystemRequest asked;
            if (request.command() == kService && asked.ParseFromString(request.content())) type = asked.requesttype();
            testsupport::ScriptedReply reply;
            std::lock_guard<std::mutex> lock(answers->mutex);
            const auto found = answers->byRequest.find({request.command(), type});
            if (found != answers->byRequest.end()) reply.body = found->second;
            return reply;
        });
    }

    // Every later request of the type gets the reply bytes; the platform's bind state likewise.
    void answer(RequestType type, std::string replyBytes) { script(kService, type, std::move(replyBytes)); }
    void answer(RequestType type, const CustomerServiceSystemResponse& reply) { answer(type, bytesOf(reply)); }
    void answerBindState(std::string replyBytes) { script(kPlatform, -1, std::move(replyBytes)); }

    static CustomerSymSceneManager* screens() { return CustomerSymSceneManager::shareManager(); }
    static CustomerSymDataManager* service() { return GameDataManager::shareManager()->getCustomerSymDataManager(); }
    static CustomerSymIndex* symIndex() { return service()->getCustomerSymIndexData(); }

    // Replies of the service.
    static std::string bytesOf(const CustomerServiceSystemResponse& reply)
    {
        return testsupport::okReply(kService, testsupport::contentOf(reply));
    }
    static std::string serverError()
    {
        return testsupport::replyBytes(testsupport::replyHeader(kService, "500"), nullptr);
    }
    static CustomerServiceSystemResponse reply(RequestType type, Result result, const char* reason = nullptr)
    {
        CustomerServiceSystemResponse built;
        built.mutable_request()->set_requesttype(type);
        built.set_result(result);
        if (reason) built.set_reason(reason);
        return built;
    }
    // A page of questions `<prefix>1`, `<prefix>2`... in the server's order; question 2 is done.
    static CustomerServiceSystemResponse questionPage(int count, const std::string& prefix = "q", Result result = kSuccess)
    {
        CustomerServiceSystemResponse page = reply(kList, result);
        for (int at = 1; at <= count; ++at) {
            Question* question = page.add_questionlist();
            question->set_id(prefix + std::to_string(at));
            question->set_title("问题" + prefix + std::to_string(at));
            question->set_datetime("2026-12-0" + std::to_string(at) + " 10:00");
            question->set_deal(at == 2 ? CustomerServiceSystemEnum_DealStatusType_DONE
                                       : CustomerServiceSystemEnum_DealStatusType_NONE);
        }
        return page;
    }
    // One message of a thread; a staff message when `staff`, the ask value only when given.
    static void addMessage(CustomerServiceSystemResponse& page, const std::string& content, bool staff,
                           std::optional<CustomerServiceSystemEnum_Ask> ask = std::nullopt)
    {
        Question* message = page.add_questionlist();
        message->set_id("m" + std::to_string(page.questionlist_size()));
        message->set_content(content);
        message->set_datetime("12-01 10:0" + std::to_string(page.questionlist_size()));
        if (staff) message->set_usertype(CustomerServiceSystemEnum_UserType_GM);
        if (ask) message->set_ask(*ask);
    }
    // The player's question and the staff's answerable answer.
    static CustomerServiceSystemResponse threadPage(Result result = kSuccess)
    {
        CustomerServiceSystemResponse page = reply(kThread, result);
        addMessage(page, "充值没有到账", false, CustomerServiceSystemEnum_Ask_UNABLE);
        addMessage(page, "已为您补发", true, CustomerServiceSystemEnum_Ask_ABLE);
        return page;
    }

    // The submit screen opened by the settings screen's customer-service button, settled.
    CustomerSymSubmit* openSubmit()
    {
        SetScene* screen = openSettings();
        if (!screen) return nullptr;
        tap(button(screen, "m_GM"));
        m_engine.stepFrame();
        m_engine.stepSeconds(1.0);
        return mainSceneContent<CustomerSymSubmit>();
    }
    // The list over the first page, opened by the submit screen's my-questions tab, settled.
    CustomerSymCheck* openList(const CustomerServiceSystemResponse& firstPage)
    {
        answer(kList, firstPage);
        CustomerSymSubmit* submit = openSubmit();
        if (!submit) return nullptr;
        tap(member<engine::MenuItemImage>(submit, "m_OnCheckMenu"));
        return settled([] { return screens()->getCustomerSymCheck(); });
    }
    // The thread of the list's row, opened by a tap on it, settled.
    CustomerSymCheckDesc* openThread(const CustomerServiceSystemResponse& firstPage,
                                     const CustomerServiceSystemResponse& thread, unsigned int row = 2)
    {
        CustomerSymCheck* list = openList(firstPage);
        if (!list) return nullptr;
        answer(kThread, thread);
        tapRow(list->getTableView(), row);
        return settled([] { return screens()->getCustomerSymDesc(); });
    }

    // Waits until the screen is shown and its reply and scale-in are over.
    template <class Find>
    auto settled(Find find) -> decltype(find())
    {
        if (!stepUntil([&] { return find() != nullptr && !loading(); })) return nullptr;
        stepUntilRepliesHandled();
        m_engine.stepSeconds(1.0);
        return find();
    }

    // Taps the middle of a table's row, where a finger would.
    static void tapRow(CUITableView* table, unsigned int row)
    {
        CUITableViewCell* cell = table ? table->cellAtIndex(row) : nullptr;
        ASSERT_NE(nullptr, cell);
        const engine::Size size = table->getDataSource()->tableCellSizeForIndex(table, row);
        const engine::Point middle(cell->getPosition().x + size.width / 2, cell->getPosition().y + size.height / 2);
        testsupport::TouchInjector::tap(cell->getParent()->convertToWorldSpace(middle));
    }
    // Pulls the table past its end, as a finger dragging it up does.
    static void pull(CUITableView* table, float y = 5.0f) { table->setContentOffset(engine::Point(0.0f, y), false); }
    static unsigned int rows(CUITableView* table) { return table->getDataSource()->numberOfCellsInTableView(table); }

    // The service's requests received from `from` on.
    std::vector<CustomerServiceSystemRequest> serviceRequestsFrom(std::size_t from)
    {
        std::vector<CustomerServiceSystemRequest> asked;
        for (std::size_t at = from; at < requestsOf(kService); ++at) asked.push_back(requestOf<CustomerServiceSystemRequest>(kService, at));
        return asked;
    }

private:
    struct Answers {
        std::mutex mutex;
        std::map<std::pair<int, int>, std::string> byRequest;
    };
    void script(int command, int type, std::string replyBytes)
    {
        std::lock_guard<std::mutex> lock(m_answers->mutex);
        m_answers->byRequest[{command, type}] = std::move(replyBytes);
    }

    std::shared_ptr<Answers> m_answers = std::make_shared<Answers>();
};
