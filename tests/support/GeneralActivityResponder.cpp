/*
 * Answers requests from a table of prepared reply bytes that the test's thread fills and the
 * server's threads read under one mutex. The key is the command plus, for general activity
 * requests, the type parsed from their content. Entries can be added or replaced after the
 * responder is installed, because each request looks the table up afresh.
 */
#include "support/GeneralActivityResponder.h"

#include "support/GameReplies.h"

#include "requestheader.pb.h"

namespace testsupport {

namespace {

constexpr int kGeneral = RequestEnum_Command_GeneralActivityService;
constexpr int kAnyType = -1;

} // namespace

std::string replyWithActivityMenu(int command, const google::protobuf::MessageLite& content,
                                  const std::vector<int>& types)
{
    ResponseHeader header = replyHeader(command);
    for (int type : types) {
        header.add_activitymenubuf()->set_type(static_cast<ResponseHeader_ActivityMenuBuf_ActivityTypeBuf>(type));
    }
    const std::string bytes = contentOf(content);
    return replyBytes(header, &bytes);
}

GeneralActivityResponder::GeneralActivityResponder(GameServer& server)
{
    // The lambda shares ownership of the table, so requests can still be answered after this
    // object is gone.
    server.setResponder([replies = m_replies](const GameRequest& request) {
        ScriptedReply reply;
        int type = kAnyType;
        if (request.command() == kGeneral) {
            GeneralActivityRequest sent;
            // Content that doesn't parse has no type to look up, so it gets the default reply.
            if (!sent.ParseFromString(request.content())) return reply;
            type = sent.requesttype();
        }
        std::lock_guard<std::mutex> lock(replies->mutex);
        const auto found = replies->bytes.find({request.command(), type});
        if (found != replies->bytes.end()) reply.body = found->second;
        return reply;
    });
}

void GeneralActivityResponder::answer(GeneralActivityEnum_GeneralActivityRequestType type,
                                      const GeneralActivityResponse& reply)
{
    answerBytes(type, okReply(kGeneral, contentOf(reply)));
}

void GeneralActivityResponder::answerBytes(GeneralActivityEnum_GeneralActivityRequestType type, std::string bytes)
{
    std::lock_guard<std::mutex> lock(m_replies->mutex);
    // Assignment replaces an earlier answer for the same type, so the latest one counts.
    m_replies->bytes[{kGeneral, type}] = std::move(bytes);
}

void GeneralActivityResponder::answerCommand(int command, std::string bytes)
{
    std::lock_guard<std::mutex> lock(m_replies->mutex);
    m_replies->bytes[{command, kAnyType}] = std::move(bytes);
}

} // namespace testsupport
