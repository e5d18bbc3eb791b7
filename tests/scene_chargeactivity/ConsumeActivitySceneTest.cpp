/*
 * Runs the consume activity screen against canned server replies and checks what it shows, sends
 * and remembers. A test decodes an index straight into consume(), has the scene manager show the
 * screen, then taps controls while stepping the engine frame by frame. Three things are shared
 * along that path: the business object with its tiers and cursor, the manager's pointers to the
 * screen, the pressed row and the ranking dialog, and the reply stored for the consume command. A
 * reply has to be set before the press that asks for it, because the press and the wait for its
 * answer follow directly.
 */
#include "ChargeActivityFixture.h"

#include "Business/ConsumeActivityBLL/ConsumeActivitySceneBLL.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/ConsumeActivity/ConsumeActivityRank.h"
#include "Scene/ConsumeActivity/ConsumeActivityScene.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneItem.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"
#include "Scene/ConsumeActivity/ConsumeActivityScenePart.h"
#include "Scene/ConsumeActivity/ConsumePartItem.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
namespace consumeactivityscenetest {

using Type = ConsumeActivityEnum_ConsumeActivityRequestType;
constexpr Type kRankList = ConsumeActivityEnum_ConsumeActivityRequestType_RANK_LIST;
constexpr Type kDrawAward = ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_AWARD;
constexpr Type kRankAward = ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_RANK_AWARD;

class ConsumeActivitySceneTest : public ChargeActivityFixture {
protected:
    // The index does not travel as a request here: its bytes are decoded into the business object
    // first, so the tiers are in place when the manager builds the screen. A failed decode is only
    // an EXPECT, so the function still goes on, and callers check the returned pointer for null
    // themselves.
    ConsumeActivityScene* showConsume(const ConsumeActivityResponse& index)
    {
        showGameFrame();
        EXPECT_TRUE(consume().decodeGetConsumeIndex(testsupport::contentOf(index)));
        ConsumeActivitySceneManager::shareManager()->showConsumeActivityScene();
        return waitForContent<ConsumeActivityScene>();
    }
    // Four tiers, the third with eight goods (more than the strip shows).
    ConsumeActivityScene* showTiers()
    {
        // A tier is given as threshold, already drawn, number of goods: {500, false, 2} is a tier
        // at 500, not yet drawn, with two goods.
        return showConsume(consumeIndex({{100, true, 1}, {500, false, 2}, {1000, false, 8}, {2000, false, 3}}));
    }
    // Gives null both when the table has no cell built at the position and when the cell holds
    // something other than a tier row, so a non-null result also proves that the row is built.
    static ConsumeActivitySceneItem* tierRow(ConsumeActivityScene* screen, unsigned int position)
    {
        CUITableViewCell* cell = screen->getTierTable()->cellAtIndex(position);
        return cell ? dynamic_cast<ConsumeActivitySceneItem*>(cell->getFirstChild()) : nullptr;
    }
    // Reads the count labels in strip order and skips positions without a built cell, so goods
    // outside the strip's view may be absent from the result. The goods of a tier are counted 1,
    // 2, 3 and so on, hence a tier with two goods gives {"1", "2"}.
    static std::vector<std::string> stripCounts(ConsumeActivitySceneItem* row)
    {
        std::vector<std::string> counts;
        CUITableView* table = row->getGoodsStrip()->getGoodsTable();
        for (unsigned int i = 0; i < row->getGoodsStrip()->numberOfCellsInTableView(table); ++i) {
            CUITableViewCell* cell = table->cellAtIndex(i);
            if (cell) counts.push_back(static_cast<ConsumePartItem*>(cell->getFirstChild())->getCountLabel()->getString());
        }
        return counts;
    }
    static ConsumeActivityRank* rankDialog() { return newestOnRunningScene<ConsumeActivityRank>(); }
    // Calls the button's handler directly with a null sender, so the handler must not depend on
    // who sent the event. The reply is set before the press, and the result is null when no dialog
    // came up.
    ConsumeActivityRank* openRanking(ConsumeActivityScene* screen, int entries)
    {
        ConsumeActivityResponse ranks = consumeReply(kRankList);
        addRanking(ranks, entries);
        replyWith(kConsume, ranks);
        pressAndAwaitReply([&] { screen->onRankButton(nullptr, 0); });
        return rankDialog();
    }
};

// The consumed total is 350, which lies between the first two thresholds. Tier 100 is drawn and
// tier 500 is neither drawn nor reached, so the two rows cover both button states.
TEST_F(ConsumeActivitySceneTest, EachTierRowShowsItsConditionProgressGoodsAndButton)
{
    ConsumeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(screen, ConsumeActivitySceneManager::shareManager()->getConsumeActivityScene());
    EXPECT_EQ("350", labelText(screen, "m_ChargeCount"));
    CUITableView* table = screen->getTierTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(member<engine::NineSliceSprite>(screen, "m_ContentBG")->getContentSize(), table->getViewSize());
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(456, 135), screen->tableCellSizeForIndex(table, 0));
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_EQ(screen, screen->getLogic()->getTopMenu()->getParent());
    for (unsigned int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ConsumeActivitySceneItem* row = tierRow(screen, i);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(static_cast<int>(i), row->getTierIndex());
        const std::string threshold = i == 0 ? "100" : "500";
        EXPECT_EQ("累计消费" + threshold + "元宝可领取", labelText(row, "m_Condition"));
        EXPECT_EQ("(350/" + threshold + ")", labelText(row, "m_Progress"));
        engine::Label* condition = member<engine::Label>(row, "m_Condition");
        // The progress label has no fixed place: it follows the condition text at a gap of 10, so
        // a wider threshold pushes it to the right instead of running into it.
        EXPECT_EQ(engine::Point(condition->getPosition().x + condition->getContentSize().width + 10, condition->getPosition().y),
                  member<engine::Label>(row, "m_Progress")->getPosition());
        EXPECT_EQ(i == 0, shown(row, "m_OnAlreadyGetButton"));
        // The draw button follows the drawn flag alone. Tier 500 offers it although only 350 has
        // been consumed, which leaves the refusal to the server.
        EXPECT_EQ(i != 0, shown(row, "m_OnGetGiftButton"));
        const std::vector<std::string> counts = i == 0 ? std::vector<std::string>{"1"} : std::vector<std::string>{"1", "2"};
        EXPECT_EQ(counts, stripCounts(row));
        // The size is asked with a null table, so the strip must answer without touching that
        // argument.
        EXPECT_EQ(engine::Size(80, 60), row->getGoodsStrip()->tableCellSizeForIndex(nullptr, 0));
        EXPECT_EQ(member<engine::ColorLayer>(row, "m_ContentBG")->getPosition(), row->getGoodsStrip()->getPosition());
    }
    // The countdown ticks a second at a time from the index's own value.
    m_engine.stepSeconds(1.0);
    // The countdown is held in milliseconds: 86399000 is 86399 seconds, or 23 * 3600 + 59 * 60 +
    // 59, which is the text expected on the label below.
    EXPECT_EQ(86399000, consume().getConsumeIndexAt(0)->countdown);
    EXPECT_EQ("0天23小时59分59秒", labelText(screen, "m_ActivityTime"));
}

TEST_F(ConsumeActivitySceneTest, EachGoodsFrameCountAndPictureLieInsideTheirCellOfTheStrip)
{
    ConsumeActivityResponse index = consumeIndex({{1000, false, 3}});
    // The second goods gets a six-digit count, so that the bounds below are also tried with a
    // label made from a large number and not just with single digits.
    index.mutable_awards(0)->mutable_items(1)->set_count(500000);
    ConsumeActivityScene* screen = showConsume(index);
    ASSERT_NE(nullptr, screen);
    ConsumeActivitySceneItem* row = tierRow(screen, 0);
    ASSERT_NE(nullptr, row);
    CUITableView* table = row->getGoodsStrip()->getGoodsTable();
    const engine::Size cell = row->getGoodsStrip()->tableCellSizeForIndex(table, 0);
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* goods = static_cast<ConsumePartItem*>(table->cellAtIndex(i)->getFirstChild());
        for (engine::Node* part : std::initializer_list<engine::Node*>{goods->getFrame(), goods->getIcon(), goods->getCountLabel()}) {
            // The boxes are compared with the cell's size from 0,0, so frame, icon and count are
            // all measured as if the cell's corner were their origin.
            const engine::Rect box = part->getBoundingBox();
            EXPECT_GE(box.getMinX(), 0.0f);
            EXPECT_GE(box.getMinY(), 0.0f);
            EXPECT_LE(box.getMaxX(), cell.width);
            EXPECT_LE(box.getMaxY(), cell.height);
        }
        // The package's goods pictures fill the frame and write their name across its lowest quarter.
        const engine::Rect frame = goods->getFrame()->getBoundingBox();
        // With a frame 40 high starting at 10, the count would have to start at 20 or higher.
        EXPECT_GE(goods->getCountLabel()->getBoundingBox().getMinY(), frame.getMinY() + frame.size.height / 4)
            << "the count stands above the band the picture writes its name on";
    }
}

// Drawing an award spans several frames, and the cursor behind getSelectItem() can move meanwhile.
// The test moves it to tier 3 on purpose and requires that the request and the drawn mark still
// belong to tier 2, whose button was pressed.
TEST_F(ConsumeActivitySceneTest, TheAwardOfTheThirdRowAfterScrollingTheStripAndTheTableMarksThatTier)
{
    ConsumeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    ConsumeActivitySceneItem* row = tierRow(screen, 2);
    ASSERT_NE(nullptr, row);
    // The strip scrolled to its end shows the further goods of its own tier.
    CUITableView* strip = row->getGoodsStrip()->getGoodsTable();
    // The offset is set without animation, so the last goods can be read at once, with no frames
    // stepped in between.
    strip->setContentOffset(strip->minContainerOffset(), false);
    EXPECT_EQ("8", static_cast<ConsumePartItem*>(strip->cellAtIndex(7)->getFirstChild())->getCountLabel()->getString());
    // The table scrolled to its last rows builds them, which moves the shared cursor on.
    screen->getTierTable()->setContentOffset(screen->getTierTable()->maxContainerOffset(), false);
    // The row pointer is tapped further down, so it must still be the row the table uses after the
    // scroll.
    ASSERT_EQ(row, tierRow(screen, 2)) << "still in view";
    ASSERT_NE(nullptr, tierRow(screen, 3));
    replyWith(kConsume, consumeReply(kDrawAward));
    // The lambda's checks run right after the tap, before the reply is waited for, and so see the
    // state while the request is still open: loading shown and the pressed row held by the
    // manager.
    const ConsumeActivityRequest sent = requestSentBy<ConsumeActivityRequest>(kConsume, [&] {
        tap(member<engine::ControlButton>(row, "m_OnGetGiftButton"));
        EXPECT_TRUE(loadingShown());
        EXPECT_EQ(row, ConsumeActivitySceneManager::shareManager()->getConsumeActivitySceneItem());
        // Another row's strip refreshed while the award is asked moves the cursor again.
        tierRow(screen, 3)->getGoodsStrip()->updateMessage(3);
        EXPECT_EQ(3, consume().getSelectItem());
    });
    EXPECT_EQ(kDrawAward, sent.request());
    // The request names the tier by its threshold, 1000, and not by its position, 2.
    EXPECT_EQ(1000, sent.consumeindex());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CommonGetGoodsTips>() != nullptr; }));
    m_engine.stepFrame();
    EXPECT_FALSE(loadingShown());
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    // The neighbours are checked as well: a mark set through the moved cursor would have landed on
    // tier 3.
    EXPECT_TRUE(index->getTierAt(2)->drawn);
    EXPECT_FALSE(index->getTierAt(1)->drawn);
    EXPECT_FALSE(index->getTierAt(3)->drawn);
    EXPECT_EQ(8u, goodsBoxCount());
    // The manager holds the row only while an award is pending; a pointer kept longer could
    // outlive the row.
    EXPECT_EQ(nullptr, ConsumeActivitySceneManager::shareManager()->getConsumeActivitySceneItem());
    EXPECT_EQ(std::vector<std::string>{"领取成功"}, sceneToasts());
    // The row is looked up again instead of reusing the earlier pointer, so the check holds even
    // if the table rebuilt its rows after the award.
    ConsumeActivitySceneItem* shownRow = tierRow(screen, 2);
    ASSERT_NE(nullptr, shownRow);
    EXPECT_TRUE(shown(shownRow, "m_OnAlreadyGetButton"));
    EXPECT_FALSE(shown(shownRow, "m_OnGetGiftButton"));
}

// A refusal has to end the pending state just as a success does: the manager lets go of the row,
// but the tier stays undrawn and its button stays available for another try.
TEST_F(ConsumeActivitySceneTest, ARefusedAwardKeepsTheRowAndTheNavigatorForgetsIt)
{
    ConsumeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    ConsumeActivitySceneItem* row = tierRow(screen, 1);
    replyWith(kConsume, consumeReply(kDrawAward, "消费未达到要求"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(row, "m_OnGetGiftButton")); });
    EXPECT_FALSE(consume().getConsumeIndexAt(0)->getTierAt(1)->drawn);
    EXPECT_TRUE(shown(row, "m_OnGetGiftButton"));
    EXPECT_EQ(nullptr, newestOnRunningScene<CommonGetGoodsTips>());
    EXPECT_EQ(nullptr, ConsumeActivitySceneManager::shareManager()->getConsumeActivitySceneItem());
    EXPECT_EQ(std::vector<std::string>{"消费未达到要求"}, sceneToasts());
}

// Opens the ranking with six entries, draws its award twice and closes it. Drawing leaves the
// button usable, so the second pass must send the same request and show the same goods again.
TEST_F(ConsumeActivitySceneTest, TheRankingShowsTheConsumeTotalsAndItsAwardTwice)
{
    ConsumeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    ConsumeActivityRank* dialog = openRanking(screen, 6);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(dialog, ConsumeActivitySceneManager::shareManager()->getConsumeActivityRank());
    expectRankLooks(dialog, 0, 6);
    // The total is shortened to units of ten thousand, so 12万 stands for 120000.
    EXPECT_EQ("12万", rankRow(dialog, 0)->getAmountLabel()->getString());
    EXPECT_EQ("7", labelText(dialog, "m_MyRank"));
    EXPECT_EQ("350", labelText(dialog, "m_MyChargeCount"));
    EXPECT_EQ("消费排行", labelText(dialog, "m_RankName"));
    EXPECT_EQ("消费元宝", labelText(dialog, "m_RankType"));
    m_engine.stepFrame();
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw);
        ConsumeActivityResponse award = consumeReply(kRankAward);
        for (const char* name : {"神兵", "元宝", "铜钱"}) award.add_giftitem()->set_name(name);
        replyWith(kConsume, award);
        const ConsumeActivityRequest sent = requestSentBy<ConsumeActivityRequest>(kConsume, [&] {
            tap(member<engine::ControlButton>(dialog, "m_OnGetGiftButton"));
        });
        EXPECT_EQ(kRankAward, sent.request());
        // A ranking award belongs to no tier, so the index sent is 0 and not a threshold.
        EXPECT_EQ(0, sent.consumeindex());
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CommonGetGoodsTips>() != nullptr; }));
        m_engine.stepFrame();
        // Exactly three names are expected on both passes. If the second reply were appended to
        // the first, six would show.
        EXPECT_EQ((std::vector<std::string>{"神兵", "元宝", "铜钱"}), goodsBoxNames());
        // The goods window is taken away before the next pass; otherwise the wait above would be
        // satisfied at once by the old window.
        navigator()->removeSubLayer(newestOnRunningScene<CommonGetGoodsTips>());
        m_engine.stepFrame();
    }
    tap(member<engine::ControlButton>(dialog, "m_OnCloseButton"));
    m_engine.stepFrame();
    // Closing must clear the manager's dialog pointer and also its ranking logic object.
    EXPECT_EQ(nullptr, ConsumeActivitySceneManager::shareManager()->getConsumeActivityRank());
    EXPECT_EQ(nullptr, ConsumeActivitySceneManager::shareManager()->getConsumeActivityRankBLL());
    // The award refilled the gift list, and the lists share one refilled flag: this release keeps
    // the ranking once, the next one lets it go.
    EXPECT_EQ(6, consume().getRankIndexListSize());
    consume().releaseRankIndexList();
    EXPECT_EQ(0, consume().getRankIndexListSize());
}

// With a refused list the dialog must not be created at all, so the message is looked for on the
// activity screen itself.
TEST_F(ConsumeActivitySceneTest, ARefusedRankingIsToastedOverTheScreenAndOpensNothing)
{
    ConsumeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    replyWith(kConsume, consumeReply(kRankList, "排行榜未开放"));
    const ConsumeActivityRequest sent =
        requestSentBy<ConsumeActivityRequest>(kConsume, [&] { screen->onRankButton(nullptr, 0); });
    EXPECT_EQ(kRankList, sent.request());
    ASSERT_TRUE(stepUntil([&] { return !toasts(screen).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"排行榜未开放"}, toasts(screen));
    EXPECT_EQ(nullptr, rankDialog());
    EXPECT_FALSE(loadingShown());
}

// Pushing a scene stops the screen without destroying it. On return the manager's registration,
// the logic object and the very same top bar must still be there, and the timer and buttons must
// work again.
TEST_F(ConsumeActivitySceneTest, AScreenCoveredByAPushedSceneWorksAgainWhenItIsBack)
{
    ConsumeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    TopMenuView* bar = screen->getLogic()->getTopMenu();
    engine::Director::instance().pushScene(engine::Scene::create());
    m_engine.stepFrame();
    ASSERT_FALSE(screen->isRunning());
    engine::Director::instance().popScene();
    m_engine.stepFrame();
    ASSERT_TRUE(screen->isRunning());
    EXPECT_EQ(screen, ConsumeActivitySceneManager::shareManager()->getConsumeActivityScene());
    ASSERT_NE(nullptr, screen->getLogic());
    EXPECT_EQ(bar, screen->getLogic()->getTopMenu());
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(screen->getTierTable()));
    // One second after the return exactly one tick has been taken off. A timer started twice on
    // re-entry would show fewer than 59 seconds.
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("0天23小时59分59秒", labelText(screen, "m_ActivityTime"));
    ConsumeActivityRank* dialog = openRanking(screen, 6);
    ASSERT_NE(nullptr, dialog);
    expectRankLooks(dialog, 0, 6);
    EXPECT_EQ("350", labelText(dialog, "m_MyChargeCount"));
}

} // namespace consumeactivityscenetest
} // namespace
