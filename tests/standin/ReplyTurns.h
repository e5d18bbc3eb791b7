#pragma once

#include "CopiedFields.h"

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

namespace standin {

// A reply of a scenario: its serialised Response envelope, where the file writes it, the
// request its content echoes (null when it echoes none) and the fields its content takes from
// the request answered (null when it takes none).
struct ScenarioReplyText {
    std::string envelope;
    int line = 0;
    std::shared_ptr<const google::protobuf::Message> echoed;
    std::shared_ptr<const CopiedFields> copied;
};

// The replies of one command that share one `when`, given in turn, the last one again and again.
class ReplyTurns {
public:
    // Without `when` the replies answer any request of their command.
    explicit ReplyTurns(std::unique_ptr<google::protobuf::Message> when);

    bool hasSameWhen(const google::protobuf::Message* when) const;
    bool hasWhen() const { return m_when != nullptr; }
    // `request` is null for a content that did not decode: only replies without `when` answer it.
    bool answers(const google::protobuf::Message* request) const;
    // How specific `when` is: its fields set at every depth, each element of a repeated field once.
    int fieldsSet() const { return m_fieldsSet; }

    void add(ScenarioReplyText reply) { m_replies.push_back(std::move(reply)); }
    const ScenarioReplyText& next();
    const std::vector<ScenarioReplyText>& replies() const { return m_replies; }

private:
    std::unique_ptr<google::protobuf::Message> m_when;
    int m_fieldsSet = 0;
    std::vector<ScenarioReplyText> m_replies;
    std::size_t m_given = 0;
};

} // namespace standin
