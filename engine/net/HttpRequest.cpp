/*
 * Copies the body in and holds one reference to the completion target, given back in the
 * destructor.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest()
{
    if (m_target) m_target->release();
}

void HttpRequest::setBody(const char* data, std::size_t length)
{
    // A null pointer gives an empty body, whatever length came with it.
    if (!data) length = 0;
    m_body.assign(data, data + length);
}

void HttpRequest::setCompletion(Ref* target, HttpCompletion selector)
{
    assignRetained(m_target, target);
    m_selector = selector;
}

} // namespace engine
