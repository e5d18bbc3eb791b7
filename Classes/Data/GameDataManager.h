#pragma once

#include "Data/UserInfo.h"

#include <cstdint>

class ActivityData;
class DataInfoFile;
class HeaderData;

// The game-data hub: owns the player record and one holder per kind of server data, creates
// them in a fixed order on first use and keeps them for the whole process. Screens and the
// server connection reach every holder through its getter. Main thread only.
class GameDataManager {
public:
    static GameDataManager* shareManager();

    // The player record and the package tables with the resource flags and endpoint setting.
    // The setters only swap the pointer: the hub then owns the given object and the replaced one
    // stays with whoever holds it.
    virtual UserInfo* getPlayerInfo() const;
    virtual void setPlayerInfo(UserInfo* info);
    virtual DataInfoFile* getDataInfo() const;
    virtual void setDataInfo(DataInfoFile* info);

    // Holders
    ActivityData* getActivityData();
    HeaderData* getHeaderData();

private:
    GameDataManager();
    // Never runs: the hub lives until the process ends.
    virtual ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    UserInfo* playerInfo = nullptr;
    DataInfoFile* dataInfo = nullptr;

public:
    // Consecutive login days and draws left of the login lottery; 0 until the gift list arrives.
    std::int32_t continueLoginDay = 0;
    std::int32_t remainDrawCount = 0;

private:
    ActivityData* activityData = nullptr;
    HeaderData* headerData = nullptr;
};
