#pragma once

#include "response.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace testsupport {

// Builders of serialised server replies for tests.

// A reply header answering the command with the status, and the required token.
ResponseHeader replyHeader(int command, const std::string& status = "200");
// The header as the client receives it: serialised and parsed again. A header that lacks a
// required field on purpose is parsed partially, so a test can still feed what the schema refuses.
ResponseHeader overTheWire(const ResponseHeader& header);
// The serialised Response of the header and, when given, the service content.
std::string replyBytes(const ResponseHeader& header, const std::string* content);
// A "200" reply of the command carrying the content.
std::string okReply(int command, const std::string& content);
// A service reply's content as the server sends it. Written partially, so a test can also send a
// reply that lacks a required field.
std::string contentOf(const google::protobuf::MessageLite& reply);
// Asks the reply cache to keep the reply under the key, with the flush instruction.
void askToCache(ResponseHeader& header, const std::string& key,
                ResponseHeader_ClientCache_FlushType flush = ResponseHeader_ClientCache_FlushType_NO_NEED,
                int currentCommand = 1, bool needCache = true);

} // namespace testsupport
