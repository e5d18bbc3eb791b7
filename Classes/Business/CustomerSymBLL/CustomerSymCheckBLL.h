#pragma once

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct CustomerSymHowProObj;
class ResponseHeader;
enum CustomerServiceSystemEnum_EvaluateType : int;

namespace engine {
class Node;
class Touch;
} // namespace engine

// What the pending request of the list, thread, evaluation or follow-up screen was; it decides
// how the reply is read.
enum CustomerSYm_Check_Req_Type : int {
    CHECK_REQ_INDEX = 0,
    CHECK_REQ_INDEX_ADD = 1,
    CHECK_REQ_DESC = 2,
    CHECK_REQ_DESC_ADD = 3,
    CHECK_REQ_ADD_ASK = 4,
    CHECK_REQ_DESC_FROM_ADD = 5,
    CHECK_REQ_HOW = 6,
    CHECK_REQ_IS_BIND = 7,
};

// The logic the question list, the thread, the evaluation screen and the follow-up box share:
// their tables, the choice of the verdict and what the replies to their requests do. Owned by
// CustomerSymSceneManager; holds no state. Main thread only.
class CustomerSymCheckBLL : public engine::Ref {
public:
    static CustomerSymCheckBLL* create();
    bool init() { return true; }

    // A vertical table at the frame's size, anchor and place, row 0 lowest; null without a frame.
    CUITableView* createSceneTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                       const engine::Node* frame) const;
    CUITableView* createDescTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                      const engine::Node* frame) const;

    // The verdict of the first option the touch ended on, the mark moved onto it; `current` and
    // the mark unmoved when it ended on none.
    CustomerServiceSystemEnum_EvaluateType checkTouchType(CustomerServiceSystemEnum_EvaluateType current,
                                                          const engine::Touch* touch,
                                                          const CustomerSymHowProObj& widgets) const;

    // A reply to the request of the code. A good first page shows the list or the thread, which
    // replaces the asking screen and, leaving the list, lets this object go: the caller keeps it
    // alive through the call, and nothing here is touched after a show.
    void onExecuteHttpReceiveData(CustomerSYm_Check_Req_Type code, const ResponseHeader& header,
                                  const std::string& content) const;

protected:
    CustomerSymCheckBLL() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum class Paged { Questions, Thread };
    // A further page: the rows kept in place and, when it added rows, the page counted.
    void answerFurtherPage(const std::string& content, Paged paged) const;
};
