#pragma once

#include <string>

class HttpDelegate;
class ResponseHeader;

// Opening the private conversation with a player shown on another screen (a ranked player, a
// chat sender, a guild member): he is named as the conversation's partner outside the friend
// list and his conversation is asked without the loading overlay; the asker's reply opens it.
// Main thread only.
namespace PrivateConversation {

void request(const std::string& userId, HttpDelegate* asker);
// Opens the conversation over the running screen when the reply is the message service's and
// decodes; false (nothing shown) otherwise.
bool openFromReply(const ResponseHeader& header, const std::string& content);

} // namespace PrivateConversation
