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

TaskItemData* TaskItemData::create()
{
    return engine::createAutoreleased<TaskItemData>();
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

bool TaskDescData::init()
{
    awards = engine::Array::create();
    return awards.get() != nullptr;
}
