/*
 * Exercises the static reply cache HttpDataBuffer from both sides: bufferResponse takes a header
 * with cache instructions plus the reply bytes, and getDataBuffer looks a reply up by command, key
 * and asynchronous flag. The fixture creates the shared instance before each of its tests and
 * destroys it afterwards, so no entry carries over into the next test. The last test stays outside
 * the fixture because it needs the time before creation. Tests store through offer or a hand-made
 * header, then check what is found, counted and measured in bytes.
 */
#include "support/GameReplies.h"

#include "Net/HttpDataBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testsupport::askToCache;
using testsupport::replyHeader;

class HttpDataBufferTest : public ::testing::Test {
protected:
    HttpDataBufferTest() { HttpDataBuffer::create(); }
    ~HttpDataBufferTest() override { HttpDataBuffer::destroy(); }

    // Offers a reply of `command` to the cache, as the transport does with a fresh reply.
    static std::string offer(int command, const std::string& key, ResponseHeader_ClientCache_FlushType flush,
                             int currentCommand, bool needCache = true, bool asynchronous = false)
    {
        ResponseHeader header = replyHeader(command);
        // currentCommand is the command the flush instruction names, which may differ from the
        // command this reply belongs to.
        askToCache(header, key, flush, currentCommand, needCache);
        if (asynchronous) header.set_asynchronous(true);
        // The content is built from the key, so keys of equal length give replies of equal size;
        // the budget test counts on that.
        const std::string bytes = testsupport::okReply(command, key + " content");
        HttpDataBuffer::bufferResponse(header, bytes.data(), static_cast<int>(bytes.size()));
        return bytes;
    }
    static HttpDataBuffer::Reply find(int command, const std::string& key, bool asynchronous = false)
    {
        return HttpDataBuffer::getDataBuffer(command, key.data(), static_cast<int>(key.size()), asynchronous);
    }
};

TEST_F(HttpDataBufferTest, AStoredReplyIsFoundByItsCommandAndItsWholeKey)
{
    // The length is given because a plain literal would end at the zero byte. Each failing lookup
    // below differs from the stored entry in one point: the command, the last byte, an extra
    // trailing zero, or a key cut at the zero. A C string comparison would take all these keys for
    // the same "k".
    const std::string key("k\0a", 3);
    const std::string bytes = offer(22, key, ResponseHeader_ClientCache_FlushType_NO_NEED, 22);
    // Asserted rather than expected, since the next line dereferences the result.
    ASSERT_NE(nullptr, find(22, key));
    EXPECT_EQ(bytes, *find(22, key));
    EXPECT_EQ(nullptr, find(21, key));
    EXPECT_EQ(nullptr, find(22, std::string("k\0b", 3)));
    EXPECT_EQ(nullptr, find(22, std::string("k\0a\0", 4)));
    EXPECT_EQ(nullptr, find(22, "k"));
    // A null key with a length of 3 must be answered with no reply instead of being read.
    EXPECT_EQ(nullptr, HttpDataBuffer::getDataBuffer(22, nullptr, 3));
    EXPECT_EQ(nullptr, find(-1, key));
}

TEST_F(HttpDataBufferTest, AKeptReplyIsTheOneHandedInAndOutlivesItsEntryForItsHolder)
{
    ResponseHeader header = replyHeader(22);
    askToCache(header, "page");
    const HttpDataBuffer::Reply handed = std::make_shared<const std::string>(testsupport::okReply(22, "content"));
    HttpDataBuffer::bufferResponse(header, handed);
    const HttpDataBuffer::Reply found = find(22, "page");
    // Equal addresses show that the shared string itself is kept, not a copy of its bytes.
    EXPECT_EQ(handed.get(), found.get());
    // Cleaning drops the cache's reference only; the string lives on while a holder such as found
    // still shares it, so it can be read below.
    HttpDataBuffer::cleanAllBuffers();
    EXPECT_EQ(nullptr, find(22, "page"));
    EXPECT_EQ(testsupport::okReply(22, "content"), *found);
}

TEST_F(HttpDataBufferTest, FlushInstructionsFollowTheStore)
{
    struct Case {
        const char* what;
        ResponseHeader_ClientCache_FlushType flush;
        int currentCommand;
        bool needCache;
        bool ownStays;
        bool otherStays;
    };
    // The rows show that the flush runs after the store: "flush all" and "flush own command" also
    // remove the reply that carried the instruction. The last row shows that a flush is obeyed
    // even when the reply itself is not to be stored, so the entry under 11 goes and nothing
    // appears under 22.
    const Case cases[] = {
        {"keep", ResponseHeader_ClientCache_FlushType_NO_NEED, 22, true, true, true},
        {"flush all", ResponseHeader_ClientCache_FlushType_ALL_CMD, 22, true, false, false},
        {"flush own command", ResponseHeader_ClientCache_FlushType_CURRENT_CMD, 22, true, false, true},
        {"flush the other command", ResponseHeader_ClientCache_FlushType_CURRENT_CMD, 11, true, true, false},
        {"no store, flush the other", ResponseHeader_ClientCache_FlushType_CURRENT_CMD, 11, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share the fixture's one instance, so entries left by the row before would
        // distort the result.
        HttpDataBuffer::cleanAllBuffers();
        offer(11, "other", ResponseHeader_ClientCache_FlushType_NO_NEED, 11);
        offer(22, "own", c.flush, c.currentCommand, c.needCache);
        EXPECT_EQ(c.ownStays, find(22, "own") != nullptr);
        EXPECT_EQ(c.otherStays, find(11, "other") != nullptr);
    }
}

TEST_F(HttpDataBufferTest, ALaterReplyUnderTheSameKeyReplacesTheEarlierAndEmptyKeysStoreNothing)
{
    offer(10, "same", ResponseHeader_ClientCache_FlushType_NO_NEED, 10);
    // Built by hand because offer derives the content from the key and could not give different
    // bytes under the same key.
    ResponseHeader header = replyHeader(10);
    askToCache(header, "same");
    const std::string later = testsupport::okReply(10, "later");
    HttpDataBuffer::bufferResponse(header, later.data(), static_cast<int>(later.size()));
    EXPECT_EQ(later, *find(10, "same"));

    ResponseHeader keyless = replyHeader(12);
    askToCache(keyless, "");
    // Removes the key field altogether, so the header asks for caching without naming a key.
    keyless.mutable_clientcache()->clear_cachekey();
    HttpDataBuffer::bufferResponse(keyless, later.data(), static_cast<int>(later.size()));
    ResponseHeader noInstruction = replyHeader(13);
    HttpDataBuffer::bufferResponse(noInstruction, later.data(), static_cast<int>(later.size()));
    // The one entry is "same": replacing it did not add a second, and neither the keyless reply
    // nor the one without instructions was stored.
    EXPECT_EQ(1u, HttpDataBuffer::storedCount());
}

TEST_F(HttpDataBufferTest, BackgroundAndForegroundRepliesNeverShareAnEntry)
{
    // Stored as asynchronous, so the default foreground lookup misses it although command and key
    // match.
    offer(34, "power", ResponseHeader_ClientCache_FlushType_NO_NEED, 34, true, true);
    EXPECT_EQ(nullptr, find(34, "power"));
    EXPECT_NE(nullptr, find(34, "power", true));
}

TEST_F(HttpDataBufferTest, APaymentOrAnotherAccountOrZoneEmptiesTheStore)
{
    HttpDataBuffer::useAccount("1001", 3);
    offer(10, "a", ResponseHeader_ClientCache_FlushType_NO_NEED, 10);
    // Naming the same account and zone again must not empty the store; below, a change of either
    // value alone does.
    HttpDataBuffer::useAccount("1001", 3);
    EXPECT_NE(nullptr, find(10, "a"));
    HttpDataBuffer::useAccount("1001", 4);
    EXPECT_EQ(nullptr, find(10, "a"));

    offer(10, "a", ResponseHeader_ClientCache_FlushType_NO_NEED, 10);
    HttpDataBuffer::useAccount("1002", 4);
    EXPECT_EQ(nullptr, find(10, "a"));

    offer(10, "a", ResponseHeader_ClientCache_FlushType_NO_NEED, 10);
    HttpDataBuffer::cleanAllBuffers();
    EXPECT_EQ(0u, HttpDataBuffer::storedCount());
}

TEST_F(HttpDataBufferTest, BeyondItsBudgetTheLeastRecentlyUsedRepliesGo)
{
    const std::size_t one = offer(10, "a", ResponseHeader_ClientCache_FlushType_NO_NEED, 10).size();
    offer(11, "b", ResponseHeader_ClientCache_FlushType_NO_NEED, 11);
    // Room for two replies of this size and 4 bytes more, so storing a third forces one out.
    HttpDataBuffer::setCapacity(2 * one + 4);
    // This lookup counts as a use. It makes "b" the least recently used entry; without it "a"
    // would go when "c" arrives.
    ASSERT_NE(nullptr, find(10, "a"));
    offer(12, "c", ResponseHeader_ClientCache_FlushType_NO_NEED, 12);
    EXPECT_NE(nullptr, find(10, "a"));
    EXPECT_EQ(nullptr, find(11, "b"));
    EXPECT_NE(nullptr, find(12, "c"));
    EXPECT_EQ(2u, HttpDataBuffer::storedCount());
    EXPECT_EQ(2 * one, HttpDataBuffer::storedBytes());

    // A reply larger than the whole budget is not kept and pushes nothing out.
    ResponseHeader header = replyHeader(13);
    askToCache(header, "huge");
    // The content alone is four times the size of a stored reply, well over the budget of two and
    // 4 bytes.
    const std::string huge = testsupport::okReply(13, std::string(4 * one, 'h'));
    HttpDataBuffer::bufferResponse(header, huge.data(), static_cast<int>(huge.size()));
    EXPECT_EQ(nullptr, find(13, "huge"));
    EXPECT_EQ(2u, HttpDataBuffer::storedCount());

    // Flushes keep the account of the bytes.
    HttpDataBuffer::setCapacity(10 * one);
    // "d" joins "c" under command 12 and the flush then removes both. Only "a" is left, so the
    // byte total must fall back to the size of one reply.
    offer(12, "d", ResponseHeader_ClientCache_FlushType_CURRENT_CMD, 12);
    EXPECT_NE(nullptr, find(10, "a"));
    EXPECT_EQ(1u, HttpDataBuffer::storedCount());
    EXPECT_EQ(one, HttpDataBuffer::storedBytes());
}

TEST(HttpDataBufferLifetimeTest, WithoutAnInstanceNothingIsStoredOrFound)
{
    const std::string bytes = testsupport::okReply(10, "x");
    ResponseHeader header = replyHeader(10);
    askToCache(header, "k");
    // Storing and cleaning without an instance must do nothing, and the reply offered now must not
    // turn up later.
    HttpDataBuffer::bufferResponse(header, bytes.data(), static_cast<int>(bytes.size()));
    HttpDataBuffer::cleanAllBuffers();
    EXPECT_EQ(nullptr, HttpDataBuffer::getDataBuffer(10, "k", 1));

    HttpDataBuffer::create();
    HttpDataBuffer::bufferResponse(header, bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_NE(nullptr, HttpDataBuffer::getDataBuffer(10, "k", 1));
    HttpDataBuffer::destroy();
    EXPECT_EQ(nullptr, HttpDataBuffer::getDataBuffer(10, "k", 1));
}

} // namespace
