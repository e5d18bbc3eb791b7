#pragma once

#include "Data/UserInfo.h"

#include <memory>

// The game-data hub: the one owner of the player record and the shared data holders, created on
// first use and kept for the whole process. Main thread only.
class GameDataManager {
public:
    static GameDataManager* shareManager();

    UserInfo* getPlayerInfo() const { return m_playerInfo.get(); }

private:
    GameDataManager();

    std::unique_ptr<UserInfo> m_playerInfo;
};
