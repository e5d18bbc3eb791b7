#pragma once

#include <string>

namespace google::protobuf {
class MessageLite;
}

// Reads the content of a service reply into its message for the decoders of the data holders.
// Empty content logs `emptyLine`; content that is not the message, or lacks one of its required
// fields, logs `unreadableLine`; both give false. Main thread only.
bool parseServiceReply(const std::string& content, google::protobuf::MessageLite& message, const char* emptyLine,
                       const char* unreadableLine);
