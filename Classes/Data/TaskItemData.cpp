#include "Data/TaskItemData.h"

#include "TaskService.pb.h"

TaskGoodsData* TaskGoodsData::create()
{
    return engine::createAutoreleased<TaskGoodsData>();
}

TaskTypeData* TaskTypeData::create()
{
    return engine::createAutoreleased<TaskTypeData>();
}

TaskTypeData::TaskTypeData() : taskType(TaskEnum_TaskTypeBuf_STORY_TASK) {}

TaskItemData* TaskItemData::create()
{
    return engine::createAutoreleased<TaskItemData>();
}

TaskItemData::TaskItemData()
    : state(TaskEnum_TaskStateTypeBuf_START_TASK), taskCommand(TaskEnum_SceneTypeBuf_NORMAL_COPY)
{
}

bool TaskItemData::init()
{
    awards = engine::Array::create();
    return awards.get() != nullptr;
}

TaskDescData* TaskDescData::create()
{
    return engine::createAutoreleased<TaskDescData>();
}

// A description the server sends without a state is one under way.
TaskDescData::TaskDescData()
    : taskType(TaskEnum_TaskTypeBuf_STORY_TASK), submitType(TaskEnum_TaskSubmitType_ONCE),
      state(TaskEnum_TaskStateTypeBuf_UNDERWAY), taskCommand(TaskEnum_SceneTypeBuf_NORMAL_COPY)
{
}

bool TaskDescData::init()
{
    awards = engine::Array::create();
    return awards.get() != nullptr;
}
