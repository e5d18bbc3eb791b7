/*
 * Checks the task store by sending serialized replies through its eight decoders and reading back
 * the lists, the description, the completion tip and the last refusal. It works on the manager
 * held by GameDataManager, so state carries over from call to call. An accepted reply leaves the
 * kept result and message alone, a refused one changes just those, and an unreadable one changes
 * nothing. Lists are filled first, then extended by pages, and emptied by release calls that
 * respect a keep mark of each list's own.
 */
#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/TaskDataManager.h"

#include "support/GameReplies.h"
#include "support/TaskReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tasktest::addAward;
using tasktest::addTask;
using tasktest::listReply;
using tasktest::redirect;
using tasktest::refusal;
using tasktest::taskReply;
using testsupport::contentOf;

// Returns a reference to the hub's own manager, so each call reaches the same lists and the same
// last refusal.
TaskDataManager& taskData()
{
    return *GameDataManager::shareManager()->getTaskDataManager();
}

// TearDown only drains the pool. The manager's lists, marks and last refusal are not reset, so a
// test that expects an empty list depends on what ran before it in the same process.
class TaskDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    // Static because it needs nothing from the fixture. The ids show order as well as number,
    // which is how the tests tell an appended page from a replaced list.
    static std::vector<std::string> itemIds()
    {
        std::vector<std::string> ids;
        for (int i = 0; i < taskData().getTaskItemDataSize(); ++i) ids.push_back(taskData().getTaskItemDataAt(i)->id);
        return ids;
    }
};

using Decoder = std::function<bool(const std::string&)>;

// accepted holds the results for which decode returns true; with any other result the decoder must
// return false and record a refusal.
struct DecoderCase {
    const char* name;
    Decoder decode;
    std::vector<TaskEnum_TaskResultTypeBuf> accepted;
};

// The decoders fall into three groups: type list, item list, page and refresh accept SUCCESS and
// NO_MORE; award, take and complete accept SUCCESS and HAD_GET; the description accepts SUCCESS
// alone. A decoder added to the table is picked up by both tests that loop over it.
std::vector<DecoderCase> decoderCases()
{
    // data is a reference to the hub's manager, not a local object, so the lambdas stay usable
    // after this function has returned.
    TaskDataManager& data = taskData();
    return {
        {"type list", [&](const std::string& c) { return data.decodeTaskTypeListData(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_NO_MORE}},
        {"item list", [&](const std::string& c) { return data.decodeTaskItemListData(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_NO_MORE}},
        {"page", [&](const std::string& c) { return data.decodeTaskItemAddListData(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_NO_MORE}},
        {"refresh", [&](const std::string& c) { return data.decodeTaskRefreshTask(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_NO_MORE}},
        {"description", [&](const std::string& c) { return data.decodeTaskDescData(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS}},
        {"award", [&](const std::string& c) { return data.decodeTaskGetAwardData(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_HAD_GET}},
        {"take", [&](const std::string& c) { return data.decodeTaskGetTaskdData(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_HAD_GET}},
        {"complete now", [&](const std::string& c) { return data.decodeTaskCompleteTask(c); },
         {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_HAD_GET}},
    };
}

// Runs each decoder against four results. The return type and message are the record of the last
// refusal, not of the last reply: NO_MORE sent to "page" returns true and leaves FAIL and "before"
// in place, while NO_MORE sent to "award" returns false and puts NO_MORE and its own text there.
TEST_F(TaskDataManagerTest, EachDecoderAcceptsItsResultsAndKeepsAnotherAsTheRefusal)
{
    const TaskEnum_TaskResultTypeBuf results[] = {TaskEnum_TaskResultTypeBuf_SUCCESS, TaskEnum_TaskResultTypeBuf_FAIL,
                                                  TaskEnum_TaskResultTypeBuf_NO_MORE, TaskEnum_TaskResultTypeBuf_HAD_GET};
    for (const DecoderCase& decoder : decoderCases()) {
        for (TaskEnum_TaskResultTypeBuf result : results) {
            SCOPED_TRACE(std::string(decoder.name) + " result " + std::to_string(result));
            // Plants a known refusal before each call, so that an accepted reply can be seen to
            // leave it alone.
            ASSERT_FALSE(taskData().decodeTaskGetTaskdData(contentOf(refusal(TaskEnum_TaskRequestType_TASK, "before"))));
            TaskResponse reply = refusal(TaskEnum_TaskRequestType_TASK, "why " + std::to_string(result), result);
            // Exactly one task, because the description decoder turns down any other number even
            // with SUCCESS.
            addTask(reply, "only");
            const bool accepted = std::find(decoder.accepted.begin(), decoder.accepted.end(), result) !=
                                  decoder.accepted.end();
            EXPECT_EQ(accepted, decoder.decode(contentOf(reply)));
            EXPECT_EQ(accepted ? TaskEnum_TaskResultTypeBuf_FAIL : result, taskData().getReturnType());
            EXPECT_EQ(accepted ? "before" : "why " + std::to_string(result), taskData().getErrorMessage());
        }
    }
}

// Plants a type list, two tasks and a refusal, then checks that no decoder disturbs them with
// input it cannot use.
TEST_F(TaskDataManagerTest, EmptyOrUnreadableRepliesAndARefusalChangeNothing)
{
    ASSERT_TRUE(taskData().decodeTaskTypeListData(contentOf(listReply(2))));
    ASSERT_TRUE(taskData().decodeTaskItemListData(contentOf(listReply(2))));
    ASSERT_FALSE(taskData().decodeTaskGetTaskdData(contentOf(refusal(TaskEnum_TaskRequestType_TASK, "kept"))));
    for (const DecoderCase& decoder : decoderCases()) {
        SCOPED_TRACE(decoder.name);
        EXPECT_FALSE(decoder.decode(""));
        EXPECT_FALSE(decoder.decode("\x08\x01garbage"));
        // A request alone does not make a valid reply. Such a reply counts as neither accepted nor
        // refused, so the earlier reason and FAIL stay.
        TaskResponse noResult;
        noResult.mutable_request()->set_requesttype(TaskEnum_TaskRequestType_TASK);
        EXPECT_FALSE(decoder.decode(contentOf(noResult))) << "a reply without its result is unreadable";
        EXPECT_EQ("kept", taskData().getErrorMessage());
        EXPECT_EQ(TaskEnum_TaskResultTypeBuf_FAIL, taskData().getReturnType());
    }
    // This reply is readable and refused: it replaces the reason, here with an empty text, but the
    // task it carries is not taken into the list.
    TaskResponse refused = refusal(TaskEnum_TaskRequestType_TASK, "");
    refused.clear_reason();
    addTask(refused, "new");
    EXPECT_FALSE(taskData().decodeTaskItemListData(contentOf(refused)));
    EXPECT_EQ("", taskData().getErrorMessage()) << "a refusal without a reason gives an empty one";
    // Six although the reply held two tasks, because the length of the type list does not follow
    // the number of tasks.
    EXPECT_EQ(6, taskData().getTaskDataSize());
    EXPECT_EQ((std::vector<std::string>{"t0", "t1"}), itemIds());
}

// The type list gets its six entries whatever the reply lacks: the first reply here has no tasks
// and the result NO_MORE, the second has no counts.
TEST_F(TaskDataManagerTest, TheTypeListHasSixEntriesInStripOrderWithTheirIcons)
{
    ASSERT_TRUE(taskData().decodeTaskTypeListData(contentOf(listReply(0, TaskEnum_TaskResultTypeBuf_NO_MORE))));
    // The counts run from 1 to 6, so two swapped types would show. The paths are compared with
    // their case: the plain icons end in .png, the highlighted ones in .PNG.
    const struct {
        TaskEnum_TaskTypeBuf type;
        int count;
        const char* image;
        const char* highlight;
    } expected[] = {
        {TaskEnum_TaskTypeBuf_INDEX_ALL, 1, "Texture/NEW/button_icon_QuanBu.png", "Texture/NEW/button_icon_QuanBu_GL.PNG"},
        {TaskEnum_TaskTypeBuf_STORY_TASK, 2, "Texture/NEW/button_icon_ZhuXian.png",
         "Texture/NEW/button_icon_ZhuXian_GL.PNG"},
        {TaskEnum_TaskTypeBuf_BRANCH_TASKS, 3, "Texture/NEW/button_icon_ZhiXian.png",
         "Texture/NEW/button_icon_ZhiXian_GL.PNG"},
        {TaskEnum_TaskTypeBuf_DAILY_TASKS, 4, "Texture/NEW/button_icon_RiChang.png",
         "Texture/NEW/button_icon_RiChang_GL.PNG"},
        {TaskEnum_TaskTypeBuf_ACTIVITY_TASKS, 5, "Texture/NEW/button_icon_HuoDong.png",
         "Texture/NEW/button_icon_HuoDong_GL.PNG"},
        {TaskEnum_TaskTypeBuf_OTHER_TASKS, 6, "Texture/NEW/button_icon_QiTa.png", "Texture/NEW/button_icon_QiTa_GL.PNG"},
    };
    ASSERT_EQ(6, taskData().getTaskDataSize());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TaskTypeData* entry = taskData().getTaskDataAt(i);
        EXPECT_EQ(expected[i].type, entry->taskType);
        EXPECT_EQ(expected[i].count, entry->count);
        EXPECT_EQ(expected[i].image, entry->imagePath);
        EXPECT_EQ(expected[i].highlight, entry->highlightImagePath);
    }

    // A second decode without counts must give zeros, not the 1 to 6 left by the first.
    TaskResponse noCounts = taskReply(TaskEnum_TaskRequestType_TASK);
    ASSERT_TRUE(taskData().decodeTaskTypeListData(contentOf(noCounts)));
    ASSERT_EQ(6, taskData().getTaskDataSize());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(0, taskData().getTaskDataAt(i)->count);

    // A type without icons of its own still gets its type and count written, but the paths stay as
    // they were. An entry that is reused for such a type would therefore keep its old icon.
    TaskTypeData* other = TaskTypeData::create();
    other->imagePath = "kept";
    taskData().setSpriteIdAndHightSpriteIdByTaskType(other, static_cast<TaskEnum_TaskTypeBuf>(9), 4);
    EXPECT_EQ("kept", other->imagePath);
    EXPECT_EQ(4, other->count);
    EXPECT_EQ(9, other->taskType);
}

// Four tasks cover the redirect cases: an elite copy, a normal copy, a scene that is neither, and
// no redirect at all.
TEST_F(TaskDataManagerTest, ListTasksCarryTheirFieldsRedirectsAndAttributeAwards)
{
    TaskResponse reply = listReply(0);
    reply.set_dailytasktodaycount(2);
    reply.set_dailytaskallcount(5);
    TaskCfgBuf* full = addTask(reply, "full", TaskEnum_TaskStateTypeBuf_UNDERWAY);
    full->set_minlevel(15);
    full->set_star(2);
    full->set_eventcode("cp9");
    full->set_completeprogress(1);
    full->set_totalprogress(3);
    // Count, sprite id and goods type are taken from the award; the name is set only to show that
    // the list decoder leaves it empty.
    addAward(*full, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 50, 7)->set_name("not taken in a list");
    // Two ids are given and the first, elite-1, is the one that ends up in eliteCopyId. The scene
    // type picks the field, and the other copy id stays empty.
    redirect(*full, TaskEnum_SceneTypeBuf_ELITE_COPY, {"elite-1", "elite-2"});
    TaskCfgBuf* normal = addTask(reply, "normal");
    redirect(*normal, TaskEnum_SceneTypeBuf_NORMAL_COPY, {"normal-1"});
    TaskCfgBuf* arena = addTask(reply, "arena");
    // This scene type fills neither copy id, so "x" must not turn up in either of them.
    redirect(*arena, TaskEnum_SceneTypeBuf_ARENA_RANK, {"x"});
    // Added without the helper so that the id is the only field present; the state then reads
    // START_TASK.
    TaskCfgBuf* bare = reply.add_taskcfg();
    bare->set_id("bare");

    ASSERT_TRUE(taskData().decodeTaskItemListData(testsupport::contentOf(reply)));
    EXPECT_FALSE(taskData().noMore);
    EXPECT_EQ(2, taskData().getTodayDailyEnterCount());
    EXPECT_EQ(5, taskData().getAllDailyEnterCount());
    ASSERT_EQ(4, taskData().getTaskItemDataSize());
    const TaskItemData* item = taskData().getTaskItemDataAt(0);
    EXPECT_EQ("Task full", item->name);
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, item->state);
    EXPECT_EQ(15, item->minLevel);
    EXPECT_EQ(2, item->star);
    EXPECT_EQ("cp9", item->eventCode);
    EXPECT_EQ(1, item->completeProgress);
    EXPECT_EQ(3, item->totalProgress);
    EXPECT_EQ(TaskEnum_SceneTypeBuf_ELITE_COPY, item->taskCommand);
    EXPECT_EQ("elite-1", item->eliteCopyId);
    EXPECT_EQ("", item->normalCopyId);
    ASSERT_EQ(1u, item->awards->count());
    // The cast relies on awards holding TaskGoodsData objects, since the array itself does not
    // carry the element type.
    const auto* award = static_cast<TaskGoodsData*>(item->awards->objectAtIndex(0));
    EXPECT_EQ(50, award->count);
    EXPECT_EQ(7, award->spriteId);
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_ATTRIBUTE, award->goodsType);
    EXPECT_EQ("", award->name);

    EXPECT_EQ("normal-1", taskData().getTaskItemDataAt(1)->normalCopyId);
    EXPECT_EQ("", taskData().getTaskItemDataAt(1)->eliteCopyId);
    EXPECT_EQ("", taskData().getTaskItemDataAt(2)->normalCopyId);
    EXPECT_EQ("", taskData().getTaskItemDataAt(2)->eliteCopyId);
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_START_TASK, taskData().getTaskItemDataAt(3)->state);

    // This reply replaces the four tasks with one but lacks the daily counters, and the 2 and 5
    // from the reply before must survive it.
    TaskResponse noCounters = listReply(1, TaskEnum_TaskResultTypeBuf_NO_MORE);
    ASSERT_TRUE(taskData().decodeTaskItemListData(contentOf(noCounters)));
    EXPECT_TRUE(taskData().noMore) << "NO_MORE is a success that ends the paging";
    EXPECT_EQ((std::vector<std::string>{"t0"}), itemIds());
    EXPECT_EQ(2, taskData().getTodayDailyEnterCount()) << "counters the reply lacks stay";
    EXPECT_EQ(5, taskData().getAllDailyEnterCount());
}

// Two signals end the paging: a page without tasks, and the result NO_MORE.
TEST_F(TaskDataManagerTest, PagesAppendAndAnEmptyPageEndsThePaging)
{
    ASSERT_TRUE(taskData().decodeTaskItemListData(contentOf(listReply(2))));
    // The last argument is the number of the first task, so this page holds t2 and the ids run on
    // from t0 and t1.
    ASSERT_TRUE(taskData().decodeTaskItemAddListData(contentOf(listReply(1, TaskEnum_TaskResultTypeBuf_SUCCESS, 2))));
    EXPECT_FALSE(taskData().noMore);
    EXPECT_EQ((std::vector<std::string>{"t0", "t1", "t2"}), itemIds());
    ASSERT_TRUE(taskData().decodeTaskItemAddListData(contentOf(listReply(0))));
    EXPECT_TRUE(taskData().noMore);
    EXPECT_EQ(3, taskData().getTaskItemDataSize());
    // Set back by hand, because the empty page has already raised it and the next check has to
    // show that NO_MORE raises it too. The task that comes with NO_MORE is still appended, which
    // gives four.
    taskData().noMore = false;
    ASSERT_TRUE(taskData().decodeTaskItemAddListData(contentOf(listReply(1, TaskEnum_TaskResultTypeBuf_NO_MORE, 3))));
    EXPECT_TRUE(taskData().noMore);
    EXPECT_EQ(4, taskData().getTaskItemDataSize());
}

// Zero or two records are turned down although the reply's result is a success, so a false return
// does not always mean that a new refusal was recorded. A caller reading getErrorMessage then gets
// the earlier text.
TEST_F(TaskDataManagerTest, ADescriptionNeedsExactlyOneTaskAndTakesEveryField)
{
    for (int records : {0, 2}) {
        SCOPED_TRACE(records);
        ASSERT_FALSE(taskData().decodeTaskGetTaskdData(contentOf(refusal(TaskEnum_TaskRequestType_TASK, "earlier"))));
        TaskResponse reply = listReply(records);
        EXPECT_FALSE(taskData().decodeTaskDescData(contentOf(reply)));
        EXPECT_EQ("earlier", taskData().getErrorMessage());
        EXPECT_EQ(TaskEnum_TaskResultTypeBuf_FAIL, taskData().getReturnType());
        // False here means that no description is held.
        EXPECT_FALSE(taskData().isTaskDescEmpty());
    }

    // The state is left unset in this record and reads UNDERWAY afterwards, unlike a list task,
    // which reads START_TASK in that case.
    TaskResponse reply = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
    TaskCfgBuf* task = reply.add_taskcfg();
    task->set_id("d1");
    task->set_name("Name");
    task->set_description("Desc");
    task->set_conditiondetails("Cond");
    task->set_missioncompletetips("Done");
    task->set_tasktype(TaskEnum_TaskTypeBuf_BRANCH_TASKS);
    task->set_minlevel(3);
    task->set_maxlevel(30);
    // Both times are larger than a 32-bit integer can hold, so the check on endTime also fails if
    // the value is narrowed on its way.
    task->set_starttime(1000000000000LL);
    task->set_endtime(2000000000000LL);
    task->set_submittype(TaskEnum_TaskSubmitType_MORE_THAN_ONCE_EACH_DAY);
    task->set_completiontimes(4);
    task->set_monsterspriteid(12);
    task->set_completeprogress(2);
    task->set_totalprogress(5);
    task->set_star(3);
    task->set_eventcode("cp1");
    // Follows the same rule as in a list: the normal copy type fills normalCopyId.
    redirect(*task, TaskEnum_SceneTypeBuf_NORMAL_COPY, {"map-1"});
    addAward(*task, StoreEnum_GoodsTypeBuf_TOOL, 2, 8)->set_name("Potion");

    ASSERT_TRUE(taskData().decodeTaskDescData(contentOf(reply)));
    EXPECT_TRUE(taskData().isTaskDescEmpty()) << "true while a description is held";
    TaskDescData* desc = taskData().getTaskDescDataAt();
    EXPECT_EQ("d1", desc->id);
    EXPECT_EQ("Desc", desc->description);
    EXPECT_EQ("Cond", desc->conditionDetails);
    EXPECT_EQ("Done", desc->missionCompleteTips);
    EXPECT_EQ(TaskEnum_TaskTypeBuf_BRANCH_TASKS, desc->taskType);
    EXPECT_EQ(30, desc->maxLevel);
    EXPECT_EQ(2000000000000LL, desc->endTime);
    EXPECT_EQ(TaskEnum_TaskSubmitType_MORE_THAN_ONCE_EACH_DAY, desc->submitType);
    EXPECT_EQ(4, desc->completionTimes);
    EXPECT_EQ(12, desc->monsterSpriteId);
    EXPECT_EQ("map-1", desc->normalCopyId);
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, desc->state) << "a description without a state is under way";
    ASSERT_EQ(1u, desc->awards->count());
    // Unlike in a list, the award's name is carried over.
    EXPECT_EQ("Potion", static_cast<TaskGoodsData*>(desc->awards->objectAtIndex(0))->name);
}

// A read outside the list gives a new empty record on each call, not null. Callers can read its
// fields at once, but they cannot tell from the pointer that the index was wrong, and what they
// write to it is not seen by the next read.
TEST_F(TaskDataManagerTest, OutOfRangeReadsGiveFreshEmptyRecords)
{
    ASSERT_TRUE(taskData().decodeTaskItemListData(contentOf(listReply(5))));
    // The five tasks have the indexes 0 to 4, so 5 is the first one past the end.
    for (int index : {-1, 5, 99}) {
        SCOPED_TRACE(index);
        TaskItemData* item = taskData().getTaskItemDataAt(index);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ("", item->id);
        EXPECT_EQ(0u, item->awards->count());
        EXPECT_NE(item, taskData().getTaskItemDataAt(index));
        ASSERT_NE(nullptr, taskData().getTaskDataAt(index));
        // A write outside the list is ignored; the loop after this one checks that the five tasks
        // still read START_TASK.
        taskData().changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf_DRAW_AWARD, index);
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TaskEnum_TaskStateTypeBuf_START_TASK, taskData().getTaskItemDataAt(i)->state);
    // Index 4 is the last valid one, so this tests the upper bound from the inside.
    taskData().changeTaskItemStatueByIndex(TaskEnum_TaskStateTypeBuf_DRAW_AWARD, 4);
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_DRAW_AWARD, taskData().getTaskItemDataAt(4)->state);
    EXPECT_EQ(TaskEnum_TaskStateTypeBuf_UNDERWAY, TaskDescData::create()->state);
}

// Reading has a side effect: getRequestSceneType puts the value back to kSelectedTypeList, so a
// caller that needs it twice has to keep it.
TEST_F(TaskDataManagerTest, TheRequestSceneTypeIsReadOnce)
{
    taskData().setRequestSceneType(TaskDataManager::kDailyList);
    EXPECT_EQ(TaskDataManager::kDailyList, taskData().getRequestSceneType());
    EXPECT_EQ(TaskDataManager::kSelectedTypeList, taskData().getRequestSceneType());
}

// The tip's taskId becomes the record's id, and each GameTipsGoods becomes a TaskGoodsData in
// awards, in the same order.
TEST_F(TaskDataManagerTest, ACompletionTipBecomesTheRecordWithItsGoods)
{
    // True means that no tip is held, the opposite sense of isTaskDescEmpty, which is true while a
    // description is held. The test needs this empty state at its start and restores it at its
    // end.
    EXPECT_TRUE(taskData().isTaskCompleteTipsEmpty());
    GameAOPTips* tip = GameAOPTips::create();
    tip->name = "Done task";
    tip->taskId = "t7";
    tip->star = 2;
    // For i = 2 this gives count 12 and sprite id 22, the values read back from the last award.
    for (int i = 0; i < 3; ++i) {
        GameTipsGoods* goods = GameTipsGoods::create();
        goods->count = 10 + i;
        goods->spriteId = 20 + i;
        tip->goodsList->addObject(goods);
    }
    EXPECT_TRUE(taskData().decodeTaskCompleteTipsData(tip));
    ASSERT_FALSE(taskData().isTaskCompleteTipsEmpty());
    TaskDescData* record = taskData().getTaskCompleteTipsDataAt();
    EXPECT_EQ("Done task", record->name);
    EXPECT_EQ("t7", record->id);
    EXPECT_EQ(2, record->star);
    ASSERT_EQ(3u, record->awards->count());
    const auto* last = static_cast<TaskGoodsData*>(record->awards->objectAtIndex(2));
    EXPECT_EQ(12, last->count);
    EXPECT_EQ(22, last->spriteId);
    taskData().releaseTaskCompleteTipsData();
    EXPECT_TRUE(taskData().isTaskCompleteTipsEmpty());
}

// Each list keeps its own clean mark: a refill that replaced something survives one release.
TEST_F(TaskDataManagerTest, ReleaseKeepsARefillOnceAndEachListByItsOwnMark)
{
    // One reply serves both lists below: the item list gets its three tasks from it, the type list
    // its six entries.
    TaskDataManager& data = taskData();
    const std::string page = contentOf(listReply(3));
    // Needs an item list that is empty at this point. Over a filled one the decode would set the
    // mark, and the release would leave three tasks.
    ASSERT_TRUE(data.decodeTaskItemListData(page));
    data.releaseTaskItemData();
    EXPECT_EQ(0, data.getTaskItemDataSize()) << "a refill of an empty list is not kept";

    ASSERT_TRUE(data.decodeTaskItemListData(page));
    // This decode replaces three tasks and so sets the mark. The release below uses the mark up
    // and keeps the list; the one after it finds no mark and empties it.
    ASSERT_TRUE(data.decodeTaskItemListData(page));
    data.releaseTaskItemData();
    EXPECT_EQ(3, data.getTaskItemDataSize()) << "a refill that replaced a list is kept once";
    data.releaseTaskItemData();
    EXPECT_EQ(0, data.getTaskItemDataSize());

    // The completion pop-up's award: both lists refilled over the open screen's, then its leave.
    ASSERT_TRUE(data.decodeTaskTypeListData(page));
    ASSERT_TRUE(data.decodeTaskItemListData(page));
    // The second round replaces what the first put there, so both lists are marked when the
    // releases start.
    ASSERT_TRUE(data.decodeTaskTypeListData(page));
    ASSERT_TRUE(data.decodeTaskItemListData(page));
    // Cleaning the description comes after the marks were set. If all lists shared one mark, this
    // call could take it away, and the release of the type list would then leave nothing.
    data.cleanTaskDescData();
    data.releaseTaskData();
    data.releaseTaskDescData();
    data.releaseTaskItemData();
    EXPECT_EQ(6, data.getTaskDataSize()) << "another list's clean does not take the type list's mark";
    EXPECT_EQ(3, data.getTaskItemDataSize());

    // The description was cleaned and released above, so this decode replaces nothing, sets no
    // mark and is dropped by the first release.
    ASSERT_TRUE(data.decodeTaskDescData(contentOf(listReply(1))));
    data.releaseTaskDescData();
    EXPECT_FALSE(data.isTaskDescEmpty());
}

} // namespace
