#include "Data/GameDataManager.h"

GameDataManager* GameDataManager::shareManager()
{
    static GameDataManager* hub = new GameDataManager();
    return hub;
}

GameDataManager::GameDataManager()
    : m_playerInfo(std::make_unique<UserInfo>())
{
}
