/*
 * Covers three kinds of reply: the version check, the platform account and the session check. Each
 * is decoded into a record held by the shared hub, where fields that a reply lacks keep their
 * former values. The three decoders return true even for a failed or refused result, so the
 * outcome has to be read from the stored result. The version check also writes pack addresses to a
 * key-value file, which the fixture places in a temporary folder. Further checks make sure that
 * pack addresses, ids and tokens stay out of the log.
 */
#include "Data/GameDataManager.h"
#include "Data/PlatformData.h"
#include "Data/PreLoginData.h"
#include "Data/SessionData.h"

#include "support/GameData.h"
#include "support/GameReplies.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStorage.h"

#include "PlatformService.pb.h"
#include "PreLoginService.pb.h"
#include "SessionService.pb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using testsupport::contentOf;
using testsupport::hub;


PreLoginResponse versionReply(PreLoginEnum_PreLoginResultType result)
{
    PreLoginResponse reply;
    reply.mutable_request()->set_requesttype(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE);
    reply.set_resulttype(result);
    return reply;
}

// The version check writes the pack addresses into the key-value storage of the writable folder.
class PreLoginRepliesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setWritablePath(m_writable.path()); }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    // The storage file as the next run reads it; nullopt while no flush wrote one.
    std::optional<engine::KeyValueStorage> storedOnDisk() const
    {
        const std::string file = m_writable.file("storage.xml");
        // Checked first so that nullopt, meaning never flushed, can be told apart from a flushed
        // file with empty values.
        if (!std::filesystem::exists(file)) return std::nullopt;
        return engine::KeyValueStorage(file);
    }

    // GoogleTest builds a new fixture object for each test, so each test gets its own folder and
    // starts without a storage file.
    testsupport::TempDir m_writable;
};

TEST_F(PreLoginRepliesTest, VersionCheckFillsTheVersionRecordFieldByField)
{
    PreLoginResponse full = versionReply(PreLoginEnum_PreLoginResultType_SUCCESS);
    full.set_reason("update ready");
    VersionControlBuf* version = full.mutable_versioncontrol();
    version->set_currentversionid(10);
    version->set_currentversionname("1.0");
    version->set_upgradetype(PreLoginEnum_UpgradeType_MUST);
    version->set_targetversionid(12);
    version->set_targetversionname("1.2");
    version->set_downloadaddress("http://example.invalid/app.apk");
    version->set_sourcetype(PreLoginEnum_SourceType_APK);
    ASSERT_TRUE(hub().decodePreLoginProtoData(contentOf(full)));

    const PreLoginData& data = *hub().getPreLoginData();
    EXPECT_EQ(0, data.result);
    EXPECT_EQ("update ready", data.reason);
    // Both references are taken once and read again after the later decodes, so the decoder has to
    // update this VersionControl in place instead of swapping in a new one.
    const VersionControl& stored = *data.versionControl;
    EXPECT_EQ(10, stored.currentVersionId);
    EXPECT_EQ("1.0", stored.currentVersionName);
    EXPECT_EQ(2, stored.upgradeType);
    EXPECT_EQ(12, stored.targetVersionId);
    EXPECT_EQ("1.2", stored.targetVersionName);
    EXPECT_EQ("http://example.invalid/app.apk", stored.downloadAddress);

    // A later reply without a version record or reason keeps both.
    ASSERT_TRUE(hub().decodePreLoginProtoData(contentOf(versionReply(PreLoginEnum_PreLoginResultType_FAIL))));
    // The FAIL reply was still decoded with a return of true; only the stored result tells of the
    // failure.
    EXPECT_EQ(1, data.result);
    EXPECT_EQ("update ready", data.reason);
    EXPECT_EQ(2, stored.upgradeType);
    EXPECT_EQ("1.2", stored.targetVersionName);

    version = full.mutable_versioncontrol();
    // The record is present again but carries only the upgrade type. Its 0 is a set value and
    // replaces the 2, while the missing id keeps 10.
    version->Clear();
    version->set_upgradetype(PreLoginEnum_UpgradeType_NONEED);
    ASSERT_TRUE(hub().decodePreLoginProtoData(contentOf(full)));
    EXPECT_EQ(0, stored.upgradeType);
    EXPECT_EQ(10, stored.currentVersionId);
}

TEST_F(PreLoginRepliesTest, PackAddressesAreStoredAndFlushedOnlyWithAPackRecord)
{
    struct Case {
        const char* label;
        bool withPacks;
        const char* sound;
        const char* level;
        bool flushed;
        const char* storedSound;
        const char* storedLevel;
    };
    // The order matters. The first row can see a missing file only because nothing has been
    // flushed yet, and the last row expects the sound address that the row before it stored.
    const Case cases[] = {
        {"no pack record", false, nullptr, nullptr, false, "", ""},
        {"an empty pack record still flushes", true, nullptr, nullptr, true, "", ""},
        {"sound address only", true, "http://packs.invalid/sound.zip", nullptr, true, "http://packs.invalid/sound.zip",
         ""},
        {"level address keeps the sound one", true, nullptr, "http://packs.invalid/level.zip", true,
         "http://packs.invalid/sound.zip", "http://packs.invalid/level.zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PreLoginResponse reply = versionReply(PreLoginEnum_PreLoginResultType_SUCCESS);
        if (c.withPacks) {
            // Taking the mutable pointer makes the record present even if neither address is set,
            // which the second row relies on.
            MinPackBuf* packs = reply.mutable_minpackbuf();
            if (c.sound) packs->set_soundpackaddress(c.sound);
            // The reply calls this the source pack; it is looked up below under
            // level_res_download_url.
            if (c.level) packs->set_sourcepackaddress(c.level);
        }
        testsupport::LogCapture log;
        ASSERT_TRUE(hub().decodePreLoginProtoData(contentOf(reply)));
        EXPECT_FALSE(log.mentioned("packs.invalid"));
        const std::optional<engine::KeyValueStorage> disk = storedOnDisk();
        ASSERT_EQ(c.flushed, disk.has_value());
        if (!disk) continue;
        EXPECT_EQ(c.storedSound, disk->getStringForKey("sound_donwload_url"));
        EXPECT_EQ(c.storedLevel, disk->getStringForKey("level_res_download_url"));
    }
}

TEST(PlatformDataTest, StartsBoundAndTakesEachFieldItCarries)
{
    PlatformData& platform = *GameDataManager::shareManager()->getPlatformData();
    // Checked before the first decode, because the reply below sets binded to false.
    EXPECT_TRUE(platform.binded);
    EXPECT_EQ(0, platform.result);

    PlatformResponse full;
    full.mutable_request()->set_requesttype(PlatformServiceEnum_PlatformRequestType_IS_BINDED);
    full.set_result(PlatformServiceEnum_PlatformResulttType_SUCCESS);
    full.set_resultreason("ok");
    full.set_account("acct");
    full.set_oid("oid-1");
    full.set_sid("sid-1");
    full.set_binded(false);
    // Opened before the first decode and kept to the end, so the log checks at the bottom cover
    // both replies.
    testsupport::LogCapture log;
    ASSERT_TRUE(platform.decodePlatformProtoData(contentOf(full)));
    EXPECT_EQ("ok", platform.resultReason);
    EXPECT_EQ("acct", platform.account);
    EXPECT_EQ("oid-1", platform.oid);
    EXPECT_EQ("sid-1", platform.sid);
    EXPECT_FALSE(platform.binded);

    PlatformResponse refused;
    refused.mutable_request()->set_requesttype(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
    refused.set_result(PlatformServiceEnum_PlatformResulttType_LOGIN_PASSWORD_NOT_CORRECT);
    ASSERT_TRUE(platform.decodePlatformProtoData(contentOf(refused)));
    EXPECT_EQ(4, platform.result);
    EXPECT_EQ("ok", platform.resultReason);
    EXPECT_EQ("oid-1", platform.oid);
    // The refusal carries no binded field, and the value has to stay false rather than fall back
    // to the initial true.
    EXPECT_FALSE(platform.binded);
    EXPECT_FALSE(log.mentioned("oid-1"));
    EXPECT_FALSE(log.mentioned("sid-1"));
}

TEST(SessionDataTest, TakesTheChannelIdsFromTheEchoedRequest)
{
    SessionData& session = *GameDataManager::shareManager()->getSessionData();
    // Null arguments leave their field unset. The ids go into the echoed request and the token
    // into the reply itself, which is where the decoder takes them from.
    const auto sessionReply = [](const char* oid, const char* sid, SessionEnum_SessionResulttType result,
                                 const char* token) {
        SessionResponse reply;
        reply.mutable_request()->set_requesttype(SessionEnum_SessionRequestType_CHECK_SESSION);
        if (oid) reply.mutable_request()->set_session_oid(oid);
        if (sid) reply.mutable_request()->set_session_sid(sid);
        reply.set_result(result);
        if (token) reply.set_token(token);
        return reply;
    };
    struct Case {
        const char* label;
        SessionResponse reply;
        int result;
        const char* oid;
        const char* sid;
        const char* token;
    };
    // The second row runs on what the first stored: the expired session still decodes, with result
    // 2 and the new sid, while oid-1 and tok-1 stay.
    const Case cases[] = {
        {"checked", sessionReply("oid-1", "sid-1", SessionEnum_SessionResulttType_SUCCESS, "tok-1"), 0, "oid-1",
         "sid-1", "tok-1"},
        {"sent without an open id", sessionReply(nullptr, "sid-2", SessionEnum_SessionResulttType_SESSION_EXPIRED, nullptr),
         2, "oid-1", "sid-2", "tok-1"},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(session.decodeSessionProtoData(contentOf(c.reply)));
        EXPECT_EQ(c.result, session.result);
        EXPECT_EQ(c.oid, session.oid);
        EXPECT_EQ(c.sid, session.sid);
        EXPECT_EQ(c.token, session.token);
    }
    // Prefixes are enough, since the ids and tokens in the rows above each begin with one of them.
    for (const char* secret : {"oid-", "sid-", "tok-"}) EXPECT_FALSE(log.mentioned(secret)) << secret;
}

} // namespace
