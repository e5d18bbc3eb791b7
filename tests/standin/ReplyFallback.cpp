#include "ReplyFallback.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

namespace standin {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// A singular field's value in text format, "requestType: ListHero".
std::string fieldText(const Message& message, const FieldDescriptor* field)
{
    std::string value;
    google::protobuf::TextFormat::PrintFieldValueToString(message, field, -1, &value);
    return field->name() + ": " + value;
}

// Every request message that asks for one page of a list names its number so.
constexpr const char* kPageNumber = "pageNo";

// Enums and texts name what a request asks for (its kind, a channel, a player, an item), and a page
// number which page of a list; other numbers, such as a time, may well differ between a request and
// a reply written for it.
bool namesWhatIsAsked(const FieldDescriptor* field)
{
    if (field->is_repeated()) return false;
    return field->cpp_type() == FieldDescriptor::CPPTYPE_ENUM || field->cpp_type() == FieldDescriptor::CPPTYPE_STRING ||
           field->name() == kPageNumber;
}

// The first field naming what is asked that both set to different values, as "it echoes A to a
// request of B"; empty when there is none.
std::string differingField(const Message& echoed, const Message& request)
{
    std::vector<const FieldDescriptor*> fields;
    echoed.GetReflection()->ListFields(echoed, &fields);
    for (const FieldDescriptor* field : fields) {
        if (!namesWhatIsAsked(field)) continue;
        if (!request.GetReflection()->HasField(request, field)) continue;
        const std::string echoedText = fieldText(echoed, field);
        const std::string askedText = fieldText(request, field);
        if (echoedText != askedText) return "it echoes " + echoedText + " to a request of " + askedText;
    }
    return "";
}

} // namespace

std::string fallbackOf(const google::protobuf::Descriptor* requestType, const Message* request,
                       const ScenarioReplyText& reply, bool onlyCatchAll)
{
    if (reply.echoed && requestType && reply.echoed->GetDescriptor() != requestType) {
        return "a reply to another command's request, " + reply.echoed->GetDescriptor()->full_name();
    }
    if (onlyCatchAll) return "no `when` of its command matched";
    if (reply.echoed && request) return differingField(*reply.echoed, *request);
    return "";
}

std::shared_ptr<const Message> echoedRequestOf(const Message& content)
{
    const FieldDescriptor* field = content.GetDescriptor()->FindFieldByName("request");
    if (!field || field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) return nullptr;
    if (!content.GetReflection()->HasField(content, field)) return nullptr;
    std::shared_ptr<Message> echoed(content.GetReflection()->GetMessage(content, field).New());
    echoed->CopyFrom(content.GetReflection()->GetMessage(content, field));
    return echoed;
}

} // namespace standin
