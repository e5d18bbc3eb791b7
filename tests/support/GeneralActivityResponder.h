#pragma once

#include "support/GameServer.h"

#include "GeneralActivityService.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

namespace testsupport {

// A "200" reply of the command carrying the content, whose header lists the activity menu of
// those types, in order (every reply header replaces the menu the activity bar shows).
std::string replyWithActivityMenu(int command, const google::protobuf::MessageLite& content,
                                  const std::vector<int>& types);

// Scripts the loopback game server for the activity screens, several of whose requests share the
// general activity command: each general activity request is answered by its request type, every
// other request by its command, with the reply the test gave; anything else gets an empty 200.
// Scripted from the test's thread.
class GeneralActivityResponder {
public:
    explicit GeneralActivityResponder(GameServer& server);

    // Every later general activity request of the type gets the reply, or the bytes as given.
    void answer(GeneralActivityEnum_GeneralActivityRequestType type, const GeneralActivityResponse& reply);
    void answerBytes(GeneralActivityEnum_GeneralActivityRequestType type, std::string bytes);
    // Every later request of another command gets the bytes.
    void answerCommand(int command, std::string bytes);

private:
    // Read on the server's threads, which share them; keyed by command and request type (-1 for
    // any other command's requests).
    struct Replies {
        std::mutex mutex;
        std::map<std::pair<int, int>, std::string> bytes;
    };
    std::shared_ptr<Replies> m_replies = std::make_shared<Replies>();
};

} // namespace testsupport
