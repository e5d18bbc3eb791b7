#pragma once

#include "Data/UserInfo.h"

#include <cstdint>

class ActivityData;
class BattleField;
class DataInfoFile;
class GameBattle;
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

    // The battle being played, owned by the hub; null outside a fight.
    GameBattle* getBattle() const;
    // Releases the held battle as releaseBattle does, then owns the given one (null allowed).
    // Handing over the battle already held keeps it.
    void setBattle(GameBattle* battle);
    // Empties and deletes the held battle; nothing when none is held.
    void releaseBattle();
    // The fight's queue and values, created zeroed when missing; never null.
    BattleField* getBattleField();
    // Deletes the field with the battles still queued in it; the next get makes a fresh one.
    void releaseBattleField();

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
    GameBattle* battle = nullptr;
    BattleField* battleField = nullptr;
    HeaderData* headerData = nullptr;
};
