#pragma once

#include "support/GameServer.h"

#include "storeService.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace testsupport {

// Scripts the loopback game server for the bag screens, whose requests all share the Store
// command: each Store request is answered by its request type with the reply the test gave for
// that type; every other request gets an empty 200. Scripted from the test's thread.
class StoreResponder {
public:
    explicit StoreResponder(GameServer& server);

    // Every later Store request of the type gets the reply, or the reply bytes as given.
    void answer(StoreEnum_StoreRequestType type, const StoreResponse& reply);
    void answerBytes(StoreEnum_StoreRequestType type, std::string bytes);

private:
    // Read on the server's threads, which share them.
    struct Replies {
        std::mutex mutex;
        std::map<int, std::string> bytes;
    };
    std::shared_ptr<Replies> m_replies = std::make_shared<Replies>();
};

} // namespace testsupport
