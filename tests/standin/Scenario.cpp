#include "Scenario.h"

#include "response.pb.h"
#include "scenario.pb.h"

#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace standin {

namespace {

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

std::string envelopeOf(const ScenarioReply& reply)
{
    Response response;
    ResponseHeader* header = response.mutable_header();
    *header = reply.header();
    header->set_command(reply.command());
    if (!header->has_token()) header->set_token(kToken);
    if (!header->has_status_code()) header->set_status_code("200");
    if (reply.has_content()) response.set_serialized_content(reply.content().value());
    return response.SerializePartialAsString();
}

} // namespace

Scenario Scenario::parse(const std::string& text, const std::string& name)
{
    ::Scenario parsed;
    FirstError error(name);
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&error);
    // The header's required fields are filled in from the request: a scenario may leave them out.
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(text, &parsed)) {
        throw ScenarioError(error.text().empty() ? name + ": not a scenario" : error.text());
    }
    Scenario scenario;
    for (const ScenarioReply& reply : parsed.reply()) {
        if (reply.has_content() && reply.content().type_url().empty()) {
            throw ScenarioError(name + ": a reply of command " + RequestEnum_Command_Name(reply.command()) +
                                " has content of no type");
        }
        scenario.m_replies[reply.command()].envelopes.push_back(envelopeOf(reply));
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

const std::string& Scenario::next(int command)
{
    Replies& replies = m_replies.at(command);
    const std::size_t at = std::min(replies.given, replies.envelopes.size() - 1);
    ++replies.given;
    return replies.envelopes[at];
}

} // namespace standin
