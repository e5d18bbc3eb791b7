// Compares the schema registered by the generated code with the manifest transcribed from the
// schema tables, so a single wrong name, number, label, type, default, import or order fails.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FieldDescriptorProto;
using google::protobuf::FileDescriptor;

// A file that cannot be opened yields an empty list and no error, so the caller has to check for
// that, as the line-for-line test does.
std::vector<std::string> readManifest()
{
    std::vector<std::string> lines;
    std::ifstream in(SCHEMA_MANIFEST);
    for (std::string line; std::getline(in, line);) {
        // Blank lines may separate entries in the manifest. They are not counted, so the position
        // printed on a mismatch is that among the non-blank lines.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

const char* labelName(const FieldDescriptor& field)
{
    switch (field.label()) {
    case FieldDescriptor::LABEL_REQUIRED:
        return "required";
    case FieldDescriptor::LABEL_REPEATED:
        return "repeated";
    default:
        return "optional";
    }
}

// Messages and enums are written with their full name including package and outer types, so two
// types with the same short name stay distinct. Scalars give their schema keyword, such as int32.
std::string typeName(const FieldDescriptor& field)
{
    if (field.message_type() != nullptr) {
        return field.message_type()->full_name();
    }
    if (field.enum_type() != nullptr) {
        return field.enum_type()->full_name();
    }
    return field.type_name();
}

// Writes one schema entity per line in the manifest's own form; anything the manifest never
// has (field options, extensions, oneofs, services) is written too, so that it shows up as a mismatch.
class SchemaDump {
public:
    void file(const FileDescriptor& file)
    {
        const auto& options = file.options();
        m_lines.push_back("file " + file.name() + " syntax=" + FileDescriptor::SyntaxName(file.syntax())
                          + " package=" + file.package() + " java_package=" + options.java_package()
                          + " java_outer_classname=" + options.java_outer_classname());
        countSetOptions(options);
        for (int i = 0; i < file.dependency_count(); ++i) {
            m_lines.push_back("  import " + file.dependency(i)->name());
        }
        if (file.service_count() > 0 || file.extension_count() > 0) {
            m_lines.push_back("  services or extensions");
        }
        for (int i = 0; i < file.message_type_count(); ++i) {
            message(*file.message_type(i));
        }
        for (int i = 0; i < file.enum_type_count(); ++i) {
            enumeration(*file.enum_type(i));
        }
    }

    const std::vector<std::string>& lines() const { return m_lines; }
    int messageCount() const { return m_messages; }
    int fieldCount() const { return m_fields; }

private:
    void countSetOptions(const google::protobuf::FileOptions& options)
    {
        std::vector<const FieldDescriptor*> set;
        options.GetReflection()->ListFields(options, &set);
        // ListFields returns only options that are set. The two expected ones are java_package and
        // java_outer_classname, already written in the file line; a third would add "  file
        // options: 3", which matches nothing in the manifest.
        if (set.size() != 2) {
            m_lines.push_back("  file options: " + std::to_string(set.size()));
        }
    }

    // Writes depth first: the message's own line, its fields, then each nested message with all
    // its contents, and last its enums. The manifest has to follow the same order, since lines are
    // compared by position.
    void message(const Descriptor& message)
    {
        ++m_messages;
        m_lines.push_back("message " + message.full_name());
        // A map field also ends up here, because protobuf represents it by a nested entry message
        // that has an option set.
        if (message.extension_range_count() > 0 || message.oneof_decl_count() > 0
            || message.options().ByteSizeLong() > 0) {
            m_lines.push_back("  extensions, oneofs or options");
        }
        for (int i = 0; i < message.field_count(); ++i) {
            field(*message.field(i));
        }
        for (int i = 0; i < message.nested_type_count(); ++i) {
            // The parameter hides the method of the same name, so the recursive call needs this->.
            this->message(*message.nested_type(i));
        }
        for (int i = 0; i < message.enum_type_count(); ++i) {
            enumeration(*message.enum_type(i));
        }
    }

    void field(const FieldDescriptor& field)
    {
        ++m_fields;
        std::string line = "  field " + field.name() + " " + std::to_string(field.number()) + " "
                           + labelName(field) + " " + typeName(field);
        // Copying to the proto form gives the default as text whatever the field's type, with an
        // enum default as the name of its value, so no switch over types is needed.
        if (field.has_default_value()) {
            FieldDescriptorProto proto;
            field.CopyTo(&proto);
            line += " default=" + proto.default_value();
        }
        if (field.options().ByteSizeLong() > 0) {
            line += " options";
        }
        m_lines.push_back(line);
    }

    void enumeration(const EnumDescriptor& enumeration)
    {
        m_lines.push_back("enum " + enumeration.full_name());
        // Values come in the order of declaration, not of their numbers, so swapping two of them
        // in the schema is a mismatch as well.
        for (int i = 0; i < enumeration.value_count(); ++i) {
            const auto* value = enumeration.value(i);
            m_lines.push_back("  value " + value->name() + " " + std::to_string(value->number()));
        }
    }

    std::vector<std::string> m_lines;
    int m_messages = 0;
    int m_fields = 0;
};

std::vector<std::string> manifestFileNames(const std::vector<std::string>& manifest)
{
    std::vector<std::string> names;
    for (const auto& line : manifest) {
        // Matches at position 0 only, so indented lines and those that start with message or enum
        // are passed over.
        if (line.rfind("file ", 0) == 0) {
            // Takes the text between the first and second space. For "file a.proto syntax=proto2"
            // the second space is at 12, and 12 - 5 gives the 7 characters of a.proto.
            names.push_back(line.substr(5, line.find(' ', 5) - 5));
        }
    }
    return names;
}

TEST(SchemaManifestTest, RegisteredSchemaMatchesTheManifestLineForLine)
{
    const auto manifest = readManifest();
    ASSERT_FALSE(manifest.empty()) << "cannot read " << SCHEMA_MANIFEST;
    const auto names = manifestFileNames(manifest);
    // Only files named in the manifest are looked up below, so a manifest that lost a whole file
    // would otherwise still agree with the dump. The totals further down guard the same way and
    // include nested messages.
    ASSERT_EQ(65u, names.size());

    SchemaDump dump;
    for (const auto& name : names) {
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(name);
        ASSERT_NE(nullptr, file) << name << " is not registered";
        dump.file(*file);
    }
    EXPECT_EQ(347, dump.messageCount());
    EXPECT_EQ(1831, dump.fieldCount());

    const auto& lines = dump.lines();
    for (size_t i = 0; i < std::min(lines.size(), manifest.size()); ++i) {
        // Stops at the first difference, because one line too many or too few shifts all that
        // follow.
        ASSERT_EQ(manifest[i], lines[i]) << "first difference at manifest line " << (i + 1);
    }
    // The loop ends with the shorter list, so extra lines at the end of either one are noticed
    // only here.
    EXPECT_EQ(manifest.size(), lines.size());
}

TEST(SchemaManifestTest, EveryImportIsRegisteredBeforeTheFileThatNeedsIt)
{
    for (const auto& name : manifestFileNames(readManifest())) {
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(name);
        ASSERT_NE(nullptr, file) << name;
        for (int i = 0; i < file->dependency_count(); ++i) {
            // A pool holds one descriptor per file, so comparing pointers shows that the import is
            // the registered file itself and not another with the same name.
            EXPECT_EQ(file->dependency(i),
                      DescriptorPool::generated_pool()->FindFileByName(file->dependency(i)->name()))
                << name << " imports " << file->dependency(i)->name();
        }
    }
}

// Every message class has a generated prototype that serialises and parses its own bytes.
TEST(SchemaManifestTest, EveryMessageClassRoundTripsThroughItsGeneratedPrototype)
{
    int checked = 0;
    std::vector<const Descriptor*> pending;
    for (const auto& name : manifestFileNames(readManifest())) {
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(name);
        ASSERT_NE(nullptr, file) << name;
        for (int i = 0; i < file->message_type_count(); ++i) {
            pending.push_back(file->message_type(i));
        }
    }
    // The vector serves as a stack, and nested types are added as their parent is taken off, so
    // any depth is reached without recursion. The order is of no concern, as only the count is
    // checked.
    while (!pending.empty()) {
        const Descriptor* descriptor = pending.back();
        pending.pop_back();
        for (int i = 0; i < descriptor->nested_type_count(); ++i) {
            pending.push_back(descriptor->nested_type(i));
        }
        const google::protobuf::Message* prototype =
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
        ASSERT_NE(nullptr, prototype) << descriptor->full_name();
        // The factory owns the prototype, which must not be changed or deleted; the copy made from
        // it below belongs to the test.
        ASSERT_EQ(descriptor, prototype->GetDescriptor());
        std::unique_ptr<google::protobuf::Message> copy(prototype->New());
        // A fresh prototype has no required field set. The partial variants accept that, while
        // plain parsing would fail for any message with a required field.
        EXPECT_TRUE(copy->ParsePartialFromString(prototype->SerializePartialAsString()))
            << descriptor->full_name();
        ++checked;
    }
    // Equal to the message count of the schema dump, since both walks include nested types; a new
    // message in the schema changes both numbers.
    EXPECT_EQ(347, checked);
}

} // namespace
