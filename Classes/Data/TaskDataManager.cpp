/*
 * Decodes task replies into four holders: the type strip, the task list, one task description and
 * one completion tip. The reply decoders pass through readAccepted, which parses the content,
 * compares the result with those the decoder accepts, and records the type and reason of a
 * refusal. Only after that is a holder cleaned and refilled. Each holder has its own mark, set by
 * its clean and consumed by its release, so that a release following a refill does not drop the
 * new data. List getters hand out blank records for a bad index instead of null.
 */
#include "Data/TaskDataManager.h"

#include "Data/GameAOPTips.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Log.h"

#include "storeService.pb.h"
#include "TaskService.pb.h"

#include <initializer_list>

namespace {

// Shared by the reply decoders, so unlike the empty line it does not name the one that failed.
constexpr const char* kUnreadable = "[TaskDataManager] Parse TaskResponse fail";

// Ties a task type to its two icon files. The table below also fixes the order of the strip, and
// decodeTaskTypeListData pairs its counts with the entries by position.
struct TypeIcons {
    TaskEnum_TaskTypeBuf type;
    const char* image;
    const char* highlight;
};

// The strip's entries, in strip order. The highlighted icons' files end in an upper-case ".PNG".
constexpr TypeIcons kTypeIcons[] = {
    {TaskEnum_TaskTypeBuf_INDEX_ALL, "Texture/NEW/button_icon_QuanBu.png", "Texture/NEW/button_icon_QuanBu_GL.PNG"},
    {TaskEnum_TaskTypeBuf_STORY_TASK, "Texture/NEW/button_icon_ZhuXian.png", "Texture/NEW/button_icon_ZhuXian_GL.PNG"},
    {TaskEnum_TaskTypeBuf_BRANCH_TASKS, "Texture/NEW/button_icon_ZhiXian.png", "Texture/NEW/button_icon_ZhiXian_GL.PNG"},
    {TaskEnum_TaskTypeBuf_DAILY_TASKS, "Texture/NEW/button_icon_RiChang.png", "Texture/NEW/button_icon_RiChang_GL.PNG"},
    {TaskEnum_TaskTypeBuf_ACTIVITY_TASKS, "Texture/NEW/button_icon_HuoDong.png", "Texture/NEW/button_icon_HuoDong_GL.PNG"},
    {TaskEnum_TaskTypeBuf_OTHER_TASKS, "Texture/NEW/button_icon_QiTa.png", "Texture/NEW/button_icon_QiTa_GL.PNG"},
};

// The redirect's command, and its first parameter as the normal or elite dungeon to go to. A
// redirect without a command counts as a normal dungeon's.
template <class Record>
void readRedirect(const TaskCfgBuf& source, Record* record)
{
    // Without a redirect the record keeps its own default command and dungeon ids.
    if (!source.has_redirectaction()) return;
    const RedirectActionBuf& redirect = source.redirectaction();
    if (redirect.has_taskcommand()) record->taskCommand = redirect.taskcommand();
    if (redirect.taskparam_size() < 1) return;
    // The test reads the record and not the redirect, so a redirect with a parameter but no
    // command falls back on the record's default. For NORMAL_COPY with parameters 12 and 30,
    // normalCopyId becomes 12 and the second is ignored.
    if (record->taskCommand == TaskEnum_SceneTypeBuf_NORMAL_COPY) {
        record->normalCopyId = redirect.taskparam(0);
    } else if (record->taskCommand == TaskEnum_SceneTypeBuf_ELITE_COPY) {
        record->eliteCopyId = redirect.taskparam(0);
    }
}

// Says whether addAwards copies the goods' names: list items go without them, the description
// takes them.
enum class GoodsName { Skipped, Taken };

void addAwards(engine::Array* awards, const TaskCfgBuf& source, GoodsName withName)
{
    for (const GoodsBuf& goods : source.award()) {
        TaskGoodsData* award = TaskGoodsData::create();
        // An award that cannot be created is left out, so the list may be shorter than the
        // reply's.
        if (!award) continue;
        if (goods.has_count()) award->count = goods.count();
        if (goods.has_spriteid()) award->spriteId = goods.spriteid();
        if (goods.has_goodstypebuf()) award->goodsType = goods.goodstypebuf();
        if (withName == GoodsName::Taken && goods.has_name()) award->name = goods.name();
        awards->addObject(award);
    }
}

// Builds the short form of a task for the list. Descriptive texts, times and the maximum level are
// copied by fillDesc only.
TaskItemData* itemFrom(const TaskCfgBuf& source)
{
    TaskItemData* item = TaskItemData::create();
    if (!item) return nullptr;
    if (source.has_id()) item->id = source.id();
    if (source.has_name()) item->name = source.name();
    if (source.has_state()) item->state = source.state();
    if (source.has_minlevel()) item->minLevel = source.minlevel();
    if (source.has_star()) item->star = source.star();
    if (source.has_eventcode()) item->eventCode = source.eventcode();
    if (source.has_completeprogress()) item->completeProgress = source.completeprogress();
    if (source.has_totalprogress()) item->totalProgress = source.totalprogress();
    readRedirect(source, item);
    addAwards(item->awards, source, GoodsName::Skipped);
    return item;
}

// Expects a newly created record: a field the source lacks is not reset, so a reused one would mix
// two tasks, and its awards would pile up.
void fillDesc(const TaskCfgBuf& source, TaskDescData* desc)
{
    if (source.has_id()) desc->id = source.id();
    if (source.has_name()) desc->name = source.name();
    if (source.has_description()) desc->description = source.description();
    if (source.has_conditiondetails()) desc->conditionDetails = source.conditiondetails();
    if (source.has_missioncompletetips()) desc->missionCompleteTips = source.missioncompletetips();
    if (source.has_eventcode()) desc->eventCode = source.eventcode();
    if (source.has_starttime()) desc->startTime = source.starttime();
    if (source.has_endtime()) desc->endTime = source.endtime();
    if (source.has_minlevel()) desc->minLevel = source.minlevel();
    if (source.has_maxlevel()) desc->maxLevel = source.maxlevel();
    if (source.has_completiontimes()) desc->completionTimes = source.completiontimes();
    if (source.has_monsterspriteid()) desc->monsterSpriteId = source.monsterspriteid();
    if (source.has_completeprogress()) desc->completeProgress = source.completeprogress();
    if (source.has_totalprogress()) desc->totalProgress = source.totalprogress();
    if (source.has_star()) desc->star = source.star();
    if (source.has_tasktype()) desc->taskType = source.tasktype();
    if (source.has_submittype()) desc->submitType = source.submittype();
    if (source.has_state()) desc->state = source.state();
    readRedirect(source, desc);
    addAwards(desc->awards, source, GoodsName::Taken);
}

} // namespace

// Empties the list and remembers whether there was anything to drop. With three records held the
// mark becomes true, with none it becomes false.
void TaskDataManager::HeldList::clean()
{
    // Taken before the removal, after which the count is zero.
    justCleaned = records->count() > 0;
    records->removeAllObjects();
}

// Empties the list unless a clean has just replaced its contents. After a clean of three records
// and a refill with five, the first release keeps the five and clears the mark; a second release
// removes them.
void TaskDataManager::HeldList::release()
{
    if (!justCleaned) records->removeAllObjects();
    justCleaned = false;
}

// The same scheme as HeldList for a single record: the mark says whether a record was there to
// drop.
void TaskDataManager::HeldRecord::clean()
{
    justCleaned = record.get() != nullptr;
    record = nullptr;
}

void TaskDataManager::HeldRecord::release()
{
    // A marked record is spared once; the mark is cleared below either way, so the next release
    // drops it.
    if (!justCleaned) record = nullptr;
    justCleaned = false;
}

TaskDataManager* TaskDataManager::create()
{
    return engine::createAutoreleased<TaskDataManager>();
}

// Starts as SUCCESS because readAccepted writes it only on a refusal.
TaskDataManager::TaskDataManager() : returnType(TaskEnum_TaskResultTypeBuf_SUCCESS) {}

bool TaskDataManager::init()
{
    // The holders' methods use these arrays without a null test, so init has to succeed before any
    // decoding.
    taskTypes.records = engine::Array::create();
    taskItems.records = engine::Array::create();
    return taskTypes.records.get() && taskItems.records.get();
}

// The common entry of the reply decoders. True means the reply is parsed and its result is one of
// the accepted ones. Empty or unreadable content gives false without touching returnType or
// errorMessage, and an accepted reply does not reset them either, so the pair describes the last
// refusal and not the last call.
bool TaskDataManager::readAccepted(const std::string& content, TaskResponse& reply, const char* decoder,
                                   std::initializer_list<TaskEnum_TaskResultTypeBuf> accepted)
{
    const std::string emptyLine = std::string("[TaskDataManager] ") + decoder + " content = NULL";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), kUnreadable)) return false;
    engine::log("[TaskDataManager] %s taskResultType = %d", decoder, static_cast<int>(reply.taskresulttype()));
    for (TaskEnum_TaskResultTypeBuf type : accepted) {
        if (reply.taskresulttype() == type) return true;
    }
    returnType = reply.taskresulttype();
    // A refusal without a reason clears the text, so that an earlier message is not shown for it.
    errorMessage = reply.has_reason() ? reply.reason() : "";
    return false;
}

// Appends and never clears, so it serves both the first list and further pages; a caller that
// wants a fresh list cleans first. Daily counts missing from the reply keep their earlier values.
void TaskDataManager::addTaskItems(const TaskResponse& reply)
{
    if (reply.has_dailytaskallcount()) allDailyEnterCount = reply.dailytaskallcount();
    if (reply.has_dailytasktodaycount()) todayDailyEnterCount = reply.dailytasktodaycount();
    for (const TaskCfgBuf& source : reply.taskcfg()) {
        if (TaskItemData* item = itemFrom(source)) taskItems.records->addObject(item);
    }
}

// Builds one entry for each row of kTypeIcons, whatever counts the reply carries, so the strip
// keeps its shape even when the counts are missing.
bool TaskDataManager::decodeTaskTypeListData(std::string content)
{
    TaskResponse reply;
    if (!readAccepted(content, reply, "decodeTaskTypeListData",
                      {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_NO_MORE})) {
        return false;
    }
    // Done after the reply is accepted, so a refusal leaves the present strip in place.
    cleanTaskData();
    const ListCountBuf& counts = reply.listcount();
    const bool hasCounts = reply.has_listcount();
    // Gives 0 when the whole count block or the single field is absent. The block must be tested
    // too, as counts is then only a default instance.
    auto countOf = [&](bool present, int value) { return hasCounts && present ? value : 0; };
    // The order must match kTypeIcons row by row. If only a daily count of 4 arrives, the array is
    // 0, 0, 0, 4, 0, 0 and the 4 lands on DAILY_TASKS in row 3. Moving a row in one place only
    // would put counts under the wrong icons.
    const int byPosition[] = {
        countOf(counts.has_indexallcount(), counts.indexallcount()),
        countOf(counts.has_storytaskcount(), counts.storytaskcount()),
        countOf(counts.has_branchtaskscount(), counts.branchtaskscount()),
        countOf(counts.has_dailytaskscount(), counts.dailytaskscount()),
        countOf(counts.has_activitytasks_count(), counts.activitytasks_count()),
        countOf(counts.has_othertaskscount(), counts.othertaskscount()),
    };
    for (std::size_t i = 0; i < std::size(kTypeIcons); ++i) {
        TaskTypeData* entry = TaskTypeData::create();
        if (!entry) continue;
        setSpriteIdAndHightSpriteIdByTaskType(entry, kTypeIcons[i].type, byPosition[i]);
        taskTypes.records->addObject(entry);
    }
    return true;
}

// Replaces the task list with the first page.
bool TaskDataManager::decodeTaskItemListData(std::string content)
{
    TaskResponse reply;
    if (!readAccepted(content, reply, "decodeTaskItemListData",
                      {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_NO_MORE})) {
        return false;
    }
    cleanTaskItemData();
    // An empty first page with SUCCESS does not set noMore, unlike in decodeTaskItemAddListData.
    noMore = reply.taskresulttype() == TaskEnum_TaskResultTypeBuf_NO_MORE;
    addTaskItems(reply);
    return true;
}

bool TaskDataManager::decodeTaskItemAddListData(std::string content)
{
    TaskResponse reply;
    if (!readAccepted(content, reply, "decodeTaskItemAddListData",
                      {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_NO_MORE})) {
        return false;
    }
    // An empty further page also ends the paging, whatever its result, so a caller that heeds
    // noMore does not keep asking. Tasks that come with NO_MORE are still added below.
    noMore = reply.taskresulttype() == TaskEnum_TaskResultTypeBuf_NO_MORE || reply.taskcfg_size() == 0;
    addTaskItems(reply);
    return true;
}

bool TaskDataManager::decodeTaskDescData(std::string content)
{
    TaskResponse reply;
    // NO_MORE is not accepted here, since a single description has no pages.
    if (!readAccepted(content, reply, "decodeTaskDescData", {TaskEnum_TaskResultTypeBuf_SUCCESS})) return false;
    // Checked before the clean, so a reply with no task or several keeps the description held.
    // returnType is not set for this failure, as the result itself was accepted.
    if (reply.taskcfg_size() != 1) {
        engine::log("[TaskDataManager] decodeTaskDescData taskCfg count = %d", reply.taskcfg_size());
        return false;
    }
    cleanTaskDescData();
    TaskDescData* desc = TaskDescData::create();
    if (!desc) return false;
    fillDesc(reply.taskcfg(0), desc);
    // Stored only when filled, so the holder never has a half-read description.
    taskDesc.record = desc;
    return true;
}

// Nothing is stored from the reply; only the verdict goes back. HAD_GET passes like SUCCESS, so a
// caller cannot tell the two apart from the return value. The next two decoders work the same way.
bool TaskDataManager::decodeTaskGetAwardData(std::string content)
{
    TaskResponse reply;
    return readAccepted(content, reply, "decodeTaskGetAwardData",
                        {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_HAD_GET});
}

bool TaskDataManager::decodeTaskGetTaskdData(std::string content)
{
    TaskResponse reply;
    return readAccepted(content, reply, "decodeTaskGetTaskdData",
                        {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_HAD_GET});
}

bool TaskDataManager::decodeTaskCompleteTask(std::string content)
{
    TaskResponse reply;
    return readAccepted(content, reply, "decodeTaskCompleteTask",
                        {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_HAD_GET});
}

// A refresh answers with a full list and replaces the held one. Its log lines therefore carry the
// name decodeTaskItemListData.
bool TaskDataManager::decodeTaskRefreshTask(std::string content)
{
    return decodeTaskItemListData(std::move(content));
}

// Fills the completion tip from a tip object already in memory, not from reply content, so there
// is no result to check and true is returned in every case. A null tip stores a blank record,
// after which isTaskCompleteTipsEmpty gives false.
bool TaskDataManager::decodeTaskCompleteTipsData(GameAOPTips* tip)
{
    cleanTaskCompleteTipsData();
    TaskDescData* record = TaskDescData::create();
    if (!record) return true;
    if (tip) {
        record->star = tip->star;
        record->name = tip->name;
        record->id = tip->taskId;
        // A tip that is not null must come with a goodsList, as the loop dereferences it.
        for (engine::Ref* entry : *tip->goodsList) {
            // Entries of another type give null from the cast and are skipped, so the awards may
            // be fewer than the list's entries.
            const auto* goods = dynamic_cast<GameTipsGoods*>(entry);
            TaskGoodsData* award = goods ? TaskGoodsData::create() : nullptr;
            if (!award) continue;
            award->count = goods->count;
            award->spriteId = goods->spriteId;
            record->awards->addObject(award);
        }
    }
    completeTips.record = record;
    return true;
}

int TaskDataManager::getTaskDataSize() const
{
    return recordCount(taskTypes.records);
}

TaskTypeData* TaskDataManager::getTaskDataAt(int index) const
{
    TaskTypeData* entry = recordAt<TaskTypeData>(taskTypes.records, index);
    // The blank record spares callers a null test but is not added to the list, so anything
    // written to it is lost and the size does not change.
    return entry ? entry : TaskTypeData::create();
}

int TaskDataManager::getTaskItemDataSize() const
{
    return recordCount(taskItems.records);
}

TaskItemData* TaskDataManager::getTaskItemDataAt(int index) const
{
    TaskItemData* item = recordAt<TaskItemData>(taskItems.records, index);
    return item ? item : TaskItemData::create();
}

// Goes through recordAt and not getTaskItemDataAt, so a bad index does nothing instead of changing
// a blank record.
void TaskDataManager::changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf state, int index)
{
    if (TaskItemData* item = recordAt<TaskItemData>(taskItems.records, index)) item->state = state;
}

// A type missing from kTypeIcons leaves both image paths as they were, while the type and count
// are set all the same.
void TaskDataManager::setSpriteIdAndHightSpriteIdByTaskType(TaskTypeData* entry, TaskEnum_TaskTypeBuf type, int count)
{
    if (!entry) return;
    for (const TypeIcons& icons : kTypeIcons) {
        if (icons.type != type) continue;
        entry->imagePath = icons.image;
        entry->highlightImagePath = icons.highlight;
    }
    entry->taskType = type;
    entry->count = count;
}

bool TaskDataManager::isTaskDescEmpty() const
{
    return taskDesc.record.get() != nullptr;
}

// Creates a blank description on first use and keeps it, so later calls return the same record
// until a clean, a release or a decode replaces it.
TaskDescData* TaskDataManager::getTaskDescDataAt()
{
    if (!taskDesc.record) taskDesc.record = TaskDescData::create();
    return taskDesc.record;
}

bool TaskDataManager::isTaskCompleteTipsEmpty() const
{
    return completeTips.record.get() == nullptr;
}

// Reading has a side effect: the blank record made here is stored, and isTaskCompleteTipsEmpty
// then gives false. Ask that first when the difference matters.
TaskDescData* TaskDataManager::getTaskCompleteTipsDataAt()
{
    if (!completeTips.record) completeTips.record = TaskDescData::create();
    return completeTips.record;
}

// This and the pairs below forward to one holder each, so cleaning the types leaves the marks of
// the items, the description and the tip alone.
void TaskDataManager::cleanTaskData()
{
    taskTypes.clean();
}

void TaskDataManager::releaseTaskData()
{
    taskTypes.release();
}

void TaskDataManager::cleanTaskItemData()
{
    taskItems.clean();
}

void TaskDataManager::releaseTaskItemData()
{
    taskItems.release();
}

void TaskDataManager::cleanTaskDescData()
{
    taskDesc.clean();
}

void TaskDataManager::releaseTaskDescData()
{
    taskDesc.release();
}

void TaskDataManager::cleanTaskCompleteTipsData()
{
    completeTips.clean();
}

void TaskDataManager::releaseTaskCompleteTipsData()
{
    completeTips.release();
}

// Reads the pending scene type once and resets it. After a request for another type, the first
// call returns that type and the second returns kSelectedTypeList, so a caller that needs the
// value twice must keep it.
TaskDataManager::Request_Update_Scene_Type TaskDataManager::getRequestSceneType()
{
    const Request_Update_Scene_Type type = requestSceneType;
    requestSceneType = kSelectedTypeList;
    return type;
}
