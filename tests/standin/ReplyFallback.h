#pragma once

#include "ReplyTurns.h"

#include <google/protobuf/message.h>

#include <string>

namespace standin {

// Why a scenario reply that answers a request was written for another request, in the words of
// the stand-in's log; empty when it was written for this one. `request` is the decoded request
// (null when it did not decode) and `onlyCatchAll` tells that no reply with `when` answered it
// although its command has some. Such a reply is a fallback, and so is one whose content echoes
// the request message of another command, or a request whose enum, text or page number, set in
// both, holds another value than the request's.
std::string fallbackOf(const google::protobuf::Descriptor* requestType, const google::protobuf::Message* request,
                       const ScenarioReplyText& reply, bool onlyCatchAll);

// The request a reply's content echoes in its `request` field, null when it echoes none.
std::shared_ptr<const google::protobuf::Message> echoedRequestOf(const google::protobuf::Message& content);

} // namespace standin
