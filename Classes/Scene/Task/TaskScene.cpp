/*
 * Runs the task screen: a horizontal strip of task types and a vertical list of tasks, both tables
 * fed and handled by this one object. Touching a type asks for its list, touching a task asks for
 * its description, and dragging past the list's end asks for the next page; requestKind tells the
 * reply handler which of these came back. The decoded data lives in the task data manager, fetched
 * in onEnter and emptied in onExit. The busy flag keeps table rebuilds and a pending page from
 * setting off another page request. The daily type hides the list and shows its own child layer
 * instead.
 */
#include "Scene/Task/TaskScene.h"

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
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/Task/TaskAwardItem.h"
#include "Scene/Task/TaskDailyScene.h"
#include "Scene/Task/TaskItem.h"
#include "Scene/Task/TaskSceneManager.h"
#include "Scene/Task/TaskTypeItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "TaskService.pb.h"

namespace {

// onEnter keeps the screen one step lower while it builds the tables, then raises it to
// kScreenZOrder.
constexpr int kEnteringZOrder = 98;
constexpr int kScreenZOrder = 99;
constexpr int kReturnZOrder = 200;
// Added to the view's height only: a frame 80 high gives the strip a view 110 high.
constexpr float kTypeTableExtraHeight = 30.0f;
constexpr float kTypeTableShift = 3.0f;
constexpr float kItemTableShift = 10.0f;
// After a page the list stands this far below the first new row.
constexpr float kPageOffsetLift = 10.0f;
const engine::Point kDailyPlace(0.0f, 82.0f);

constexpr const char* kAwardAnimation = "Animation/ShengJi.ccbi";
constexpr const char* kCompletedWord = "Texture/NEW/ZT_RenWuWanCheng.png";
// The children with these tags inside the animation get the picture above as their frame.
constexpr int kCompletedWordTags[] = {100, 101};
const engine::Point kAwardAnimationPlace(240.0f, 460.0f);
constexpr int kAwardAnimationZOrder = 10;
constexpr float kAwardAnimationHold = 3.0f;
constexpr float kAwardAnimationFade = 0.1f;
// The awards start while the animation is still held: 1 second in, against a hold of 3.
constexpr float kAwardsDelay = 1.0f;
const engine::Point kAwardPlace(240.0f, 260.0f);
// Equal to kAwardRiseTime, so each award starts as the one before it finishes. Changing one
// without the other makes them overlap or leaves a gap.
constexpr float kAwardInterval = 0.6f;
constexpr float kAwardRise = 100.0f;
constexpr float kAwardRiseTime = 0.6f;

// The guide's hole over the first row, and over the strip's first type.
constexpr float kRowHoleWidth = 456.0f;
constexpr float kRowHoleHeight = 100.0f;
const engine::Point kRowHoleCorner(165.0f, 450.0f);
constexpr float kTypeHoleWidth = 96.0f;
constexpr float kTypeHoleHeight = 73.0f;
const engine::Point kTypeHoleCorner(0.0f, 0.0f);

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

TaskScene* TaskScene::create()
{
    return engine::createAutoreleased<TaskScene>();
}

// Holds until sendTypeRequest records the type of a chosen strip cell.
TaskScene::TaskScene() : selectedTaskType(TaskEnum_TaskTypeBuf_STORY_TASK) {}

// Redraws both tables from the data already held, without a request. Rows call this from their own
// reply handlers, so a row must not count on showing the same task afterwards. busy keeps an
// offset change during the rebuild from being read as a pull for the next page.
void TaskScene::updateTaskItemTableV()
{
    busy = true;
    if (itemTable) itemTable->updateData();
    if (typeTable) typeTable->updateData();
    busy = false;
}

// The id is stored and the request leaves from the scheduler. A second call before then replaces
// the id. It stays set until a description reply is decoded, since showTaskDesc may need it.
void TaskScene::sendTaskDescRequestByTaskID(const std::string& id)
{
    if (id.empty()) return;
    descTaskId = id;
    scheduleOnce(engine::scheduleSelector(&TaskScene::sendTaskDescRequest), 0.0f);
}

void TaskScene::sendTaskDescRequest(float)
{
    requestKind = kDescription;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK_DETAIL, TaskEnum_TaskTypeBuf_INDEX_ALL, descTaskId, 0);
}

// Plays the completion animation, then starts the award cards after their own delay. The cards and
// the guide check go ahead even when the animation's layout does not load.
void TaskScene::showGetAwardAnimation()
{
    MusicUtil::shareManager()->playTaskCompletedEffect();
    // An animation left from an earlier award is found by its tag and removed, so two never lie on
    // top of each other.
    removeChildByTag(kAwardAnimationTag);
    engine::Node* animation = LayoutLoader::loadLayoutToNode(kAwardAnimation);
    if (animation) {
        animation->setAnchorPoint(engine::Point(0.5f, 0.5f));
        animation->setPosition(kAwardAnimationPlace);
        animation->setTag(kAwardAnimationTag);
        for (int tag : kCompletedWordTags) {
            auto* word = dynamic_cast<engine::Sprite*>(animation->getChildByTag(tag));
            // A node that is also a label is left alone; only a plain picture takes the new frame.
            if (word && !dynamic_cast<engine::Label*>(word)) {
                word->setDisplayFrame(ToolsUtil::createSpriteFromPath(kCompletedWord)->displayFrame());
            }
        }
        for (engine::Node* child : animation->getChildren()) {
            if (!dynamic_cast<engine::Sprite*>(child)) continue;
            // Each sprite child fades by itself, from 3.0 to 3.1 seconds. The faded animation
            // remains a child of the screen until the next call removes it by tag.
            child->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kAwardAnimationHold), engine::FadeOut::create(kAwardAnimationFade)}));
        }
        addChild(animation, kAwardAnimationZOrder);
    }
    checkPlayerGuideInTheFuture();
    scheduleOnce(engine::scheduleSelector(&TaskScene::delayShowAward), kAwardsDelay);
}

// The record is read when the delay ends, not when it was set, so the awards shown are those of
// the description held at that moment.
void TaskScene::delayShowAward(float)
{
    TaskDescData* record = taskDataManager->getTaskDescDataAt();
    for (int i = 0; i < static_cast<int>(record->awards->count()); ++i) showFlowGetAwardForIndex(record, i);
}

// Shows one award as a card that appears, rises and vanishes. All cards start at the same place
// and only their waiting time differs: index 2 waits 1.2 seconds, rises for 0.6 and is hidden at
// 1.8.
void TaskScene::showFlowGetAwardForIndex(TaskDescData* record, int index)
{
    TaskAwardItem* item = TaskAwardItemLoader::load();
    if (!item || !record || index < 0 || index >= static_cast<int>(record->awards->count())) return;
    item->updateAwardMessage(static_cast<TaskGoodsData*>(record->awards->objectAtIndex(static_cast<std::size_t>(index))));
    item->setPosition(kAwardPlace);
    addChild(item);
    for (engine::Node* child : item->getChildren()) {
        auto* faded = dynamic_cast<engine::Colorable*>(child);
        if (!faded || !(dynamic_cast<engine::Sprite*>(child) || dynamic_cast<engine::NineSliceSprite*>(child))) continue;
        // Hidden until its turn; otherwise all the cards would be visible at once, stacked on the
        // same spot.
        faded->setOpacity(0);
        const engine::Point& place = child->getPosition();
        // The zero-length fades switch the picture on and off at once. The rise is in the card's
        // own coordinates, so a child at y 20 ends at 120 and the children keep their arrangement.
        child->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(index) * kAwardInterval), engine::FadeIn::create(0.0f),
             engine::MoveTo::create(kAwardRiseTime, engine::Point(place.x, place.y + kAwardRise)),
             engine::FadeOut::create(0.0f)}));
    }
}

// Shown on the running scene and not on this layer; with no scene running the text is dropped.
void TaskScene::showPopviewTips(const std::string& text)
{
    if (engine::Scene* running = engine::Director::instance().getRunningScene()) {
        PopTipsView::showPopMessage(running, text.c_str());
    }
}

// Leaves by way of the main scene's own menu handler, with no sender; without a main scene the
// press does nothing.
void TaskScene::onReturnItemPressed(engine::Ref*)
{
    if (GameMainScene* mainScene = ScenesManager::shareManage()->getGameMainScene()) {
        mainScene->onMainMenuItemPressed(nullptr);
    }
}

// The strip runs sideways, so its cells have a fixed width and the frame's height; the list is the
// other way round. A missing frame gives an empty size.
engine::Size TaskScene::tableCellSizeForIndex(CUITableView* table, unsigned int)
{
    if (table == typeTable && m_TaskTypeBG) return engine::Size(kTypeCellWidth, m_TaskTypeBG->getContentSize().height);
    if (table == itemTable && m_TaskItemBG) return engine::Size(m_TaskItemBG->getContentSize().width, kItemCellHeight);
    return engine::Size();
}

// A cell may be new or reused. The make function runs only for new rows and ties them to this
// screen, while the second function fills in the content for the current index.
CUITableViewCell* TaskScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    if (table == typeTable) {
        return table->dequeueRowCell(TaskTypeItemLoader::load, [this, index](TaskTypeItem* item) {
            item->updateTaskTypeItemMessage(index, index == selectedTypeIndex);
        });
    }
    const auto make = [this] {
        TaskItem* item = TaskItemLoader::load();
        if (item) item->setTaskScene(this);
        return item;
    };
    return table->dequeueRowCell(make, [index](TaskItem* item) {
        item->updateTaskItemMessage(index);
        // Only the first row carries the hint hand. The others remove it, because a reused row may
        // have been the first one before.
        if (index == 0) {
            item->checkLevelLess20PlayerGuide();
        } else {
            item->removeLess20PlayerGuide();
        }
    });
}

unsigned int TaskScene::numberOfCellsInTableView(CUITableView* table)
{
    if (table == typeTable) return static_cast<unsigned int>(taskDataManager->getTaskDataSize());
    if (table == itemTable) return static_cast<unsigned int>(taskDataManager->getTaskItemDataSize());
    return 0;
}

// The sound plays even when the guide then blocks the touch. A type touch changes the selection at
// once but the strip is redrawn only when the list arrives, so the old index is kept for a reply
// that fails.
void TaskScene::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (isInPlayerGUideForOneToSix()) return;
    const int index = static_cast<int>(cell->getIdx());
    if (table == typeTable) {
        // Touching the type already selected sends nothing and leaves previousTypeIndex as it was.
        if (index == selectedTypeIndex) return;
        previousTypeIndex = selectedTypeIndex;
        selectedTypeIndex = index;
        if (index >= taskDataManager->getTaskDataSize()) return;
        sendTypeRequest(index);
    } else if (table == itemTable) {
        if (index >= taskDataManager->getTaskItemDataSize()) return;
        taskDataManager->selectedItemIndex = index;
        requestKind = kDescription;
        ScenesManager::shareManage()->showLoading("");
        connection()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK_DETAIL, TaskEnum_TaskTypeBuf_INDEX_ALL,
                                      taskDataManager->getTaskItemDataAt(index)->id, 0);
    }
}

// The type is recorded with the request, so handleTypeListReply can tell the daily list from the
// others. A list always starts at page 1.
void TaskScene::sendTypeRequest(int index)
{
    selectedTaskType = taskDataManager->getTaskDataAt(index)->taskType;
    requestKind = kTypeList;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK, selectedTaskType, "", 1);
}

// Strip scrolling is ignored, as is any movement while busy or once the data says there are no
// more pages.
void TaskScene::scrollViewDidScroll(CUIScrollView* view)
{
    if (view != itemTable || !itemTable || busy || taskDataManager->noMore) return;
    // The list fills from the top, so its offset is negative at the start and reaches 0 at the
    // end; only a drag past the last row goes above 0.
    if (itemTable->getContentOffset().y <= 0.0f) return;
    busy = true;
    // The main line never pages; busy stays set until the next list reply or error.
    if (selectedTypeIndex >= taskDataManager->getTaskDataSize()) return;
    const TaskEnum_TaskTypeBuf type = taskDataManager->getTaskDataAt(selectedTypeIndex)->taskType;
    if (type == TaskEnum_TaskTypeBuf_STORY_TASK) return;
    requestKind = kNextPage;
    ScenesManager::shareManage()->showLoading("Loading......");
    // pageNo is the last page received: with page 1 shown this asks for 2. It advances only in
    // handlePageReply, so a failed request asks for the same page next time.
    connection()->sendTaskRequest(this, TaskEnum_TaskRequestType_TASK, type, "", pageNo + 1);
}

// There is one requestKind for the whole screen, so a reply is read as the answer to the latest
// request. A reply that fails the command check is dropped before any decoding.
void TaskScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!connection()->checkCommandForHeader(RequestEnum_Command_TaskService, header)) return;
    switch (requestKind) {
    case kTypeList: handleTypeListReply(content); break;
    case kNextPage: handlePageReply(content); break;
    case kDescription: handleDescriptionReply(content); break;
    }
}

void TaskScene::handleTypeListReply(const std::string& content)
{
    if (!taskDataManager->decodeTaskItemListData(content)) {
        // The strip's cells were not redrawn: they still show the earlier choice.
        selectedTypeIndex = previousTypeIndex;
        showPopviewTips(taskDataManager->getErrorMessage());
        return;
    }
    // The daily list is drawn by its own layer, so the item table is hidden and not rebuilt here.
    if (selectedTaskType == TaskEnum_TaskTypeBuf_DAILY_TASKS) {
        refreshTypeCells();
        showDailyScene();
        return;
    }
    if (itemTable) itemTable->setVisible(true);
    // The daily layer goes before the list is rebuilt; when another type was showing there is none
    // and the call does nothing.
    removeDailyScene();
    refreshTypeCells();
    // Held only over the rebuild. Clearing it afterwards also ends the hold that
    // scrollViewDidScroll leaves on the story type.
    busy = true;
    if (itemTable) itemTable->updateData();
    busy = false;
    // Paging starts afresh, because the page count and the end mark belonged to the type shown
    // before.
    pageNo = 1;
    taskDataManager->noMore = false;
}

// Appends a page and keeps the reader's place. The row count is taken before and after decoding to
// learn how many rows were added.
void TaskScene::handlePageReply(const std::string& content)
{
    const int before = taskDataManager->getTaskItemDataSize();
    if (!taskDataManager->decodeTaskItemAddListData(content)) {
        busy = false;
        showPopviewTips(taskDataManager->getErrorMessage());
        return;
    }
    const int after = taskDataManager->getTaskItemDataSize();
    if (itemTable) {
        // Read before the rebuild, which may move the table; only the vertical position is meant
        // to change.
        const float x = itemTable->getContentOffset().x;
        itemTable->updateData();
        // Offset 0 would show the very end. Going from 10 to 20 rows gives minus 10 row heights
        // plus 10, which leaves the old last row near the bottom with the top edge of the first
        // new row showing. It must follow updateData, which sizes the content for the new rows,
        // and come before busy is cleared, since it moves the offset.
        itemTable->setContentOffset(
            engine::Point(x, static_cast<float>(before - after) * kItemCellHeight + kPageOffsetLift), false);
    }
    busy = false;
    ++pageNo;
}

void TaskScene::handleDescriptionReply(const std::string& content)
{
    if (!taskDataManager->decodeTaskDescData(content)) {
        showPopviewTips(taskDataManager->getErrorMessage());
        return;
    }
    TaskSceneManager* navigator = TaskSceneManager::shareManager();
    // The flag marks a description asked for by id, which is passed on to the panel. It is cleared
    // here so the next description, opened by touching a row, goes the ordinary way.
    if (taskDataManager->isComeFormTaskComplite) {
        navigator->showTaskDesc(descTaskId);
        taskDataManager->isComeFormTaskComplite = false;
    } else {
        navigator->showTaskDesc();
    }
    // Cleared last, after showTaskDesc has had its chance to read it.
    descTaskId.clear();
}

void TaskScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // Lets the list ask for a page again; without this a failed page request would block paging.
    busy = false;
    showPopviewTips(text ? text : "");
}

// Does nothing while the daily layer is already up, so choosing the type again cannot add a second
// one. The navigator is given the layer too.
void TaskScene::showDailyScene()
{
    if (dailyScene) return;
    if (itemTable) itemTable->setVisible(false);
    dailyScene = TaskDailyScene::create();
    if (!dailyScene) return;
    dailyScene->setPosition(kDailyPlace);
    addChild(dailyScene);
    TaskSceneManager::shareManager()->setTaskDailyScene(dailyScene);
}

void TaskScene::removeDailyScene()
{
    if (!dailyScene) return;
    removeChild(dailyScene, engine::Cleanup::Yes);
    // Reset so that showDailyScene can build a new layer the next time.
    dailyScene = nullptr;
}

// Redraws just the two cells whose highlight changes, the one left and the one chosen. Indices
// outside the current type list are skipped.
void TaskScene::refreshTypeCells()
{
    if (!typeTable) return;
    for (int index : {previousTypeIndex, selectedTypeIndex}) {
        if (index >= 0 && index < taskDataManager->getTaskDataSize()) {
            typeTable->updateCellAtIndex(static_cast<unsigned int>(index));
        }
    }
}

// Touches stay off until the scheduled check has run, so the player cannot act between this call
// and the guide's appearance.
void TaskScene::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&TaskScene::checkPlayerGuide), 0.0f);
}

// Shows a step only for guideType 0, after taking away the earlier action guide. Touches come back
// on in every case, which undoes checkPlayerGuideInTheFuture for players outside the guide too.
void TaskScene::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == 0) {
        PlayerGuideManager::shareManage()->removeActionGuide();
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    setTouchEnabled(true);
}

// Draws the guide for one step and returns true for 12, 18, 30 and 43. Steps 36, 47 and 51 draw
// only when the player's saved step is the same number, and return false either way: step 47 with
// a saved step of 47 masks the row, with 46 it draws nothing.
bool TaskScene::checkPlayerGuideStep(int step)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    auto tipOverType = [&] {
        guide->newShowTipsGuide(kTypeHoleWidth, kTypeHoleHeight, kTypeHoleCorner, player.guideType, player.guideStep,
                                this, true, false);
    };
    auto maskOverRow = [&] { guide->newShowActionGuide(kRowHoleWidth, kRowHoleHeight, kRowHoleCorner, true); };
    switch (step) {
    case 12:
        guide->newShowTipsGuide(kRowHoleWidth, kRowHoleHeight, kRowHoleCorner, player.guideType, player.guideStep, this,
                                true, false);
        return true;
    case 18: tipOverType(); return true;
    case 30:
    case 43: maskOverRow(); return true;
    case 36:
        if (player.guideStep == step) tipOverType();
        return false;
    case 47:
    case 51:
        if (player.guideStep == step) maskOverRow();
        return false;
    default: return false;
    }
}

// These are the steps for which checkPlayerGuideStep opens its hole over the first row; 18 and 36,
// which point at the strip, are not among them. While one of them is saved, tableCellTouched
// ignores touches on both tables, so a new row step has to be added in both places.
bool TaskScene::isInPlayerGUideForOneToSix() const
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType != 0) return false;
    switch (player.guideStep) {
    case 12:
    case 30:
    case 43:
    case 47:
    case 51: return true;
    default: return false;
    }
}

// Builds a table over a frame of the layout, taking its size, anchor and position. Only the view
// gets the extra height. Null for a missing frame, in which case onEnter leaves that table out.
CUITableView* TaskScene::makeTable(engine::NineSliceSprite* frame, float extraHeight, float shiftX)
{
    if (!frame) return nullptr;
    const engine::Size& size = frame->getContentSize();
    CUITableView* table = CUITableView::create(this, size);
    if (!table) return nullptr;
    table->setContentSize(size);
    table->setAnchorPoint(frame->getAnchorPoint());
    table->setViewSize(engine::Size(size.width, size.height + extraHeight));
    table->setPosition(engine::Point(frame->getPosition().x + shiftX, frame->getPosition().y));
    table->setDelegate(this);
    return table;
}

void TaskScene::onEnter()
{
    setZOrder(kEnteringZOrder);
    // Fetched before the tables are built, because reloadData asks this object for its row counts
    // and cells, and those come from the manager.
    taskDataManager = GameDataManager::shareManager()->getTaskDataManager();
    taskDataManager->selectedItemIndex = 0;
    // Covers both reloads, which may report a scroll before the screen is ready to ask for pages.
    busy = true;
    // A table is built only when there is none; onExit removes both, so each entry starts with new
    // ones.
    if (!typeTable && (typeTable = makeTable(m_TaskTypeBG, kTypeTableExtraHeight, kTypeTableShift))) {
        typeTable->setDirection(kCUIScrollViewDirectionHorizontal);
        typeTable->reloadData();
        addChild(typeTable);
    }
    if (!itemTable && (itemTable = makeTable(m_TaskItemBG, 0.0f, kItemTableShift))) {
        itemTable->setDirection(kCUIScrollViewDirectionVertical);
        itemTable->setVerticalFillOrder(kCUITableViewFillTopDown);
        itemTable->reloadData();
        addChild(itemTable);
    }
    busy = false;
    checkPlayerGuideInTheFuture();
    setZOrder(kScreenZOrder);
    raiseReturnOverBackground(m_TReturnMenu, m_ReturnBG, kReturnZOrder);
    // Called last, so the tables added above enter the stage together with the layer's other
    // children.
    engine::Layer::onEnter();
}

// The tables go first, as their cells are drawn from the task data released further down.
void TaskScene::onExit()
{
    for (CUITableView** table : {&typeTable, &itemTable}) {
        if (*table) removeChild(*table, engine::Cleanup::Yes);
        *table = nullptr;
    }
    TaskSceneManager* navigator = TaskSceneManager::shareManager();
    // Only if the navigator still points here: another task screen may have registered itself by
    // now, and its entry must stay.
    if (navigator->getTaskScene() == this) navigator->setTaskSceneNULL();
    taskDataManager->releaseTaskData();
    taskDataManager->releaseTaskDescData();
    taskDataManager->releaseTaskItemData();
    // Gives up the reply slot before the layer leaves, so a late reply is not handed to a screen
    // whose data has been released.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& TaskScene::layoutBindings() const
{
    // Built once and shared. The two background frames bound here are what makeTable needs, so the
    // layout must be loaded before onEnter for the tables to appear.
    static const auto table = engine::LayoutBindings<TaskScene>()
                                  .member("m_ReturnBG", &TaskScene::m_ReturnBG)
                                  .member("m_TReturnMenu", &TaskScene::m_TReturnMenu)
                                  .member("m_TaskTypeBG", &TaskScene::m_TaskTypeBG)
                                  .member("m_TaskItemBG", &TaskScene::m_TaskItemBG)
                                  .menu("onReturnItemPressed", &TaskScene::onReturnItemPressed);
    return table;
}

TaskSceneLoader* TaskSceneLoader::loader()
{
    return engine::createAutoreleased<TaskSceneLoader>();
}

TaskScene* TaskSceneLoader::load()
{
    return LayoutLoader::load<TaskScene>(loader());
}
