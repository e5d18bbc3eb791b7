#include "Data/GameDataManager.h"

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

GameDataManager::GameDataManager()
{
    // Holders are created in their fixed order, which is not the order of the members; each
    // new holder goes in at its own place.
    activityData = new ActivityData();
    playerInfo = new UserInfo();
    headerData = HeaderData::create();
    headerData->retain();
}

GameDataManager::~GameDataManager()
{
    headerData->release();
    delete activityData;
    delete playerInfo;
}
