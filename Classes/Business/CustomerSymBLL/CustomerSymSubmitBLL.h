#pragma once

#include "engine/base/Ref.h"

#include <string>

class CUIEditBox;
struct CustomerSymSubmitProObj;
class ResponseHeader;
enum CustomerServiceSystemEnum_QuestionType : int;

namespace engine {
class NineSliceSprite;
class Touch;
} // namespace engine

// What the submit screen's last request was; it decides how the reply is read.
enum CustomerSym_Submit_Req_Type : int {
    SUBMIT_REQ_SUBMIT = 0,
    SUBMIT_REQ_INDEX = 1,
    SUBMIT_REQ_IS_BIND = 2,
};

// The logic of the submit screen: its question box, the choice of the question type and what
// the replies to its requests do. Holds no state. Main thread only.
class CustomerSymSubmitBLL : public engine::Ref {
public:
    static CustomerSymSubmitBLL* create();
    bool init() { return true; }

    // The question box at the frame's size, anchor and place; null without a frame.
    CUIEditBox* createCUIEditBox(const engine::NineSliceSprite* frame) const;
    // The type of the first option the touch ended on, the mark moved onto it; `current` and
    // the mark unmoved when it ended on none.
    CustomerServiceSystemEnum_QuestionType checkTouchType(CustomerServiceSystemEnum_QuestionType current,
                                                          const engine::Touch* touch,
                                                          const CustomerSymSubmitProObj& widgets) const;
    // A reply to the request of the code; one for another command only takes the overlay away.
    // A first question-list page shows the list, an answered bind state the settings screen:
    // each replaces the submit screen.
    void onExecuteHttpReceiveData(CustomerSym_Submit_Req_Type code, const ResponseHeader& header,
                                  const std::string& content) const;

protected:
    CustomerSymSubmitBLL() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
