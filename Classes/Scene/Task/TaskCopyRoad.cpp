/*
 * Prepares the shared dungeon data for a task's target before a dungeon screen opens.
 */
#include "Scene/Task/TaskCopyRoad.h"

#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/Copy/CopySceneManager.h"

void TaskCopyRoad::aimAtCheckPoint(const std::string& eventCode, int completeProgress, int totalProgress)
{
    CopyDataManager* copyData = GameDataManager::shareManager()->getCopyDataManager();
    copyData->enteredByExperience = false;
    copyData->setCheckPointId(eventCode, completeProgress, totalProgress);
}

bool TaskCopyRoad::openEliteMapOf(const std::string& copyId)
{
    CopyDataManager* copyData = GameDataManager::shareManager()->getCopyDataManager();
    for (int i = 0; i < copyData->getCopyMapEliteSize(); ++i) {
        const CopyMapNormal* map = copyData->getCopyMapEliteIndexAt(i);
        // Compares only the first copyId.size() characters: "12" matches "123", but "1" does not
        // match "12". An empty copyId matches the first map that is not null.
        if (!map || map->id.compare(0, copyId.size(), copyId) != 0) continue;
        // Set before the scene is shown, so the target is already in place when it opens.
        copyData->setEliteMapNodeId(copyId);
        CopySceneManager::shareManager()->showCopyScene();
        return true;
    }
    return false;
}
