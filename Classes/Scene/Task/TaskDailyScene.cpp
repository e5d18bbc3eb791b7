/*
 * Draws the daily-task rows from the shared task data and turns a touch on one into a detail
 * request, whose reply opens the description. Rows and tasks are counted differently: the table
 * starts with the explaining row, while selectedRow is an index into the task list. The id sent
 * stays in selectedTaskId until the reply is decoded, because the handler passes it on to the
 * navigator. The request scene type in the task data is shared state: a decoded description sets
 * it to the daily list, and leaving the stage sets it back.
 */
#include "Scene/Task/TaskDailyScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/TaskDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Task/TaskSceneManager.h"
#include "Scene/Task/TaskSwitchItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "TaskService.pb.h"

namespace {

// Header and list both start at the bottom left corner, so the difference in height, 485 - 435 =
// 50, stays free above the list for the picture and the counts.
const engine::Size kHeaderSize(480.0f, 485.0f);
const engine::Size kListSize(480.0f, 435.0f);
constexpr const char* kHeaderImage = "Texture/NEW/TP_PaiHangBang_03.PNG";
// The counts stand 15 left of and 10 under the header's top right corner.
const engine::Point kCountPlace(465.0f, 475.0f);
constexpr float kCountFontSize = 20.0f;
constexpr const char* kCountFont = "Helvetica";

} // namespace

TaskDailyScene* TaskDailyScene::create()
{
    return engine::createAutoreleased<TaskDailyScene>();
}

bool TaskDailyScene::init()
{
    if (!engine::Layer::init()) return false;
    m_TaskDataManager = GameDataManager::shareManager()->getTaskDataManager();
    // Failing here without the manager is what lets the other methods use the pointer unchecked.
    return m_TaskDataManager != nullptr;
}

void TaskDailyScene::createTopNode()
{
    // A header from an earlier entry is found by its tag and kept, so entering again neither
    // stacks a second one nor renews the counts.
    if ((header = getChildByTag(kHeaderTag))) return;
    header = engine::Node::create();
    header->setContentSize(kHeaderSize);
    header->setAnchorPoint(engine::Point(0.0f, 0.0f));
    header->setPosition(engine::Point(0.0f, 0.0f));
    header->setTag(kHeaderTag);

    engine::Sprite* headerPicture = ToolsUtil::createSpriteFromPath(kHeaderImage);
    headerPicture->setAnchorPoint(engine::Point(0.5f, 1.0f));
    headerPicture->setPosition(engine::Point(kHeaderSize.width / 2.0f, kHeaderSize.height));
    header->addChild(headerPicture);

    // Composed once: the counts of the list reply that opened the daily type.
    const std::string counts = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Task_Daily_Tips") +
                               ToolsUtil::intToString(m_TaskDataManager->getTodayDailyEnterCount()) + "/" +
                               ToolsUtil::intToString(m_TaskDataManager->getAllDailyEnterCount());
    engine::Label* countLabel = engine::Label::create(counts.c_str(), kCountFont, kCountFontSize);
    if (countLabel) {
        countLabel->setAnchorPoint(engine::Point(1.0f, 1.0f));
        countLabel->setPosition(kCountPlace);
        header->addChild(countLabel);
    }

    // Alpha 0 makes this layer invisible; it covers the same area as the list.
    engine::ColorLayer* backingLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), kListSize.width, kListSize.height);
    if (backingLayer) {
        backingLayer->setAnchorPoint(engine::Point(0.0f, 0.0f));
        backingLayer->setPosition(engine::Point(0.0f, 0.0f));
        header->addChild(backingLayer);
    }
    addChild(header);
}

void TaskDailyScene::createDailyTableView()
{
    // A list built on an earlier entry is kept with its rows; updateTableView is the way to renew
    // them.
    if (list) return;
    list = CUITableView::create(this, kListSize);
    if (!list) return;
    list->setDelegate(this);
    list->setAnchorPoint(engine::Point(0.0f, 0.0f));
    list->setPosition(engine::Point(0.0f, 0.0f));
    list->setDirection(kCUIScrollViewDirectionVertical);
    list->reloadData();
    addChild(list);
}

void TaskDailyScene::updateTableView()
{
    if (!list) return;
    // The offset is read before the update and put back without animation, so the rows change
    // under the player without a jump.
    const engine::Point offset = list->getContentOffset();
    list->updateData();
    list->setContentOffset(offset, false);
}

void TaskDailyScene::sendDescRequest(float)
{
    // Also catches the explaining row, which arrives as -1, and an index left over from a list
    // that has since become shorter.
    if (selectedRow < 0 || selectedRow >= m_TaskDataManager->getTaskItemDataSize()) return;
    selectedTaskId = m_TaskDataManager->getTaskItemDataAt(selectedRow)->id;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK_DETAIL,
                                                               TaskEnum_TaskTypeBuf_DAILY_TASKS, selectedTaskId, 0);
}

void TaskDailyScene::scheduleDescRequest(int taskIndex)
{
    selectedRow = taskIndex;
    // The index is checked when sendDescRequest runs, not here, so it is measured against the list
    // as it stands then.
    scheduleOnce(engine::scheduleSelector(&TaskDailyScene::sendDescRequest), 0.0f);
}

engine::Size TaskDailyScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* TaskDailyScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // Row 0 passes false and becomes the explaining row; any other row passes true and becomes a
    // task row.
    return table->dequeueRowCell(TaskSwitchItem::create, [idx](TaskSwitchItem* switcher) {
        switcher->switchTaskDailyItem(static_cast<int>(idx), idx != 0);
    });
}

unsigned int TaskDailyScene::numberOfCellsInTableView(CUITableView*)
{
    const int tasks = m_TaskDataManager->getTaskItemDataSize();
    // The explaining row is the extra one: 5 tasks give 6 rows. An empty task list gives 0, so the
    // explaining row goes too.
    return tasks > 0 ? static_cast<unsigned int>(tasks + 1) : 0;
}

void TaskDailyScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Row 3 selects task 2; row 0 gives -1, which sendDescRequest turns away after the touch
    // sound.
    selectedRow = static_cast<int>(cell->getIdx()) - 1;
    sendDescRequest(0.0f);
}

void TaskDailyScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Closed ahead of the checks, so a refused or unreadable reply does not leave the loading view
    // standing.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_TaskService, header)) {
        return;
    }
    if (!m_TaskDataManager->decodeTaskDescData(content)) {
        PopTipsView::showPopMessage(this, m_TaskDataManager->getErrorMessage().c_str());
        return;
    }
    // A list refresh from the description then asks for the daily list.
    m_TaskDataManager->setRequestSceneType(TaskDataManager::kDailyList);
    if (m_TaskDataManager->isComeFormTaskComplite) {
        engine::log("m_TaskDataManager->isComeFormTaskComplite is ture");
        m_TaskDataManager->isComeFormTaskComplite = false;
    } else {
        engine::log("m_TaskDataManager->isComeFormTaskComplite is false");
    }
    TaskSceneManager::shareManager()->showTaskDesc(selectedTaskId);
    selectedTaskId.clear();
}

void TaskDailyScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // Shown on the running scene rather than on this layer, and skipped when no scene is running.
    if (engine::Scene* running = engine::Director::instance().getRunningScene()) {
        PopTipsView::showPopMessage(running, text ? text : "");
    }
}

void TaskDailyScene::onEnter()
{
    // Both parts are in place before the base class enters the stage.
    createTopNode();
    createDailyTableView();
    engine::Layer::onEnter();
}

void TaskDailyScene::onExit()
{
    TaskSceneManager* navigator = TaskSceneManager::shareManager();
    // The navigator forgets this scene only if it still points here; a newer scene registered
    // there must stay.
    if (navigator->getTaskDailyScene() == this) navigator->sendTaskDailySceneNULL();
    m_TaskDataManager->setRequestSceneType(TaskDataManager::kSelectedTypeList);
    // Gives up the reply slot, so a late reply does not reach a scene that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}
