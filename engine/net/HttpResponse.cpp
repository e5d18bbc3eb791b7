/*
 * Stores one outcome and holds a reference to its request, so a receiver that retains the response
 * can still read the request after the client has released its own reference.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

#include <utility>

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, bool succeeded, int responseCode, std::string data,
                           std::string errorText, BodyFault bodyFault, std::size_t bodySize)
    : m_request(request)
    , m_succeeded(succeeded)
    , m_responseCode(responseCode)
    , m_data(std::move(data))
    , m_errorText(std::move(errorText))
    , m_bodyFault(bodyFault)
    , m_bodySize(bodySize)
{
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse()
{
    if (m_request) m_request->release();
}

} // namespace engine
