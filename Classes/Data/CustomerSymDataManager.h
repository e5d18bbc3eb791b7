#pragma once

#include "Data/AbstractData.h"

#include <string>

class CustomerServiceSystemResponse;
class CustomerSymIndex;

namespace engine {
class Array;
}

// What the customer-service service said: the player's questions, the thread of the opened one,
// their paging, the reason of the last refusal and the row of the opened question. Owned by the
// game-data hub. Main thread only.
class CustomerSymDataManager : public AbstractData {
public:
    static CustomerSymDataManager* create();
    bool init() { return true; }
    ~CustomerSymDataManager() override;

    // Replies of the service. Each first empties the error message, so a success never shows an
    // older refusal's text; empty or unreadable content then gives false and changes nothing else.
    // A new question, a follow-up and an evaluation: true for SUCCESS only; a refusal keeps its
    // reason.
    bool decodeGetCustomerSymSubmitResult(std::string content);
    bool decodeGetCustomerSymAddAskResult(std::string content);
    bool decodeGetCustomerSymHowResult(std::string content);
    // Pages: true for SUCCESS and NO_MORE, each record put in at the front of its list. A first
    // list page starts the list and its paging afresh, a first thread page empties the thread; a
    // first page raises its flag on NO_MORE only, a further page on NO_MORE or an empty page.
    bool decodeGetCustomerSymCheckIndex(std::string content);
    bool decodeGetCustomerSymCheckIndexAdd(std::string content);
    bool decodeGetCustomerSymCheckDesc(std::string content);
    bool decodeGetCustomerSymCheckDescAdd(std::string content);

    // The index, created empty when none exists yet; never null.
    CustomerSymIndex* getCustomerSymIndexData();
    void cleanCustomerSymIndexData();

    std::string getErrorMessage() const { return errorMessage; }
    // The row in the question list of the question the player opened.
    void setSelectItem(int row) { selectItem = row; }
    int getSelectItem() const { return selectItem; }

protected:
    CustomerSymDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Parses the reply after emptying the error message; false for empty or unreadable content.
    bool readReply(const std::string& content, CustomerServiceSystemResponse& reply, const char* operation);
    // A submit, follow-up or evaluation reply: true for SUCCESS.
    bool readResult(const std::string& content, const char* operation);
    // A page: true for SUCCESS and NO_MORE; another result keeps the reason (empty without one).
    bool readPage(const std::string& content, CustomerServiceSystemResponse& reply, const char* operation);
    // A further page's records in front of `records`; the flag it gives for no further page.
    static bool addFurtherPage(const CustomerServiceSystemResponse& reply, engine::Array* records, bool withAsk);
    static void insertAtFront(const CustomerServiceSystemResponse& reply, engine::Array* records, bool withAsk);

    // Retained; made by the first first list page or the first access.
    CustomerSymIndex* symIndex = nullptr;
    std::string errorMessage;
    int selectItem = 0;
};
