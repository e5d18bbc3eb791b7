/*
 * Builds task replies on one base: taskReply sets the echoed type and the result, refusal adds a
 * reason, and listReply adds counts and tasks. addTask returns a pointer into the reply, through
 * which addAward and redirect fill in that task's details.
 */
#include "support/TaskReplies.h"

#include "storeService.pb.h"

namespace tasktest {

TaskResponse taskReply(TaskEnum_TaskRequestType type, TaskEnum_TaskResultTypeBuf result)
{
    TaskResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_taskresulttype(result);
    return reply;
}

TaskResponse refusal(TaskEnum_TaskRequestType type, const std::string& reason, TaskEnum_TaskResultTypeBuf result)
{
    TaskResponse reply = taskReply(type, result);
    reply.set_reason(reason);
    return reply;
}

TaskCfgBuf* addTask(TaskResponse& reply, const std::string& id, TaskEnum_TaskStateTypeBuf state)
{
    TaskCfgBuf* task = reply.add_taskcfg();
    task->set_id(id);
    task->set_name("Task " + id);
    task->set_state(state);
    return task;
}

GoodsBuf* addAward(TaskCfgBuf& task, StoreEnum_GoodsTypeBuf type, int count, int spriteId)
{
    GoodsBuf* goods = task.add_award();
    goods->set_goodstypebuf(type);
    goods->set_count(count);
    goods->set_spriteid(spriteId);
    return goods;
}

void redirect(TaskCfgBuf& task, TaskEnum_SceneTypeBuf command, std::initializer_list<std::string> params)
{
    // A second call for the same task gets the same action back: the command is replaced, but the
    // new parameters are appended to the earlier ones.
    RedirectActionBuf* action = task.mutable_redirectaction();
    action->set_taskcommand(command);
    for (const std::string& param : params) action->add_taskparam(param);
}

TaskResponse listReply(int tasks, TaskEnum_TaskResultTypeBuf result, int firstIndex)
{
    TaskResponse reply = taskReply(TaskEnum_TaskRequestType_TASK, result);
    ListCountBuf* counts = reply.mutable_listcount();
    // The counts are fixed and do not follow `tasks`: a reply with 20 tasks still gives 1 here.
    // All six differ, so two swapped fields show up in a test.
    counts->set_indexallcount(1);
    counts->set_storytaskcount(2);
    counts->set_branchtaskscount(3);
    counts->set_dailytaskscount(4);
    counts->set_activitytasks_count(5);
    counts->set_othertaskscount(6);
    // `firstIndex` lets a later page carry on the numbering: 3 tasks from index 10 are t10, t11
    // and t12.
    for (int i = 0; i < tasks; ++i) addTask(reply, "t" + std::to_string(firstIndex + i));
    return reply;
}

} // namespace tasktest
