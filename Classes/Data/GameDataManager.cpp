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

ActivityData* GameDataManager::getActivityData()
{
    return activityData;
}

HeaderData* GameDataManager::getHeaderData()
{
    return headerData;
}

DataInfoFile* GameDataManager::getDataInfo()
{
    return dataInfo;
}

GameDataManager::GameDataManager()
{
    // Holders are created in their fixed order, which is not the order of the members; each
    // new holder goes in at its own place.
    activityData = new ActivityData();
    playerInfo = new UserInfo();
    headerData = HeaderData::create();
    headerData->retain();
    dataInfo = new DataInfoFile();
}

GameDataManager::~GameDataManager()
{
    delete dataInfo;
    headerData->release();
    delete activityData;
    delete playerInfo;
}
