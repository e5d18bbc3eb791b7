#pragma once

#include "Data/AbstractData.h"
#include "Data/TaskItemData.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <string>

class GameAOPTips;
class TaskResponse;
enum TaskEnum_TaskResultTypeBuf : int;

// What the task screens show between two replies of the task service: the type strip, the
// pages of tasks loaded so far, the open description, the last task-completion tip, the daily
// counters and the flags by which one task screen hands work to the next. It never sends and
// never touches a screen. Owned by the game-data hub. Main thread only.
class TaskDataManager : public AbstractData {
public:
    // Which list a description's award refresh asks for.
    enum Request_Update_Scene_Type : int { kSelectedTypeList = 0, kDailyList = 1 };

    static TaskDataManager* create();
    bool init();

    // Decoders of TaskResponse content. Empty or unreadable content gives false and changes
    // nothing; a refused result keeps its result and reason and changes no list.
    // The six type entries from the reply's counts; SUCCESS or NO_MORE.
    bool decodeTaskTypeListData(std::string content);
    // The first page of tasks, the paging end and the daily counters; SUCCESS or NO_MORE.
    bool decodeTaskItemListData(std::string content);
    // A further page appended; a page without tasks also ends the paging.
    bool decodeTaskItemAddListData(std::string content);
    // The one task of a SUCCESS description reply; any other number of tasks fails silently.
    bool decodeTaskDescData(std::string content);
    // Checks of a taken award, a taken task and a task completed at once: SUCCESS or HAD_GET
    // (the server already did it); nothing is kept.
    bool decodeTaskGetAwardData(std::string content);
    bool decodeTaskGetTaskdData(std::string content);
    bool decodeTaskCompleteTask(std::string content);
    // A refreshed daily task comes with the whole list, read as a first page.
    bool decodeTaskRefreshTask(std::string content);
    // The completed task a tip names, with its goods; always true.
    bool decodeTaskCompleteTipsData(GameAOPTips* tip);

    // Type strip and task list. An index outside a list gives a fresh empty record that lives
    // to the end of the frame, never null.
    int getTaskDataSize() const;
    TaskTypeData* getTaskDataAt(int index) const;
    int getTaskItemDataSize() const;
    TaskItemData* getTaskItemDataAt(int index) const;
    // Nothing for an index outside the list.
    void changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf state, int index);
    // Fills one type entry: its icons by the type, its type and count.
    void setSpriteIdAndHightSpriteIdByTaskType(TaskTypeData* entry, TaskEnum_TaskTypeBuf type, int count);

    // The open description. The name says the opposite of the answer, which is true when a
    // description IS held; the navigator relies on that.
    bool isTaskDescEmpty() const;
    // The held description, created empty and kept when none is held.
    TaskDescData* getTaskDescDataAt();
    // The last completion tip; true when none is held.
    bool isTaskCompleteTipsEmpty() const;
    TaskDescData* getTaskCompleteTipsDataAt();

    // Clean empties a list (or drops a record) before a decoder refills it and marks it when
    // something was there; release, which a screen calls when it leaves the stage, then keeps
    // the refill once. Each list keeps its own mark, so a release of one list never keeps or
    // drops another's refill.
    void cleanTaskData();
    void releaseTaskData();
    void cleanTaskItemData();
    void releaseTaskItemData();
    void cleanTaskDescData();
    void releaseTaskDescData();
    void cleanTaskCompleteTipsData();
    void releaseTaskCompleteTipsData();

    // The last refusal: its TaskResultTypeBuf and reason.
    TaskEnum_TaskResultTypeBuf getReturnType() const { return returnType; }
    std::string getErrorMessage() const { return errorMessage; }
    int getTodayDailyEnterCount() const { return todayDailyEnterCount; }
    int getAllDailyEnterCount() const { return allDailyEnterCount; }
    void setRequestSceneType(Request_Update_Scene_Type type) { requestSceneType = type; }
    // Read once: the stored value, then back to kSelectedTypeList.
    Request_Update_Scene_Type getRequestSceneType();

    // Read and written directly by the task screens.
    // The task of the list whose description is open.
    int selectedItemIndex = 0;
    // The last list reply ended the paging.
    bool noMore = false;
    // A task was taken from the list: its description says so once.
    bool showTakeTaskMessage = false;
    // The completion pop-up asked for the task list: the next description opens on its task.
    bool isComeFormTaskComplite = false;

protected:
    TaskDataManager();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A record list with its own clean mark.
    struct HeldList {
        engine::Retained<engine::Array> records;
        bool justCleaned = false;

        void clean();
        void release();
    };
    // One owned record with its own clean mark.
    struct HeldRecord {
        engine::Retained<TaskDescData> record;
        bool justCleaned = false;

        void clean();
        void release();
    };

    // Parses the reply and checks its result against those the decoder accepts; a refusal keeps
    // its result and reason.
    bool readAccepted(const std::string& content, TaskResponse& reply, const char* decoder,
                      std::initializer_list<TaskEnum_TaskResultTypeBuf> accepted);
    // The daily counters the reply carries, and its tasks appended.
    void addTaskItems(const TaskResponse& reply);

    HeldList taskTypes;
    HeldList taskItems;
    HeldRecord taskDesc;
    HeldRecord completeTips;
    std::string errorMessage;
    int todayDailyEnterCount = 0;
    int allDailyEnterCount = 0;
    TaskEnum_TaskResultTypeBuf returnType;
    Request_Update_Scene_Type requestSceneType = kSelectedTypeList;
};
