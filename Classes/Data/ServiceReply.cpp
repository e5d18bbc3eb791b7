/*
 * Parses reply bytes into the caller's protobuf message, with separate log lines for missing and
 * unparsable content.
 */
#include "Data/ServiceReply.h"

#include "engine/base/Log.h"

#include <google/protobuf/message_lite.h>

bool parseServiceReply(const std::string& content, google::protobuf::MessageLite& message, const char* emptyLine,
                       const char* unreadableLine)
{
    // Protobuf accepts zero bytes for a message without required fields, so the parse alone would
    // not catch an empty reply.
    if (content.empty()) {
        engine::log("%s", emptyLine);
        return false;
    }
    if (!message.ParseFromString(content)) {
        engine::log("%s", unreadableLine);
        return false;
    }
    return true;
}
