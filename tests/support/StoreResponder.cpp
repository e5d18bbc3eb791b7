/*
 * Installs a callback on the game server that finds the reply bytes by the request type inside a
 * Store request. answer turns a response into bytes and passes them to answerBytes, which fills
 * the map the callback reads under the same mutex.
 */
#include "support/StoreResponder.h"

#include "support/GameReplies.h"

#include "requestheader.pb.h"

namespace testsupport {

StoreResponder::StoreResponder(GameServer& server)
{
    // Capturing the shared pointer instead of `this` keeps the map alive while the server holds
    // the callback, even once the responder is gone.
    server.setResponder([replies = m_replies](const GameRequest& request) {
        ScriptedReply reply;
        StoreRequest sent;
        // A Store request that does not parse gets the default reply too, as does a type with no
        // entry yet.
        if (request.command() != RequestEnum_Command_Store || !sent.ParseFromString(request.content())) return reply;
        std::lock_guard<std::mutex> lock(replies->mutex);
        const auto found = replies->bytes.find(sent.requesttype());
        if (found != replies->bytes.end()) reply.body = found->second;
        return reply;
    });
}

void StoreResponder::answer(StoreEnum_StoreRequestType type, const StoreResponse& reply)
{
    answerBytes(type, okReply(RequestEnum_Command_Store, contentOf(reply)));
}

void StoreResponder::answerBytes(StoreEnum_StoreRequestType type, std::string bytes)
{
    std::lock_guard<std::mutex> lock(m_replies->mutex);
    m_replies->bytes[type] = std::move(bytes);
}

} // namespace testsupport
