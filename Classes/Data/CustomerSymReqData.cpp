/*
 * Fills one of two messages from a shared key, chosen by the request type. Both messages are
 * allocated for every type, so each getter gives a message until it is handed over.
 */
#include "Data/CustomerSymReqData.h"

#include "CustomerServiceSystemService.pb.h"

CustomerSymReqData::CustomerSymReqData(CustomerServiceSystemEnum_CustomerServiceSystemRequestType requestType,
                                       CustomerServiceSystemEnum_QuestionType questionType,
                                       CustomerServiceSystemEnum_EvaluateType evaluateType, const std::string& key,
                                       const std::string& content, int pageNo)
    : m_requestType(requestType),
      m_question(std::make_unique<Question>()),
      m_evaluate(std::make_unique<Evaluate>()),
      m_pageNo(pageNo)
{
    switch (requestType) {
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT:
        // An empty key leaves the parent field absent, rather than present but empty.
        if (!key.empty()) m_question->set_parent(key);
        m_question->set_content(content);
        m_question->set_type(questionType);
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE:
        m_evaluate->set_questionid(key);
        m_evaluate->set_evaluatetype(evaluateType);
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL:
        m_question->set_id(key);
        break;
    // Other types leave both messages blank; their request differs only by its type and page
    // number.
    default:
        break;
    }
}

// Defined here, where the messages are complete.
CustomerSymReqData::~CustomerSymReqData() = default;
