#include "Scenario.h"

#include "ReplyFallback.h"
#include "RequestMessages.h"

#include "response.pb.h"
#include "scenario.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <fstream>
#include <sstream>

namespace standin {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::TextFormat;

// The stand-in hands out no real session: every reply carries this token.
constexpr const char* kToken = "standin-token";

// Keeps the first parse error with its place (the parser's lines and columns count from 0).
class FirstError : public google::protobuf::io::ErrorCollector {
public:
    explicit FirstError(std::string name) : m_name(std::move(name)) {}

    void AddError(int line, google::protobuf::io::ColumnNumber column, const std::string& message) override
    {
        if (!m_text.empty()) return;
        std::ostringstream text;
        text << m_name << ":" << line + 1 << ":" << column + 1 << ": " << message;
        m_text = text.str();
    }

    const std::string& text() const { return m_text; }

private:
    std::string m_name;
    std::string m_text;
};

// Where a field of the scenario is written, for errors: "name:line".
class Places {
public:
    Places(std::string name, const TextFormat::ParseInfoTree& tree) : m_name(std::move(name)), m_tree(tree) {}

    // The line of the file's reply `index`, counted from 1.
    int replyLine(int index) const { return m_tree.GetLocation(replyField(), index).line + 1; }

    // "name:line" of a field of reply `index` (its element `element` when repeated, else -1).
    std::string of(int index, const char* field, int element = -1) const
    {
        const TextFormat::ParseInfoTree* reply = m_tree.GetTreeForNested(replyField(), index);
        const int line = reply ? reply->GetLocation(ScenarioReply::descriptor()->FindFieldByName(field), element).line
                               : -1;
        return m_name + ":" + std::to_string(line >= 0 ? line + 1 : replyLine(index));
    }

private:
    static const FieldDescriptor* replyField() { return ::Scenario::descriptor()->FindFieldByName("reply"); }

    std::string m_name;
    const TextFormat::ParseInfoTree& m_tree;
};

// The message an Any holds, of the type its URL names; null for a type the schema lacks.
std::unique_ptr<Message> messageOf(const google::protobuf::Any& any)
{
    const std::string& url = any.type_url();
    const Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(url.substr(url.rfind('/') + 1));
    if (!type) return nullptr;
    std::unique_ptr<Message> message(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    if (!message->ParsePartialFromString(any.value())) return nullptr;
    return message;
}

std::string commandName(const ScenarioReply& reply)
{
    return RequestEnum_Command_Name(reply.command());
}

// The `when` of reply `index`, checked to be a part of its command's request message.
std::unique_ptr<Message> whenOf(const ScenarioReply& reply, const Places& places, int index)
{
    if (!reply.has_when()) return nullptr;
    const Descriptor* expected = requestMessageOf(reply.command());
    if (!expected) {
        throw ScenarioError(places.of(index, "when") + ": the game sends no request message with command " +
                            commandName(reply) + ", so a reply to it cannot have `when`");
    }
    std::unique_ptr<Message> when = messageOf(reply.when());
    if (!when || when->GetDescriptor() != expected) {
        throw ScenarioError(places.of(index, "when") + ": the `when` of a " + commandName(reply) + " reply is \"" +
                            reply.when().type_url() + "\", not the command's request " + expected->full_name());
    }
    return when;
}

// The content's bytes, with each `serialized` message put into its bytes field.
std::string contentOf(const ScenarioReply& reply, const Places& places, int index)
{
    if (reply.serialized_size() == 0) return reply.content().value();
    std::unique_ptr<Message> content = reply.has_content() ? messageOf(reply.content()) : nullptr;
    if (!content) {
        throw ScenarioError(places.of(index, "serialized", 0) + ": `serialized` needs a content to put its message in");
    }
    for (int i = 0; i < reply.serialized_size(); ++i) {
        const SerializedField& serialized = reply.serialized(i);
        const FieldDescriptor* field = content->GetDescriptor()->FindFieldByName(serialized.field());
        if (!field || field->type() != FieldDescriptor::TYPE_BYTES || field->is_repeated()) {
            throw ScenarioError(places.of(index, "serialized", i) + ": " + content->GetDescriptor()->full_name() +
                                " has no single bytes field \"" + serialized.field() + "\"");
        }
        content->GetReflection()->SetString(content.get(), field, serialized.message().value());
    }
    return content->SerializePartialAsString();
}

// The fields of reply `index` that its content takes from the request answered, checked against
// the command's request message and the content; null when it takes none.
std::shared_ptr<const CopiedFields> copiedOf(const ScenarioReply& reply, const std::string& content,
                                             const Places& places, int index)
{
    if (reply.copied_size() == 0) return nullptr;
    const Descriptor* request = requestMessageOf(reply.command());
    if (!request) {
        throw ScenarioError(places.of(index, "copied", 0) + ": the game sends no request message with command " +
                            commandName(reply) + ", so a reply to it can copy none of its fields");
    }
    std::shared_ptr<Message> written = reply.has_content() ? messageOf(reply.content()) : nullptr;
    if (!written) throw ScenarioError(places.of(index, "copied", 0) + ": `copied` needs a content to copy into");
    written->ParsePartialFromString(content);
    auto copied = std::make_shared<CopiedFields>(written, request);
    for (int i = 0; i < reply.copied_size(); ++i) {
        const std::string error = copied->add(reply.copied(i).from(), reply.copied(i).to());
        if (!error.empty()) throw ScenarioError(places.of(index, "copied", i) + ": " + error);
    }
    return copied;
}

std::string envelopeOf(const ScenarioReply& reply, const std::string& content)
{
    Response response;
    ResponseHeader* header = response.mutable_header();
    *header = reply.header();
    header->set_command(reply.command());
    if (!header->has_token()) header->set_token(kToken);
    if (!header->has_status_code()) header->set_status_code("200");
    if (reply.has_content()) response.set_serialized_content(content);
    return response.SerializePartialAsString();
}

// The reply's envelope, its content given the fields it takes from the request.
std::string envelopeFor(const ScenarioReplyText& reply, const Message* request)
{
    if (!reply.copied || !request) return reply.envelope;
    Response response;
    response.ParsePartialFromString(reply.envelope);
    response.set_serialized_content(reply.copied->contentFor(*request));
    return response.SerializePartialAsString();
}

} // namespace

Scenario Scenario::parse(const std::string& text, const std::string& name)
{
    ::Scenario parsed;
    FirstError error(name);
    TextFormat::ParseInfoTree tree;
    TextFormat::Parser parser;
    parser.RecordErrorsTo(&error);
    parser.WriteLocationsTo(&tree);
    // The header's required fields are filled in from the request, and `when` is a part of a
    // request: a scenario may leave them out.
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(text, &parsed)) {
        throw ScenarioError(error.text().empty() ? name + ": not a scenario" : error.text());
    }
    const Places places(name, tree);
    Scenario scenario;
    for (int index = 0; index < parsed.reply_size(); ++index) {
        const ScenarioReply& reply = parsed.reply(index);
        if (reply.has_content() && reply.content().type_url().empty()) {
            throw ScenarioError(places.of(index, "content") + ": a reply of command " + commandName(reply) +
                                " has content of no type");
        }
        const std::string content = contentOf(reply, places, index);
        const std::unique_ptr<Message> written = reply.has_content() ? messageOf(reply.content()) : nullptr;
        scenario.add(reply.command(), whenOf(reply, places, index),
                     ScenarioReplyText{envelopeOf(reply, content), places.replyLine(index),
                                       written ? echoedRequestOf(*written) : nullptr,
                                       copiedOf(reply, content, places, index)});
    }
    return scenario;
}

Scenario Scenario::load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ScenarioError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

void Scenario::add(int command, std::unique_ptr<Message> when, ScenarioReplyText reply)
{
    std::vector<ReplyTurns>& turns = m_commands[command];
    for (ReplyTurns& same : turns) {
        if (same.hasSameWhen(when.get())) {
            same.add(std::move(reply));
            return;
        }
    }
    turns.emplace_back(std::move(when));
    turns.back().add(std::move(reply));
}

ScenarioAnswer Scenario::answer(int command, const Message* request)
{
    const auto found = m_commands.find(command);
    if (found == m_commands.end()) return {};
    ReplyTurns* best = nullptr;
    bool anyWhen = false;
    for (ReplyTurns& turns : found->second) {
        anyWhen = anyWhen || turns.hasWhen();
        if (turns.answers(request) && (!best || turns.fieldsSet() > best->fieldsSet())) best = &turns;
    }
    if (!best) return {};
    const ScenarioReplyText& reply = best->next();
    return {&reply, envelopeFor(reply, request),
            fallbackOf(requestMessageOf(command), request, reply, anyWhen && !best->hasWhen())};
}

std::map<int, std::string> Scenario::largestReplies() const
{
    std::map<int, std::string> largest;
    for (const auto& [command, turns] : m_commands) {
        std::string& kept = largest[command];
        for (const ReplyTurns& same : turns) {
            for (const ScenarioReplyText& reply : same.replies()) {
                if (reply.envelope.size() > kept.size()) kept = reply.envelope;
            }
        }
    }
    return largest;
}

} // namespace standin
