#pragma once

#include <string>

// The way from a task to its dungeon, shared by the task row and the description: the dungeon
// data aimed at the task's checkpoint, and the elite map a task names opened. Keeps no state;
// main thread only.
class TaskCopyRoad {
public:
    TaskCopyRoad() = delete;

    // The dungeon screens will jump to the checkpoint: the from-hub mark is cleared.
    static void aimAtCheckPoint(const std::string& eventCode, int completeProgress, int totalProgress);
    // After an accepted elite map list: the first map whose id begins with the task's parameter
    // (a longer id that starts the same way matches too) opens on that parameter's chapter.
    // False, with nothing opened, when none matches.
    static bool openEliteMapOf(const std::string& copyId);
};
