/*
 * Gives keyed access to five plist tables and keeps two resource flags in step with the key-value
 * storage. Each table has the same four forwarding calls: load, look up, get the dictionary and
 * release, where the result of load tells the caller whether the release is its job. The flags are
 * cached in members and refreshed from storage by readResFlags after each write made through
 * initResProperty or updateResProperty, so the getters never touch storage.
 */
#include "AppShell/DataInfoFile.h"

#include "engine/base/Log.h"
#include "engine/io/KeyValueStorage.h"

namespace {

// Marks that the defaults were written once; while it reads false, initResProperty treats the
// storage as new.
constexpr const char* kInitResKey = "init_res";

engine::KeyValueStorage& storage()
{
    return engine::KeyValueStorage::instance();
}

} // namespace

DataInfoFile::DataInfoFile()
    : m_imageInfo("Data/Image_Info.plist")
    , m_actionInfo("Data/Action_Info.plist")
    , m_chineseInfo("Data/Chinese_Info.plist")
    , m_playerGuideTips("Data/PlayerGuide_Level1_Tips.plist")
    , m_battleSoundInfo("Data/Music_Info.plist")
{
}

bool DataInfoFile::loadChineseInfoData() { return m_chineseInfo.load(); }
const char* DataInfoFile::getChineseNameAtKey(const std::string& key) const { return m_chineseInfo.getValue(key); }
void DataInfoFile::releaseChineseInfoData() { m_chineseInfo.release(); }
engine::Dictionary* DataInfoFile::getChineseInfoDict() const { return m_chineseInfo.get(); }

// Works whether or not a caller already holds the table: if it was loaded before, load returns
// false, the look-up uses the table as it stands and it stays loaded afterwards.
std::string DataInfoFile::copyChineseNameAtKey(const std::string& key)
{
    const bool loadedHere = loadChineseInfoData();
    const char* text = getChineseNameAtKey(key);
    // The copy is made before the release, because the looked-up pointer need not outlive the
    // table. A null result becomes an empty string, so a missing key and an empty text look the
    // same to the caller.
    std::string copy = text ? text : "";
    if (loadedHere) releaseChineseInfoData();
    return copy;
}

bool DataInfoFile::loadImageInfoData() { return m_imageInfo.load(); }
const char* DataInfoFile::getImageNameAtKey(const std::string& key) const { return m_imageInfo.getValue(key); }
void DataInfoFile::releaseImageInfoData() { m_imageInfo.release(); }
engine::Dictionary* DataInfoFile::getImageInfoDict() const { return m_imageInfo.get(); }

bool DataInfoFile::loadActionInfoData() { return m_actionInfo.load(); }
const char* DataInfoFile::getActionNameAtKey(const std::string& key) const { return m_actionInfo.getValue(key); }
void DataInfoFile::releaseActionInfoData() { m_actionInfo.release(); }
engine::Dictionary* DataInfoFile::getActionInfoDict() const { return m_actionInfo.get(); }

bool DataInfoFile::loadBattleSoundInfoData() { return m_battleSoundInfo.load(); }
const char* DataInfoFile::getBattleSoundNameAtKey(const std::string& key) const
{
    return m_battleSoundInfo.getValue(key);
}
void DataInfoFile::releaseBattleSoundInfoData() { m_battleSoundInfo.release(); }
engine::Dictionary* DataInfoFile::getBattleSoundInfoDict() const { return m_battleSoundInfo.get(); }

bool DataInfoFile::loadPlayerGuideLeve1Tips() { return m_playerGuideTips.load(); }
const char* DataInfoFile::getPlayerGuideLevel1TipsAtKey(const std::string& key) const
{
    return m_playerGuideTips.getValue(key);
}
void DataInfoFile::releasePlayerGuideLevel1Tips() { m_playerGuideTips.release(); }
engine::Dictionary* DataInfoFile::getPlayerGuideLevel1TipsDict() const { return m_playerGuideTips.get(); }

// Writes the defaults only on the first run, so later choices survive a restart: after
// updateResProperty("res_sound", false), the next call finds the marker set, skips the defaults
// and reads false back into m_isFullSound.
void DataInfoFile::initResProperty()
{
    if (!storage().getBoolForKey(kInitResKey)) {
        storage().setBoolForKey(kInitResKey, true);
        storage().setBoolForKey(kFullSoundKey, true);
        storage().setBoolForKey(kFullLevelResKey, true);
    }
    // Runs on both paths, since until then the members hold their initial true whatever the
    // storage says.
    readResFlags();
    storage().flush();
}

// Accepts any key, but only the two flag keys change what isFullRes and isFullSound report.
void DataInfoFile::updateResProperty(const std::string& key, bool value)
{
    storage().setBoolForKey(key, value);
    readResFlags();
    storage().flush();
}

void DataInfoFile::updateResInfoItem(const std::string& key, const std::string& value)
{
    storage().setStringForKey(key, value);
}

std::string DataInfoFile::getResNameAtKey(const std::string& key) const
{
    return storage().getStringForKey(key);
}

void DataInfoFile::setHostUrl(const std::string& url)
{
#if GAME_DEVELOPER_TOOLS
    m_hostUrl = url;
#else
    // A release build always talks to the built-in endpoint: the session token goes nowhere else.
    engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "endpoint setting refused in a release build: %s",
                      url.c_str());
#endif
}

// The pointer refers to m_hostUrl's own buffer, so it must not be kept across a later setHostUrl.
// In a release build the member is never assigned and the result is null.
const char* DataInfoFile::getHostUrl() const
{
    return m_hostUrl.empty() ? nullptr : m_hostUrl.c_str();
}

void DataInfoFile::readResFlags()
{
    m_isFullSound = storage().getBoolForKey(kFullSoundKey);
    m_isFullRes = storage().getBoolForKey(kFullLevelResKey);
}
