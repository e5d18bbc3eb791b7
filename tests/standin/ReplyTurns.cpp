#include "ReplyTurns.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>

namespace standin {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

int fieldsSetIn(const Message& message)
{
    const google::protobuf::Reflection* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    int count = 0;
    for (const FieldDescriptor* field : fields) {
        const bool isMessage = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (!field->is_repeated()) {
            count += 1 + (isMessage ? fieldsSetIn(reflection->GetMessage(message, field)) : 0);
            continue;
        }
        const int size = reflection->FieldSize(message, field);
        count += size;
        for (int i = 0; isMessage && i < size; ++i) count += fieldsSetIn(reflection->GetRepeatedMessage(message, field, i));
    }
    return count;
}

} // namespace

ReplyTurns::ReplyTurns(std::unique_ptr<Message> when)
    : m_when(std::move(when)), m_fieldsSet(m_when ? fieldsSetIn(*m_when) : 0)
{
}

bool ReplyTurns::hasSameWhen(const Message* when) const
{
    if (!m_when || !when) return !m_when && !when;
    return MessageDifferencer::Equals(*m_when, *when);
}

bool ReplyTurns::answers(const Message* request) const
{
    if (!m_when) return true;
    if (!request) return false;
    MessageDifferencer partial;
    partial.set_scope(MessageDifferencer::PARTIAL);
    return partial.Compare(*m_when, *request);
}

const ScenarioReplyText& ReplyTurns::next()
{
    const std::size_t at = std::min(m_given, m_replies.size() - 1);
    ++m_given;
    return m_replies[at];
}

} // namespace standin
