#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>

namespace standin {

// The service request message that the game sends with a command, as its request encoders fill it
// (a login sends a LoginRequest, a store page a StoreRequest); null for a command the game never
// sends. The net tests check it against every send operation.
const google::protobuf::Descriptor* requestMessageOf(int command);

// A request's serialised content decoded as its command's request message; null when the command
// has none or the content does not decode.
std::unique_ptr<google::protobuf::Message> decodeRequest(int command, const std::string& content);

} // namespace standin
