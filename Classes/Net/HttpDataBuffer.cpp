#include "Net/HttpDataBuffer.h"

#include "responseheader.pb.h"

#include <functional>
#include <utility>

std::unique_ptr<HttpDataBuffer> HttpDataBuffer::s_instance;

HttpDataBuffer::HashedKey::HashedKey(std::string keyBytes)
    : bytes(std::move(keyBytes))
    , hash(std::hash<std::string>()(bytes))
{
}

void HttpDataBuffer::create()
{
    s_instance = std::make_unique<HttpDataBuffer>();
}

void HttpDataBuffer::destroy()
{
    s_instance.reset();
}

void HttpDataBuffer::bufferResponse(const ResponseHeader& header, const char* data, int length)
{
    if (!s_instance || !header.has_clientcache()) return;
    const ResponseHeader_ClientCache& instruction = header.clientcache();
    if (instruction.needcache()) {
        s_instance->addDataBuffer(header.command(), instruction.cachekey(), header.asynchronous(), data, length);
    }
    // Storing comes first, so a reply that also asks for its own command's flush does not stay.
    switch (instruction.flushtype()) {
    case ResponseHeader_ClientCache_FlushType_CURRENT_CMD:
        s_instance->cleanDataBuffer(instruction.currentcommand());
        break;
    case ResponseHeader_ClientCache_FlushType_ALL_CMD:
        s_instance->cleanAllDataBuffer();
        break;
    case ResponseHeader_ClientCache_FlushType_NO_NEED:
        break;
    }
}

const std::string* HttpDataBuffer::getDataBuffer(int command, const char* key, int length, bool asynchronous)
{
    if (!s_instance || !key || length < 0) return nullptr;
    const auto commandBuffers = s_instance->m_buffers.find(command);
    if (commandBuffers == s_instance->m_buffers.end()) return nullptr;
    const auto& entries = asynchronous ? commandBuffers->second.background : commandBuffers->second.foreground;
    const auto entry = entries.find(HashedKey(std::string(key, static_cast<std::size_t>(length))));
    return entry == entries.end() ? nullptr : &entry->second;
}

void HttpDataBuffer::cleanAllBuffers()
{
    if (s_instance) s_instance->cleanAllDataBuffer();
}

void HttpDataBuffer::useAccount(const std::string& userId, int zoneId)
{
    if (!s_instance) return;
    if (s_instance->m_userId == userId && s_instance->m_zoneId == zoneId) return;
    s_instance->cleanAllDataBuffer();
    s_instance->m_userId = userId;
    s_instance->m_zoneId = zoneId;
}

std::size_t HttpDataBuffer::storedCount()
{
    if (!s_instance) return 0;
    std::size_t count = 0;
    for (const auto& commandBuffers : s_instance->m_buffers) {
        count += commandBuffers.second.foreground.size() + commandBuffers.second.background.size();
    }
    return count;
}

void HttpDataBuffer::addDataBuffer(int command, const std::string& key, bool asynchronous, const char* data, int length)
{
    if (key.empty() || !data || length <= 0) return;
    CommandBuffers& commandBuffers = m_buffers[command];
    auto& entries = asynchronous ? commandBuffers.background : commandBuffers.foreground;
    entries[HashedKey(key)] = std::string(data, static_cast<std::size_t>(length));
}

void HttpDataBuffer::cleanDataBuffer(int command)
{
    m_buffers.erase(command);
}

void HttpDataBuffer::cleanAllDataBuffer()
{
    m_buffers.clear();
}
