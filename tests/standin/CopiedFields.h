#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

namespace standin {

// The fields of a reply's content that carry the value of a field of the request it answers, as
// the role made at role creation bears the name the player typed.
class CopiedFields {
public:
    // `content` is the reply's content as written; `request` the type of its command's request.
    CopiedFields(std::shared_ptr<const google::protobuf::Message> content, const google::protobuf::Descriptor* request);

    // Keeps the copy of the request's field `from` into the content's field `to`, each a field
    // name, a sub-message's field named after a dot ("role.name"); why it cannot be made, else
    // empty.
    std::string add(const std::string& from, const std::string& to);

    // The content serialised, each field given the request's value where the request sets it and
    // kept as written where it does not.
    std::string contentFor(const google::protobuf::Message& request) const;

private:
    using Path = std::vector<const google::protobuf::FieldDescriptor*>;
    struct Copy {
        Path from;
        Path to;
    };

    std::shared_ptr<const google::protobuf::Message> m_content;
    const google::protobuf::Descriptor* m_request;
    std::vector<Copy> m_copies;
};

} // namespace standin
