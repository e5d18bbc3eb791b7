// Byte-level behaviour of the generated schema classes: negative enum numbers, enum numbers the
// schema does not declare, required echoes, empty messages and the order fields go on the wire.
#include "DebugService.pb.h"
#include "EquipmentEmbedService.pb.h"
#include "EquipmentPurifyService.pb.h"
#include "EquipmentService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "HeroEquipmentService.pb.h"
#include "chatService.pb.h"
#include "response.pb.h"
#include "storeService.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/wire_format_lite.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The bytes of one varint field, written by hand so the tests do not trust the code under test.
std::string varintField(int number, int64_t value)
{
    // The key is the field number shifted left by three with wire type 0 in the low bits, so field
    // 2 gives 0x10. It is written as a single byte, which holds for field numbers 1 to 15; from 16
    // on a key needs a second byte.
    std::string bytes(1, static_cast<char>(number << 3));
    // Unsigned, so that the shift below brings in zeros and the loop ends. A signed negative value
    // would keep its sign bits and never reach zero.
    auto rest = static_cast<uint64_t>(value);
    // The test comes after the body so that zero still writes one byte, 0x00.
    do {
        uint8_t byte = rest & 0x7F;
        rest >>= 7;
        // The high bit says that more bytes follow, lowest seven bits first. For 300 the first
        // round takes 0x2C and leaves 2, which gives 0xAC; the second writes 0x02 and ends.
        bytes.push_back(static_cast<char>(rest != 0 ? (byte | 0x80) : byte));
    } while (rest != 0);
    return bytes;
}

// Builds a length-delimited field, for strings and sub-messages alike. Key and length take one
// byte each, so the number must stay within 1 to 15 and the payload within 127 bytes.
// lengthField(6, "why") is 0x32, 0x03 and the three letters.
std::string lengthField(int number, const std::string& payload)
{
    // Wire type 2 marks a field whose length comes before its bytes.
    std::string bytes(1, static_cast<char>((number << 3) | 2));
    bytes.push_back(static_cast<char>(payload.size()));
    return bytes + payload;
}

TEST(WireBytesTest, NegativeEnumNumbersTravelAsTenByteVarints)
{
    EquipmentSynthetizeResponse synthesis;
    synthesis.mutable_request()->set_requesttype(EquipmentSynthetizeEnum_RequestType_Synthetize);
    synthesis.set_resulttype(EquipmentSynthetizeEnum_ResulttType_Synthetize_LevelNotMatch);
    // As an unsigned 64-bit number -7 ends in the seven bits 0x79, which become 0xF9 with the
    // continuation bit. Eight full groups follow, and the single bit left over makes the tenth
    // byte 0x01.
    const std::string tenBytes("\xF9\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 10);
    // The head is field 1 with a length of 2, holding the request type as field 1 with value 2,
    // and then the key of field 2.
    EXPECT_EQ(std::string("\x0A\x02\x08\x02\x10", 5) + tenBytes, synthesis.SerializeAsString());
    // Holds the helper to the same handwritten bytes, since the later tests build their input with
    // it.
    EXPECT_EQ(varintField(2, -7), std::string("\x10", 1) + tenBytes);

    ChatResponse chat;
    // Touching the sub-message is enough to make it present. It goes out as 0x0A 0x00, an echo of
    // length zero.
    chat.mutable_request();
    chat.set_result(ChatEnum_ChatResulttType_Forbidden);
    const std::string bytes = chat.SerializeAsString();
    // The explicit length is needed because the second byte is zero; a plain C string would end
    // after 0x0A.
    EXPECT_EQ(std::string("\x0A\x00\x10\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 13), bytes);

    ChatResponse parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_EQ(ChatEnum_ChatResulttType_Forbidden, parsed.result());
}

// The parser moves an enum number it does not know to the unknown fields and leaves the field
// itself unset. For a required field the closing check for missing fields then fails, so the
// caller loses the whole reply and not just the one value.
TEST(WireBytesTest, UndeclaredNumberInARequiredEnumFailsTheWholeParse)
{
    EquipmentResponse withoutResult;
    withoutResult.mutable_request()->set_requesttype(EquipmentEnum_RequestType_List);
    // The result is still missing here, so only the partial form may be used; it skips the check
    // for required fields. The head is the echoed request alone, and each case appends its own
    // field 2.
    const std::string head = withoutResult.SerializePartialAsString();

    struct Case {
        int64_t number;
        bool parses;
    };
    // 2 lies in the gap between the declared 1 and 3, while -1 and 4 lie just outside the range.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false},
                          Case{-1, false}}) {
        EquipmentResponse reply;
        EXPECT_EQ(c.parses, reply.ParseFromString(head + varintField(2, c.number))) << c.number;
        if (c.parses) {
            EXPECT_EQ(c.number, reply.result());
        }
    }
}

TEST(WireBytesTest, UndeclaredNumberInAnOptionalEnumIsKeptAsUnknownAndWrittenAgain)
{
    // The declared numbers run from -2 to 1, so these lie on both sides of them.
    for (int64_t number : {int64_t{2}, int64_t{-3}, int64_t{7}}) {
        const std::string bytes = lengthField(1, "") + varintField(2, number) + lengthField(6, "why");
        ChatResponse reply;
        ASSERT_TRUE(reply.ParseFromString(bytes)) << number;
        // The getter falls back to the first declared value, Forbidden. Code that reads result()
        // without has_result() therefore cannot tell an unknown number from a real refusal.
        EXPECT_FALSE(reply.has_result());
        EXPECT_EQ(ChatEnum_ChatResulttType_Forbidden, reply.result());
        EXPECT_EQ("why", reply.reseason());

        const auto& unknown = reply.GetReflection()->GetUnknownFields(reply);
        // Stops the test here if nothing was kept, because field(0) is read next.
        ASSERT_EQ(1, unknown.field_count());
        EXPECT_EQ(2, unknown.field(0).number());
        // Unknown varints are held unsigned, so -3 comes back as 2^64 - 3 and the expected value
        // needs the same cast.
        EXPECT_EQ(static_cast<uint64_t>(number), unknown.field(0).varint());
        // Unknown fields are written after the known ones.
        EXPECT_EQ(lengthField(1, "") + lengthField(6, "why") + varintField(2, number), reply.SerializeAsString());
    }
}

// Asks the generated validity function about each number from -20 to 20 and returns the accepted
// ones in ascending order. A number declared outside that window would not be noticed.
std::vector<int> declaredNumbers(bool (*isValid)(int))
{
    std::vector<int> numbers;
    for (int number = -20; number <= 20; ++number) {
        if (isValid(number)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

TEST(WireBytesTest, ResultEnumsAcceptExactlyTheirDeclaredNumbers)
{
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int>{-2, -1, 0, 1}), declaredNumbers(&ChatEnum_ChatResulttType_IsValid));
    EXPECT_EQ((std::vector<int>{0, 1, 3}), declaredNumbers(&EquipmentEnum_ResulttType_IsValid));

    // The chat result declares Forbidden first, so an absent result reads -2.
    EXPECT_EQ(ChatEnum_ChatResulttType_Forbidden, ChatResponse().result());
    const auto* chatResult = ChatEnum_ChatResulttType_descriptor();
    ASSERT_EQ(4, chatResult->value_count());
    // The descriptor lists values in the order of declaration, -2, 0, -1, 1, unlike the ascending
    // list above. Moving another value to the front of the schema would change what an absent
    // result reads as.
    EXPECT_EQ(-2, chatResult->value(0)->number());
    EXPECT_EQ(0, chatResult->value(1)->number());
    EXPECT_EQ(-1, chatResult->value(2)->number());
    EXPECT_EQ(1, chatResult->value(3)->number());
}

TEST(WireBytesTest, AReplyWithoutItsEchoedRequestFailsToParse)
{
    // The chat and debug echoes below may be empty; the store echo carries its request type in
    // field 3.
    const std::string storeRequest = lengthField(1, varintField(3, StoreEnum_StoreRequestType_List));
    struct Case {
        std::unique_ptr<Message> reply;
        std::string withoutRequest;
        std::string withRequest;
        bool parsesWithoutRequest;
    };
    // Filled by push_back because a Case owns its message and can only be moved; an initializer
    // list would have to copy it.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<StoreResponse>(), varintField(2, 0), storeRequest + varintField(2, 0), false});
    cases.push_back({std::make_unique<ChatResponse>(), varintField(2, 0), lengthField(1, "") + varintField(2, 0), false});
    // The debug reply alone declares its echo optional.
    cases.push_back({std::make_unique<DebugResponse>(), varintField(4, 3), lengthField(1, "") + varintField(4, 3), true});
    for (auto& c : cases) {
        const std::string name = c.reply->GetDescriptor()->name();
        EXPECT_EQ(c.parsesWithoutRequest, c.reply->ParseFromString(c.withoutRequest)) << name;
        // The same object is parsed again. ParseFromString clears it first, so nothing of the
        // first attempt can help the second.
        EXPECT_TRUE(c.reply->ParseFromString(c.withRequest)) << name;
    }

    // The envelope itself: a reply without its header is unreadable.
    Response envelope;
    EXPECT_FALSE(envelope.ParseFromString(lengthField(2, "content")));
}

TEST(WireBytesTest, EmptyMessagesSerialiseToNothingAndKeepUnknownFields)
{
    // The shared default instances are const and serve only as prototypes; New() makes a separate
    // message of the same type, which the caller owns.
    const std::vector<const Message*> empties = {
        &EquipmentEmbedRequest::default_instance(), &EquipmentEmbedBuf::default_instance(),
        &EquipmentEmbedResponse::default_instance(), &EquipmentPurifyRequest::default_instance(),
        &EquipmentPurifyBuf::default_instance(), &EquipmentPurifyResponse::default_instance(),
        &HeroEquipmentRequest::default_instance(), &HeroEquipmentBuf::default_instance(),
        &StoreEnum::default_instance()};
    // None of these types declares a field, so both entries become unknown fields and must come
    // back byte for byte in the same order.
    const std::string unknown = varintField(5, 9) + lengthField(7, "abc");
    for (const Message* prototype : empties) {
        const std::string name = prototype->GetDescriptor()->name();
        EXPECT_EQ(0, prototype->GetDescriptor()->field_count()) << name;
        std::unique_ptr<Message> message(prototype->New());
        EXPECT_EQ("", message->SerializeAsString()) << name;
        EXPECT_TRUE(message->ParseFromString("")) << name;
        ASSERT_TRUE(message->ParseFromString(unknown)) << name;
        EXPECT_EQ(unknown, message->SerializeAsString()) << name;
    }
}

// Gives every field of the message a value (empty sub-messages), so that every field is written.
void setEveryField(Message& message)
{
    const Descriptor* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        const bool repeated = field->is_repeated();
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_STRING:
            // Reflection treats calling Set on a repeated field, or Add on a singular one, as a
            // fatal error, hence the choice in each case. One element is enough for the number to
            // appear once on the wire.
            repeated ? reflection->AddString(&message, field, "s") : reflection->SetString(&message, field, "s");
            break;
        case FieldDescriptor::CPPTYPE_INT32:
            repeated ? reflection->AddInt32(&message, field, 1) : reflection->SetInt32(&message, field, 1);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            repeated ? reflection->AddInt64(&message, field, 1) : reflection->SetInt64(&message, field, 1);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            repeated ? reflection->AddBool(&message, field, true) : reflection->SetBool(&message, field, true);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            repeated ? reflection->AddFloat(&message, field, 1) : reflection->SetFloat(&message, field, 1);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            // An enum has at least one value, so the first one is valid whatever its number.
            const auto* value = field->enum_type()->value(0);
            repeated ? reflection->AddEnum(&message, field, value) : reflection->SetEnum(&message, field, value);
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // The sub-message stays empty even if its own type has required fields, so the result
            // must be written with the partial form.
            repeated ? reflection->AddMessage(&message, field) : reflection->MutableMessage(&message, field);
            break;
        default:
            // Unsigned and double fields end up here. FAIL() returns from the function, which is
            // why it has to return void.
            FAIL() << "no value for " << field->full_name();
        }
    }
}

// Lists the numbers of the outermost fields in the order they were written, a repeated number once
// for each occurrence.
std::vector<int> numbersOnTheWire(const std::string& bytes)
{
    google::protobuf::io::ArrayInputStream stream(bytes.data(), static_cast<int>(bytes.size()));
    google::protobuf::io::CodedInputStream input(&stream);
    std::vector<int> numbers;
    // ReadTag gives 0 at the end of the input, and no valid field has that tag.
    for (uint32_t tag = input.ReadTag(); tag != 0; tag = input.ReadTag()) {
        // Drops the wire type from the tag: 0x12 is 18, which gives field 2.
        numbers.push_back(static_cast<int>(tag >> 3));
        // Steps over the value, a sub-message's whole content included. Without it the next
        // ReadTag would take payload bytes for a tag.
        EXPECT_TRUE(google::protobuf::internal::WireFormatLite::SkipField(&input, tag));
    }
    return numbers;
}

TEST(WireBytesTest, FieldsDeclaredOutOfNumberOrderAreWrittenInNumberOrder)
{
    for (const char* name : {"MessageBuf", "ChargeItem", "CliqueUserBuf", "GodSoulCfgbuf", "InheritDetailBuf",
                             "RoleDetailBuf"}) {
        const Descriptor* descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName(name);
        ASSERT_NE(nullptr, descriptor) << name;
        std::vector<int> declared;
        for (int i = 0; i < descriptor->field_count(); ++i) {
            declared.push_back(descriptor->field(i)->number());
        }
        std::vector<int> sorted = declared;
        std::sort(sorted.begin(), sorted.end());
        // Guards the test's own premise: for a message declared in number order the comparison
        // below would prove nothing.
        ASSERT_NE(sorted, declared) << name << " is declared in number order";

        // The factory keeps the prototype; the message made from it belongs to the test.
        std::unique_ptr<Message> message(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
        setEveryField(*message);
        EXPECT_EQ(sorted, numbersOnTheWire(message->SerializePartialAsString())) << name;
    }
}

} // namespace
