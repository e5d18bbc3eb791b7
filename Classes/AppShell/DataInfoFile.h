#pragma once

#include "AppShell/PListRes.h"

#include <string>

// The package's text, image-name, action, battle-sound and guide-tip tables, each loaded while a
// screen needs it, and the resource-pack flags and addresses kept in the key-value storage. The
// game-data hub owns the one instance. A user releases a table only when its own load returned
// true, so nested users never take a table from an outer one. Main thread only.
class DataInfoFile {
public:
    // The storage keys of the resource-pack flags, for updateResProperty.
    static constexpr const char* kFullLevelResKey = "res_30_level";
    static constexpr const char* kFullSoundKey = "res_sound";

    DataInfoFile();

    // Text table
    bool loadChineseInfoData();
    const char* getChineseNameAtKey(const std::string& key) const;
    void releaseChineseInfoData();
    engine::Dictionary* getChineseInfoDict() const;
    // One text, copied (empty when absent), with the table loaded for the look-up and released
    // again only when this call loaded it.
    std::string copyChineseNameAtKey(const std::string& key);

    // Image-name table
    bool loadImageInfoData();
    const char* getImageNameAtKey(const std::string& key) const;
    void releaseImageInfoData();
    engine::Dictionary* getImageInfoDict() const;

    // Action table
    bool loadActionInfoData();
    const char* getActionNameAtKey(const std::string& key) const;
    void releaseActionInfoData();
    engine::Dictionary* getActionInfoDict() const;

    // Battle sound table
    bool loadBattleSoundInfoData();
    const char* getBattleSoundNameAtKey(const std::string& key) const;
    void releaseBattleSoundInfoData();
    engine::Dictionary* getBattleSoundInfoDict() const;

    // First-level guide tips, keyed guide type "_" tip number
    bool loadPlayerGuideLeve1Tips();
    const char* getPlayerGuideLevel1TipsAtKey(const std::string& key) const;
    void releasePlayerGuideLevel1Tips();
    engine::Dictionary* getPlayerGuideLevel1TipsDict() const;

    // Resource-pack flags and download addresses
    void initResProperty();
    void updateResProperty(const std::string& key, bool value);
    bool isFullRes() const { return m_isFullRes; }
    bool isFullSound() const { return m_isFullSound; }
    void updateResInfoItem(const std::string& key, const std::string& value);
    std::string getResNameAtKey(const std::string& key) const;

    // Run-time service endpoint; null while it is not set. Only developer builds accept one.
    void setHostUrl(const std::string& url);
    const char* getHostUrl() const;

private:
    void readResFlags();

    PListRes m_imageInfo;
    PListRes m_actionInfo;
    PListRes m_chineseInfo;
    PListRes m_playerGuideTips;
    PListRes m_battleSoundInfo;
    std::string m_hostUrl;
    bool m_isFullRes = true;
    bool m_isFullSound = true;
};
