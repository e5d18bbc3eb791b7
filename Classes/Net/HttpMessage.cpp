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
    m_size = static_cast<int>(m_data.size());
}

int HttpMessage::getMessgeSize() const
{
    return m_size != 0 ? m_size : static_cast<int>(m_data.size());
}

void HttpMessage::setMessageKey(const char* key, int length, int command)
{
    m_key = copyBytes(key, length);
    m_keySize = static_cast<int>(m_key.size());
    m_command = command;
}
