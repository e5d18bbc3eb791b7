/*
 * Fills a pop-up from a completed task's record and leads on to the task screen. Loading the
 * layout builds the star, picture and count groups, which the fill step then writes to. The award
 * button marks the shared task data, asks for the task lists and, once both decode, opens the task
 * whose record the store still holds. Leaving releases that record and the reply slot, so the
 * record's id has to be read while the pop-up is still up.
 */
#include "Scene/Task/TaskCompleteTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/TaskDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/Task/TaskSceneManager.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "TaskService.pb.h"

namespace {

// Equals the length of the picture and count arrays in the class; raising it needs more slots
// there and in the layout.
constexpr int kShownAwards = 2;
constexpr int kButtonsAhead = 10;

TaskDataManager* taskData()
{
    return GameDataManager::shareManager()->getTaskDataManager();
}

} // namespace

TaskCompleteTips* TaskCompleteTips::create()
{
    return engine::createAutoreleased<TaskCompleteTips>();
}

// Hides all award slots before filling, so a record with fewer awards shows nothing left from an
// earlier one. Five awards give min(2, 5) = 2 filled slots; none gives 0 and both stay hidden.
void TaskCompleteTips::updateTaskCompleteTipsMessage(const TaskDescData* record)
{
    if (!record) return;
    if (m_TaskName) m_TaskName->setString(record->name.c_str());
    TaskViewUtil::hideAll(awardImages);
    TaskViewUtil::hideAll(awardCounts);
    TaskViewUtil::showStars(starSprites, record->star);
    const int shown = std::min(kShownAwards, static_cast<int>(record->awards->count()));
    for (int i = 0; i < shown; ++i) {
        const auto* goods = dynamic_cast<TaskGoodsData*>(record->awards->objectAtIndex(static_cast<std::size_t>(i)));
        // An entry of another type leaves its own slot hidden; the next award keeps its index and
        // does not move up.
        if (!goods) continue;
        TaskViewUtil::showPicture(awardImages, i, goods->spriteId);
        TaskViewUtil::showText(awardCounts, i, ToolsUtil::intToString(goods->count));
    }
}

void TaskCompleteTips::onCLoseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeSubLayer(this);
}

// Sets the mark in the shared task data before the request goes out, so it is already there when
// the reply opens the task screen. The empty id and INDEX_ALL ask for the lists as a whole, not
// for one task.
void TaskCompleteTips::onGetAwardButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    taskData()->isComeFormTaskComplite = true;
    HttpConnectManager::shareConnectManager()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK,
                                                               TaskEnum_TaskTypeBuf_INDEX_ALL, "", 1);
}

void TaskCompleteTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the header check, so the overlay goes away whatever the reply is.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_TaskService, header)) {
        return;
    }
    TaskDataManager* data = taskData();
    // The same content holds both lists. The types are decoded first, and if they fail the items
    // are not tried.
    if (!data->decodeTaskTypeListData(content) || !data->decodeTaskItemListData(content)) {
        PopTipsView::showPopMessage(this, data->getErrorMessage().c_str());
        return;
    }
    // The task screen comes in as the content layer and closes every pop-up, this one too.
    TaskSceneManager::shareManager()->showTaskDescSceneByTaskId(data->getTaskCompleteTipsDataAt()->id);
}

void TaskCompleteTips::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    PopTipsView::showPopMessage(this, text ? text : "");
}

// Touch comes back on here whether or not a guide step was shown. onEnter turned it off, so this
// must run once for each entry.
void TaskCompleteTips::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == 0) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    setTouchEnabled(true);
}

// The result does not say whether a pointer was shown: steps 46 and 50 show one and still return
// false, as unlisted steps do. Without the button nothing is shown for any step.
bool TaskCompleteTips::checkPlayerGuideStep(int step)
{
    if (!m_OnGetAwardButton) return false;
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    switch (step) {
    case 16: guide->newShowActionGuide(m_OnGetAwardButton, false); return true;
    case 34: guide->newShowActionGuide(m_OnGetAwardButton, true); return true;
    case 46:
    case 50: guide->newShowActionGuide(m_OnGetAwardButton, true); return false;
    default: return false;
    }
}

// Touch goes off first and the guide check is queued for a later frame, so no tap lands before the
// guide has had its turn.
void TaskCompleteTips::onEnter()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&TaskCompleteTips::checkPlayerGuide), 0.0f);
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

// The groups are filled only when the layout loads, so once they are cleared here a new fill finds
// no slots. Removing the delegate keeps a late reply from reaching a closed pop-up.
void TaskCompleteTips::onExit()
{
    starSprites.clear();
    awardImages.clear();
    awardCounts.clear();
    taskData()->releaseTaskCompleteTipsData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

// Puts the buttons ten below the pop-up's own priority: -200 gives -210. It is worked out from the
// current value on each call, so the distance holds when the pop-up's priority changes.
void TaskCompleteTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - kButtonsAhead;
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
    if (m_OnGetAwardButton) dispatcher.setPriority(priority, m_OnGetAwardButton);
}

// The quoted names are the layout file's and must match it exactly. The handler is spelled
// onCLoseMenu in code but bound as onCloseMenu.
const engine::LayoutBindingTable& TaskCompleteTips::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<TaskCompleteTips>()
                                  .member("m_TaskName", &TaskCompleteTips::m_TaskName)
                                  .row("m_Star", &TaskCompleteTips::m_Star, 1)
                                  .row("m_AttributeImage", &TaskCompleteTips::m_AttributeImage, 1)
                                  .row("m_AttributeAdd", &TaskCompleteTips::m_AttributeAdd, 1)
                                  .member("m_OnCloseMenu", &TaskCompleteTips::m_OnCloseMenu)
                                  .member("m_OnGetAwardButton", &TaskCompleteTips::m_OnGetAwardButton)
                                  .menu("onCloseMenu", &TaskCompleteTips::onCLoseMenu)
                                  .control("onGetAwardButton", &TaskCompleteTips::onGetAwardButton);
    return table;
}

void TaskCompleteTips::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    starSprites = TaskViewUtil::groupOf(m_Star);
    awardImages = TaskViewUtil::groupOf(m_AttributeImage);
    awardCounts = TaskViewUtil::groupOf(m_AttributeAdd);
}

TaskCompleteTipsLoader* TaskCompleteTipsLoader::loader()
{
    return engine::createAutoreleased<TaskCompleteTipsLoader>();
}

TaskCompleteTips* TaskCompleteTipsLoader::load()
{
    return LayoutLoader::load<TaskCompleteTips>(loader());
}
