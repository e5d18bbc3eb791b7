#pragma once

#include "storeService.pb.h"
#include "TaskService.pb.h"

#include <string>

namespace tasktest {

// Builders of task-service replies as the server sends them.

// A reply echoing a request of the type, with the result.
TaskResponse taskReply(TaskEnum_TaskRequestType type,
                       TaskEnum_TaskResultTypeBuf result = TaskEnum_TaskResultTypeBuf_SUCCESS);
// A refusal with its reason.
TaskResponse refusal(TaskEnum_TaskRequestType type, const std::string& reason,
                     TaskEnum_TaskResultTypeBuf result = TaskEnum_TaskResultTypeBuf_FAIL);
// A task named "Task <id>" of the state.
TaskCfgBuf* addTask(TaskResponse& reply, const std::string& id,
                    TaskEnum_TaskStateTypeBuf state = TaskEnum_TaskStateTypeBuf_START_TASK);
// An award of the goods type.
GoodsBuf* addAward(TaskCfgBuf& task, StoreEnum_GoodsTypeBuf type, int count, int spriteId);
// The task leads to a dungeon: the command with its parameters.
void redirect(TaskCfgBuf& task, TaskEnum_SceneTypeBuf command, std::initializer_list<std::string> params);
// A list reply of `tasks` tasks "t0", "t1", ... with the type counts all, story, branch, daily,
// activity and other set to 1 .. 6.
TaskResponse listReply(int tasks, TaskEnum_TaskResultTypeBuf result = TaskEnum_TaskResultTypeBuf_SUCCESS,
                       int firstIndex = 0);

} // namespace tasktest
