/*
 * Checks that the screen fixture reads the right request from the scripted server, both when
 * replies trigger further requests and when the server holds a reply back. A small delegate sends
 * one skill request, and each reply it receives sends the next id of its list. The tests then ask
 * the fixture for the last request, one by position, or the count.
 */
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/StuntReplies.h"

#include "Net/HttpConnectManager.h"
#include "Net/HttpDelegate.h"

#include "engine/net/HttpClient.h"

#include "SkillService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSkill = RequestEnum_Command_SkillService;

// A screen whose every reply sends the next skill request of its list, as a refresh after an
// action does.
class ChainedAsker : public HttpDelegate {
public:
    explicit ChainedAsker(std::vector<std::string> next)
        : m_next(std::move(next))
    {
    }
    void ask(const std::string& skillId)
    {
        HttpConnectManager::shareConnectManager()->sendStuntRequest(SkillEnum_SkillRequestType_INDEX, skillId, this);
    }
    void onExecuteHttpReceiveData(ResponseHeader, std::string) override
    {
        // An empty list ends the chain, so the exchange comes to rest.
        if (m_next.empty()) return;
        const std::string skillId = m_next.front();
        // The id leaves the list before it is asked for, so the next reply moves on to the
        // following one.
        m_next.erase(m_next.begin());
        ask(skillId);
    }

private:
    std::vector<std::string> m_next;
};

using ScreenFixtureTest = testsupport::ScreenFixture;

TEST_F(ScreenFixtureTest, TheLastRequestIsTheLastOfTheExchangeHoweverSlowTheRepliesCome)
{
    replyWith(kSkill, stunttest::skillReply());
    ChainedAsker asker({"second", "third"});
    asker.ask("first");
    // One call to ask starts three requests. The fixture has to follow the chain to its end, or it
    // would still see "first" here.
    EXPECT_EQ("third", lastRequest<SkillRequest>(kSkill).skillid());
    EXPECT_EQ(3u, requestsOf(kSkill));
    // Positions count from zero, so 1 is the second request.
    EXPECT_EQ("second", requestOf<SkillRequest>(kSkill, 1).skillid());
}

TEST_F(ScreenFixtureTest, ARequestWhoseReplyTheServerHoldsIsReadWithoutWaitingForTheReply)
{
    testsupport::ScriptedReply held;
    held.body = testsupport::okReply(kSkill, stunttest::skillReply().SerializeAsString());
    held.held = true;
    server().setReply(held);
    ChainedAsker asker({"after the release"});
    asker.ask("held");
    ASSERT_TRUE(stepUntil([&] { return server().heldReplyCount() == 1; }));
    // This read must not wait for the reply, which stays held until the release further down.
    EXPECT_EQ("held", lastRequest<SkillRequest>(kSkill).skillid());
    EXPECT_TRUE(engine::HttpClient::instance().hasRequestsInFlight()) << "the reply is still held";

    server().releaseHeldReplies();
    // The scripted reply is still in place, so the second request is held as well and the count
    // returns to 1.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSkill) == 2 && server().heldReplyCount() == 1; }));
    EXPECT_EQ("after the release", lastRequest<SkillRequest>(kSkill).skillid());
    // Lets the second reply go too, so that no request is left held when the test ends.
    server().releaseHeldReplies();
}

} // namespace
