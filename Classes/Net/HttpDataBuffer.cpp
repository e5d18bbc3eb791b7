/*
 * Stores replies in two hash maps per command, foreground and background, and threads the entries
 * of all maps onto one list ordered by use. The static functions check that the instance exists
 * and then work on it through the private methods. Maps, list, count and byte total describe the
 * same entries, so whatever adds or removes one must update all four. An entry leaves the list
 * before its map node is erased, or its neighbours would point at freed memory.
 */
#include "Net/HttpDataBuffer.h"

#include "responseheader.pb.h"

#include <functional>
#include <utility>

std::unique_ptr<HttpDataBuffer> HttpDataBuffer::s_instance;

// Members are initialised in the order they are declared, so bytes must stay declared before hash:
// the hash is taken from the filled member, not from the moved-from parameter.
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

void HttpDataBuffer::bufferResponse(const ResponseHeader& header, const Reply& reply)
{
    if (!s_instance || !header.has_clientcache()) return;
    const ResponseHeader_ClientCache& instruction = header.clientcache();
    if (instruction.needcache()) {
        s_instance->addDataBuffer(header.command(), instruction.cachekey(), header.asynchronous(), reply);
    }
    // Storing comes first, so a reply that also asks for its own command's flush does not stay.
    switch (instruction.flushtype()) {
    case ResponseHeader_ClientCache_FlushType_CURRENT_CMD:
        // Storing used the header's command, while the flush uses the one named in the
        // instruction. It drops both foreground and background replies of that command.
        s_instance->cleanDataBuffer(instruction.currentcommand());
        break;
    case ResponseHeader_ClientCache_FlushType_ALL_CMD:
        s_instance->cleanAllDataBuffer();
        break;
    case ResponseHeader_ClientCache_FlushType_NO_NEED:
        break;
    }
}

void HttpDataBuffer::bufferResponse(const ResponseHeader& header, const char* data, int length)
{
    if (!s_instance || !header.has_clientcache()) return;
    // The copy is made only when the reply is to be kept. Otherwise a null reply is passed on,
    // which addDataBuffer ignores, so that a flush in the same instruction is still carried out.
    const bool keepable = data && length > 0 && header.clientcache().needcache();
    bufferResponse(header, keepable ? std::make_shared<const std::string>(data, static_cast<std::size_t>(length)) : Reply());
}

HttpDataBuffer::Reply HttpDataBuffer::getDataBuffer(int command, const char* key, int length, bool asynchronous)
{
    // A length of 0 is let through but finds nothing, because addDataBuffer refuses empty keys.
    if (!s_instance || !key || length < 0) return nullptr;
    Entries* entries = s_instance->entriesOf(command, asynchronous);
    if (!entries) return nullptr;
    const auto entry = entries->find(HashedKey(std::string(key, static_cast<std::size_t>(length))));
    if (entry == entries->end()) return nullptr;
    Stored& stored = entry->second;
    // A hit counts as a use and moves the entry to the newest end; when it is already there, the
    // relinking is skipped.
    if (s_instance->m_newest != &stored) {
        s_instance->unlink(stored);
        s_instance->linkNewest(stored);
    }
    return stored.reply;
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
    return s_instance ? s_instance->m_count : 0;
}

std::size_t HttpDataBuffer::storedBytes()
{
    return s_instance ? s_instance->m_bytes : 0;
}

HttpDataBuffer::Entries* HttpDataBuffer::entriesOf(int command, bool asynchronous)
{
    const auto commandBuffers = m_buffers.find(command);
    if (commandBuffers == m_buffers.end()) return nullptr;
    // The pointer stays good while other commands are added, since unordered_map does not move its
    // elements; erasing this command ends it.
    return asynchronous ? &commandBuffers->second.background : &commandBuffers->second.foreground;
}

void HttpDataBuffer::addDataBuffer(int command, const std::string& key, bool asynchronous, const Reply& reply)
{
    if (key.empty() || !reply || reply->empty()) return;
    CommandBuffers& commandBuffers = m_buffers[command];
    Entries& entries = asynchronous ? commandBuffers.background : commandBuffers.foreground;
    HashedKey hashed(key);
    const auto existing = entries.find(hashed);
    // The old reply goes before the size check below, so a new reply too large to keep does not
    // leave an outdated one under the same key.
    if (existing != entries.end()) {
        unlink(existing->second);
        m_bytes -= existing->second.reply->size();
        --m_count;
        entries.erase(existing);
    }
    // A reply beyond the whole budget would only push out every other one before going itself.
    if (reply->size() > m_capacity) return;
    const auto added = entries.emplace(std::move(hashed), Stored{}).first;
    Stored& stored = added->second;
    stored.reply = reply;
    stored.command = command;
    stored.asynchronous = asynchronous;
    // Points at the key inside the map's own node, which a rehash does not move, so eviction can
    // find the entry from the list alone.
    stored.key = &added->first;
    linkNewest(stored);
    m_bytes += reply->size();
    ++m_count;
    evictBeyondCapacity();
}

void HttpDataBuffer::cleanDataBuffer(int command)
{
    // Both maps are emptied through forgetEntries first, because erasing the command directly
    // would leave its entries on the list and in the totals.
    const auto commandBuffers = m_buffers.find(command);
    if (commandBuffers == m_buffers.end()) return;
    forgetEntries(commandBuffers->second.foreground);
    forgetEntries(commandBuffers->second.background);
    m_buffers.erase(commandBuffers);
}

// With all nodes gone, resetting the list ends and totals replaces unlinking one by one. Account,
// zone and capacity stay as they are.
void HttpDataBuffer::cleanAllDataBuffer()
{
    m_buffers.clear();
    m_newest = m_oldest = nullptr;
    m_count = 0;
    m_bytes = 0;
}

void HttpDataBuffer::forgetEntries(Entries& entries)
{
    for (auto& entry : entries) {
        unlink(entry.second);
        m_bytes -= entry.second.reply->size();
        --m_count;
    }
    entries.clear();
}

// With a capacity of 16 and replies of 6, 7 and 5 bytes, oldest first, the total of 18 drops the
// first and stops at 12. A reply just added fits the capacity by itself and is the newest, so it
// is never the one evicted.
void HttpDataBuffer::evictBeyondCapacity()
{
    while (m_bytes > m_capacity && m_oldest) {
        Stored& oldest = *m_oldest;
        unlink(oldest);
        m_bytes -= oldest.reply->size();
        --m_count;
        Entries* entries = entriesOf(oldest.command, oldest.asynchronous);
        // Erased by iterator, since the key pointer refers into the very node being destroyed. The
        // entry was on the list, so its map exists and the find succeeds.
        entries->erase(entries->find(*oldest.key));
    }
}

// The entry must not be on the list already. On an empty list it becomes both newest and oldest.
void HttpDataBuffer::linkNewest(Stored& stored)
{
    stored.newer = nullptr;
    stored.older = m_newest;
    if (m_newest) m_newest->newer = &stored;
    m_newest = &stored;
    if (!m_oldest) m_oldest = &stored;
}

// Each side updates either the neighbour or, where there is none, the list end. With A, B, C from
// newest to oldest, removing B joins A and C; removing A makes B the newest. The entry must be
// linked: for a loose one both ends would become null.
void HttpDataBuffer::unlink(Stored& stored)
{
    (stored.newer ? stored.newer->older : m_newest) = stored.older;
    (stored.older ? stored.older->newer : m_oldest) = stored.newer;
    stored.newer = stored.older = nullptr;
}
