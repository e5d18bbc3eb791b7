/*
 * Builds replies from the inside out: a service message becomes content bytes through contentOf,
 * and replyBytes wraps these with a header into a serialised Response. okReply joins the steps for
 * the usual case, while askToCache changes a header and so must run before replyBytes copies it.
 */
#include "support/GameReplies.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

namespace testsupport {

ResponseHeader replyHeader(int command, const std::string& status)
{
    ResponseHeader header;
    header.set_token("token");
    header.set_command(static_cast<RequestEnum_Command>(command));
    header.set_status_code(status);
    return header;
}

ResponseHeader overTheWire(const ResponseHeader& header)
{
    ResponseHeader received;
    const std::string bytes = header.SerializePartialAsString();
    // A full parse fails when a required field is missing, so an incomplete header takes the
    // partial parse and just malformed bytes fail the expectation.
    if (header.IsInitialized()) {
        EXPECT_TRUE(received.ParseFromString(bytes));
    } else {
        EXPECT_TRUE(received.ParsePartialFromString(bytes));
    }
    return received;
}

std::string replyBytes(const ResponseHeader& header, const std::string* content)
{
    Response response;
    *response.mutable_header() = header;
    // Null leaves the content field absent, whereas a pointer to an empty string sets it to empty.
    if (content) response.set_serialized_content(*content);
    return response.SerializeAsString();
}

std::string okReply(int command, const std::string& content)
{
    return replyBytes(replyHeader(command), &content);
}

std::string contentOf(const google::protobuf::MessageLite& reply)
{
    return reply.SerializePartialAsString();
}

void askToCache(ResponseHeader& header, const std::string& key, ResponseHeader_ClientCache_FlushType flush,
                int currentCommand, bool needCache)
{
    ResponseHeader_ClientCache* cache = header.mutable_clientcache();
    cache->set_needcache(needCache);
    cache->set_currentcommand(static_cast<RequestEnum_Command>(currentCommand));
    cache->set_flushtype(flush);
    cache->set_cachekey(key);
}

} // namespace testsupport
