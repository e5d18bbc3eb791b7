/*
 * Exercises DataInfoFile from the outside: the tables it loads from files, the resource flags and
 * download entries it keeps in key-value storage, and the host address it hands out. The fixture
 * points file lookup at the shipped package and storage at a temporary directory, so a test
 * replaces a table by writing a file into a second directory and putting that on the search path.
 * Table tests follow the order load, look up, release. Storage tests compare the object's members,
 * the live storage and a second reading of the file on disk, which tells flushed values from those
 * still only in memory.
 */
#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStorage.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void writeFile(const std::string& path, const std::string& content)
{
    // An ofstream creates no directories and fails silently, so the parent must exist first. For
    // "Data/Chinese_Info.plist" the first call makes the Data folder and later calls find it
    // there.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next load. Opening truncates it, which lets a loop rewrite one path for each case, and
    // binary mode keeps damaged bytes as given.
    std::ofstream(path, std::ios::binary) << content;
}

// The package as shipped, a writable directory of the test's own and nothing on the search path.
class DataInfoFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The FileUtils instance outlives a single test, so root, search path and writable path
        // are all set again here. Otherwise a search path or root chosen by one test would decide
        // which files the next one reads.
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setSearchPaths({});
        engine::FileUtils::instance().setWritablePath(m_writable.path());
    }
    // A fresh reading of the storage file, as the next run sees it.
    engine::KeyValueStorage storedOnDisk() const { return engine::KeyValueStorage(m_writable.file("storage.xml")); }

    // Declared first, so it is built before the two directories and destroyed after them.
    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_writable;
    // Has no effect on lookup until a test puts it on the search path or makes it the resource
    // root.
    testsupport::TempDir m_pack;
};

// One table's member functions as pointers, so a single test body can drive each table through
// calls such as (info.*f.load)(). The key must exist in the shipped table with exactly this value.
struct TableFamily {
    const char* name;
    bool (DataInfoFile::*load)();
    const char* (DataInfoFile::*get)(const std::string&) const;
    void (DataInfoFile::*release)();
    engine::Dictionary* (DataInfoFile::*dict)() const;
    const char* key;
    const char* value;
};

// The keys and values are real package entries: changing one of them in the package means changing
// its row here. A further table gets the same checks by adding a row.
const TableFamily kFamilies[] = {
    {"text", &DataInfoFile::loadChineseInfoData, &DataInfoFile::getChineseNameAtKey,
     &DataInfoFile::releaseChineseInfoData, &DataInfoFile::getChineseInfoDict, "String_Yesterday", "昨天"},
    {"image", &DataInfoFile::loadImageInfoData, &DataInfoFile::getImageNameAtKey, &DataInfoFile::releaseImageInfoData,
     &DataInfoFile::getImageInfoDict, "10001", "hero_10001.png"},
    {"action", &DataInfoFile::loadActionInfoData, &DataInfoFile::getActionNameAtKey,
     &DataInfoFile::releaseActionInfoData, &DataInfoFile::getActionInfoDict, "1", "BattleBG_01.ccbi"},
    {"sound", &DataInfoFile::loadBattleSoundInfoData, &DataInfoFile::getBattleSoundNameAtKey,
     &DataInfoFile::releaseBattleSoundInfoData, &DataInfoFile::getBattleSoundInfoDict, "100001", "hit_1"},
    {"guide", &DataInfoFile::loadPlayerGuideLeve1Tips, &DataInfoFile::getPlayerGuideLevel1TipsAtKey,
     &DataInfoFile::releasePlayerGuideLevel1Tips, &DataInfoFile::getPlayerGuideLevel1TipsDict, "1_1",
     "把伙伴拖到想要的位置上。"},
};

// The result of a load tells the caller whether the release is its duty: true for the call that
// brought the table in, false when it was already there. One object serves all rows, and each row
// ends loaded, so the tables are also shown to live side by side.
TEST_F(DataInfoFileTest, OnlyTheLoadThatLoadedATableReportsIt)
{
    DataInfoFile info;
    for (const TableFamily& f : kFamilies) {
        SCOPED_TRACE(f.name);
        // Before a load both look-ups answer null, and the release that follows must do nothing
        // rather than fail.
        EXPECT_EQ(nullptr, (info.*f.get)(f.key));
        EXPECT_EQ(nullptr, (info.*f.dict)());
        (info.*f.release)();

        ASSERT_TRUE((info.*f.load)());
        engine::Dictionary* outer = (info.*f.dict)();
        ASSERT_NE(nullptr, outer);
        EXPECT_STREQ(f.value, (info.*f.get)(f.key));
        EXPECT_EQ(nullptr, (info.*f.get)("no such key"));

        // A nested user finds the table loaded, so it must leave it to the outer one.
        EXPECT_FALSE((info.*f.load)());
        // The same pointer proves that the second load did not swap the dictionary, which would
        // pull texts away from an outer user still reading them.
        EXPECT_EQ(outer, (info.*f.dict)());

        (info.*f.release)();
        // One release is enough after two load calls: loads are not counted, so a nested user that
        // released anyway would take the table from everyone.
        EXPECT_EQ(nullptr, (info.*f.dict)());
        EXPECT_EQ(nullptr, (info.*f.get)(f.key));
        EXPECT_TRUE((info.*f.load)());
    }
    // The tables outlive the frame's pool drain: the object keeps its own reference.
    m_harness.stepFrames(2);
    EXPECT_STREQ("武尊", info.getChineseNameAtKey("Role_Name_WuZun"));
}

// The getter hands out string values only. An integer is not turned into text, so "number" gives
// null and not "7", the same answer as for an unknown key.
TEST_F(DataInfoFileTest, ValuesThatAreNotTextsCountAsAbsent)
{
    writeFile(m_pack.file("Data/Chinese_Info.plist"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
              "<key>nested</key><dict><key>a</key><string>b</string></dict>"
              "<key>list</key><array><string>c</string></array>"
              "<key>number</key><integer>7</integer>"
              "<key>text</key><string>'quoted' \"text\"</string>"
              "</dict></plist>");
    // The search path is consulted before the resource root, so this file hides the package's
    // table of the same name. It has to be set before the load.
    engine::FileUtils::instance().setSearchPaths({m_pack.path()});
    DataInfoFile info;
    ASSERT_TRUE(info.loadChineseInfoData());
    EXPECT_EQ(nullptr, info.getChineseNameAtKey("nested"));
    EXPECT_EQ(nullptr, info.getChineseNameAtKey("list"));
    EXPECT_EQ(nullptr, info.getChineseNameAtKey("number"));
    EXPECT_STREQ("'quoted' \"text\"", info.getChineseNameAtKey("text"));
}

TEST_F(DataInfoFileTest, ADamagedTextTableKeepsTheTextsBeforeTheDamageAndTheOtherTablesStay)
{
    // The head ends after two complete pairs with the dictionary still open; the tail adds a third
    // pair and closes everything. Reading stops at the damage and does not resume, so "c" is lost
    // even in the cases where an intact tail follows.
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                             "<key>a</key><string>甲</string><key>b</key><string>乙</string>";
    const std::string tail = "<key>c</key><string>丙</string></dict></plist>";
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> kept;
    } cases[] = {
        {"cut after an entry", head, {"a", "b"}},
        {"cut inside a value", head + "<key>c</key><string>丙丙", {"a", "b"}},
        {"random bytes in the middle", head + "<key>\x01<\x9f\xff&#;</key>" + tail, {"a", "b"}},
        {"a key without its value", head + "<key>x</key>" + tail, {"a", "b"}},
        {"random bytes only", "\x8e\x01<\xfa>\x13", {}},
    };
    engine::FileUtils::instance().setSearchPaths({m_pack.path()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(m_pack.file("Data/Chinese_Info.plist"), c.bytes);
        // A new capture for each case, in place before the load, so the count below starts at
        // zero.
        testsupport::LogCapture log;
        DataInfoFile info;
        info.loadChineseInfoData();
        std::vector<std::string> kept;
        // The load's own result is not checked here. A null dictionary and an empty one both leave
        // the list empty, which is what the case of random bytes only expects.
        if (engine::Dictionary* table = info.getChineseInfoDict())
            for (const std::string& key : table->allKeys()) kept.push_back(key);
        // Vectors compare in order, so the keys must also come out in file order, "a" before "b".
        EXPECT_EQ(c.kept, kept);
        if (!c.kept.empty()) {
            EXPECT_STREQ("乙", info.getChineseNameAtKey("b"));
        }
        // Damage is reported once per load with the file's name, neither silently nor once per
        // broken element.
        EXPECT_EQ(1u, log.countMentions("Data/Chinese_Info.plist")) << (log.lines().empty() ? "" : log.lines().back());
        // The other tables are read as they stand.
        EXPECT_TRUE(info.loadImageInfoData());
        EXPECT_STREQ("hero_10001.png", info.getImageNameAtKey("10001"));
    }
}

TEST_F(DataInfoFileTest, AMissingTableFileLeavesTheTableUnloaded)
{
    // SetUp has emptied the search path and this directory holds no files, so the look-up cannot
    // fall through to the package.
    engine::FileUtils::instance().setResourceRoot(m_pack.path());
    DataInfoFile info;
    EXPECT_FALSE(info.loadActionInfoData());
    EXPECT_EQ(nullptr, info.getActionInfoDict());
    EXPECT_EQ(nullptr, info.getActionNameAtKey("9001"));
}

TEST_F(DataInfoFileTest, ThePackageTextTableHoldsEveryKeyTheShellUses)
{
    DataInfoFile info;
    ASSERT_TRUE(info.loadChineseInfoData());
    for (const char* key :
         {"Res_Download", "network_-1", "application_404", "String_Yesterday", "String_BeforeYesterday",
          "String_LastWeek", "String_LastMonth", "Role_Name_WuZun", "Role_Name_JianXian", "Role_Name_YuShen",
          "Role_Name_HanJiang", "Role_Name_WuZhu", "Role_Name_TianMing", "ToolsUtil_Coupion_Name_One",
          "ToolsUtil_Coupion_Name_Two", "Rank_ALLPOWER", "CopyScene_Level_Open", "EmbattleScene_On_Level",
          "Flower_COUNT", "ScrollTips"}) {
        const char* text = info.getChineseNameAtKey(key);
        // The getter gives null for an absent key, so this has to end the test before the first
        // character is read below.
        ASSERT_NE(nullptr, text) << key;
        EXPECT_NE('\0', text[0]) << key;
    }
}

TEST_F(DataInfoFileTest, EveryPackageTableReadsAsTextsOnly)
{
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PACKAGE_RES_DIR) + "/Data")) {
        if (entry.path().extension() != ".plist") continue;
        const std::string name = "Data/" + entry.path().filename().string();
        // The directory is walked by its full path, but the table is opened by its name relative
        // to the resource root, as the game does.
        PListRes table(name.c_str());
        ASSERT_TRUE(table.load()) << name;
        for (const std::string& key : table.get()->allKeys()) {
            // The battle's loading tips are the one table of lists: each a list of texts.
            if (const auto* list = dynamic_cast<const engine::Array*>(table.get()->objectForKey(key))) {
                for (const engine::Ref* item : *list) EXPECT_NE(nullptr, dynamic_cast<const engine::String*>(item)) << name << " " << key;
                continue;
            }
            // Null here means a value that is neither a text nor a list, which a screen would
            // later take for a missing key.
            EXPECT_NE(nullptr, table.getValue(key)) << name << " " << key;
        }
    }
}

// On empty storage initResProperty writes its three entries as true and flushes them. Once
// "init_res" is stored, later runs read the flags and write no defaults over them.
TEST_F(DataInfoFileTest, FirstRunStoresTheDefaultsAndALaterRunKeepsTheStoredFlags)
{
    {
        DataInfoFile first;
        first.initResProperty();
        EXPECT_TRUE(first.isFullRes());
        EXPECT_TRUE(first.isFullSound());
        const engine::KeyValueStorage stored = storedOnDisk();
        EXPECT_TRUE(stored.getBoolForKey("init_res"));
        EXPECT_TRUE(stored.getBoolForKey("res_sound"));
        EXPECT_TRUE(stored.getBoolForKey("res_30_level"));
    }
    // Storage written outside the game turns the sound pack off; the next run keeps that.
    engine::KeyValueStorage::instance().setBoolForKey("res_sound", false);
    DataInfoFile later;
    // A new object reports full resources until initResProperty has read the storage, so the
    // stored false shows only after that call.
    EXPECT_TRUE(later.isFullSound());
    later.initResProperty();
    EXPECT_FALSE(later.isFullSound());
    EXPECT_TRUE(later.isFullRes());
    EXPECT_FALSE(storedOnDisk().getBoolForKey("res_sound"));
}

TEST_F(DataInfoFileTest, UpdatingOneFlagRereadsBothAndFlushes)
{
    // With "init_res" already set, initResProperty takes the path of a later run and keeps the two
    // false flags instead of storing defaults.
    engine::KeyValueStorage::instance().setBoolForKey("init_res", true);
    engine::KeyValueStorage::instance().setBoolForKey("res_30_level", false);
    engine::KeyValueStorage::instance().setBoolForKey("res_sound", false);
    DataInfoFile info;
    info.initResProperty();
    ASSERT_FALSE(info.isFullRes());

    engine::KeyValueStorage::instance().setBoolForKey("res_30_level", true);
    EXPECT_FALSE(info.isFullRes()) << "the members mirror the storage only when they are read again";
    // Writing "res_sound" also brings in the change made to "res_30_level" behind the object's
    // back, because the update reads both flags again.
    info.updateResProperty("res_sound", true);
    EXPECT_TRUE(info.isFullSound());
    EXPECT_TRUE(info.isFullRes());
    EXPECT_TRUE(storedOnDisk().getBoolForKey("res_sound"));
}

TEST_F(DataInfoFileTest, DownloadAddressesAreStoredButFlushedByTheCaller)
{
    DataInfoFile info;
    EXPECT_EQ("", info.getResNameAtKey("level_res_download_url"));
    info.updateResInfoItem("level_res_download_url", "http://127.0.0.1/image.zip");
    info.updateResInfoItem("sound_donwload_url", "http://127.0.0.1/sound.zip");
    const std::string address = info.getResNameAtKey("level_res_download_url");
    info.updateResInfoItem("level_res_download_url", "changed");
    EXPECT_EQ("http://127.0.0.1/image.zip", address);
    // A missing key reads as an empty string, so this shows that the address is still only in
    // memory. The explicit flush below puts it on disk.
    EXPECT_EQ("", storedOnDisk().getStringForKey("sound_donwload_url"));
    engine::KeyValueStorage::instance().flush();
    EXPECT_EQ("http://127.0.0.1/sound.zip", storedOnDisk().getStringForKey("sound_donwload_url"));
}

// Callers test for null, not for an empty string. Without GAME_DEVELOPER_TOOLS a set address has
// no effect and the getter stays null.
TEST_F(DataInfoFileTest, AnEmptyEndpointMeansNotSet)
{
    DataInfoFile info;
    EXPECT_EQ(nullptr, info.getHostUrl());
    info.setHostUrl("http://127.0.0.1:8080/ZirqApp/service.action");
    if (GAME_DEVELOPER_TOOLS) {
        EXPECT_STREQ("http://127.0.0.1:8080/ZirqApp/service.action", info.getHostUrl());
    } else {
        EXPECT_EQ(nullptr, info.getHostUrl());
    }
    info.setHostUrl("");
    EXPECT_EQ(nullptr, info.getHostUrl());
}

// Two calls must return the same object, since the loaded tables and flags live in it and a second
// one would not see them.
TEST_F(DataInfoFileTest, TheHubOwnsTheOneInstance)
{
    DataInfoFile* info = GameDataManager::shareManager()->getDataInfo();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(info, GameDataManager::shareManager()->getDataInfo());
    EXPECT_TRUE(info->isFullRes());
}

} // namespace
