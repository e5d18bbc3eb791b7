#include "Scenario.h"
#include "StandInServer.h"

#include "StandInExchange.h"

#include "support/TempDir.h"

#include "DebugService.pb.h"
#include "HeroService.pb.h"
#include "LoginService.pb.h"
#include "MapService.pb.h"
#include "PreLoginService.pb.h"
#include "RankService.pb.h"
#include "SelectCareerService.pb.h"
#include "ShopService.pb.h"
#include "storeService.pb.h"
#include "request.pb.h"
#include "requestbody.pb.h"
#include "response.pb.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using standintest::Exchange;
using standintest::post;

// Two logins in turn, then a version check carrying player values and a tip.
const char* const kScenario = R"(
reply {
  command: Login
  content { [type.googleapis.com/LoginResponse] { request { requestType: OpenLogin } result: SUCCESS userId: "7" } }
}
reply {
  command: Login
  content { [type.googleapis.com/LoginResponse] { request { requestType: GET_ZONE_LIST } result: SUCCESS
            allZone { zoneId: 3 zoneName: "三区" } } }
}
reply {
  command: PreLoginService
  header { level: 12 power: 40 aopTips { type: ROLE_UPGRADE } }
  content { [type.googleapis.com/PreLoginResponse] { request { requestType: CHECK_UPDATE } resultType: SUCCESS } }
}
)";

// The three logins carry no content, so no field of theirs can tell the two Login replies apart
// and only the turn decides: first reply, second reply, second reply again. The version check
// follows on the same server and shows that each command has its own turn and that the header
// values written in the scenario reach the envelope.
TEST(StandInServerTest, AnswersEachCommandFromTheScenarioInTurnWithTheReplyHeader)
{
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::parse(kScenario, "inline"), log);

    const Exchange first = post(server, RequestEnum_Command_Login);
    const Exchange second = post(server, RequestEnum_Command_Login);
    const Exchange third = post(server, RequestEnum_Command_Login);
    const Exchange check = post(server, RequestEnum_Command_PreLoginService);

    LoginResponse login;
    ASSERT_TRUE(first.parsed);
    EXPECT_EQ("200", first.response.header().status_code());
    EXPECT_EQ(RequestEnum_Command_Login, first.response.header().command());
    EXPECT_FALSE(first.response.header().token().empty());
    ASSERT_TRUE(login.ParseFromString(first.response.serialized_content()));
    EXPECT_EQ(LoginEnum_LoginRequestType_OpenLogin, login.request().requesttype());
    EXPECT_EQ("7", login.userid());
    // The last reply of a command is given again.
    for (const Exchange* later : {&second, &third}) {
        ASSERT_TRUE(later->parsed);
        // Parsing clears the message first, so nothing of the reply read before it, such as its
        // user id, is left over in `login`.
        ASSERT_TRUE(login.ParseFromString(later->response.serialized_content()));
        EXPECT_EQ(LoginEnum_LoginRequestType_GET_ZONE_LIST, login.request().requesttype());
        ASSERT_EQ(1, login.allzone_size());
        EXPECT_EQ("三区", login.allzone(0).zonename());
    }
    ASSERT_TRUE(check.parsed);
    EXPECT_EQ(12, check.response.header().level());
    EXPECT_EQ(40, check.response.header().power());
    ASSERT_EQ(1, check.response.header().aoptips_size());
    EXPECT_EQ(ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE, check.response.header().aoptips(0).type());
    PreLoginResponse preLogin;
    EXPECT_TRUE(preLogin.ParseFromString(check.response.serialized_content()));

    EXPECT_EQ("standin: Login (5) LoginRequest {}: answered by the reply at line 2\n"
              "standin: Login (5) LoginRequest {}: answered by the reply at line 6\n"
              "standin: Login (5) LoginRequest {}: answered by the reply at line 6\n"
              "standin: PreLoginService (35) PreLoginRequest {}: answered by the reply at line 11\n",
              log.str());
}

// Three ways to fail, told apart by where the error shows: a command missing from the scenario
// gets HTTP 200 with "500" inside a readable envelope, while a wrong path and a broken body get a
// plain HTTP error with no envelope to read.
TEST(StandInServerTest, RequestsItCannotAnswerGetTheErrorStatusOrAnHttpError)
{
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::parse(kScenario, "inline"), log);

    const Exchange unknown = post(server, RequestEnum_Command_SelectCareer);
    ASSERT_TRUE(unknown.parsed);
    EXPECT_EQ(200, unknown.httpStatus);
    EXPECT_EQ("500", unknown.response.header().status_code());
    EXPECT_EQ(RequestEnum_Command_SelectCareer, unknown.response.header().command());
    EXPECT_FALSE(unknown.response.has_serialized_content());

    EXPECT_EQ(404, post(server, RequestEnum_Command_Login, "/other.action").httpStatus);
    // `post` can only send a well-formed envelope, so the broken body goes through a client of its
    // own, on the endpoint with its path cut off.
    httplib::Client client(server.endpoint().substr(0, server.endpoint().find("/ZirqApp")));
    // Each 0xff byte says that another byte of the number follows, so the body ends inside its
    // first field tag and cannot be parsed. It holds three bytes, the count that the log line
    // gives.
    const auto garbage = client.Post("/ZirqApp/service.action", "\xff\xff\xff", "application/octet-stream;");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(400, garbage->status);

    EXPECT_EQ("standin: SelectCareer (1) SelectCareerRequest {}: not in the scenario, answered 500\n"
              "standin: POST /other.action: not the service path\n"
              "standin: a body of 3 bytes that is no request envelope\n",
              log.str());
    // The refused requests are recorded too: one unknown command, one wrong path and one broken
    // body make three.
    EXPECT_EQ(3u, server.requests().size());
}

// Shop replies for any request, for a purchase (two in turn), and for the purchase of item 7; a
// store sale of the shells "a" and "b". Each reply's content says which one it is.
const char* const kMatchingScenario = R"(reply {
  command: ShopService
  content { [type.googleapis.com/ShopResponse] { request { requestType: INDEX } reason: "any" } }
}
reply {
  command: ShopService
  when { [type.googleapis.com/ShopRequest] { requestType: BUY } }
  content { [type.googleapis.com/ShopResponse] { request { requestType: BUY } reason: "buy, first" } }
}
reply {
  command: ShopService
  when { [type.googleapis.com/ShopRequest] { requestType: BUY salesItemId: "7" } }
  content { [type.googleapis.com/ShopResponse] { request { requestType: BUY } reason: "buy 7" } }
}
reply {
  command: ShopService
  when { [type.googleapis.com/ShopRequest] { requestType: BUY } }
  content { [type.googleapis.com/ShopResponse] { request { requestType: BUY } reason: "buy, second" } }
}
reply {
  command: Store
  when { [type.googleapis.com/StoreRequest] { requestType: Recycle shellId: "a" shellId: "b" } }
  content { [type.googleapis.com/StoreResponse] { request { requestType: Recycle } resultContent: "sell a and b" } }
}
)";

// A null item and a count of 0 leave their fields unset rather than set to an empty value. The
// difference shows, as set fields appear in the logged text and can be compared with a reply's
// `when` or echo.
ShopRequest shopRequest(ShopEnum_ShopRequestType type, const char* item = nullptr, int count = 0)
{
    ShopRequest request;
    request.set_requesttype(type);
    if (item) request.set_salesitemid(item);
    if (count) request.set_count(count);
    return request;
}

// Shells are added in the order given, which matters because a `when` compares a repeated field
// element by element. An empty list gives a sale with only its request type.
StoreRequest sale(std::initializer_list<const char*> shells)
{
    StoreRequest request;
    request.set_requesttype(StoreEnum_StoreRequestType_Recycle);
    for (const char* shell : shells) request.add_shellid(shell);
    return request;
}

// The reason a reply's content carries, or "500" for the server's error status.
std::string answeredBy(const Exchange& exchange, int command)
{
    // Checked before the content is parsed, because the error envelope carries none.
    if (exchange.response.header().status_code() == "500") return "500";
    if (command == RequestEnum_Command_Store) {
        StoreResponse store;
        return store.ParseFromString(exchange.response.serialized_content()) ? store.resultcontent() : "not a store reply";
    }
    ShopResponse shop;
    return shop.ParseFromString(exchange.response.serialized_content()) ? shop.reason() : "not a shop reply";
}

TEST(StandInServerTest, ARequestIsAnsweredByTheMostSpecificReplyWhoseWhenItMatches)
{
    struct Case {
        const char* what;
        int command;
        std::string content;
        // The request as the log prints it, empty for a content that does not decode. Text format
        // writes fields by their number, not in the order they were set, so `shellId` comes before
        // `requestType` although `sale` sets the type first.
        const char* logged;
        const char* reply;
        // Where the winning reply begins in the scenario, or 0 when none answers and the error
        // status is expected.
        int line;
        // A reply without `when` answers only where none of its command's `when`s matched.
        bool fallback = false;
    } cases[] = {
        {"no when answers any request", RequestEnum_Command_ShopService, shopRequest(ShopEnum_ShopRequestType_INDEX).SerializeAsString(), "{ requestType: INDEX }", "any", 1, true},
        {"a partial when", RequestEnum_Command_ShopService, shopRequest(ShopEnum_ShopRequestType_BUY, "3").SerializeAsString(), "{ requestType: BUY salesItemId: \"3\" }", "buy, first", 5},
        {"the most specific wins", RequestEnum_Command_ShopService, shopRequest(ShopEnum_ShopRequestType_BUY, "7").SerializeAsString(), "{ requestType: BUY salesItemId: \"7\" }", "buy 7", 10},
        {"fields the when leaves out are not compared", RequestEnum_Command_ShopService, shopRequest(ShopEnum_ShopRequestType_BUY, "7", 2).SerializeAsString(), "{ requestType: BUY salesItemId: \"7\" count: 2 }", "buy 7", 10},
        {"the same when in turn", RequestEnum_Command_ShopService, shopRequest(ShopEnum_ShopRequestType_BUY, "3").SerializeAsString(), "{ requestType: BUY salesItemId: \"3\" }", "buy, second", 15},
        {"its last one again", RequestEnum_Command_ShopService, shopRequest(ShopEnum_ShopRequestType_BUY, "4").SerializeAsString(), "{ requestType: BUY salesItemId: \"4\" }", "buy, second", 15},
        {"a content that does not decode", RequestEnum_Command_ShopService, "\xff\xff", "", "any", 1, true},
        {"a repeated field as given", RequestEnum_Command_Store, sale({"a", "b"}).SerializeAsString(), "{ shellId: \"a\" shellId: \"b\" requestType: Recycle }", "sell a and b", 20},
        {"a repeated field in another order", RequestEnum_Command_Store, sale({"b", "a"}).SerializeAsString(), "{ shellId: \"b\" shellId: \"a\" requestType: Recycle }", "500", 0},
        {"a repeated field with fewer", RequestEnum_Command_Store, sale({"a"}).SerializeAsString(), "{ shellId: \"a\" requestType: Recycle }", "500", 0},
        {"a repeated field with more", RequestEnum_Command_Store, sale({"a", "b", "c"}).SerializeAsString(), "{ shellId: \"a\" shellId: \"b\" shellId: \"c\" requestType: Recycle }", "500", 0},
    };
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::parse(kMatchingScenario, "inline"), log);
    std::string expectedLog;
    // Each row adds its line to `expectedLog`, and the log is compared once after the loop. An
    // assertion that fails inside the loop ends the test at once, so the log is then not compared.
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        const Exchange exchange = post(server, item.command, "/ZirqApp/service.action", item.content);
        ASSERT_TRUE(exchange.parsed);
        EXPECT_EQ(item.reply, answeredBy(exchange, item.command));
        const std::string request = item.command == RequestEnum_Command_Store ? "Store (10) StoreRequest"
                                                                               : "ShopService (34) ShopRequest";
        const std::string text = *item.logged ? " " + std::string(item.logged) : "";
        // The two bytes break off inside a field tag, so the content cannot be read as a shop
        // request. The envelope around it is intact, which is why the server still knows the
        // command and answers with the reply that has no `when`.
        const std::string undecoded = item.content == "\xff\xff" ? "a content that does not decode, " : "";
        const std::string answered = std::string(item.fallback ? "answered by the fallback reply at line "
                                                               : "answered by the reply at line ") +
                                     std::to_string(item.line) +
                                     (item.fallback ? " (no `when` of its command matched)" : "");
        expectedLog += "standin: " + request + text + ": " + undecoded +
                       (item.line ? answered : std::string("no reply answers it, answered 500")) + "\n";
    }
    EXPECT_EQ(expectedLog, log.str());
}

// Hero lists for one player and for anyone, a ranking page whose content is a friend reply, and
// a shop index of one item and its first page; each reply's line is where its `reply` begins.
const char* const kFallbackScenario = R"(reply {
  command: Hero
  when { [type.googleapis.com/HeroRequest] { requestType: ListHero otherUserId: "30101" } }
  content { [type.googleapis.com/HeroResponse] { request { requestType: ListHero otherUserId: "30101" } result: SUCCESS } }
}
reply {
  command: Hero
  content { [type.googleapis.com/HeroResponse] { request { requestType: ListHero } result: SUCCESS } }
}
reply {
  command: RankService
  content { [type.googleapis.com/FriendResponse] { request { requestType: FRIEND_SYNCHRONIZE } resultType: SUCCESS } }
}
reply {
  command: ShopService
  content { [type.googleapis.com/ShopResponse] { request { requestType: INDEX salesItemId: "3" count: 1 pageNo: 1 } } }
}
)";

// A reply can be a fallback for three reasons, each with its own text: the command has `when`s but
// none matched, the content belongs to another command, or the request echoed in the reply differs
// from the one sent. The shop rows mark the limits of the last: a different type, page or item
// counts, a different count does not, and neither does a field the request leaves unset.
TEST(StandInServerTest, ARequestAnsweredByAReplyWrittenForAnotherIsLoggedAsAFallback)
{
    HeroRequest otherHeroes;
    otherHeroes.set_requesttype(HeroEnum_HeroRequestType_ListHero);
    otherHeroes.set_otheruserid("30101");
    HeroRequest strangersHeroes = otherHeroes;
    strangersHeroes.set_otheruserid("40999");
    RankRequest ranking;
    ranking.set_requesttype(RankEnum_RankRequestType_CLIMBTOWER);
    ShopRequest secondPage = shopRequest(ShopEnum_ShopRequestType_INDEX, "3");
    secondPage.set_pageno(2);
    const struct Case {
        const char* what;
        int command;
        std::string content;
        // What the log line says after the request's text.
        const char* answered;
    } cases[] = {
        {"the reply written for the request", RequestEnum_Command_Hero, otherHeroes.SerializeAsString(),
         "answered by the reply at line 1"},
        {"no when matched", RequestEnum_Command_Hero, strangersHeroes.SerializeAsString(),
         "answered by the fallback reply at line 6 (no `when` of its command matched)"},
        {"another command's reply", RequestEnum_Command_RankService, ranking.SerializeAsString(),
         "answered by the fallback reply at line 10 (a reply to another command's request, FriendRequest)"},
        {"the only reply, echoing the request", RequestEnum_Command_ShopService,
         shopRequest(ShopEnum_ShopRequestType_INDEX).SerializeAsString(), "answered by the reply at line 14"},
        {"another kind of request", RequestEnum_Command_ShopService,
         shopRequest(ShopEnum_ShopRequestType_BUY, "7").SerializeAsString(),
         "answered by the fallback reply at line 14 (it echoes requestType: INDEX to a request of requestType: BUY)"},
        {"another number than a page", RequestEnum_Command_ShopService,
         shopRequest(ShopEnum_ShopRequestType_INDEX, "3", 2).SerializeAsString(), "answered by the reply at line 14"},
        {"another page", RequestEnum_Command_ShopService, secondPage.SerializeAsString(),
         "answered by the fallback reply at line 14 (it echoes pageNo: 1 to a request of pageNo: 2)"},
        {"another text the request sets", RequestEnum_Command_ShopService,
         shopRequest(ShopEnum_ShopRequestType_INDEX, "7").SerializeAsString(),
         "answered by the fallback reply at line 14 (it echoes salesItemId: \"3\" to a request of salesItemId: \"7\")"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        std::ostringstream log;
        // A new server for each row, so no turn or log text carries over and the rows can stand in
        // any order.
        standin::StandInServer server(standin::Scenario::parse(kFallbackScenario, "inline"), log);
        const Exchange exchange = post(server, item.command, "/ZirqApp/service.action", item.content);
        ASSERT_TRUE(exchange.parsed);
        EXPECT_EQ("200", exchange.response.header().status_code());
        const std::string line = log.str();
        EXPECT_NE(std::string::npos, line.find("}: " + std::string(item.answered) + "\n")) << line;
    }
}

// Forty shells do not match the `when` for "a" and "b", so the line ends in the error wording.
// That wording must still be there after the cut, because only the request's text is shortened.
TEST(StandInServerTest, ALongRequestIsCutOnItsLogLine)
{
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::parse(kMatchingScenario, "inline"), log);
    StoreRequest many = sale({});
    // The character takes three bytes, so an entry with its trailing space takes 15 and forty take
    // 600, far over the limit of 160. Ten entries fill 150 bytes, and byte 160 is the first byte
    // of the eleventh character, so the text stops right after that entry's opening quote.
    for (int shell = 0; shell < 40; ++shell) many.add_shellid("货");
    post(server, RequestEnum_Command_Store, "/ZirqApp/service.action", many.SerializeAsString());
    const std::string line = log.str();
    const std::string start = "standin: Store (10) StoreRequest { shellId: \"货\" shellId: \"货\"";
    EXPECT_EQ(0u, line.find(start)) << line;
    EXPECT_NE(std::string::npos, line.find(" ... }: no reply answers it, answered 500\n")) << line;
    // The cut line comes to 237 bytes: 33 before the request, 168 for the cut text with its braces
    // and dots, and 36 for the rest. Uncut, the shells alone would take 600.
    EXPECT_LT(line.size(), 260u) << line;
}

// What parsing the scenario text as "bad.txtpb" stops with, "parsed" when it parses.
std::string scenarioError(const std::string& text)
{
    // Only a `ScenarioError` is turned into text. An exception of another type leaves the function
    // and fails the test, so the error's type is checked along with its wording.
    try {
        standin::Scenario::parse(text, "bad.txtpb");
        return "parsed";
    } catch (const standin::ScenarioError& error) {
        return error.what();
    }
}

// These texts are valid as text format and fail on what they mean, so the error gives a line
// without a column. The line is that of the `when`, counted from the start of the file: in the
// first text it is 4, although it is the third line of the second reply.
TEST(StandInServerTest, AWhenOfAnotherMessageThanTheCommandsRequestStopsTheScenarioAtItsLine)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"reply { command: Login }\nreply {\n  command: ShopService\n  when { [type.googleapis.com/LoginRequest] { } }\n}\n",
         "bad.txtpb:4: the `when` of a ShopService reply is \"type.googleapis.com/LoginRequest\", not the command's "
         "request ShopRequest"},
        {"reply {\n  command: MainSceneService\n  when { [type.googleapis.com/ShopRequest] { } }\n}\n",
         "bad.txtpb:3: the game sends no request message with command MainSceneService, so a reply to it cannot have "
         "`when`"},
    };
    for (const Case& item : cases) EXPECT_EQ(item.error, scenarioError(item.text)) << item.text;
}

// The `serialized` block lets a scenario write a message in readable form where the content has a
// bytes field, which text format could otherwise fill only with an escaped string.
TEST(StandInServerTest, AMessageWrittenForABytesFieldIsServedSerialisedInIt)
{
    const char* const text = R"(reply {
  command: DebugService
  content { [type.googleapis.com/DebugResponse] { request { requestType: LAST_BATTLE } resultType: Success } }
  serialized {
    field: "mapresponse_serialized_content"
    message { [type.googleapis.com/MapResponse] { request { requestType: NORMALCOPY_FIGHT } resultType: Success failReason: "map" } }
  }
}
)";
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::parse(text, "inline"), log);
    const Exchange exchange = post(server, RequestEnum_Command_DebugService);

    ASSERT_TRUE(exchange.parsed);
    DebugResponse debug;
    // Two layers are unpacked in turn: the content from the envelope, then the map reply from the
    // content's bytes field. The checks on the outer result show that filling the field left the
    // written values in place.
    ASSERT_TRUE(debug.ParseFromString(exchange.response.serialized_content()));
    EXPECT_EQ(DebugEnum_DebugResultType_Success, debug.resulttype());
    MapResponse map;
    ASSERT_TRUE(map.ParseFromString(debug.mapresponse_serialized_content()));
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_FIGHT, map.request().requesttype());
    EXPECT_EQ("map", map.failreason());
}

TEST(StandInServerTest, ASerializedMessageNeedsASingleBytesFieldOfTheContent)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"reply {\n  command: DebugService\n  content { [type.googleapis.com/DebugResponse] { } }\n"
         "  serialized { field: \"size\" message { [type.googleapis.com/MapResponse] { } } }\n}\n",
         "bad.txtpb:4: DebugResponse has no single bytes field \"size\""},
        {"reply {\n  command: DebugService\n\n  serialized { field: \"size\" message { [type.googleapis.com/MapResponse] { } } }\n}\n",
         "bad.txtpb:4: `serialized` needs a content to put its message in"},
    };
    for (const Case& item : cases) EXPECT_EQ(item.error, scenarioError(item.text)) << item.text;
}

TEST(StandInServerTest, AScenarioThatDoesNotParseNamesItsFileAndLine)
{
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {"reply {\n  command: Login\n  colour: 3\n}\n", "bad.txtpb:3:"},
        {"\nreply { command: NoSuchCommand }\n", "bad.txtpb:2:"},
        {"reply {\n  command: Login\n  content { [type.googleapis.com/NoSuchReply] { } }\n}\n", "bad.txtpb:3:"},
        {"reply {\n  command: Login\n", "bad.txtpb:3:"},
    };
    for (const Case& item : cases) {
        const std::string error = scenarioError(item.text);
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the error begins with the expected place. The result "parsed" does not, so a text that
        // parses by mistake fails here too.
        EXPECT_EQ(0u, error.rfind(item.where, 0)) << item.text << error;
    }
}

// Role creation whose role bears the name and echoes the career sent with it.
const char* const kCopyingScenario = R"(reply {
  command: SelectCareer
  content { [type.googleapis.com/SelectCareerResponse] { request { requestType: SELECT } result: SUCCESS
            role { userId: "10001" name: "云中客" careerType: 0 } } }
  copied { from: "nick" to: "role.name" }
  copied { from: "careerTypeBuf" to: "request.careerTypeBuf" }
}
)";

// One server answers all three rows from its single reply. The row that sets the fields comes
// first on purpose of the check: if the copied name stayed in the stored reply, the two later rows
// would show it instead of the written one.
TEST(StandInServerTest, AReplyCarriesTheFieldsOfTheRequestItCopiesWhereTheRequestSetsThem)
{
    SelectCareerRequest typed;
    typed.set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
    typed.set_nick("剑心");
    // Must differ from WU_ZUN, which the accessor returns for an unset field; otherwise a copy
    // that never happened would look the same as one that did.
    typed.set_careertypebuf(SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG);
    SelectCareerRequest unnamed;
    unnamed.set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
    const struct Case {
        const char* what;
        std::string content;
        const char* name;
        SelectCareerEnum_SelectCareerTypeBuf career;
    } cases[] = {
        {"the fields the request sets", typed.SerializeAsString(), "剑心", SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG},
        {"the written values where it sets none", unnamed.SerializeAsString(), "云中客",
         SelectCareerEnum_SelectCareerTypeBuf_WU_ZUN},
        {"the written values for a content that does not decode", "\xff\xff", "云中客",
         SelectCareerEnum_SelectCareerTypeBuf_WU_ZUN},
    };
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::parse(kCopyingScenario, "inline"), log);
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        const Exchange exchange = post(server, RequestEnum_Command_SelectCareer, "/ZirqApp/service.action", item.content);
        ASSERT_TRUE(exchange.parsed);
        EXPECT_EQ("200", exchange.response.header().status_code());
        SelectCareerResponse reply;
        ASSERT_TRUE(reply.ParseFromString(exchange.response.serialized_content()));
        EXPECT_EQ(item.name, reply.role().name());
        // The user id is named in no `copied` entry, so it keeps its written value in every row.
        EXPECT_EQ("10001", reply.role().userid());
        EXPECT_EQ(item.career, reply.request().careertypebuf());
    }
}

// Copies are checked while the scenario is parsed, so a mistyped field stops it before any request
// is served. A path is followed step by step and the error names the message where it stops:
// "role.nick" gets through `role` and fails in RoleBuf, while "role.name.first" fails at `name`,
// which is a value with nothing inside it.
TEST(StandInServerTest, ACopyOfAFieldTheRequestOrContentLacksStopsTheScenarioAtItsLine)
{
    const auto scenario = [](const std::string& command, const std::string& copied) {
        return "reply {\n  command: " + command +
               "\n  content { [type.googleapis.com/SelectCareerResponse] { } }\n  copied { " + copied + " }\n}\n";
    };
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {scenario("SelectCareer", "from: \"name\" to: \"role.name\""),
         "bad.txtpb:4: SelectCareerRequest has no single field \"name\""},
        {scenario("SelectCareer", "from: \"nick\" to: \"role.nick\""), "bad.txtpb:4: RoleBuf has no single field \"nick\""},
        {scenario("SelectCareer", "from: \"nick\" to: \"role.name.first\""),
         "bad.txtpb:4: RoleBuf.name has no single field \"first\""},
        {scenario("SelectCareer", "from: \"nick\" to: \"role\""), "bad.txtpb:4: SelectCareerResponse.role is a message, not a value"},
        {scenario("SelectCareer", "from: \"gender\" to: \"role.name\""),
         "bad.txtpb:4: SelectCareerRequest.gender and RoleBuf.name hold values of different types"},
        {scenario("MainSceneService", "from: \"nick\" to: \"role.name\""),
         "bad.txtpb:4: the game sends no request message with command MainSceneService, so a reply to it can copy none "
         "of its fields"},
        {"reply {\n  command: SelectCareer\n  copied { from: \"nick\" to: \"role.name\" }\n}\n",
         "bad.txtpb:3: `copied` needs a content to copy into"},
    };
    for (const Case& item : cases) EXPECT_EQ(item.error, scenarioError(item.text)) << item.text;
}

// The exit code stays -1 when the program could not be started, and is also -1 when a signal ended
// it.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs the program through the shell and returns what it printed on both outputs. It waits until
// the program ends, so it suits only runs that stop by themselves; with a readable scenario the
// server would go on serving and this call would not return. Arguments reach the shell as given,
// so callers quote their paths.
ProgramRun runServer(const std::string& arguments)
{
    ProgramRun run;
    FILE* pipe = popen(("'" STANDIN_SERVER "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    // Reads until the program closes its output. A short read is appended with the length actually
    // read, as the buffer is not null-terminated.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, read);
    const int status = pclose(pipe);
    // `pclose` returns a wait status, not the exit code, which has to be taken out of it and
    // exists only if the program exited normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(StandInServerTest, TheProgramExitsWithAnErrorOnAScenarioItCannotRead)
{
    testsupport::TempDir folder;
    const std::string bad = folder.file("broken.txtpb");
    std::ofstream(bad) << "reply {\n  command: Login\n  header { level: \"high\" }\n}\n";

    const ProgramRun broken = runServer("'" + bad + "'");
    EXPECT_EQ(1, broken.exitCode);
    // The program puts "standin: " before the error, and the error starts with the path exactly as
    // it was passed on the command line.
    EXPECT_EQ(0u, broken.output.rfind("standin: " + bad + ":3:", 0)) << broken.output;

    const ProgramRun missing = runServer("'" + folder.file("absent.txtpb") + "'");
    EXPECT_EQ(1, missing.exitCode);
    EXPECT_NE(std::string::npos, missing.output.find("absent.txtpb: cannot be read")) << missing.output;

    // Without a scenario argument the program prints its usage and returns 2 before it tries to
    // load anything, which sets a wrong call apart from an unreadable file.
    EXPECT_EQ(2, runServer("").exitCode);
}

// Loads the real scenario files, so a slip in one of them shows up here and not first when someone
// starts the server with it.
TEST(StandInServerTest, EveryScenarioOfTheProjectParses)
{
    int scenarios = 0;
    // Takes each entry directly in the folder whatever its extension and does not go into
    // subfolders, so a file put there that is no scenario makes the test fail.
    for (const auto& entry : std::filesystem::directory_iterator(STANDIN_SCENARIOS)) {
        SCOPED_TRACE(entry.path().string());
        // A failure here does not end the loop, so one run reports all broken scenarios, each with
        // its path from the trace.
        EXPECT_NO_THROW(standin::Scenario::load(entry.path().string()));
        ++scenarios;
    }
    // An empty folder would otherwise pass without a single scenario having been loaded.
    EXPECT_GT(scenarios, 0);
}

} // namespace
