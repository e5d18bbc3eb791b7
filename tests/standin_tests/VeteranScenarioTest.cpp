#include "Scenario.h"
#include "StandInExchange.h"
#include "StandInServer.h"

#include "requestheader.pb.h"
#include "response.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A request of the game as the scenario's `when` writes it: its command, message type and text.
struct Asked {
    int command;
    // Looked up as the full protobuf message name, so a package would have to be part of it.
    const char* type;
    const char* text;
};

// Null when the generated pool has no message of that name. New() makes a fresh object owned by
// the caller, while the prototype stays with the factory.
std::unique_ptr<google::protobuf::Message> newMessage(const std::string& type)
{
    const google::protobuf::Descriptor* descriptor =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
    if (!descriptor) return nullptr;
    return std::unique_ptr<google::protobuf::Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

// An unknown type or a text that fails to parse, for instance through a misspelt field or a
// missing required one, returns an empty Exchange with nothing posted, so the server's state does
// not move.
standintest::Exchange ask(const standin::StandInServer& server, const Asked& asked)
{
    const std::unique_ptr<google::protobuf::Message> request = newMessage(asked.type);
    if (!request || !google::protobuf::TextFormat::ParseFromString(asked.text, request.get())) return {};
    return standintest::post(server, asked.command, "/ZirqApp/service.action", request->SerializeAsString());
}

// The reply's content as one line of text, its words as they are; empty when it does not decode.
std::string answered(const standin::StandInServer& server, const Asked& asked, const char* replyType)
{
    const std::unique_ptr<google::protobuf::Message> reply = newMessage(replyType);
    const standintest::Exchange exchange = ask(server, asked);
    // The content is itself a serialised message inside the response, hence the second decoding,
    // as replyType.
    if (!reply || !exchange.parsed || !reply->ParseFromString(exchange.response.serialized_content())) return "";
    google::protobuf::TextFormat::Printer printer;
    // Puts spaces instead of newlines between fields, so a fragment may span two of them, as
    // `enhance: 40 enhanceName: "+40"` does.
    printer.SetSingleLineMode(true);
    // Without this, non-ASCII bytes come out as octal escapes and `nick: "青萝"` would not be found.
    printer.SetUseUtf8StringEscaping(true);
    std::string text;
    printer.PrintToString(*reply, &text);
    return text;
}

// The veteran's lists asked again after an action show what the action did, and only then.
TEST(VeteranScenarioTest, AListAskedAgainAfterAnActionShowsWhatTheActionDid)
{
    const struct Case {
        const char* what;
        Asked list;
        // What the player does before the list is asked again, in turn.
        std::vector<Asked> between;
        const char* replyType;
        // Searched as a plain substring, so spacing, quotes and field order have to match the
        // printer's output.
        const char* shownAfter;
    } cases[] = {
        {"the enhanced sword",
         {RequestEnum_Command_Equipment, "EquipmentRequest", "requestType: List listType: NORMAL pageNo: 1"},
         {{RequestEnum_Command_EquipmentEnhance, "EquipmentEnhanceRequest", "requestType: Enhance equipmentId: \"eq-longyin\" enhanceCount: 1"}},
         "EquipmentResponse", "enhance: 40 enhanceName: \"+40\""},
        {"the accepted applicant among the guild's members",
         {RequestEnum_Command_CliqueService, "CliqueRequest", "requestType: CLIQUE_INSIDE_RANK pageNo: 1 count: 10"},
         {{RequestEnum_Command_CliqueService, "CliqueRequest", "requestType: AGREE id: \"30201\""}},
         "CliqueResponse", "nick: \"青萝\""},
        {"the guild's funds after a contribution",
         {RequestEnum_Command_CliqueService, "CliqueRequest", "requestType: BUILDING_INDEX"},
         {{RequestEnum_Command_CliqueService, "CliqueRequest", "requestType: CONTRIBUTE count: 1 pageNo: 1"}},
         "CliqueResponse", "coffer: 58001"},
        {"the bag's capacity after a record of the temporary store is moved in",
         {RequestEnum_Command_Store, "StoreRequest", "requestType: List storeGoodsType: ALL_TYPE pageNo: 1"},
         {{RequestEnum_Command_Store, "StoreRequest", "requestType: AddToStore id: \"goods-tmp-tili\""}},
         "StoreResponse", "currentCount: 20"},
        {"the friend request answered in the message centre",
         {RequestEnum_Command_Message, "MessageRequest", "requestType: Get messageType: All pageNo: 1"},
         {{RequestEnum_Command_Message, "MessageRequest", "requestType: Read id: \"9001\""},
          {RequestEnum_Command_Message, "MessageRequest", "requestType: Get messageType: All pageNo: 1"},
          {RequestEnum_Command_Message, "MessageRequest", "requestType: Read id: \"9002\""},
          {RequestEnum_Command_FriendSerivice, "FriendRequest", "requestType: AGREE_ADD mailId: 9002"}},
         "MessageResponse", "status: Status_Handled"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        std::ostringstream log;
        // A new server for each row keeps one row's actions out of the next row's lists.
        standin::StandInServer server(standin::Scenario::load(STANDIN_SCENARIOS "/veteran.txtpb"), log);
        const std::string before = answered(server, item.list, item.replyType);
        // Stops here on an empty answer, because the fragment's absence from it would prove
        // nothing.
        ASSERT_FALSE(before.empty()) << log.str();
        EXPECT_EQ(std::string::npos, before.find(item.shownAfter)) << before;
        // Steps run in order on the same server; a Get among them is checked for its status only,
        // not its content.
        for (const Asked& step : item.between) EXPECT_EQ("200", ask(server, step).response.header().status_code());
        const std::string after = answered(server, item.list, item.replyType);
        EXPECT_NE(std::string::npos, after.find(item.shownAfter)) << after;
    }
}

} // namespace
