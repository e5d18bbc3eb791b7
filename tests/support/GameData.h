#pragma once

#include "Data/GameDataManager.h"

namespace testsupport {

// The game's one data manager, which the reply decoders fill.
inline GameDataManager& hub()
{
    return *GameDataManager::shareManager();
}

} // namespace testsupport
