#include "Data/GameDataManager.h"

#include "AppShell/DataInfoFile.h"
#include "Data/ActivityData.h"
#include "Data/BattleField.h"
#include "Data/GameBattle.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"

GameDataManager* GameDataManager::shareManager()
{
    static GameDataManager* hub = new GameDataManager();
    return hub;
}

UserInfo* GameDataManager::getPlayerInfo() const
{
    return playerInfo;
}

void GameDataManager::setPlayerInfo(UserInfo* info)
{
    playerInfo = info;
}

DataInfoFile* GameDataManager::getDataInfo() const
{
    return dataInfo;
}

void GameDataManager::setDataInfo(DataInfoFile* info)
{
    dataInfo = info;
}

ActivityData* GameDataManager::getActivityData()
{
    return activityData;
}

HeaderData* GameDataManager::getHeaderData()
{
    return headerData;
}

GameBattle* GameDataManager::getBattle() const
{
    return battle;
}

void GameDataManager::setBattle(GameBattle* given)
{
    if (given == battle) return;
    releaseBattle();
    battle = given;
}

void GameDataManager::releaseBattle()
{
    if (!battle) return;
    battle->Clear();
    delete battle;
    battle = nullptr;
}

BattleField* GameDataManager::getBattleField()
{
    if (!battleField) battleField = new BattleField();
    return battleField;
}

void GameDataManager::releaseBattleField()
{
    delete battleField;
    battleField = nullptr;
}

GameDataManager::GameDataManager()
{
    // Holders are created in their fixed order, which is not the order of the members; each
    // new holder goes in at its own place.
    activityData = new ActivityData();
    playerInfo = new UserInfo();
    dataInfo = new DataInfoFile();
    headerData = HeaderData::create();
    headerData->retain();
}

GameDataManager::~GameDataManager()
{
    releaseBattle();
    releaseBattleField();
    headerData->release();
    delete activityData;
    delete dataInfo;
    delete playerInfo;
}
