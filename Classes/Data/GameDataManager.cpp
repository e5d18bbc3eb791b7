#include "Data/GameDataManager.h"

#include "AppShell/DataInfoFile.h"
#include "Data/ActivityData.h"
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
    headerData->release();
    delete activityData;
    delete dataInfo;
    delete playerInfo;
}
