#include "NetFixture.h"

#include "Net/HttpConnectManager.h"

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
    // Dungeons, formation, arena, boss, tower, duel and ranks
    {"ArenaFight", [](HttpConnectManager& f, HttpDelegate* d) { f.sendArenaFightRequest("rival-9", d, true); },
     RequestEnum_Command_ArenaService, true, request<ArenaRequest>([](ArenaRequest& r) {
         r.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
         r.set_rivalid("rival-9");
     })},
};

// The facade's connector posting to the loopback game server.
class FacadeFixture : public NetFixture {
protected:
    HttpConnectManager* facade() { return HttpConnectManager::shareConnectManager(); }
    HttpConnector* slot() { return facade()->getHttpConnector(); }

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
        const HttpMessage* message = encoder.encodeArenaFightRequest(rival, needUserInfo);
        return std::to_string(message->getRequestCmd()) + ":" +
               std::string(message->getMessageKey(), static_cast<std::size_t>(message->getKeySize()));
    };
    EXPECT_EQ(key("r1", true), key("r1", true));
    EXPECT_EQ(key("r1", true), key("r1", false));
    EXPECT_NE(key("r1", true), key("r2", true));
    engine::AutoreleasePool::current().drain();
}

} // namespace
