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
    Entries* entries = s_instance->entriesOf(command, asynchronous);
    if (!entries) return nullptr;
    const auto entry = entries->find(HashedKey(std::string(key, static_cast<std::size_t>(length))));
    if (entry == entries->end()) return nullptr;
    UseList& uses = s_instance->m_uses;
    uses.splice(uses.begin(), uses, entry->second.use);
    return &entry->second.reply;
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

void HttpDataBuffer::setCapacity(std::size_t bytes)
{
    if (!s_instance) return;
    s_instance->m_capacity = bytes;
    s_instance->evictBeyondCapacity();
}

std::size_t HttpDataBuffer::storedCount()
{
    return s_instance ? s_instance->m_uses.size() : 0;
}

std::size_t HttpDataBuffer::storedBytes()
{
    return s_instance ? s_instance->m_bytes : 0;
}

HttpDataBuffer::Entries* HttpDataBuffer::entriesOf(int command, bool asynchronous)
{
    const auto commandBuffers = m_buffers.find(command);
    if (commandBuffers == m_buffers.end()) return nullptr;
    return asynchronous ? &commandBuffers->second.background : &commandBuffers->second.foreground;
}

void HttpDataBuffer::addDataBuffer(int command, const std::string& key, bool asynchronous, const char* data, int length)
{
    if (key.empty() || !data || length <= 0) return;
    const std::size_t size = static_cast<std::size_t>(length);
    CommandBuffers& commandBuffers = m_buffers[command];
    Entries& entries = asynchronous ? commandBuffers.background : commandBuffers.foreground;
    HashedKey hashed(key);
    const auto existing = entries.find(hashed);
    if (existing != entries.end()) {
        m_bytes -= existing->second.reply.size();
        m_uses.erase(existing->second.use);
        entries.erase(existing);
    }
    // A reply beyond the whole budget would only push out every other one before going itself.
    if (size > m_capacity) return;
    m_uses.push_front(UseRecord{command, asynchronous, hashed});
    entries.emplace(std::move(hashed), Stored{std::string(data, size), m_uses.begin()});
    m_bytes += size;
    evictBeyondCapacity();
}

void HttpDataBuffer::cleanDataBuffer(int command)
{
    const auto commandBuffers = m_buffers.find(command);
    if (commandBuffers == m_buffers.end()) return;
    forgetEntries(commandBuffers->second.foreground);
    forgetEntries(commandBuffers->second.background);
    m_buffers.erase(commandBuffers);
}

void HttpDataBuffer::cleanAllDataBuffer()
{
    m_buffers.clear();
    m_uses.clear();
    m_bytes = 0;
}

void HttpDataBuffer::forgetEntries(Entries& entries)
{
    for (auto& entry : entries) {
        m_bytes -= entry.second.reply.size();
        m_uses.erase(entry.second.use);
    }
    entries.clear();
}

void HttpDataBuffer::evictBeyondCapacity()
{
    while (m_bytes > m_capacity && !m_uses.empty()) {
        const UseRecord& oldest = m_uses.back();
        Entries* entries = entriesOf(oldest.command, oldest.asynchronous);
        const auto entry = entries->find(oldest.key);
        m_bytes -= entry->second.reply.size();
        entries->erase(entry);
        m_uses.pop_back();
    }
}
