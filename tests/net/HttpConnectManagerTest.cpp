#include "NetFixture.h"

#include "Net/HttpConnectManager.h"

#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "DebugService.pb.h"
#include "giftService.pb.h"

#include "engine/base/AutoreleasePool.h"

#include <google/protobuf/util/message_differencer.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Message;
using nettest::NetFixture;
using nettest::RecordingDelegate;

UserInfo* player()
{
    return GameDataManager::shareManager()->getPlayerInfo();
}

// A device record with some fields set, one of them from empty text.
template <class Phone>
void fillPhone(Phone* phone, const char* imei)
{
    phone->set_pub("pkg-7");
    phone->set_imei(imei);
    phone->set_version("");
}

// A new device record for a send operation to take over.
template <class Phone>
Phone* phoneRecord(const char* imei)
{
    auto* phone = new Phone;
    fillPhone(phone, imei);
    return phone;
}

// The service request a send operation must produce, built field by field.
using ExpectedRequest = std::function<std::unique_ptr<Message>()>;

template <class T>
ExpectedRequest request(std::function<void(T&)> fill)
{
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return std::unique_ptr<Message>(std::move(message));
    };
}

// One send operation with its arguments and what must reach the server.
struct SendCase {
    const char* name;
    std::function<void(HttpConnectManager& facade, HttpDelegate* screen)> send;
    RequestEnum_Command command;
    bool needUserInfo;
    ExpectedRequest expected;
    // A background request: the envelope says so and the slot keeps its holder.
    bool asynchronous = false;
};

void PrintTo(const SendCase& row, std::ostream* out)
{
    *out << row.name;
}

// Rows are grouped by service area in the order of the facade's declarations.
const SendCase kSendCases[] = {
    // Account, login and session
    {"QuickLogin", [](HttpConnectManager& f, HttpDelegate* d) { f.sendQuickLoginRequest(d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_QUICKLOGIN);
     })},
    {"AccountLoginWithEmptyPassword",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendAccountLoginRequest("acc", "", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
         r.set_account("acc");
         r.set_password("");
     })},
    {"Register", [](HttpConnectManager& f, HttpDelegate* d) { f.sendRegisterRequest("acc", "pw", "139", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_REGISTER);
         r.set_account("acc");
         r.set_password("pw");
         r.set_phoneno("139");
     })},
    {"PassChange", [](HttpConnectManager& f, HttpDelegate* d) { f.sendPassChangeRequest("acc", "old", "new", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_CHANGE_PASSWORD);
         r.set_account("acc");
         r.set_password("old");
         r.set_newpassword("new");
     })},
    {"BindingTakesTheSessionFromThePlayerRecord",
     [](HttpConnectManager& f, HttpDelegate* d) {
         player()->oid = "oid-3";
         player()->sid = "";
         f.sendBindingRequest("ch-1", "acc", "acc2", "pw2", phoneRecord<PlatformPhoneBuf>("imei-b"), d);
     },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_bindAccount);
         r.set_account("acc");
         r.set_newaccount("acc2");
         r.set_channelid("ch-1");
         r.set_oid("oid-3");
         r.set_sid("");
         r.set_newpassword("pw2");
         fillPhone(r.mutable_phonebuf(), "imei-b");
     })},
    {"PlatformIsBind", [](HttpConnectManager& f, HttpDelegate* d) { f.sendPlatformIsBindRequest("acc", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_IS_BINDED);
         r.set_account("acc");
     })},
    {"OpenLogin",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendOpenLoginRequest("login", "u-1", "tok", "oid", "sid", "ch", true, phoneRecord<LoginPhoneBuf>("imei-l"),
                                d);
     },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
         r.set_loginaccount("login");
         r.set_userid("u-1");
         r.set_token("tok");
         r.set_oid("oid");
         r.set_sid("sid");
         r.set_channelid("ch");
         r.set_isiphone(true);
         fillPhone(r.mutable_phonebuf(), "imei-l");
     })},
    {"OpenLoginWithoutDeviceRecord",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendOpenLoginRequest("", "", "", "", "", "", false, nullptr, d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
         r.set_loginaccount("");
         r.set_userid("");
         r.set_token("");
         r.set_oid("");
         r.set_sid("");
         r.set_channelid("");
         r.set_isiphone(false);
     })},
    {"ZoneList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendZoneListRequest("u-1", "tok", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_GET_ZONE_LIST);
         r.set_userid("u-1");
         r.set_token("tok");
     })},
    {"ZoneSelect", [](HttpConnectManager& f, HttpDelegate* d) { f.sendZoneSelectRequest("u-1", "tok", 0, false, d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_SELECT_ZONE);
         r.set_userid("u-1");
         r.set_token("tok");
         r.set_zoneid(0);
         r.set_isiphone(false);
     })},
    {"InviteCodeVerification",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendInviteCodeVerificationRequest("u-1", "code", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_CHECK_INVITE_CODE);
         r.set_userid("u-1");
         r.set_invitecode("code");
     })},
    {"CSLogin", [](HttpConnectManager& f, HttpDelegate* d) { f.sendCSLoginRequest("u-1", "agent", "secret", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_CSLogin);
         r.set_userid("u-1");
         r.set_csaccount("agent");
         r.set_cspassword("secret");
     })},
    {"CheckUpdate",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCheckUpdateRequest(12, "ch", true, phoneRecord<PreLoginPhoneBuf>("imei-u"), d);
     },
     RequestEnum_Command_PreLoginService, false, request<PreLoginRequest>([](PreLoginRequest& r) {
         r.set_requesttype(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE);
         r.set_versionid(12);
         r.set_channelid("ch");
         fillPhone(r.mutable_phonebuf(), "imei-u");
     })},
    {"SessionRefreshCarriesThePackageId",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendSessionRequest(SessionEnum_SessionRequestType_REFRESH_SESSION, "pkg-7", "oid", "sid", d);
     },
     RequestEnum_Command_SessionService, false, request<SessionRequest>([](SessionRequest& r) {
         r.set_requesttype(SessionEnum_SessionRequestType_REFRESH_SESSION);
         r.set_session_oid("oid");
         r.set_session_sid("sid");
         r.set_pub("pkg-7");
     })},
    {"SessionCheck",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendSessionRequest(SessionEnum_SessionRequestType_CHECK_SESSION, "", "", "", d);
     },
     RequestEnum_Command_SessionService, false, request<SessionRequest>([](SessionRequest& r) {
         r.set_requesttype(SessionEnum_SessionRequestType_CHECK_SESSION);
         r.set_session_oid("");
         r.set_session_sid("");
         r.set_pub("");
     })},
    {"CareerSelect",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCareerSelectRequest(1, "nick", SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG, d);
     },
     RequestEnum_Command_SelectCareer, false, request<SelectCareerRequest>([](SelectCareerRequest& r) {
         r.set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
         r.set_careertypebuf(SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG);
         r.set_gender(1);
         r.set_nick("nick");
     })},
    {"LoginLuck", [](HttpConnectManager& f, HttpDelegate* d) { f.sendLoginLuckRequest(d); }, RequestEnum_Command_Gift,
     true, request<GiftRequest>([](GiftRequest& r) {
         r.set_requesttype(GiftEnum_GiftRequestType_Take);
         r.set_gifttype(GiftEnum_GiftType_LoginLuckDraw);
     })},
    {"BattleDebug", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBattleDebugRequest("u-2", d); },
     RequestEnum_Command_DebugService, false, request<DebugRequest>([](DebugRequest& r) {
         r.set_requesttype(DebugEnum_DebugRequestType_LAST_BATTLE);
         r.set_userid("u-2");
     })},

    // Dungeons, formation, arena, boss, tower, duel and ranks
    {"ArenaFight", [](HttpConnectManager& f, HttpDelegate* d) { f.sendArenaFightRequest("rival-9", d, true); },
     RequestEnum_Command_ArenaService, true, request<ArenaRequest>([](ArenaRequest& r) {
         r.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
         r.set_rivalid("rival-9");
     })},
};

// The command and the service bytes that key the reply cache.
std::string cacheKey(const HttpMessage* message)
{
    return std::to_string(message->getRequestCmd()) + ":" +
           std::string(message->getMessageKey(), static_cast<std::size_t>(message->getKeySize()));
}

// The facade's connector posting to the loopback game server.
class FacadeFixture : public NetFixture {
protected:
    HttpConnectManager* facade() { return HttpConnectManager::shareConnectManager(); }
    HttpConnector* slot() { return facade()->getHttpConnector(); }
    ~FacadeFixture() override { engine::AutoreleasePool::current().drain(); }

    // Steps frames until the server holds `count` requests, and returns the last one.
    testsupport::GameRequest received(std::size_t count = 1)
    {
        EXPECT_TRUE(waitFor([this, count] { return m_server.requestCount() >= count; }));
        const std::vector<testsupport::GameRequest> requests = m_server.requests();
        EXPECT_EQ(count, requests.size());
        return requests.empty() ? testsupport::GameRequest{} : requests.back();
    }

    RecordingDelegate m_waiting;
};

class SendOperationTest : public FacadeFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendOperationTest, TheServerReceivesTheCommandFlagsAndExactlyTheNamedFields)
{
    const SendCase& row = GetParam();
    slot()->setHttpDelegate(&m_waiting);
    row.send(*facade(), &m_screen);
    EXPECT_EQ(row.asynchronous ? &m_waiting : &m_screen, slot()->getHttpDelegate());

    const testsupport::GameRequest got = received();
    ASSERT_TRUE(got.parsed);
    const RequestHeader& header = got.envelope.header();
    EXPECT_EQ(row.command, header.command());
    EXPECT_EQ(row.needUserInfo, header.needuerinfo());
    EXPECT_EQ(row.asynchronous, header.asynchronous());
    EXPECT_EQ(got.content(), header.cachekey());

    const std::unique_ptr<Message> expected = row.expected();
    const std::unique_ptr<Message> actual(expected->New());
    ASSERT_TRUE(actual->ParseFromString(got.content())) << expected->GetTypeName();
    google::protobuf::util::MessageDifferencer fields;
    std::string differences;
    fields.ReportDifferencesToString(&differences);
    EXPECT_TRUE(fields.Compare(*expected, *actual)) << differences;
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, SendOperationTest, ::testing::ValuesIn(kSendCases),
                         [](const ::testing::TestParamInfo<SendCase>& info) { return std::string(info.param.name); });

TEST_F(FacadeFixture, TheFacadeIsOneInstanceWithOneConnector)
{
    EXPECT_EQ(facade(), HttpConnectManager::shareConnectManager());
    ASSERT_NE(nullptr, slot());
    EXPECT_EQ(slot(), facade()->getHttpConnector());
}

TEST_F(FacadeFixture, CheckCommandForHeaderAcceptsOnlyTheAwaitedCommand)
{
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_ArenaService);
    EXPECT_TRUE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, header));
    EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_MatchService, header));

    // A header without a command answers no request, not the first command of the list.
    header.clear_command();
    EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_SelectCareer, header));
    EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, header));
}

TEST_F(FacadeFixture, AReplyGoesToTheLastScreenThatSentWhichTellsItsOwnByTheCommand)
{
    m_server.setResponder([](const testsupport::GameRequest& request) {
        return testsupport::ScriptedReply{200, testsupport::okReply(request.command(), "reply")};
    });
    RecordingDelegate first;
    facade()->sendArenaFightRequest("a", &first, false);
    facade()->sendArenaFightRequest("b", &m_screen, false);
    ASSERT_TRUE(waitFor([this] { return m_screen.headers.size() == 2; }));
    EXPECT_TRUE(first.events.empty());
    for (const ResponseHeader& header : m_screen.headers) {
        EXPECT_TRUE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, header));
        EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_BossService, header));
    }
}

TEST_F(FacadeFixture, AStoredReplyReachesTheNewSenderBeforeTheSendReturns)
{
    ArenaRequest fight;
    fight.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
    fight.set_rivalid("r");
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_ArenaService);
    testsupport::askToCache(header, fight.SerializeAsString(), ResponseHeader_ClientCache_FlushType_NO_NEED,
                            RequestEnum_Command_ArenaService);
    const std::string body = "stored fight";
    replyWith(testsupport::replyBytes(header, &body));
    facade()->sendArenaFightRequest("r", &m_waiting, false);
    ASSERT_TRUE(waitFor([this] { return !m_waiting.events.empty(); }));

    facade()->sendArenaFightRequest("r", &m_screen, false);
    EXPECT_EQ(std::vector<std::string>{"data 22 stored fight"}, m_screen.events);
    EXPECT_EQ(1u, m_server.requestCount());
}

TEST_F(FacadeFixture, EqualArgumentsGiveOneCacheKeyAndAnyChangedFieldAnother)
{
    HttpMessageManager encoder;
    const auto key = [&encoder](const std::string& rival, bool needUserInfo) {
        return cacheKey(encoder.encodeArenaFightRequest(rival, needUserInfo));
    };
    EXPECT_EQ(key("r1", true), key("r1", true));
    EXPECT_EQ(key("r1", true), key("r1", false));
    EXPECT_NE(key("r1", true), key("r2", true));
}

TEST_F(FacadeFixture, TheUpdateCheckIgnoresItsDeviceKindFlag)
{
    HttpMessageManager encoder;
    const auto key = [&encoder](bool isIphone) {
        return cacheKey(encoder.encodeCheckUpdateRequest(3, "ch", isIphone, phoneRecord<PreLoginPhoneBuf>("i")));
    };
    EXPECT_EQ(key(true), key(false));
}

} // namespace
