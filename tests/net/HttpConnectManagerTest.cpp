/*
 * Exercises the shared facade against the loopback game server: which screen a reply reaches, what
 * a send does to the delegate slot, what goes into a cache key and who owns a request's parts. The
 * facade has one connector with one slot, so a foreground send puts its screen there and replaces
 * the one before. Key tests only encode messages and compare them, while the others send and step
 * frames until the server or a screen has what they wait for.
 */
#include "FacadeFixture.h"
#include "PhoneRecord.h"

#include "Data/CustomerSymReqData.h"
#include "Data/HeroPracticeRequestData.h"

#include "ArenaService.pb.h"
#include "CustomerServiceSystemService.pb.h"
#include "GeneralActivityService.pb.h"
#include "HeroPracticeService.pb.h"
#include "PreLoginService.pb.h"
#include "responseheader.pb.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// Each send operation's request is checked by SendOperationTest, one table of rows per service area.

namespace {

using nettest::FacadeFixture;
using nettest::phoneRecord;
using nettest::RecordingDelegate;

// The command and the service bytes that key the reply cache.
std::string cacheKey(const HttpMessage* message)
{
    // The key is raw bytes that may hold zeros, so its size is passed along. An arena request
    // gives "22:" followed by its service bytes.
    return std::to_string(message->getRequestCmd()) + ":" +
           std::string(message->getMessageKey(), static_cast<std::size_t>(message->getKeySize()));
}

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
    // No frame is stepped between the two sends, so this screen has replaced the first one before
    // either reply is handed out, and it hears both.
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
    // Rebuilds the service bytes that the send below encodes for rival "r". The reply is stored
    // under them, so they must match for the second send to find it.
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
    // Checked straight after the send with no frame stepped: the stored reply came inside the
    // call, to the new screen, and the server still counts one request.
    EXPECT_EQ(std::vector<std::string>{"data 22 stored fight"}, m_screen.events);
    EXPECT_EQ(1u, m_server.requestCount());
}

TEST_F(FacadeFixture, EqualArgumentsGiveOneCacheKeyAndAnyChangedFieldAnother)
{
    HttpMessageManager encoder;
    const auto key = [&encoder](const std::string& rival, bool needUserInfo) {
        // The key is copied into a string at once, so the comparison does not depend on how long
        // the encoder keeps a message.
        return cacheKey(encoder.encodeArenaFightRequest(rival, needUserInfo));
    };
    EXPECT_EQ(key("r1", true), key("r1", true));
    // The user-info flag is no part of the key: only the rival changes it.
    EXPECT_EQ(key("r1", true), key("r1", false));
    EXPECT_NE(key("r1", true), key("r2", true));
}

TEST_F(FacadeFixture, APracticeRequestTakesOverOnlyTheSubMessageItsTypeNeeds)
{
    // The record is reference counted and stays the test's own across the send, which is why it
    // can be inspected afterwards and is released at the end.
    auto* record = new HeroPracticeRequestData("h", 1, HeroPracticeEnum_HeroPracticeRequestType_PRACTICE,
                                               HeroPracticeEnum_HeroPracticeType_EXP,
                                               HeroPracticeEnum_HeroPracticeModeType_NORMAL);
    facade()->sendHeroPracticeRequest(&m_screen, record);
    // The sent type is PRACTICE, so the request has taken that sub-message out of the record; the
    // two for other types remain, with their order of 1.
    EXPECT_EQ(nullptr, record->getPractice());
    ASSERT_NE(nullptr, record->getCleanTeam());
    ASSERT_NE(nullptr, record->getUnLock());
    EXPECT_EQ(1, record->getCleanTeam()->order());
    EXPECT_EQ(1, record->getUnLock()->order());
    // Steps frames until the request has reached the server, so it is not left in flight when the
    // test ends.
    received();
    record->release();
}

TEST_F(FacadeFixture, ACustomerServiceRequestTakesOverOnlyTheMessageItsTypeNeeds)
{
    auto* record = new CustomerSymReqData(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE,
                                          CustomerServiceSystemEnum_QuestionType_RECHARGE,
                                          CustomerServiceSystemEnum_EvaluateType_NOTSATISFIED, "q-1", "", 0);
    facade()->sendCustomerSymRequest(&m_screen, record);
    // EVALUATE takes the evaluation out of the record and leaves the question behind.
    EXPECT_EQ(nullptr, record->getEvaluate());
    EXPECT_NE(nullptr, record->getQuestion());
    received();
    record->release();
}

TEST_F(FacadeFixture, AnAnnouncementDetailForNoScreenEmptiesTheSlot)
{
    // The slot is filled first, so the null found below can only come from the send.
    slot()->setHttpDelegate(&m_screen);
    facade()->sendAnnouncementDetailRequest("a-1", nullptr);
    EXPECT_EQ(nullptr, slot()->getHttpDelegate());
    received();
}

TEST_F(FacadeFixture, TheBackgroundOnlineGiftSharesItsForegroundTwinsFeatureBytes)
{
    HttpMessageManager encoder;
    const auto type = GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX;
    // Both messages are read after the second has been encoded, so encoding one must leave the
    // earlier one intact.
    const HttpMessage* foreground = encoder.encodeActivityGiftRequest(type, "cfg");
    const HttpMessage* background = encoder.encodeActivityGiftRequestAsyn(type, "cfg", false);
    EXPECT_EQ(cacheKey(foreground), cacheKey(background));
    EXPECT_FALSE(foreground->isAsynchronous());
    EXPECT_TRUE(background->isAsynchronous());
}

TEST_F(FacadeFixture, ABackgroundSendLeavesTheWaitingScreenInTheSlotForItsReply)
{
    m_server.setResponder([](const testsupport::GameRequest& request) {
        return testsupport::ScriptedReply{200, testsupport::okReply(request.command(), "reply")};
    });
    facade()->sendArenaFightRequest("r", &m_screen, false);
    // Takes no screen and must not empty the slot either, or the arena reply still under way would
    // reach nobody.
    facade()->sendShopGetPowerRequestAsyn();
    EXPECT_EQ(&m_screen, slot()->getHttpDelegate());
    // Waits for both, since the screen may have its reply before the background request reaches
    // the server.
    ASSERT_TRUE(waitFor([this] { return !m_screen.headers.empty() && m_server.requestCount() == 2; }));
    EXPECT_TRUE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, m_screen.headers.front()));
}

TEST_F(FacadeFixture, TheUpdateCheckIgnoresItsDeviceKindFlag)
{
    HttpMessageManager encoder;
    const auto key = [&encoder](bool isIphone) {
        return cacheKey(encoder.encodeCheckUpdateRequest(3, "ch", isIphone, phoneRecord<PreLoginPhoneBuf>("i")));
    };
    // The flag is the only argument that differs, so equal keys show that it enters neither the
    // command nor the service bytes.
    EXPECT_EQ(key(true), key(false));
}

} // namespace
