#include "CopiedFields.h"

#include <google/protobuf/descriptor.h>

#include <sstream>

namespace standin {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// The fields `path` names from `type` down, each but the last a sub-message and none repeated;
// why it names none, else empty.
std::string resolve(const Descriptor* type, const std::string& path, std::vector<const FieldDescriptor*>& fields)
{
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '.');) {
        const FieldDescriptor* field = type ? type->FindFieldByName(name) : nullptr;
        if (!field || field->is_repeated()) {
            return (type ? type->full_name() : fields.back()->full_name()) + " has no single field \"" + name + "\"";
        }
        fields.push_back(field);
        type = field->message_type();
    }
    if (fields.empty()) return "no field is named";
    if (type) return fields.back()->full_name() + " is a message, not a value";
    return "";
}

bool sameType(const FieldDescriptor* from, const FieldDescriptor* to)
{
    return from->cpp_type() == to->cpp_type() && from->enum_type() == to->enum_type();
}

// The message holding the path's last field, null where the request leaves a message out.
const Message* holderIn(const Message& request, const std::vector<const FieldDescriptor*>& path)
{
    const Message* holder = &request;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (!holder->GetReflection()->HasField(*holder, path[i])) return nullptr;
        holder = &holder->GetReflection()->GetMessage(*holder, path[i]);
    }
    return holder;
}

Message* mutableHolderIn(Message& content, const std::vector<const FieldDescriptor*>& path)
{
    Message* holder = &content;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) holder = holder->GetReflection()->MutableMessage(holder, path[i]);
    return holder;
}

void copyValue(const Message& from, const FieldDescriptor* source, Message& to, const FieldDescriptor* target)
{
    const Reflection* in = from.GetReflection();
    const Reflection* out = to.GetReflection();
    switch (source->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: out->SetInt32(&to, target, in->GetInt32(from, source)); break;
    case FieldDescriptor::CPPTYPE_INT64: out->SetInt64(&to, target, in->GetInt64(from, source)); break;
    case FieldDescriptor::CPPTYPE_UINT32: out->SetUInt32(&to, target, in->GetUInt32(from, source)); break;
    case FieldDescriptor::CPPTYPE_UINT64: out->SetUInt64(&to, target, in->GetUInt64(from, source)); break;
    case FieldDescriptor::CPPTYPE_DOUBLE: out->SetDouble(&to, target, in->GetDouble(from, source)); break;
    case FieldDescriptor::CPPTYPE_FLOAT: out->SetFloat(&to, target, in->GetFloat(from, source)); break;
    case FieldDescriptor::CPPTYPE_BOOL: out->SetBool(&to, target, in->GetBool(from, source)); break;
    case FieldDescriptor::CPPTYPE_ENUM: out->SetEnum(&to, target, in->GetEnum(from, source)); break;
    case FieldDescriptor::CPPTYPE_STRING: out->SetString(&to, target, in->GetString(from, source)); break;
    case FieldDescriptor::CPPTYPE_MESSAGE: break; // resolve() keeps values only
    }
}

} // namespace

CopiedFields::CopiedFields(std::shared_ptr<const Message> content, const Descriptor* request)
    : m_content(std::move(content)), m_request(request)
{
}

std::string CopiedFields::add(const std::string& from, const std::string& to)
{
    Copy copy;
    std::string error = resolve(m_request, from, copy.from);
    if (error.empty()) error = resolve(m_content->GetDescriptor(), to, copy.to);
    if (!error.empty()) return error;
    if (!sameType(copy.from.back(), copy.to.back())) {
        return copy.from.back()->full_name() + " and " + copy.to.back()->full_name() + " hold values of different types";
    }
    m_copies.push_back(std::move(copy));
    return "";
}

std::string CopiedFields::contentFor(const Message& request) const
{
    std::unique_ptr<Message> content(m_content->New());
    content->CopyFrom(*m_content);
    for (const Copy& copy : m_copies) {
        const Message* source = holderIn(request, copy.from);
        if (!source || !source->GetReflection()->HasField(*source, copy.from.back())) continue;
        copyValue(*source, copy.from.back(), *mutableHolderIn(*content, copy.to), copy.to.back());
    }
    return content->SerializePartialAsString();
}

} // namespace standin
