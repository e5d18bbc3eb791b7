/*
 * Turns each posted request into one log line and one reply. `answer` turns away a wrong path and
 * an unreadable envelope first, since the later steps need a command, then decodes the content,
 * asks the scenario and sends back its envelope or an error one. The helpers before it only word
 * the log. The scenario's turns and the log are shared by all requests, so one mutex covers the
 * whole of `answer`.
 */
#include "StandInServer.h"

#include "RequestMessages.h"

#include "support/GameReplies.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include <utility>

namespace standin {

namespace {

// "ShopService (34) ShopRequest", the command with the request message it is read as.
std::string requestName(int command)
{
    // The name is empty for a number the enum lacks; if 999 is one and has no request message, the
    // text is "command (999) of no known request".
    const std::string& name = RequestEnum_Command_Name(static_cast<RequestEnum_Command>(command));
    const google::protobuf::Descriptor* type = requestMessageOf(command);
    return (name.empty() ? "command" : name) + " (" + std::to_string(command) + ") " +
           (type ? type->full_name() : "of no known request");
}

// The request in text format on one line, "{ requestType: BUY salesItemId: \"7\" }"; a long one is
// cut, so that a line still shows which page or player was asked.
std::string requestText(const google::protobuf::Message& content)
{
    constexpr std::size_t kLongest = 160;
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    // Without this, Chinese text would be logged as octal escapes.
    printer.SetUseUtf8StringEscaping(true);
    std::string text;
    printer.PrintToString(content, &text);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.size() > kLongest) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. When byte 160 is one, the cut
        // moves back to that character's first byte, which is then left out with the rest.
        std::size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a character
        text = text.substr(0, cut) + " ...";
    }
    return text.empty() ? "{}" : "{ " + text + " }";
}

} // namespace

StandInServer::StandInServer(Scenario scenario, std::ostream& log) : m_scenario(std::move(scenario)), m_log(log)
{
    m_server.setResponder([this](const testsupport::GameRequest& request) { return answer(request); });
}

testsupport::ScriptedReply StandInServer::answer(const testsupport::GameRequest& request)
{
    // Held to the end: the scenario moves its turns on while answering, and the log line is
    // written in pieces that another request could otherwise split.
    std::lock_guard<std::mutex> lock(m_mutex);
    testsupport::ScriptedReply reply;
    if (!request.pathIsService) {
        m_log << "standin: " << request.raw.method << " " << request.raw.path << ": not the service path" << std::endl;
        reply.status = 404;
        return reply;
    }
    if (!request.parsed) {
        m_log << "standin: a body of " << request.raw.body.size() << " bytes that is no request envelope" << std::endl;
        reply.status = 400;
        return reply;
    }
    const int command = request.command();
    m_log << "standin: " << requestName(command);
    const std::unique_ptr<google::protobuf::Message> content = decodeRequest(command, request.content());
    if (content) m_log << " " << requestText(*content);
    m_log << ": ";
    // A null content is called undecodable only when the command has a request message; otherwise
    // `requestName` has already said that there is none.
    if (!content && requestMessageOf(command)) m_log << "a content that does not decode, ";
    const ScenarioAnswer answered = m_scenario.answer(command, content.get());
    if (answered.reply) {
        if (answered.fallback.empty()) {
            m_log << "answered by the reply at line " << answered.reply->line << std::endl;
        } else {
            m_log << "answered by the fallback reply at line " << answered.reply->line << " (" << answered.fallback << ")"
                  << std::endl;
        }
        reply.body = answered.envelope;
        return reply;
    }
    m_log << (m_scenario.answers(command) ? "no reply answers it" : "not in the scenario") << ", answered 500"
          << std::endl;
    // The failure is told by the envelope's status code; the HTTP status keeps its default.
    ResponseHeader header = testsupport::replyHeader(command, "500");
    header.set_token("standin-token");
    reply.body = testsupport::replyBytes(header, nullptr);
    return reply;
}

} // namespace standin
