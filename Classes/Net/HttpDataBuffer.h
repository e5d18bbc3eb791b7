#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

class ResponseHeader;

// The in-memory reply cache: whole replies stored under their command and the service request
// bytes the server named, as each reply header instructs, up to a byte budget beyond which the
// least recently used replies go. A kept reply shares the bytes it was handed, without a copy.
// Created and destroyed with the application object; the transport looks it up before every
// send. Main thread only.
class HttpDataBuffer {
public:
    static constexpr std::size_t kDefaultCapacity = 16 * 1024 * 1024;
    using Reply = std::shared_ptr<const std::string>;

    // Lifetime of the one instance; every operation below does nothing while none exists.
    static void create();
    static void destroy();

    // Applies the header's caching instruction to a fresh successful reply: store, then flush.
    // The first form keeps the reply it is handed; the second keeps a copy of the bytes.
    static void bufferResponse(const ResponseHeader& header, const Reply& reply);
    static void bufferResponse(const ResponseHeader& header, const char* data, int length);
    // The stored reply for the command and key bytes, or null; it stays valid for its holder
    // whatever the cache does next. A background request and its foreground twin send the same
    // bytes, so they are looked up apart.
    static Reply getDataBuffer(int command, const char* key, int length, bool asynchronous = false);
    // Empties the store, as after a payment.
    static void cleanAllBuffers();
    // Names the logged-in account and zone; a change empties the store, so one account's replies
    // are never served to another.
    static void useAccount(const std::string& userId, int zoneId);
    // The byte budget of the stored replies; a smaller one evicts at once.
    static void setCapacity(std::size_t bytes);
    // Stored replies and their bytes, for diagnostics and tests.
    static std::size_t storedCount();
    static std::size_t storedBytes();

private:
    // A key with its hash computed once, so a look-up costs alike among few or many entries.
    struct HashedKey {
        explicit HashedKey(std::string keyBytes);
        bool operator==(const HashedKey& other) const { return hash == other.hash && bytes == other.bytes; }

        std::string bytes;
        std::size_t hash;
    };
    struct KeyHash {
        std::size_t operator()(const HashedKey& key) const { return key.hash; }
    };
    // One stored reply. The entries are also linked in their order of use, most recent first,
    // through themselves: marking a use touches only the entry and its two neighbours.
    struct Stored {
        Reply reply;
        Stored* newer = nullptr;
        Stored* older = nullptr;
        int command = 0;
        bool asynchronous = false;
        const HashedKey* key = nullptr;
    };
    using Entries = std::unordered_map<HashedKey, Stored, KeyHash>;
    struct CommandBuffers {
        Entries foreground;
        Entries background;
    };

    Entries* entriesOf(int command, bool asynchronous);
    void addDataBuffer(int command, const std::string& key, bool asynchronous, const Reply& reply);
    void cleanDataBuffer(int command);
    void cleanAllDataBuffer();
    void forgetEntries(Entries& entries);
    void evictBeyondCapacity();
    // The order of use.
    void linkNewest(Stored& stored);
    void unlink(Stored& stored);

    static std::unique_ptr<HttpDataBuffer> s_instance;

    std::unordered_map<int, CommandBuffers> m_buffers;
    Stored* m_newest = nullptr;
    Stored* m_oldest = nullptr;
    std::size_t m_count = 0;
    std::size_t m_bytes = 0;
    std::size_t m_capacity = kDefaultCapacity;
    std::string m_userId;
    int m_zoneId = 0;
};
