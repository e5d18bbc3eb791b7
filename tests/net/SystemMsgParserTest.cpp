/*
 * Checks what replies to background requests do to the main screen, the player's data and the
 * stored replies, while an ordinary screen holds the delegate slot. A recording main screen is
 * registered with SystemMsgParser for the lifetime of a test and logs the calls it gets. The
 * exchange helpers send a background request followed by a foreground one and wait for the
 * foreground reply, after which the log can be compared. Player data is reached through a shared
 * manager, so tests that depend on a starting value set it themselves.
 */
#include "NetFixture.h"

#include "Net/MainScreenRefresh.h"
#include "Net/SystemMsgParser.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The main screen as the background replies see it; decodes succeed unless told otherwise.
class RecordingMainScreen : public MainScreenRefresh {
public:
    bool isMainLayerShown() override { return shown; }
    bool decodeShopGetPowerData(const std::string& content) override
    {
        // Noted before the result is returned, so a decode that reports failure still leaves its
        // line in the log.
        calls.push_back("decode power " + content);
        return decodes;
    }
    bool decodeActivityGiftProtoData(const std::string& content) override
    {
        calls.push_back("decode gift " + content);
        return decodes;
    }
    void updateSelfInfo() override { calls.push_back("update self info"); }
    void handle_response_online_index() override { calls.push_back("online index"); }

    bool shown = true;
    // Shared by both decoders, so a test cannot let one succeed and the other fail.
    bool decodes = true;
    // Kept in call order; comparing the whole vector checks the sequence and also that nothing
    // else was called.
    std::vector<std::string> calls;
};

class SystemMsgParserTest : public nettest::NetFixture {
protected:
    SystemMsgParserTest() { SystemMsgParser::setMainScreen(&m_main); }
    // The parser holds a plain pointer to a member of this fixture. This body runs before m_main
    // is destroyed, so the pointer is withdrawn while its target still exists.
    ~SystemMsgParserTest() override { SystemMsgParser::setMainScreen(nullptr); }

    // A background request of the command, then a foreground one whose reply, handled after the
    // background reply, tells that both have been handled; the screen holds the slot throughout.
    void backgroundReply(int command, const std::string& status, const std::string* content, int power)
    {
        ResponseHeader header = testsupport::replyHeader(command, status);
        header.set_asynchronous(true);
        // The power travels in the header, apart from the content, which lets tests tell whether
        // the header was applied even when nothing was decoded.
        header.set_power(power);
        testsupport::ScriptedReply background;
        background.body = testsupport::replyBytes(header, content);
        backgroundExchange(command, background);
    }
    void backgroundExchange(int command, const testsupport::ScriptedReply& background)
    {
        // The scripted reply is captured by copy because the server keeps the responder after this
        // function has returned.
        m_server.setResponder([background](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            reply.body = testsupport::okReply(22, "foreground");
            // The request's content selects the reply, not its command, so the helper would also
            // work for a background request with command 22.
            return request.content() == "background" ? background : reply;
        });
        // The wait below ends on the first screen event, so one left from an earlier exchange
        // would end it too soon.
        m_screen.events.clear();
        m_main.calls.clear();
        send(command, "background", true);
        send(22, "foreground");
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(waitFor([this] { return !m_screen.events.empty(); }));
        // Exactly one event is allowed: a background reply that reached the screen as well would
        // add a second.
        EXPECT_EQ(std::vector<std::string>{"data 22 foreground"}, m_screen.events);
        EXPECT_TRUE(m_server.requests().front().envelope.header().asynchronous());
    }

    RecordingMainScreen m_main;
};

TEST_F(SystemMsgParserTest, BackgroundRepliesRefreshTheMainScreenAndLeaveTheSlotAlone)
{
    const std::string stamina = "stamina";
    backgroundReply(34, "200", &stamina, 55);
    // The order matters: the content is decoded first, then the display is refreshed from it.
    EXPECT_EQ((std::vector<std::string>{"decode power stamina", "update self info"}), m_main.calls);
    EXPECT_EQ(&m_screen, m_connector->getHttpDelegate());
}

TEST_F(SystemMsgParserTest, TheOnlineGiftReplyRedrawsOnlyWhenItDecodes)
{
    const std::string gift = "gift";
    m_main.decodes = false;
    backgroundReply(48, "200", &gift, 12);
    // A successful decode would be followed by "online index"; its absence is the point. The
    // second "gift" is the content.
    EXPECT_EQ(std::vector<std::string>{"decode gift gift"}, m_main.calls);
}

TEST_F(SystemMsgParserTest, WhileAnotherScreenFillsTheMainSceneOnlyTheHeaderIsApplied)
{
    const std::string stamina = "stamina";
    m_main.shown = false;
    backgroundReply(34, "200", &stamina, 77);
    EXPECT_TRUE(m_main.calls.empty());
    // The log is empty, yet the 77 from the header has arrived, so applying the header does not
    // depend on the main layer being shown.
    EXPECT_EQ(77, GameDataManager::shareManager()->getPlayerInfo()->power);
}

TEST_F(SystemMsgParserTest, FailedOrEmptyOrOtherBackgroundRepliesAreDropped)
{
    const std::string stamina = "stamina";
    struct Case {
        const char* what;
        int command;
        const char* status;
        const std::string* content;
        // Does double duty. Zero means the header must not be applied; any other value is both
        // sent in the header and expected afterwards.
        int powerAfter;
    };
    // The first three rows lose their header along with the content because of the status. The
    // last two have status 200, so their header counts although no decoder is called.
    const Case cases[] = {
        {"status 500", 34, "500", &stamina, 0},
        {"status 600", 34, "600", &stamina, 0},
        {"other status", 48, "302", &stamina, 0},
        {"no content", 34, "200", nullptr, 31},
        {"other command", 11, "200", &stamina, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player info outlives a pass of the loop, so without the reset the 31 of one row
        // would still be there in the next.
        GameDataManager::shareManager()->getPlayerInfo()->power = 0;
        // For an expected 0 the header carries 99, so a header applied by mistake is visible. For
        // 31 it carries 31.
        backgroundReply(c.command, c.status, c.content, c.powerAfter == 0 ? 99 : c.powerAfter);
        EXPECT_TRUE(m_main.calls.empty());
        EXPECT_EQ(c.powerAfter, GameDataManager::shareManager()->getPlayerInfo()->power);
    }
}

TEST_F(SystemMsgParserTest, TheTwinsOfABackgroundRequestNeverShareAStoredReply)
{
    // Each reply asks to be kept under the request's own bytes, which the two forms share. The
    // main screen only notes what it decodes.
    m_main.decodes = false;
    m_server.setResponder([](const testsupport::GameRequest& request) {
        const bool background = request.envelope.header().asynchronous();
        ResponseHeader header = testsupport::replyHeader(request.command());
        header.set_asynchronous(background);
        testsupport::askToCache(header, request.content());
        const std::string content = background ? "kept for the background" : "kept for the screen";
        testsupport::ScriptedReply reply;
        reply.body = testsupport::replyBytes(header, &content);
        return reply;
    });
    const auto answered = [this](std::size_t count) {
        // The server counts a request before its reply has been handled, so the two handled
        // replies are awaited too. The sum is 2 because failing decodes add no refresh line;
        // otherwise a power reply would log twice.
        return waitFor([this, count] { return m_server.requestCount() == count && m_main.calls.size() + m_screen.events.size() == 2; });
    };
    // The background form is kept first: its foreground twin still asks the server.
    send(34, "stamina", true);
    send(34, "stamina");
    ASSERT_TRUE(answered(2));
    EXPECT_EQ((std::vector<std::string>{"decode power kept for the background"}), m_main.calls);
    EXPECT_EQ(std::vector<std::string>{"data 34 kept for the screen"}, m_screen.events);

    // The foreground form is kept first: its background twin still asks the server.
    m_main.calls.clear();
    m_screen.events.clear();
    send(48, "gift");
    send(48, "gift", true);
    // The server's count runs on through the test: two requests from the first pair and two from
    // this one.
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(std::vector<std::string>{"data 48 kept for the screen"}, m_screen.events);
    EXPECT_EQ((std::vector<std::string>{"decode gift kept for the background"}), m_main.calls);

    // Each form is now answered from its own entry, inside the send.
    m_main.calls.clear();
    m_screen.events.clear();
    // This form and the next were each stored second in their pair, so both lookups also show that
    // the earlier twin did not keep them out.
    send(48, "gift", true);
    send(34, "stamina");
    EXPECT_EQ(4u, m_server.requestCount());
    EXPECT_EQ(std::vector<std::string>{"data 34 kept for the screen"}, m_screen.events);
    EXPECT_EQ((std::vector<std::string>{"decode gift kept for the background"}), m_main.calls);
}

TEST_F(SystemMsgParserTest, ABackgroundRequestThatFailsIsDroppedWithOneLogLine)
{
    std::vector<std::string> dropped;
    // The sink refers to the local vector, so it must be replaced again before this test ends.
    const engine::LogSink previous = engine::setLogSink([&dropped](engine::LogPriority, const std::string&, const std::string& line) {
        if (line.find("background request") != std::string::npos) dropped.push_back(line);
    });
    ResponseHeader packHeader = testsupport::replyHeader(34);
    packHeader.set_asynchronous(true);
    packHeader.set_needsourcepack(true);
    const std::string stamina = "stamina";
    struct Case {
        const char* what;
        testsupport::ScriptedReply reply;
    };
    std::vector<Case> cases(4);
    cases[0] = {"HTTP failure", {}};
    cases[0].reply.status = 503;
    // The reply stays as constructed, without a body, which is all this case needs.
    cases[1] = {"empty body", {}};
    cases[2] = {"unreadable body", {}};
    cases[2].reply.body = "not a reply";
    cases[3] = {"resource pack needed", {}};
    cases[3].reply.body = testsupport::replyBytes(packHeader, &stamina);
    GameDataManager::shareManager()->getDataInfo()->updateResProperty(DataInfoFile::kFullLevelResKey, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dropped.clear();
        m_views.events.clear();
        backgroundExchange(34, c.reply);
        EXPECT_TRUE(m_main.calls.empty());
        EXPECT_TRUE(m_views.events.empty());
        // One line per failure: none would hide the drop, and two would mean it was reported in
        // two places.
        EXPECT_EQ(1u, dropped.size());
    }
    // Reached even when an exchange times out, since the ASSERT in the helper returns to this
    // loop.
    engine::setLogSink(previous);
}

} // namespace
