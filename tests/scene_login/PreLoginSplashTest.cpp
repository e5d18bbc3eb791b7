/*
 * Follows the start-up splash from its version check through the announcement fetch to the board,
 * the host's login view or a package download. The server answers by request type from a script
 * that tests may change between steps, and it notes the types in order of arrival. Because the
 * splash waits before its steps, a test sets the replies, starts the splash, calls expectStepAfter
 * once per expected request and compares the order with asked(). Unusable replies repeat a step
 * after one second, transport failures after ten.
 */
#include "LoginFixture.h"

#include "support/GameReplies.h"
#include "support/Toasts.h"

#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Login/LoginAnnounce.h"
#include "Scene/Login/PreLoginSplash.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "AnnouncementService.pb.h"
#include "PreLoginService.pb.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {
namespace preloginsplashtest {

constexpr int kPreLoginCommand = 35;
// Built from the two version names that versionReply sends, 1.0.4 and 1.1.0; changing them there
// means changing this text too.
constexpr const char* kUpdateText = "当前版本:1.0.4\n目标版本:1.1.0";

// A version-check reply: the upgrade type and the result.
PreLoginResponse versionReply(PreLoginEnum_UpgradeType upgrade,
                              PreLoginEnum_PreLoginResultType result = PreLoginEnum_PreLoginResultType_SUCCESS)
{
    PreLoginResponse reply;
    // The reply names the request type it answers. The splash checks this for announcements, so a
    // reply without the right echo would count as unusable.
    reply.mutable_request()->set_requesttype(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE);
    reply.set_resulttype(result);
    VersionControlBuf* version = reply.mutable_versioncontrol();
    version->set_currentversionname("1.0.4");
    version->set_targetversionname("1.1.0");
    version->set_upgradetype(upgrade);
    version->set_downloadaddress("http://update.example/ZIRQ-1.1.0.apk");
    return reply;
}

// An announcement reply with so many entries; `echo` is the request type it says it answers.
PreLoginResponse announcementReply(int count,
                                   PreLoginEnum_PreLoginResultType result = PreLoginEnum_PreLoginResultType_SUCCESS,
                                   PreLoginEnum_PreLoginRequestType echo = PreLoginEnum_PreLoginRequestType_GetAnnouncement)
{
    PreLoginResponse reply;
    // Normally the announcement type; a test passes the version-check type to get a successful,
    // filled reply that must still be refused.
    reply.mutable_request()->set_requesttype(echo);
    reply.set_resulttype(result);
    for (int i = 0; i < count; ++i) {
        AnnouncementBuf* entry = reply.add_announcementbuf();
        entry->set_id("a" + std::to_string(i));
        entry->set_content("维护公告 " + std::to_string(i));
    }
    return reply;
}

// Wraps a reply in the envelope of the pre-login command. Tests for a wrong envelope call okReply
// themselves with another command.
std::string ok(const PreLoginResponse& reply)
{
    return testsupport::okReply(kPreLoginCommand, reply.SerializeAsString());
}

// The splash over the loopback server, which answers the version check and the announcement
// request each with its own scripted reply (or an HTTP failure).
class PreLoginSplashTest : public LoginFixture {
protected:
    // Shared by the server's responder and the test body, so its fields are read and written under
    // the mutex.
    struct Script {
        std::mutex mutex;
        testsupport::ScriptedReply version;
        testsupport::ScriptedReply announcements;
        std::vector<int> requestTypes;
    };

    void SetUp() override
    {
        LoginFixture::SetUp();
        // The defaults describe the plain start: no update needed and one announcement. A test
        // replaces just the reply it is about.
        answerVersion(ok(versionReply(PreLoginEnum_UpgradeType_NONEED)));
        answerAnnouncements(ok(announcementReply(1)));
        // The responder holds its own shared pointer to the script, which therefore lives as long
        // as the responder does, whatever happens to the fixture.
        server().setResponder([script = m_script](const testsupport::GameRequest& request) {
            PreLoginRequest asked;
            asked.ParseFromString(request.content());
            // One lock covers both noting the type and copying the reply, so a test that sees the
            // type in asked() knows its answer was already chosen.
            std::lock_guard<std::mutex> lock(script->mutex);
            script->requestTypes.push_back(asked.requesttype());
            return asked.requesttype() == PreLoginEnum_PreLoginRequestType_CHECK_UPDATE ? script->version
                                                                                        : script->announcements;
        });
    }

    // May be called in the middle of a test; the new reply holds from the next request on.
    void answerVersion(std::string body, int status = 200) { answer(&Script::version, std::move(body), status); }
    void answerAnnouncements(std::string body, int status = 200)
    {
        answer(&Script::announcements, std::move(body), status);
    }
    void forgetAsked()
    {
        // Drops the noted types so that the next case of a loop can compare its sequence from the
        // start. The scripted replies stay.
        std::lock_guard<std::mutex> lock(m_script->mutex);
        m_script->requestTypes.clear();
    }
    // The request types the server received, in order.
    std::vector<int> asked()
    {
        // Returns a copy made under the lock, which the caller can compare while the server goes
        // on.
        std::lock_guard<std::mutex> lock(m_script->mutex);
        return m_script->requestTypes;
    }

    // The splash on a scene of its own, as the navigator shows it.
    PreLoginSplash* startSplash()
    {
        navigator()->showLoginSplash();
        // The new scene takes over on this frame; before it, the running scene would still be the
        // old one.
        m_engine.stepFrame();
        engine::Scene* running = engine::Director::instance().getRunningScene();
        // Null when no scene runs or its first child is not the splash, so callers assert on the
        // result before going on.
        return running ? dynamic_cast<PreLoginSplash*>(running->getFirstChild()) : nullptr;
    }
    // The next step leaves after the delay (not before) and its reply is handled. Past the delay
    // the clock moves a frame at a time and stops once the request is under way, so each reply is
    // handled at the time its request left and the next delay counts from there, however long the
    // server takes. A request is under way while its overlay is up or once the server has it.
    void expectStepAfter(double seconds)
    {
        // Taken before the clock moves; a request from an earlier step is not mistaken for the new
        // one.
        const std::size_t before = asked().size();
        const auto left = [&] { return loading() || asked().size() > before; };
        // For a delay of 1.0 the clock goes to 0.9 s, where nothing may have left, and then up to
        // six frames further, which ends near 1.1 s.
        m_engine.stepSeconds(seconds - 0.1);
        EXPECT_FALSE(left()) << "a request left before " << seconds << " s";
        for (int frame = 0; frame < 6 && !left(); ++frame) m_engine.stepFrame(); // 0.2 s
        EXPECT_TRUE(left()) << "no request left " << seconds << " s later";
        // The answer is awaited without moving the clock, so a slow server cannot eat into the
        // delay of the next step.
        EXPECT_TRUE(answeredWithTheClockStopped());
    }
    // Nothing leaves in the span.
    void expectNoStepWithin(double seconds)
    {
        const std::size_t before = asked().size();
        m_engine.stepSeconds(seconds);
        // The overlay is looked at as well as the count, as a request may be under way before the
        // server has noted it.
        EXPECT_FALSE(loading());
        EXPECT_EQ(before, asked().size());
    }

    static const int kCheck = PreLoginEnum_PreLoginRequestType_CHECK_UPDATE;
    static const int kAnnounce = PreLoginEnum_PreLoginRequestType_GetAnnouncement;

private:
    // The pointer to member selects which of the two replies is replaced, so both public methods
    // share one locked assignment.
    void answer(testsupport::ScriptedReply Script::*which, std::string body, int status)
    {
        std::lock_guard<std::mutex> lock(m_script->mutex);
        (*m_script).*which = testsupport::ScriptedReply{status, std::move(body)};
    }

    std::shared_ptr<Script> m_script = std::make_shared<Script>();
};

TEST_F(PreLoginSplashTest, TheVersionCheckLeavesOneSecondAfterEnteringWithThePhoneRecord)
{
    ASSERT_NE(nullptr, startSplash());
    expectStepAfter(1.0);
    const PreLoginRequest request = lastRequest<PreLoginRequest>(kPreLoginCommand);
    EXPECT_EQ(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE, request.requesttype());
    // Only the presence of the phone record matters here.
    EXPECT_TRUE(request.has_phonebuf());
}

TEST_F(PreLoginSplashTest, UnusableVersionRepliesRepeatTheCheckOneSecondLaterWithoutABox)
{
    struct Case {
        const char* name;
        std::string body;
    };
    // Three ways to be unusable: a reply that says FAIL, a good body under the wrong command, and
    // a body that does not parse. The splash treats them alike and stays at the version-check
    // step.
    const std::vector<Case> cases = {
        {"FAIL", ok(versionReply(PreLoginEnum_UpgradeType_NONEED, PreLoginEnum_PreLoginResultType_FAIL))},
        {"another command", testsupport::okReply(5, versionReply(PreLoginEnum_UpgradeType_NONEED).SerializeAsString())},
        {"unreadable", testsupport::okReply(kPreLoginCommand, std::string("\xff\xff\xff", 3))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerVersion(c.body);
        PreLoginSplash* splash = startSplash();
        ASSERT_NE(nullptr, splash);
        expectStepAfter(1.0);
        // The second call is the repeat; it proves both that the check is sent again and that a
        // full second lies between.
        expectStepAfter(1.0);
        EXPECT_EQ(std::vector<int>({kCheck, kCheck}), asked());
        EXPECT_EQ(PreLoginSplash::kStepCheckUpdate, splash->getStep());
        EXPECT_EQ(nullptr, topPopup<YesNoBox>());
        EXPECT_EQ(nullptr, topPopup<WindowsTips>());
        // Leaving cancels the pending repeat.
        navigator()->runOrReplaceScene(engine::Scene::create());
        // With the splash gone, three seconds pass without a request, three times the delay of the
        // repeat that was pending.
        m_engine.stepFrame();
        expectNoStepWithin(3.0);
        // The connector must not keep the departed splash as its delegate, or a late reply would
        // be handed to an object no longer there.
        EXPECT_EQ(nullptr, HttpConnectManager::shareConnectManager()->getHttpConnector()->getHttpDelegate());
        forgetAsked();
    }
}

TEST_F(PreLoginSplashTest, NoUpdateFetchesTheAnnouncementsASecondLaterAndAListGoesToTheBoard)
{
    ASSERT_NE(nullptr, startSplash());
    expectStepAfter(1.0);
    expectStepAfter(1.0);
    // No third request belongs here: with one entry on the board the splash goes to the login
    // scene.
    EXPECT_EQ(std::vector<int>({kCheck, kAnnounce}), asked());
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<LoginAnnounce>());
    EXPECT_EQ(std::vector<std::string>{}, hostViewCalls());
}

TEST_F(PreLoginSplashTest, AnEmptyListOpensTheHostLoginASecondLaterEvenWithAStoredAccount)
{
    // The stored account is there to be ignored: an empty list leads to the host's login and not
    // to a token login.
    UserData::saveAccountData("player", "token-1", "10086", "oid-1", "sid-1");
    answerAnnouncements(ok(announcementReply(0)));
    ASSERT_NE(nullptr, startSplash());
    expectStepAfter(1.0);
    expectStepAfter(1.0);
    // Empties the host's record, so that the two checks below cover just the second after the
    // empty list.
    hostCalls();
    m_engine.stepSeconds(0.9);
    EXPECT_EQ(std::vector<std::string>{}, hostViewCalls());
    // 0.9 s without a call and then 0.2 s more puts the opening between 0.9 and 1.1 s.
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(std::vector<std::string>{"showLoginView"}, hostViewCalls());
    EXPECT_EQ(nullptr, shownOnLoginBackground<LoginAnnounce>());
}

TEST_F(PreLoginSplashTest, UnusableAnnouncementRepliesFetchAgainASecondLater)
{
    struct Case {
        const char* name;
        std::string body;
    };
    // The second case succeeds and has an entry but echoes the version check, so the result alone
    // does not make a reply usable.
    const std::vector<Case> cases = {
        {"FAIL", ok(announcementReply(1, PreLoginEnum_PreLoginResultType_FAIL))},
        {"a version echo", ok(announcementReply(1, PreLoginEnum_PreLoginResultType_SUCCESS,
                                                PreLoginEnum_PreLoginRequestType_CHECK_UPDATE))},
        {"another command", testsupport::okReply(5, announcementReply(1).SerializeAsString())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerAnnouncements(c.body);
        ASSERT_NE(nullptr, startSplash());
        expectStepAfter(1.0);
        expectStepAfter(1.0);
        expectStepAfter(1.0);
        // The version check appears once: a failed fetch repeats itself and does not start over
        // from the beginning.
        EXPECT_EQ(std::vector<int>({kCheck, kAnnounce, kAnnounce}), asked());
        m_engine.stepFrame();
        // An entry was in the refused replies too, so the board must not have been filled from
        // them.
        EXPECT_EQ(nullptr, shownOnLoginBackground<LoginAnnounce>());
        forgetAsked();
    }
}

TEST_F(PreLoginSplashTest, AnOptionalUpdateAsksAndCancelGoesOnToTheAnnouncements)
{
    answerVersion(ok(versionReply(PreLoginEnum_UpgradeType_DEPENDS)));
    ASSERT_NE(nullptr, startSplash());
    expectStepAfter(1.0);
    YesNoBox* box = topPopup<YesNoBox>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kPreLoginUpdate, box->getRequestCmd());
    EXPECT_EQ(kUpdateText, member<engine::Label>(box, "m_Question")->getString());
    // While the question is open the splash waits for the player, with no timer running towards
    // the next request.
    expectNoStepWithin(3.0);

    tap(member<engine::ControlButton>(box, "m_Cancel"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, topPopup<YesNoBox>());
    // The one-second delay counts from the cancel, not from the version reply, which by now lies
    // more than three seconds back.
    expectStepAfter(1.0);
    EXPECT_EQ(std::vector<int>({kCheck, kAnnounce}), asked());
    // Declining must not start the download or open the host's login view.
    EXPECT_EQ(std::vector<std::string>{}, hostViewCalls());
}

TEST_F(PreLoginSplashTest, AcceptingAnUpdateHandsThePackageDownloadToTheHostAndWaits)
{
    struct Case {
        PreLoginEnum_UpgradeType upgrade;
        const char* button;
    };
    // The upgrade type decides the box: DEPENDS asks with a YesNoBox that can be declined, MUST
    // shows a WindowsTips with its single m_ButtonSure.
    for (const Case& c : {Case{PreLoginEnum_UpgradeType_DEPENDS, "m_Confirm"}, Case{PreLoginEnum_UpgradeType_MUST, "m_ButtonSure"}}) {
        SCOPED_TRACE(c.button);
        answerVersion(ok(versionReply(c.upgrade)));
        ASSERT_NE(nullptr, startSplash());
        expectStepAfter(1.0);
        // The two pop-ups are unrelated pointer types, so one side is cast to their common Node to
        // give the conditional a type.
        engine::Node* box = c.upgrade == PreLoginEnum_UpgradeType_MUST ? static_cast<engine::Node*>(topPopup<WindowsTips>())
                                                                        : topPopup<YesNoBox>();
        ASSERT_NE(nullptr, box);
        if (auto* message = dynamic_cast<WindowsTips*>(box)) {
            EXPECT_EQ(WindowsTips::kTypeUpdateDownload, message->getType());
            EXPECT_EQ(kUpdateText, message->getMessageLabel()->getString());
        }
        // Emptied before the tap, so the expected list holds the download call and nothing from
        // the start of the splash.
        hostCalls();
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(box, c.button));
        // The recorded call joins its name and arguments with bars; the address is the one from
        // the version reply.
        EXPECT_EQ(std::vector<std::string>{"showDownloadView|http://update.example/ZIRQ-1.1.0.apk|ZIRQ.apk|2"},
                  hostViewCalls());
        // The splash stays until the host reports the end of the download.
        expectNoStepWithin(3.0);
        // Accepting does not go on to the announcements, as cancelling does; the version check
        // stays the one request.
        EXPECT_EQ(std::vector<int>({kCheck}), asked());
        forgetAsked();
    }
}

TEST_F(PreLoginSplashTest, ATransportFailureClosesEveryPopUpToastsItAndRepeatsTheStepTenSecondsLater)
{
    // An HTTP status of 500 stands for a transport failure, which is handled apart from a readable
    // reply that says FAIL.
    answerVersion("", 500);
    PreLoginSplash* splash = startSplash();
    ASSERT_NE(nullptr, splash);
    // An update box left open from before.
    WindowsTips* box = WindowsTipsNodeLoader::load();
    // The box is added to the navigator's layers by hand, to be there when the failure arrives.
    navigator()->addSubLayer(box);
    expectStepAfter(1.0);
    m_engine.stepFrame();
    EXPECT_EQ(0, navigator()->getSubLayerCount());
    EXPECT_EQ(nullptr, topPopup<WindowsTips>());
    EXPECT_EQ(1u, testsupport::toastsOver(splash).size()) << "the player is told why the logo stays";
    // The script is changed before the ten seconds are over, so the repeated check succeeds and
    // the failure moves on to the announcement step.
    answerVersion(ok(versionReply(PreLoginEnum_UpgradeType_NONEED)));
    answerAnnouncements("", 500);
    expectStepAfter(10.0);
    // After the good check the usual one-second delay holds again; the ten seconds apply just to
    // the repeat after a failure.
    expectStepAfter(1.0);
    EXPECT_EQ(std::vector<int>({kCheck, kCheck, kAnnounce}), asked());
    // The announcement step is the one repeated.
    expectStepAfter(10.0);
    // Two checks and two fetches: the second failure did not send the splash back to the version
    // check.
    EXPECT_EQ(std::vector<int>({kCheck, kCheck, kAnnounce, kAnnounce}), asked());
}

} // namespace preloginsplashtest
} // namespace
