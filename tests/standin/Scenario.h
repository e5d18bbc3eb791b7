#pragma once

#include "ReplyTurns.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

// A scenario file that cannot be read; the text names the file and, for a parse error, its line
// and column ("new_player.txtpb:12:5: ...").
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reply a request gets, its envelope with the fields it takes from the request and, when that
// reply was written for another request, why (the stand-in's log calls it a fallback).
struct ScenarioAnswer {
    const ScenarioReplyText* reply = nullptr;
    std::string envelope;
    std::string fallback;
};

// The replies of one scenario, by command and request, as serialised Response envelopes. A request
// is answered by the replies of its command whose `when` it matches, the most specific one winning;
// replies with the same `when` are given in turn and the last one again and again.
class Scenario {
public:
    // `name` is what errors call the text by.
    static Scenario parse(const std::string& text, const std::string& name);
    static Scenario load(const std::string& path);

    bool answers(int command) const { return m_commands.count(command) != 0; }
    // The reply to a request of the command, none when none answers. `request` is the decoded
    // service request, null for one that did not decode: only replies without `when` answer it.
    ScenarioAnswer answer(int command, const google::protobuf::Message* request);
    // The largest reply envelope of each command, as a sample of what its service sends.
    std::map<int, std::string> largestReplies() const;

private:
    void add(int command, std::unique_ptr<google::protobuf::Message> when, ScenarioReplyText reply);

    // In the order the file first writes each `when`.
    std::map<int, std::vector<ReplyTurns>> m_commands;
};

} // namespace standin
