/*
 * Calls the LoginUtil senders directly, without a login screen, and compares the protobuf request
 * that reaches the loopback server with what was passed in. The device record is checked for a
 * phone that lacks two values and a stored client version of 12, so both the host's answers and
 * the local database are prepared before a request is sent. The last test covers the functions
 * that send nothing and hand over to the host's login view.
 */
#include "LoginFixture.h"

#include "support/LogCapture.h"
#include "support/RecordingDelegate.h"

#include "AppShell/FileUtil.h"
#include "AppShell/UserData.h"
#include "Scene/Login/LoginUtil.h"

#include "PlatformService.pb.h"
#include "PreLoginService.pb.h"
#include "requestheader.pb.h"

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class LoginUtilTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // Channel and package ids are read through the same FileUtil calls once per test, so the
        // expectations follow the build's own values instead of fixed text.
        FileUtil::getChannel(m_channelId);
        FileUtil::getPubChannel(m_packageId);
    }

    // The local records hold the client version `version`.
    void storeVersion(int version)
    {
        int current = 0;
        // The number read is not used; the load lets UserData reach its database before this code
        // does. With no file present, sqlite3_open would create an empty one, and the update would
        // fail for want of a Version table.
        UserData::loadVersionData(current);
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open((writableFolder() + UserData::kDatabaseName).c_str(), &db));
        // There is no where clause, so the version is set in whatever rows the table holds.
        const std::string update = "update Version set version=" + std::to_string(version);
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr));
        sqlite3_close(db);
    }
    // A phone that knows its IMEI, model and IP, but has no number and no MAC address.
    void phoneWithoutNumberAndMac()
    {
        setPhoneValue("imei", std::string("860000000000001"));
        setPhoneValue("model", std::string("Desktop"));
        // An empty optional stands for a value the host cannot give. It has to end up as an absent
        // field in the request, not as an empty string, which expectPhoneRecord checks with
        // has_mac and has_phoneno.
        setPhoneValue("mac", std::nullopt);
        setPhoneValue("ip", std::string("10.0.0.2"));
        setPhoneValue("number", std::nullopt);
    }
    // Sends and steps until the server has the request.
    void send(const std::function<void()>& request)
    {
        // The count is taken before the request leaves and compared for growth, so the helper
        // works for a second or third request in the same test.
        const std::size_t before = server().requestCount();
        request();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
    }
    // The record every request with one carries for that phone and version 12.
    template <class PhoneBuf>
    void expectPhoneRecord(const PhoneBuf& record)
    {
        // A template because the login, version-check and platform requests are all checked
        // through it. The record carries the version as the text "12", while the version check
        // also sends it as the number 12 in versionid.
        EXPECT_EQ("860000000000001", record.imei());
        EXPECT_EQ("Desktop", record.phonemodel());
        EXPECT_EQ("10.0.0.2", record.ip());
        EXPECT_FALSE(record.has_phoneno());
        EXPECT_FALSE(record.has_mac());
        EXPECT_EQ("12", record.version());
        EXPECT_EQ(m_packageId, record.pub());
    }

    testsupport::RecordingDelegate m_delegate;
    std::string m_channelId;
    std::string m_packageId;
};

TEST_F(LoginUtilTest, TheChannelLoginSendsSpacesForIdAndTokenAndTheDeviceRecordWithoutWhatTheHostLacks)
{
    // A fatal assertion inside a helper leaves only that helper; the wrapper ends the test too, so
    // it does not go on with the wrong version.
    ASSERT_NO_FATAL_FAILURE(storeVersion(12));
    phoneWithoutNumberAndMac();
    // The capture has to exist before the request is sent, as it is searched afterwards for the
    // values that must stay out of the log.
    testsupport::LogCapture log;
    hostCalls();

    send([&] { LoginUtil::platformLogin("player", "open-id", "session-id", &m_delegate); });

    const LoginRequest request = lastRequest<LoginRequest>(RequestEnum_Command_Login);
    EXPECT_EQ(LoginEnum_LoginRequestType_OpenLogin, request.requesttype());
    EXPECT_EQ("player", request.loginaccount());
    EXPECT_EQ(" ", request.userid());
    EXPECT_EQ(" ", request.token());
    EXPECT_EQ("open-id", request.oid());
    EXPECT_EQ("session-id", request.sid());
    EXPECT_EQ(m_channelId, request.channelid());
    // The presence check tells a field set to false from one left out, since an absent bool also
    // reads as false.
    EXPECT_TRUE(request.has_isiphone());
    EXPECT_FALSE(request.isiphone());
    expectPhoneRecord(request.phonebuf());
    // The host is asked once for the five values.
    EXPECT_EQ((std::vector<std::string>{"getPhoneIMEI", "getPhoneModel", "getPhoneMac", "getPhoneIP", "getPhoneNumber"}),
              hostCalls());
    for (const char* secret : {"860000000000001", "10.0.0.2", "session-id", "open-id"}) {
        EXPECT_FALSE(log.mentioned(secret)) << secret;
    }
}

TEST_F(LoginUtilTest, TheVersionCheckAndTheBindingCarryTheSameDeviceRecord)
{
    ASSERT_NO_FATAL_FAILURE(storeVersion(12));
    phoneWithoutNumberAndMac();

    send([&] { LoginUtil::checkUpdate(&m_delegate); });
    const PreLoginRequest check = lastRequest<PreLoginRequest>(RequestEnum_Command_PreLoginService);
    EXPECT_EQ(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE, check.requesttype());
    EXPECT_EQ(12, check.versionid());
    EXPECT_EQ(m_channelId, check.channelid());
    expectPhoneRecord(check.phonebuf());

    // A newer channel login that the server has not confirmed yet does not count.
    player()->oid = "confirmed-oid";
    // Two pairs of ids are set so that the binding shows which one it reads: oid and sid have to
    // be sent, channelOid and channelSid left alone.
    player()->sid = "confirmed-sid";
    player()->channelOid = "newer-oid";
    player()->channelSid = "newer-sid";
    std::string account = "player", newAccount = "bound", newPassword = "secret";
    send([&] { LoginUtil::accountBinding(account, newAccount, newPassword, &m_delegate); });
    const PlatformRequest binding = lastRequest<PlatformRequest>(RequestEnum_Command_PlatformService);
    EXPECT_EQ(PlatformServiceEnum_PlatformRequestType_bindAccount, binding.requesttype());
    EXPECT_EQ("player", binding.account());
    EXPECT_EQ("bound", binding.newaccount());
    EXPECT_EQ("secret", binding.newpassword());
    EXPECT_EQ(m_channelId, binding.channelid());
    EXPECT_EQ("confirmed-oid", binding.oid());
    EXPECT_EQ("confirmed-sid", binding.sid());
    expectPhoneRecord(binding.phonebuf());
}

TEST_F(LoginUtilTest, TheOtherSendersSendWhatTheyReceive)
{
    // Unlike platformLogin, which sends a space for user id and token, tokenLogin passes on the
    // real ones.
    send([&] { LoginUtil::tokenLogin("player", "10086", "stored-token", "oid", "sid", &m_delegate); });
    const LoginRequest login = lastRequest<LoginRequest>(RequestEnum_Command_Login);
    EXPECT_EQ(LoginEnum_LoginRequestType_OpenLogin, login.requesttype());
    EXPECT_EQ("player", login.loginaccount());
    EXPECT_EQ("10086", login.userid());
    EXPECT_EQ("stored-token", login.token());
    EXPECT_EQ("oid", login.oid());
    EXPECT_EQ("sid", login.sid());

    // Pairs a sender with the complete message it should produce. An empty PlatformRequest is the
    // starting point, and the lines below set the fields that belong in it.
    struct Case {
        const char* name;
        std::function<void()> send;
        PlatformRequest expected;
    };
    std::vector<Case> cases(3);
    cases[0] = {"quick login", [&] { LoginUtil::quickLogin(&m_delegate); }, {}};
    cases[0].expected.set_requesttype(PlatformServiceEnum_PlatformRequestType_QUICKLOGIN);
    cases[1] = {"account login", [&] { LoginUtil::accountLogin("player", "pw", &m_delegate); }, {}};
    cases[1].expected.set_requesttype(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
    cases[1].expected.set_account("player");
    cases[1].expected.set_password("pw");
    cases[2] = {"registration", [&] { LoginUtil::accountRegister("player", "pw", "13800000000", &m_delegate); }, {}};
    cases[2].expected.set_requesttype(PlatformServiceEnum_PlatformRequestType_REGISTER);
    cases[2].expected.set_account("player");
    cases[2].expected.set_password("pw");
    cases[2].expected.set_phoneno("13800000000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        send(c.send);
        // Comparing the serialized bytes covers the whole message: a field the sender adds or
        // forgets fails the test, even one not named here. Quick login, for example, must carry
        // its request type and nothing else.
        EXPECT_EQ(c.expected.SerializeAsString(),
                  lastRequest<PlatformRequest>(RequestEnum_Command_PlatformService).SerializeAsString());
    }
}

TEST_F(LoginUtilTest, TheThreeWaysBackToTheChannelLoginOpenTheHostsLoginView)
{
    hostCalls();
    LoginUtil::toLoginLayer();
    LoginUtil::toManualLoginLayer();
    LoginUtil::toAccountChangeLayer();
    // Three calls in a row give three entries, so toManualLoginLayer and toAccountChangeLayer also
    // end at the host's view and not at a form of the game.
    EXPECT_EQ((std::vector<std::string>{"showLoginView", "showLoginView", "showLoginView"}), hostCalls());
    EXPECT_EQ(0u, server().requestCount());
}

} // namespace
