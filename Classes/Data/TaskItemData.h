#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

enum StoreEnum_GoodsTypeBuf : int;
enum TaskEnum_SceneTypeBuf : int;
enum TaskEnum_TaskStateTypeBuf : int;
enum TaskEnum_TaskSubmitType : int;
enum TaskEnum_TaskTypeBuf : int;

// The records of the task service's replies, kept by the task data holder and read by the task
// screens. Each owns its award list. Main thread only.

// One award of a task: its picture, count and goods type; the name only in a description.
class TaskGoodsData : public engine::Ref {
public:
    static TaskGoodsData* create();
    bool init() { return true; }

    std::string name;
    std::int32_t count = 0;
    std::int32_t spriteId = 0;
    StoreEnum_GoodsTypeBuf goodsType = static_cast<StoreEnum_GoodsTypeBuf>(0);

protected:
    TaskGoodsData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One entry of the type strip: the type, its task count and the two icons of its button.
class TaskTypeData : public engine::Ref {
public:
    static TaskTypeData* create();
    bool init() { return true; }

    std::int32_t count = 0;
    std::string imagePath;
    std::string highlightImagePath;
    TaskEnum_TaskTypeBuf taskType;

protected:
    TaskTypeData();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One task of a list page.
class TaskItemData : public engine::Ref {
public:
    static TaskItemData* create();
    bool init();

    // TaskGoodsData, in reply order.
    engine::Retained<engine::Array> awards;
    std::string id;
    std::string name;
    // The first redirect parameter of a normal or an elite dungeon task.
    std::string normalCopyId;
    std::string eliteCopyId;
    // The checkpoint the task's dungeon screens aim at.
    std::string eventCode;
    std::int32_t star = 0;
    std::int32_t minLevel = 0;
    std::int32_t completeProgress = 0;
    std::int32_t totalProgress = 0;
    TaskEnum_TaskStateTypeBuf state;
    TaskEnum_SceneTypeBuf taskCommand;

protected:
    TaskItemData();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The whole record of one task: the open description, or the task a completion tip names.
class TaskDescData : public engine::Ref {
public:
    static TaskDescData* create();
    bool init();

    // TaskGoodsData, in reply order, with their names.
    engine::Retained<engine::Array> awards;
    std::string id;
    std::string name;
    std::string description;
    std::string conditionDetails;
    std::string missionCompleteTips;
    std::string normalCopyId;
    std::string eliteCopyId;
    std::string eventCode;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t completionTimes = 0;
    std::int32_t monsterSpriteId = 0;
    std::int32_t completeProgress = 0;
    std::int32_t totalProgress = 0;
    std::int32_t star = 0;
    TaskEnum_TaskTypeBuf taskType;
    TaskEnum_TaskSubmitType submitType;
    TaskEnum_TaskStateTypeBuf state;
    TaskEnum_SceneTypeBuf taskCommand;

protected:
    TaskDescData();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
