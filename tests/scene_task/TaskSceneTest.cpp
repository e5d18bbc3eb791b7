/*
 * Checks the task screen as a whole: opening it from the hub, switching types, paging,
 * descriptions, the award animation and the guide steps. Most tests decode a list directly and
 * open the screen on it, then set the next server reply, act through a tap, a scroll offset or the
 * scene manager, and step frames until the reply shows. The type index chosen in the strip decides
 * what is requested and whether the normal or the daily list is visible. Tests for something that
 * must not happen note the server's request count, step a few frames and compare it again.
 */
#include "TaskFixture.h"

#include "Scene/MainScene/MainLayer.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/Task/TaskAwardItem.h"
#include "Scene/Task/TaskDailyScene.h"
#include "Scene/Task/TaskDesc.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tasktest::addAward;
using tasktest::addTask;
using tasktest::listReply;
using tasktest::refusal;
using tasktest::taskReply;

// Adds a tap on the type strip and a readable view of the list. In these tests index 0 is all
// tasks, 1 the main line, 2 the branch tasks and 3 the daily tasks.
class TaskSceneTest : public TaskFixture {
protected:
    void touchType(int index) { tap(itemAt<TaskTypeItem>(taskScreen()->getTypeTable(), static_cast<unsigned>(index))); }
    // The row titles from the first cell to the last. A cell without a row object gives a
    // placeholder, so the result keeps one entry per cell and a mismatch can be read in the
    // failure text.
    static std::vector<std::string> rowNames()
    {
        std::vector<std::string> names;
        CUITableView* table = taskScreen()->getItemTable();
        for (unsigned int i = 0; i < cellCount(table); ++i) {
            TaskItem* row = rowAt(i);
            names.push_back(row ? text(row, "m_GiftContent") : "<no row>");
        }
        return names;
    }
};

TEST_F(TaskSceneTest, TheHubsTaskButtonOpensTheScreenOnAllTasks)
{
    ScenesManager::shareManage()->showGameMainScene();
    // The hub first asks for its online gift on its own.
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > 0; }));
    // Lets the hub settle after its own request before the button is looked up and tapped.
    m_engine.stepFrames(3);
    auto* hub = dynamic_cast<MainLayer*>(ScenesManager::shareManage()->getGameMainScene()->getContentLayer());
    ASSERT_NE(nullptr, hub);
    replyWith(kTaskService, listReply(3));
    const TaskRequest sent = sentAfter([&] { tap(member<engine::ControlButton>(hub, "m_OnTaskButton")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_TASK, sent.requesttype());
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype());
    // Opening from the hub asks for the first page and, with an empty task id, for no particular
    // task.
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ("", sent.taskid());
    ASSERT_TRUE(stepUntil([] { return taskScreen() != nullptr; }));
    m_engine.stepFrame();

    TaskScene* screen = taskScreen();
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_EQ(200, member<engine::Menu>(screen, "m_TReturnMenu")->getZOrder());
    EXPECT_EQ(200, member<engine::Sprite>(screen, "m_ReturnBG")->getZOrder());
    // The return is drawn over the picture behind it, so its word shows.
    const std::vector<engine::Node*>& children = screen->getChildren();
    // Both have z order 200, so their place among the children decides which is drawn first. The
    // earlier iterator belongs to the picture, and the menu comes over it.
    EXPECT_LT(std::find(children.begin(), children.end(), member<engine::Sprite>(screen, "m_ReturnBG")),
              std::find(children.begin(), children.end(), member<engine::Menu>(screen, "m_TReturnMenu")));
    EXPECT_EQ(6u, cellCount(screen->getTypeTable()));
    EXPECT_EQ((std::vector<std::string>{"Task t0", "Task t1", "Task t2"}), rowNames());
    const auto* frame = member<engine::NineSliceSprite>(screen, "m_TaskTypeBG");
    const engine::Size tab = screen->tableCellSizeForIndex(screen->getTypeTable(), 0);
    EXPECT_EQ(frame->getContentSize().height, tab.height);
    // There are six types but the strip has to fit five whole tabs, so the sixth may need
    // scrolling.
    EXPECT_LE(5 * tab.width, frame->getContentSize().width) << "five tabs stand whole in the strip";
    EXPECT_EQ(engine::Size(member<engine::NineSliceSprite>(screen, "m_TaskItemBG")->getContentSize().width, 110),
              screen->tableCellSizeForIndex(screen->getItemTable(), 0));
    EXPECT_EQ(TaskSceneManager::shareManager()->getTaskScene(), screen);
    EXPECT_EQ(0, TaskSceneManager::shareManager()->getTaskSceneSelectTaskType());

    // Return goes home through the frame, which asks for the line-up first.
    HeroResponse lineUp;
    // The home screen's request is of another service and needs its own reply, separate from the
    // task replies set so far.
    lineUp.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    lineUp.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_Hero, lineUp);
    // The count is also the index of the next request, so requests().at(before) below is the first
    // one sent after the tap.
    const std::size_t before = server().requestCount();
    tap(member<engine::Menu>(screen, "m_TReturnMenu")->getChildren().front());
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
    EXPECT_EQ(RequestEnum_Command_Hero, server().requests().at(before).command());
}

TEST_F(TaskSceneTest, TheTypeStripShowsHighlightAndBadgesAndSwitchesOrRevertsOnRefusal)
{
    TaskResponse list = listReply(2);
    // The branch count is set to 0 while the others stay as the helper made them, which gives one
    // type without a badge beside one with.
    list.mutable_listcount()->set_branchtaskscount(0);
    TaskScene* screen = openTaskScreen(list);
    ASSERT_NE(nullptr, screen);
    TaskTypeItem* all = itemAt<TaskTypeItem>(screen->getTypeTable(), 0);
    TaskTypeItem* branch = itemAt<TaskTypeItem>(screen->getTypeTable(), 2);
    EXPECT_TRUE(member<engine::Sprite>(all, "m_CountBG")->isVisible());
    // The list has two tasks but the badge says 1: it comes from the counts in the reply, not from
    // the number of rows.
    EXPECT_EQ("1", text(all, "m_Count"));
    EXPECT_FALSE(member<engine::Sprite>(branch, "m_CountBG")->isVisible()) << "a type without tasks has no badge";
    EXPECT_FALSE(member<engine::Label>(branch, "m_Count")->isVisible());
    EXPECT_TRUE(member<engine::Label>(all, "m_AllCaption")->isVisible()) << "the all-types icon carries no word";
    EXPECT_EQ("全部", text(all, "m_AllCaption"));
    EXPECT_FALSE(member<engine::Label>(branch, "m_AllCaption")->isVisible()) << "the branch icon writes its own word";

    const std::size_t before = server().requestCount();
    touchType(0);
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount()) << "the chosen type is not asked again";

    // The last argument is the number of the first task, so this single task is "t7" and cannot be
    // mistaken for the "t0" and "t1" already listed.
    replyWith(kTaskService, listReply(1, TaskEnum_TaskResultTypeBuf_SUCCESS, 7));
    TaskRequest sent = sentAfter([&] { touchType(2); });
    EXPECT_EQ(TaskEnum_TaskTypeBuf_BRANCH_TASKS, sent.tasktype());
    EXPECT_EQ(1, sent.pageno());
    // Waiting for the new title, not just for the request, ensures the reply has reached the rows.
    ASSERT_TRUE(stepUntil([&] { return rowNames() == std::vector<std::string>{"Task t7"}; }));
    EXPECT_EQ(2, screen->selectedTypeIndex);

    replyWith(kTaskService, refusal(TaskEnum_TaskRequestType_TASK, "closed today"));
    sent = sentAfter([&] { touchType(1); });
    EXPECT_EQ(TaskEnum_TaskTypeBuf_STORY_TASK, sent.tasktype());
    ASSERT_TRUE(stepUntil([] { return toastShown("closed today"); }));
    // The story request for index 1 did go out. After the refusal the selection is 2 again, the
    // type whose rows are still on the screen.
    EXPECT_EQ(2, screen->selectedTypeIndex) << "a refused switch goes back to the earlier type";
    EXPECT_EQ((std::vector<std::string>{"Task t7"}), rowNames());
}

TEST_F(TaskSceneTest, TheDailyTypeEmbedsTheDailyListAndAnotherTypeRemovesIt)
{
    TaskScene* screen = openTaskScreen(listReply(2));
    ASSERT_NE(nullptr, screen);
    // A daily reply carries two counts of its own besides the tasks.
    TaskResponse daily = listReply(2);
    daily.set_dailytasktodaycount(1);
    daily.set_dailytaskallcount(5);
    replyWith(kTaskService, daily);
    EXPECT_EQ(TaskEnum_TaskTypeBuf_DAILY_TASKS, sentAfter([&] { touchType(3); }).tasktype());
    // The daily list is created once its reply has come in, so its existence marks the end of the
    // switch.
    ASSERT_TRUE(stepUntil([&] { return screen->getDailyScene() != nullptr; }));
    TaskDailyScene* dailyScene = screen->getDailyScene();
    EXPECT_EQ(engine::Point(0, 82), dailyScene->getPosition());
    // The normal table is hidden, not removed, and the switch back makes it visible again.
    EXPECT_FALSE(screen->getItemTable()->isVisible());
    EXPECT_EQ(dailyScene, TaskSceneManager::shareManager()->getTaskDailyScene());
    // The explanation takes a cell of its own, so two tasks give 1 + 2 = 3 cells.
    EXPECT_EQ(3u, cellCount(dailyScene->getList())) << "the explanation and two tasks";

    replyWith(kTaskService, listReply(3));
    sentAfter([&] { touchType(1); });
    // The daily list goes away when the other type's reply arrives. The pointer held above is not
    // used after this.
    ASSERT_TRUE(stepUntil([&] { return screen->getDailyScene() == nullptr; }));
    EXPECT_TRUE(screen->getItemTable()->isVisible());
    // The manager must drop its pointer together with the screen's, or it would keep one to a
    // removed list.
    EXPECT_EQ(nullptr, TaskSceneManager::shareManager()->getTaskDailyScene());
    EXPECT_EQ(3u, cellCount(screen->getItemTable()));
}

TEST_F(TaskSceneTest, APullPastTheEndAsksTheNextPageAndKeepsThePlaceOfTheOldEnd)
{
    TaskScene* screen = openTaskScreen(listReply(10));
    ASSERT_NE(nullptr, screen);
    CUITableView* list = screen->getItemTable();
    // Three tasks numbered from 10, continuing the ten already held as t0 to t9.
    replyWith(kTaskService, listReply(3, TaskEnum_TaskResultTypeBuf_SUCCESS, 10));
    // The end of the list lies at offset 0, so a y of 5 is a pull beyond it and starts the request
    // for page 2.
    const TaskRequest sent = sentAfter([&] { list->setContentOffset(engine::Point(0, 5), false); });
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype());
    EXPECT_EQ(2, sent.pageno());
    ASSERT_TRUE(stepUntil([&] { return taskData().getTaskItemDataSize() == 13; }));
    // The data has grown to 10 + 3 = 13 entries; one more frame lets the table settle before its
    // offset is read.
    m_engine.stepFrame();
    // The three new rows are 110 high each, 330 together. At -320 the view stays within 10 of the
    // old end and does not jump to the new one.
    EXPECT_EQ(-320.0f, list->getContentOffset().y);

    replyWith(kTaskService, listReply(0, TaskEnum_TaskResultTypeBuf_NO_MORE));
    // The successful second page moved the counter on, so the next pull asks for page 3.
    EXPECT_EQ(3, sentAfter([&] { list->setContentOffset(engine::Point(0, 5), false); }).pageno());
    // The reply without more tasks sets this flag, and the same pull then sends nothing.
    ASSERT_TRUE(stepUntil([] { return taskData().noMore; }));
    const std::size_t before = server().requestCount();
    list->setContentOffset(engine::Point(0, 5), false);
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount()) << "no paging past the last page";
}

// The list length and the pull are those that make the all-tasks type ask for its second page, so
// the type alone accounts for the silence here.
TEST_F(TaskSceneTest, TheMainLineNeverPagesAndItsPullBlocksPagingUntilTheNextReply)
{
    TaskScene* screen = openTaskScreen(listReply(10));
    ASSERT_NE(nullptr, screen);
    replyWith(kTaskService, listReply(10));
    sentAfter([&] { touchType(1); });
    // The index can already be 1 while the reply is on its way, so the wait also requires the sub
    // layer with tag 999 to be gone.
    ASSERT_TRUE(stepUntil([&] { return screen->selectedTypeIndex == 1 && !ScenesManager::shareManage()->getSubLayerByTag(999); }));
    m_engine.stepFrame();
    const std::size_t before = server().requestCount();
    screen->getItemTable()->setContentOffset(engine::Point(0, 5), false);
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount());
    replyWith(kTaskService, listReply(10));
    EXPECT_EQ(TaskEnum_TaskTypeBuf_BRANCH_TASKS, sentAfter([&] { touchType(2); }).tasktype());
    m_engine.stepFrames(3);
    // Counted after the switch, so that the branch request itself is not taken for a page request.
    const std::size_t afterSwitch = server().requestCount();
    screen->getItemTable()->setContentOffset(engine::Point(0, 5), false);
    m_engine.stepFrames(5);
    // Branch tasks are the chosen type now, yet the pull made on the main line still holds back
    // the next page.
    EXPECT_EQ(afterSwitch, server().requestCount()) << "the main line's pull still blocks paging";
}

TEST_F(TaskSceneTest, TouchingATaskOpensItsDescription)
{
    TaskScene* screen = openTaskScreen(listReply(3));
    ASSERT_NE(nullptr, screen);
    TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
    addTask(detail, "t1")->set_description("Beat the boss");
    replyWith(kTaskService, detail);
    // The tap lands on the row's title and not on a button, so it selects the task and asks for
    // its detail.
    const TaskRequest sent = sentAfter([&] { tap(member<engine::Label>(rowAt(1), "m_GiftContent")); });
    EXPECT_EQ(TaskEnum_TaskRequestType_TASK_DETAIL, sent.requesttype());
    EXPECT_EQ(TaskEnum_TaskTypeBuf_INDEX_ALL, sent.tasktype());
    EXPECT_EQ("t1", sent.taskid());
    EXPECT_EQ(0, sent.pageno());
    // The index of the touched row is kept besides the id that was sent.
    EXPECT_EQ(1, taskData().selectedItemIndex);
    TaskDesc* desc = nullptr;
    // The predicate also stores what it finds, so the description is at hand once the wait ends.
    ASSERT_TRUE(stepUntil([&] { return (desc = newestOnRunningScene<TaskDesc>()) != nullptr; }));
    EXPECT_EQ("Beat the boss", text(desc, "m_TaskDetails"));

    TaskSceneManager::shareManager()->sendTaskDescSceneRequest("");
    const std::size_t before = server().requestCount();
    m_engine.stepFrames(3);
    EXPECT_EQ(before, server().requestCount()) << "an empty id asks for nothing";
}

TEST_F(TaskSceneTest, WithoutAScreenTheNavigatorAnswersNineHundredNinetyNineAndShowsNothing)
{
    // 999 stands for no screen; a real type index starts at 0, so 0 could not serve for this.
    EXPECT_EQ(999, TaskSceneManager::shareManager()->getTaskSceneSelectTaskType());
    // Both calls have to cope with a missing screen, and neither leaves a toast.
    TaskSceneManager::shareManager()->showAnimationByTaskScene();
    TaskSceneManager::shareManager()->showTaskScenePopviewTips("nobody");
    EXPECT_TRUE(toasts().empty());
    TaskScene* screen = openTaskScreen(listReply(1));
    ASSERT_NE(nullptr, screen);
    // Showing the main scene again replaces the frame's content and so takes the task screen away.
    ScenesManager::shareManage()->showGameMainScene();
    m_engine.stepFrame();
    EXPECT_EQ(999, TaskSceneManager::shareManager()->getTaskSceneSelectTaskType()) << "the screen forgets itself";
    // The opening decoded one task and the types, so these zeros show that leaving the screen
    // emptied both lists.
    EXPECT_EQ(0, taskData().getTaskItemDataSize());
    EXPECT_EQ(0, taskData().getTaskDataSize());
}

TEST_F(TaskSceneTest, TheAwardAnimationShowsTheCompletedWordThenRaisesEachAwardInTurn)
{
    TaskScene* screen = openTaskScreen(listReply(1));
    ASSERT_NE(nullptr, screen);
    TaskResponse detail = taskReply(TaskEnum_TaskRequestType_TASK_DETAIL);
    // The animation takes its awards from the held description, which has to be decoded before it
    // starts.
    TaskCfgBuf* task = addTask(detail, "t0", TaskEnum_TaskStateTypeBuf_DRAW_AWARD);
    addAward(*task, StoreEnum_GoodsTypeBuf_TOOL, 3, 1)->set_name("Potion");
    addAward(*task, StoreEnum_GoodsTypeBuf_ATTRIBUTE, 50, 2)->set_name("Coupons");
    ASSERT_TRUE(taskData().decodeTaskDescData(testsupport::contentOf(detail)));

    TaskSceneManager::shareManager()->showAnimationByTaskScene();
    engine::Node* animation = screen->getChildByTag(TaskScene::kAwardAnimationTag);
    ASSERT_NE(nullptr, animation);
    EXPECT_EQ(engine::Point(240, 460), animation->getPosition());
    EXPECT_EQ(10, animation->getZOrder());
    // The completed word consists of two sprites, found by their tags, and both must already be
    // moving.
    for (int tag : {100, 101}) {
        auto* word = dynamic_cast<engine::Sprite*>(animation->getChildByTag(tag));
        ASSERT_NE(nullptr, word);
        EXPECT_GT(word->getNumberOfRunningActions(), 0u);
    }
    // Started again at once, while the first animation is still on the screen.
    TaskSceneManager::shareManager()->showAnimationByTaskScene();
    int animations = 0;
    for (engine::Node* child : screen->getChildren()) animations += child->getTag() == TaskScene::kAwardAnimationTag;
    EXPECT_EQ(1, animations) << "a second animation replaces the first";

    // Collects the award items afresh at each call, in child order, because they do not exist
    // until the word has had its time.
    auto awards = [&] {
        std::vector<TaskAwardItem*> items;
        for (engine::Node* child : screen->getChildren()) {
            if (auto* item = dynamic_cast<TaskAwardItem*>(child)) items.push_back(item);
        }
        return items;
    };
    // Nothing at 0.9 s and two awards at 1.1 s: they are created together in between, and only
    // their movement is staggered.
    m_engine.stepSeconds(0.9);
    EXPECT_TRUE(awards().empty());
    m_engine.stepSeconds(0.2);
    ASSERT_EQ(2u, awards().size());
    EXPECT_EQ("Potion", text(awards()[0], "m_GoodsName"));
    EXPECT_EQ("50", text(awards()[1], "m_GoodsCount"));
    auto* second = member<engine::Label>(awards()[1], "m_GoodsName");
    EXPECT_EQ(engine::Point(240, 260), awards()[1]->getPosition());
    // This is the label's position inside its award item, so the rise measured below is relative
    // to the item.
    const float startY = second->getPosition().y;
    m_engine.stepSeconds(0.3);
    EXPECT_EQ(0, second->getOpacity()) << "the second award waits 0.6 s";
    // Now 0.8 s after the awards were first seen, which is past the 0.6 s delay, so the second one
    // is fully visible.
    m_engine.stepSeconds(0.5);
    EXPECT_EQ(255, second->getOpacity());
    // At 1.5 s after that first sight the label has risen by 100 and faded out again.
    m_engine.stepSeconds(0.7);
    EXPECT_EQ(startY + 100, second->getPosition().y);
    EXPECT_EQ(0, second->getOpacity());
}

// One guide step on which the screen is opened: whether a tip appears, whether a mask appears
// without a tip, and the step the player is on afterwards.
struct GuideCase {
    int step;
    bool tipShown;
    bool maskShown;
    int stepAfter;
};

TEST_F(TaskSceneTest, GuideStepsOfTheScreen)
{
    // Step 11 shows a tip and moves on to 12, while 12 shows one and stays. Step 29 shows a mask
    // and moves on to 30. Step 20 shows nothing and stays.
    const GuideCase cases[] = {
        {11, true, false, 12}, {12, true, false, 12}, {17, true, false, 18}, {29, false, true, 30},
        {35, false, false, 35}, {36, true, false, 36}, {42, false, true, 43}, {46, false, false, 46},
        {47, false, true, 47}, {51, false, true, 51}, {20, false, false, 20},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(c.step);
        // Guide type 0 puts the player inside the guide. Both values are set again for each case
        // because opening the screen can advance the step.
        player().guideType = 0;
        player().guideStep = c.step;
        ASSERT_NE(nullptr, openTaskScreen(listReply(1)));
        m_engine.stepFrame();
        ScenesManager* navigator = ScenesManager::shareManage();
        const bool masked = navigator->getSubLayerByTag(PlayerGuideManager::kActionGuideTag) != nullptr;
        bool tipped = false;
        // A tip is looked for among the direct children of the running scene, while the mask is
        // found by its tag among the sub layers.
        for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
            tipped = tipped || dynamic_cast<TipsGuide*>(child) != nullptr;
        }
        EXPECT_EQ(c.tipShown, tipped);
        // A layer with the mask's tag does not count when a tip is shown as well, so this column
        // means a mask alone.
        EXPECT_EQ(c.maskShown, masked && !tipped);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        // Takes away the layers of this step, which would otherwise be found by the next case.
        navigator->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(TaskSceneTest, DuringTheRowGuideStepsTouchesOnTheListSendNothing)
{
    player().guideType = 0;
    // Opening the screen on step 29 advances it to 30, and that is the step under test.
    player().guideStep = 29;
    TaskScene* screen = openTaskScreen(listReply(2));
    ASSERT_NE(nullptr, screen);
    m_engine.stepFrame();
    // Asserted because the rest means nothing unless the guide has really moved on to the row
    // step.
    ASSERT_EQ(30, player().guideStep);
    EXPECT_TRUE(screen->isInPlayerGUideForOneToSix());
    // With the mask gone nothing lies over the list, so it is the screen itself that has to ignore
    // the tap.
    ScenesManager::shareManage()->removeAllSubLayer();
    m_engine.stepFrame();
    const std::size_t before = server().requestCount();
    // Outside the guide this same tap on a title asks for the task's detail.
    tap(member<engine::Label>(rowAt(1), "m_GiftContent"));
    m_engine.stepFrames(5);
    EXPECT_EQ(before, server().requestCount());
}

} // namespace
