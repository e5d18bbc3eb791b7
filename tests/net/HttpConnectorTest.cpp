/*
 * Plays whole exchanges between the connector and a loopback game server, and checks what reaches
 * the screen in the slot, the pop-up views, the player's data and the reply store. A test scripts
 * the server's reply, sends, and steps frames until something is heard. Replies can fail in
 * transport, in parsing or by the status in their header; one that passes is applied to the player
 * and handed to whichever screen holds the slot at that moment. Player data, data info, the log
 * sink and the HTTP client are shared by the process, so the order of setting, sending and
 * restoring matters.
 */
#include "NetFixture.h"

#include "Net/HttpDataBuffer.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

#include <google/protobuf/unknown_field_set.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using nettest::NetFixture;
using testsupport::okReply;
using testsupport::replyBytes;
using testsupport::replyHeader;

// The shared player record: the connector takes the query line's user and zone from it and applies
// reply headers to it, so tests use it as both input and result.
UserInfo* player()
{
    return GameDataManager::shareManager()->getPlayerInfo();
}

class HttpConnectorTest : public NetFixture {
protected:
    // Sends one foreground request and waits until the screen or the pop-ups hear of it.
    void sendAndWait(int command = 22, const std::string& serviceBytes = "ask")
    {
        send(command, serviceBytes);
        // Either listener ends the wait, because some replies reach only the pop-ups. Both event
        // lists must be empty beforehand, or the wait ends before the new reply has come.
        ASSERT_TRUE(waitFor([this] { return !m_screen.events.empty() || !m_views.events.empty(); }));
    }
};

TEST_F(HttpConnectorTest, ARequestIsPostedToTheServiceWithItsQueryLineAndEnvelope)
{
    player()->userId = "10086";
    player()->zoneId = 3;
    replyWith(okReply(22, "arena list"));
    // The explicit length keeps the trailing zero byte, which must arrive unchanged in the
    // envelope's content.
    sendAndWait(22, std::string("\x08\0", 2));

    EXPECT_EQ(std::vector<std::string>{"data 22 arena list"}, m_screen.events);
    const std::vector<testsupport::GameRequest> requests = m_server.requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("POST", requests[0].raw.method);
    EXPECT_TRUE(requests[0].pathIsService);
    EXPECT_TRUE(requests[0].contentTypeIsOctetStream);
    EXPECT_EQ("userId=10086&zoneId=3", requests[0].raw.query);
    ASSERT_TRUE(requests[0].parsed);
    EXPECT_EQ(22, requests[0].command());
    EXPECT_EQ(std::string("\x08\0", 2), requests[0].content());
}

TEST_F(HttpConnectorTest, ShortUserIdsAndNegativeZonesAreSentAsMinusOneAndIdsArePercentEncoded)
{
    struct Case {
        const char* userId;
        int zoneId;
        const char* query;
    };
    // Ids shorter than two characters go out as -1, so "7" is replaced and "77" is kept; zone -5
    // becomes -1 while zone 0 stays. In the fifth row the encoded "&" and "=" keep the id from
    // adding a second zoneId to the line.
    const Case cases[] = {
        {"", 0, "userId=-1&zoneId=0"},
        {"7", 2, "userId=-1&zoneId=2"},
        {"77", -5, "userId=77&zoneId=-1"},
        // Server-given ids are sent as values, whatever they hold.
        {"a b&zoneId=9#x", 4, "userId=a%20b%26zoneId%3D9%23x&zoneId=4"},
        {"id-7_x.~/+%", 1, "userId=id-7_x.~%2F%2B%25&zoneId=1"},
    };
    replyWith(okReply(22, "x"));
    for (const Case& c : cases) {
        player()->userId = c.userId;
        player()->zoneId = c.zoneId;
        m_screen.events.clear();
        sendAndWait();
        EXPECT_EQ(c.query, m_server.requests().back().raw.query) << c.userId;
        // Only the query line is adjusted: the envelope carries the id as it is, even where the
        // line says -1.
        EXPECT_EQ(c.userId, m_server.requests().back().envelope.header().userid());
    }
}

// A release build refuses the setting and keeps to the built-in endpoint.
TEST_F(HttpConnectorTest, ARunTimeEndpointReplacesTheBuiltInOneInDeveloperBuilds)
{
    testsupport::GameServer other;
    other.setReplyBody(okReply(22, "from the other server"));
    replyWith(okReply(22, "from the built-in server"));
    GameDataManager::shareManager()->getDataInfo()->setHostUrl(other.endpoint());
    sendAndWait();
    // The data info is shared, so the endpoint is cleared before later tests send.
    GameDataManager::shareManager()->getDataInfo()->setHostUrl("");
    // The other server is a local and stops at the end of this test, so the connection kept open
    // to it is closed first.
    engine::HttpClient::destroyInstance();
    const char* expected = GAME_DEVELOPER_TOOLS ? "data 22 from the other server" : "data 22 from the built-in server";
    EXPECT_EQ(std::vector<std::string>{expected}, m_screen.events);
    // The built-in server's count shows the route taken: 0 when the setting applies, 1 when it is
    // refused.
    EXPECT_EQ(GAME_DEVELOPER_TOOLS ? 0u : 1u, m_server.requestCount());
}

TEST_F(HttpConnectorTest, FailedStatusesAndUnreadableRepliesReachTheScreenAsErrors)
{
    ResponseHeader noToken = replyHeader(22);
    noToken.clear_token();
    ResponseHeader undeclaredCommand = replyHeader(22);
    undeclaredCommand.clear_command();
    // A typed setter is meant for declared values only, so the number 99 is written as a raw
    // field. A protobuf parser treats an undeclared number in a closed enum as an unknown field,
    // which leaves the required command missing.
    undeclaredCommand.mutable_unknown_fields()->AddVarint(2, 99);
    ResponseHeader undeclaredColour = replyHeader(22);
    ResponseHeader_HeaderAnnoucement* line = undeclaredColour.add_headerannoucementlist();
    line->set_issys(false);
    ResponseHeader_HeaderAnnoucement_ColorTextBuf* segment = line->add_content();
    segment->set_content("hello");
    segment->mutable_unknown_fields()->AddVarint(2, 42);
    const std::string whole = okReply(22, "x");
    // The ordinary serialization expects every required field to be set; the partial one lets
    // these incomplete replies be built.
    auto partial = [](const ResponseHeader& header) {
        Response response;
        *response.mutable_header() = header;
        response.set_serialized_content("x");
        return response.SerializePartialAsString();
    };
    struct Case {
        const char* what;
        std::string body;
        const char* expected;
    };
    // Code -2 covers a failed status, with a text for each of the three, and a reply that cannot
    // be parsed, with one text for all. Code -1 covers an empty body and a good status without
    // content.
    const Case cases[] = {
        {"status 500", replyBytes(replyHeader(22, "500"), nullptr), "error -2 网络繁忙，请稍后重试"},
        {"status 600", replyBytes(replyHeader(22, "600"), nullptr), "error -2 该分区已关闭"},
        {"status 302", replyBytes(replyHeader(22, "302"), nullptr), "error -2 网络异常"},
        {"truncated", whole.substr(0, 6), "error -2 数据解析错误"},
        {"not a reply", "garbage bytes", "error -2 数据解析错误"},
        {"token missing", partial(noToken), "error -2 数据解析错误"},
        {"undeclared command", partial(undeclaredCommand), "error -2 数据解析错误"},
        {"undeclared colour", partial(undeclaredColour), "error -2 数据解析错误"},
        {"empty body", "", "error -1 返回数据为空"},
        {"200 without content", replyBytes(replyHeader(22), nullptr), "error -1 获取数据失败."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_screen.events.clear();
        replyWith(c.body);
        sendAndWait();
        EXPECT_EQ(std::vector<std::string>{c.expected}, m_screen.events);
        EXPECT_TRUE(m_views.events.empty());
    }
}

TEST_F(HttpConnectorTest, AnUndeclaredNumberInAnOptionalEnumReadsAsAbsent)
{
    ResponseHeader header = replyHeader(22);
    // The same trick as with the required command, but the field is optional: the number 77 is
    // dropped, the tip stays in the list without a type, and the reply is delivered.
    header.add_aoptips()->mutable_unknown_fields()->AddVarint(1, 77);
    const std::string body = "x";
    replyWith(replyBytes(header, &body));
    sendAndWait();
    ASSERT_EQ(1u, m_screen.headers.size());
    ASSERT_EQ(1, m_screen.headers[0].aoptips_size());
    EXPECT_FALSE(m_screen.headers[0].aoptips(0).has_type());
}

TEST_F(HttpConnectorTest, TransportFailuresCarryTheNetworkTextAndTheCode)
{
    testsupport::ScriptedReply failing;
    // This 404 is the HTTP status of the transfer and reaches the screen as an error. A 404 in the
    // reply's own header takes another path and opens the relogin box.
    failing.status = 404;
    m_server.setReply(failing);
    sendAndWait();
    EXPECT_EQ(std::vector<std::string>{"error 404 网络连接失败，请检查网络后重试(404)"}, m_screen.events);

    m_screen.events.clear();
    // Closing the client's kept-alive connection first lets the server stop at once.
    engine::HttpClient::destroyInstance();
    m_server.stop();
    sendAndWait();
    // With no server listening there is no HTTP status, so the code is -1, both as the number and
    // inside the text.
    EXPECT_EQ(std::vector<std::string>{"error -1 网络连接失败，请检查网络后重试(-1)"}, m_screen.events);
}

TEST_F(HttpConnectorTest, AStalledReplyEndsAtTheTransferTimeOutAndTheNextRequestGoesThrough)
{
    // 300 milliseconds against a delay of 30 seconds: the connector's bound is what ends the
    // stalled request.
    m_connector->setTransferTimeout(std::chrono::milliseconds(300));
    m_server.setResponder([](const testsupport::GameRequest& request) {
        testsupport::ScriptedReply reply;
        reply.body = okReply(request.command(), "late");
        // The service bytes choose the behaviour, so the same responder answers "next" without
        // delay.
        if (request.content() == "stall") reply.delay = std::chrono::seconds(30);
        return reply;
    });
    sendAndWait(22, "stall");
    EXPECT_EQ(std::vector<std::string>{"error -1 网络连接失败，请检查网络后重试(-1)"}, m_screen.events);
    m_screen.events.clear();
    // The follow-up gets a bound of its own, so a loaded machine cannot time it out as well.
    m_connector->setTransferTimeout(std::chrono::seconds(30));
    sendAndWait(22, "next");
    EXPECT_EQ(std::vector<std::string>{"data 22 late"}, m_screen.events);
}

TEST_F(HttpConnectorTest, AReplyBeyondTheSizeCapIsAFailedRequestWithALogLine)
{
    EXPECT_EQ(16u * 1024 * 1024, HttpConnector::kDefaultMaxReplySize);
    std::vector<std::string> log;
    // Only lines under the game's tag are kept, so other log output cannot disturb the count of
    // one below.
    const engine::LogSink previous = engine::setLogSink([&log](engine::LogPriority, const std::string& tag, const std::string& line) {
        if (tag == engine::kGameLogTag) log.push_back(line);
    });
    const std::string reply = okReply(22, std::string(4096, 'r'));
    replyWith(reply);
    // The cap counts the whole serialized reply, not just its 4096 bytes of content, and is
    // inclusive: the exact size passes and one byte less fails.
    m_connector->setMaxReplySize(reply.size());
    sendAndWait();
    EXPECT_EQ(std::vector<std::string>{"data 22 " + std::string(4096, 'r')}, m_screen.events);
    EXPECT_TRUE(log.empty());

    m_screen.events.clear();
    m_connector->setMaxReplySize(reply.size() - 1);
    sendAndWait();
    EXPECT_EQ(std::vector<std::string>{"error -1 网络连接失败，请检查网络后重试(-1)"}, m_screen.events);
    EXPECT_EQ(1u, log.size());
    // The installed sink refers to the local list, so it must be replaced before the test returns.
    engine::setLogSink(previous);
}

TEST_F(HttpConnectorTest, Status404DismissesTheOverlayOpensTheReloginBoxAndCallsNobody)
{
    replyWith(replyBytes(replyHeader(22, "404"), nullptr));
    sendAndWait();
    EXPECT_TRUE(m_screen.events.empty());
    // The order is part of the check: the loading overlay goes before the box opens.
    EXPECT_EQ((std::vector<std::string>{"dismiss loading", "relogin box 登录已失效，请重新登录"}), m_views.events);
}

TEST_F(HttpConnectorTest, AMissingLevelPackStopsTheReplyBeforeItIsStoredOrApplied)
{
    ResponseHeader header = replyHeader(22);
    header.set_needsourcepack(true);
    header.set_level(30);
    // Marks the reply for storing, so the stored count of 0 below shows that the missing pack
    // stopped it earlier. The player's level of 0, not 30, shows the same for applying the header.
    testsupport::askToCache(header, "ask");
    const std::string body = "content";
    replyWith(replyBytes(header, &body));

    // The property's name carries the header's level: 30 is looked up as "res_30_level".
    GameDataManager::shareManager()->getDataInfo()->updateResProperty("res_30_level", false);
    sendAndWait();
    EXPECT_EQ(std::vector<std::string>{"error 0 (null)"}, m_screen.events);
    EXPECT_EQ(std::vector<std::string>{"pack box 需要下载完整的关卡资源包才能继续，是否现在下载？"}, m_views.events);
    EXPECT_EQ(0, player()->level);
    EXPECT_EQ(0u, HttpDataBuffer::storedCount());

    GameDataManager::shareManager()->getDataInfo()->updateResProperty("res_30_level", true);
    m_screen.events.clear();
    // The pack box is still recorded here, and would end the next wait at once if it were kept.
    m_views.events.clear();
    sendAndWait();
    EXPECT_EQ(std::vector<std::string>{"data 22 content"}, m_screen.events);
    EXPECT_EQ(30, player()->level);
}

TEST_F(HttpConnectorTest, ALevelLimitIsShownAsAToastAfterTheHeaderIsApplied)
{
    for (const bool withContent : {true, false}) {
        SCOPED_TRACE(withContent ? "with content" : "without content");
        m_views.events.clear();
        ResponseHeader header = replyHeader(20);
        header.set_levellimit("等级不足");
        // The two rounds use different values, so the second cannot pass on the 40 left by the
        // first.
        header.set_power(withContent ? 40 : 41);
        const std::string body = "map";
        replyWith(replyBytes(header, withContent ? &body : nullptr));
        send(20, "ask");
        // Waits for both pop-ups; sendAndWait would return as soon as the overlay's dismissal was
        // recorded.
        ASSERT_TRUE(waitFor([this] { return m_views.events.size() == 2; }));
        EXPECT_EQ((std::vector<std::string>{"dismiss loading", "toast 等级不足"}), m_views.events);
        EXPECT_TRUE(m_screen.events.empty());
        EXPECT_EQ(withContent ? 40 : 41, player()->power);
    }
}

TEST_F(HttpConnectorTest, AReplyAfterTheSlotWasEmptiedIsAppliedButReachesNobody)
{
    ResponseHeader header = replyHeader(22);
    header.set_coupon(900);
    const std::string body = "x";
    replyWith(replyBytes(header, &body));
    send(22, "ask");
    m_connector->removeHttpDelegate(&m_screen);
    // With the slot empty no event will come, so the applied coupon is the sign that the reply has
    // arrived.
    ASSERT_TRUE(waitFor([] { return player()->coupon == 900; }));
    EXPECT_TRUE(m_screen.events.empty());
}

TEST_F(HttpConnectorTest, AReplyGoesToWhicheverScreenHoldsTheSlotWhenItArrives)
{
    nettest::RecordingDelegate other;
    // The reply names command 11 although 22 was asked. The connector passes it on as it is, so
    // telling one's own reply by its command is left to the screen.
    replyWith(okReply(11, "hero list"));
    send(22, "ask");
    m_connector->setHttpDelegate(&other);
    ASSERT_TRUE(waitFor([&other] { return !other.events.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"data 11 hero list"}, other.events);
    EXPECT_TRUE(m_screen.events.empty());
    // Removing a screen that no longer holds the slot must not evict the one that does.
    m_connector->removeHttpDelegate(&m_screen);
    EXPECT_EQ(&other, m_connector->getHttpDelegate());
}

TEST_F(HttpConnectorTest, AScreenThatGoesAwayLeavesTheSlotEmpty)
{
    auto leaving = std::make_unique<nettest::RecordingDelegate>();
    m_connector->setHttpDelegate(leaving.get());
    // The connector gets no call here: the delegate's own destruction must clear the slot, or a
    // later reply would use a dangling pointer.
    leaving.reset();
    EXPECT_EQ(nullptr, m_connector->getHttpDelegate());
}

TEST_F(HttpConnectorTest, AStoredReplyIsDeliveredInsideTheSendWithoutReapplyingItsOldHeader)
{
    player()->userId = "10086";
    ResponseHeader header = replyHeader(10);
    header.set_shenbi(50);
    testsupport::askToCache(header, "store list");
    const std::string body = "goods";
    replyWith(replyBytes(header, &body));
    sendAndWait(10, "store list");
    EXPECT_EQ(50, player()->shenbi);
    EXPECT_EQ(1u, HttpDataBuffer::storedCount());

    // The balance has moved on since the reply was stored. If the stored header were applied
    // again, it would fall back from 80 to 50.
    player()->shenbi = 80;
    m_screen.events.clear();
    // Sent without waiting, so the event checked next must have been delivered inside the call.
    send(10, "store list");
    EXPECT_EQ(std::vector<std::string>{"data 10 goods"}, m_screen.events);
    EXPECT_EQ(80, player()->shenbi);
    EXPECT_EQ(1u, m_server.requestCount());

    // Another account never sees the first one's replies.
    player()->userId = "20000";
    m_screen.events.clear();
    sendAndWait(10, "store list");
    // The service bytes are the same, yet the new user id misses the stored reply and a second
    // request goes out.
    EXPECT_EQ(2u, m_server.requestCount());
}

TEST_F(HttpConnectorTest, NeitherTheTokenNorTheUserIdReachesTheLog)
{
    std::vector<std::string> lines;
    // Every tag is recorded here, not just the game's, so a line from any part that logs through
    // this sink is searched.
    const engine::LogSink previous = engine::setLogSink(
        [&lines](engine::LogPriority, const std::string& tag, const std::string& line) { lines.push_back(tag + " " + line); });
    player()->userId = "secret-user-4711";
    player()->token = "secret-token-0815";
    // An unreadable reply, an empty one and a good one take the connector through two failure
    // paths and the normal one.
    for (const std::string& body : {std::string("not a reply"), std::string(), okReply(22, "x")}) {
        m_screen.events.clear();
        replyWith(body);
        sendAndWait();
    }
    engine::setLogSink(previous);
    // Without a single line the search below would pass while checking nothing.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        // The user id and the token share a prefix, so one search finds either of them.
        EXPECT_EQ(std::string::npos, line.find("secret")) << line;
    }
}

} // namespace
