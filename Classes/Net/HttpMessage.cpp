/*
 * Copies the byte ranges handed to an HttpMessage into strings it owns, turning a null pointer or
 * a length below one into an empty string.
 */
#include "Net/HttpMessage.h"

namespace {

std::string copyBytes(const char* data, int length)
{
    if (!data || length <= 0) return std::string();
    return std::string(data, static_cast<std::size_t>(length));
}

} // namespace

HttpMessage* HttpMessage::create()
{
    return engine::createAutoreleased<HttpMessage>();
}

void HttpMessage::setMessageData(const char* data, int length)
{
    m_data = copyBytes(data, length);
}

void HttpMessage::setMessageKey(const char* key, int length, int command)
{
    m_key = copyBytes(key, length);
    m_command = command;
}
