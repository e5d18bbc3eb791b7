#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

class Evaluate;
class Question;
enum CustomerServiceSystemEnum_CustomerServiceSystemRequestType : int;
enum CustomerServiceSystemEnum_EvaluateType : int;
enum CustomerServiceSystemEnum_QuestionType : int;

// The parameters of one customer-service request: its type, a ready question and evaluation,
// and a page. The request encoder takes over the message the type needs; the ticket screens
// build one per action, hand it to the request facade and release it. Main thread only.
class CustomerSymReqData : public engine::Ref {
public:
    // The key is the parent or the id of a question, or the question being evaluated.
    CustomerSymReqData(CustomerServiceSystemEnum_CustomerServiceSystemRequestType requestType,
                       CustomerServiceSystemEnum_QuestionType questionType,
                       CustomerServiceSystemEnum_EvaluateType evaluateType, const std::string& key,
                       const std::string& content, int pageNo);
    ~CustomerSymReqData() override;

    CustomerServiceSystemEnum_CustomerServiceSystemRequestType getRequestType() const { return m_requestType; }
    int getPageNo() const { return m_pageNo; }

    // The messages the record still owns; null once handed over.
    Question* getQuestion() const { return m_question.get(); }
    Evaluate* getEvaluate() const { return m_evaluate.get(); }

    // Forget a message without freeing it: the request it was attached to owns it now.
    void setQuestionNULL() { static_cast<void>(m_question.release()); }
    void setEvaluateNULL() { static_cast<void>(m_evaluate.release()); }

private:
    CustomerServiceSystemEnum_CustomerServiceSystemRequestType m_requestType;
    std::unique_ptr<Question> m_question;
    std::unique_ptr<Evaluate> m_evaluate;
    int m_pageNo;
};
