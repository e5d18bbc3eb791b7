#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/TaskReplies.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/TaskDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/Task/TaskItem.h"
#include "Scene/Task/TaskScene.h"
#include "Scene/Task/TaskSceneManager.h"
#include "Scene/Task/TaskTypeItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include "TaskService.pb.h"
#include "requestheader.pb.h"

#include <string>
#include <vector>

// The task screen as the game main scene's content on the loopback game server, opened on the
// data the hub decodes before it opens it.
class TaskFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kTaskService = RequestEnum_Command_TaskService;
    static constexpr int kMapService = RequestEnum_Command_MapService;

    static TaskDataManager& taskData() { return *GameDataManager::shareManager()->getTaskDataManager(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // The reply decoded as the hub does, then the task screen shown and stepped until its guide
    // check has run.
    TaskScene* openTaskScreen(const TaskResponse& list)
    {
        const std::string content = testsupport::contentOf(list);
        EXPECT_TRUE(taskData().decodeTaskTypeListData(content));
        EXPECT_TRUE(taskData().decodeTaskItemListData(content));
        TaskSceneManager::shareManager()->showTaskScene();
        m_engine.stepFrames(2);
        return taskScreen();
    }
    static TaskScene* taskScreen()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<TaskScene*>(frame->getContentLayer()) : nullptr;
    }
    template <class Item>
    static Item* itemAt(CUITableView* table, unsigned int index)
    {
        CUITableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<Item*>(cell->getFirstChild()) : nullptr;
    }
    static unsigned int cellCount(CUITableView* table)
    {
        return table ? table->getDataSource()->numberOfCellsInTableView(table) : 0;
    }
    static TaskItem* rowAt(unsigned int index) { return itemAt<TaskItem>(taskScreen()->getItemTable(), index); }

    // Sends through `press` and waits until the server has the request; its content.
    template <class T = TaskRequest>
    T sentAfter(const std::function<void()>& press, int command = kTaskService)
    {
        return requestSentBy<T>(command, press);
    }

    // Whether the last task request the server received is of the type.
    bool lastRequestIs(TaskEnum_TaskRequestType type)
    {
        const std::vector<testsupport::GameRequest> received = server().requests();
        for (auto request = received.rbegin(); request != received.rend(); ++request) {
            if (request->command() != kTaskService) continue;
            TaskRequest sent;
            return sent.ParseFromString(request->content()) && sent.requesttype() == type;
        }
        return false;
    }
    // The texts of every toast on the running scene, oldest first.
    static std::vector<std::string> toasts()
    {
        std::vector<std::string> texts;
        collectToasts(engine::Director::instance().getRunningScene(), texts);
        return texts;
    }
    static bool toastShown(const std::string& text)
    {
        for (const std::string& shown : toasts()) {
            if (shown == text) return true;
        }
        return false;
    }
    static bool shown(engine::Ref* screen, const char* name)
    {
        engine::Node* node = member<engine::Node>(screen, name);
        return node && node->isVisible();
    }
    static std::string text(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "<no label>";
    }

private:
    static void collectToasts(engine::Node* node, std::vector<std::string>& texts)
    {
        if (!node) return;
        if (auto* toast = dynamic_cast<PopTipsView*>(node)) {
            if (toast->getTextLabel()) texts.push_back(toast->getTextLabel()->getString());
        }
        for (engine::Node* child : node->getChildren()) collectToasts(child, texts);
    }
};
