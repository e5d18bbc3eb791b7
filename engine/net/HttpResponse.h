#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <utility>

namespace engine {

class HttpRequest;

// The outcome of one request, handed to its completion on the main thread: whether it succeeded
// (finished with a status 200 to 299), the HTTP code (-1 when the exchange did not complete), the body bytes
// and an error text. Keeps its request. Main thread only.
class HttpResponse : public Ref {
public:
    // Why a body was not kept whole; such a response has not succeeded.
    enum class BodyFault { None, TooLarge, FileUnwritable };

    HttpResponse(HttpRequest* request, bool succeeded, int responseCode, std::string data,
                 std::string errorText, BodyFault bodyFault = BodyFault::None, std::size_t bodySize = 0);
    ~HttpResponse() override;

    HttpRequest* getRequest() const { return m_request; }
    bool isSucceeded() const { return m_succeeded; }
    int getResponseCode() const { return m_responseCode; }
    const std::string& getResponseData() const { return m_data; }
    // Moves the body out, for a receiver that keeps it; the response is left without one.
    std::string takeResponseData() { return std::move(m_data); }
    // Empty when the request succeeded.
    const std::string& getErrorText() const { return m_errorText; }
    BodyFault getBodyFault() const { return m_bodyFault; }
    // The body bytes received, in memory or in the request's response file.
    std::size_t getBodySize() const { return m_bodySize; }

private:
    HttpRequest* m_request;
    bool m_succeeded;
    int m_responseCode;
    std::string m_data;
    std::string m_errorText;
    BodyFault m_bodyFault;
    std::size_t m_bodySize;
};

} // namespace engine
