/*
 * Follows the recharge activity from its index to the closing of its screen and dialogs. A decoded
 * index feeds the tier list, and ChargeActivitySceneManager keeps pointers to the open screen and
 * dialogs. Touches and buttons send kRecharge requests whose type tells contents, draw, ranking
 * and rank award apart, while the way to the recharge list uses kCharge. The answer has to be set
 * before the press, and frames must then be stepped before its effects can be seen. Gift and
 * ranking lists live in the shared recharge data, so the tests also check that they are emptied
 * again.
 */
#include "ChargeActivityFixture.h"

#include "Business/ChargeActivityBLL/ChargeActivitySceneBLL.h"
#include "Business/ChargeActivityBLL/ChargeActivitySceneLabelObject.h"
#include "Data/HeaderData.h"
#include "Scene/ChargeActivity/ChargeActivityRank.h"
#include "Scene/ChargeActivity/ChargeActivityScene.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"
#include "Scene/ChargeActivity/ChargeActivityScenePart.h"
#include "Scene/ChargeActivity/ChargeActivityScenePartMsg.h"
#include "Scene/Common/MessageTipsScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/GameMall/ChargeLayer.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "ChargeService.pb.h"

#include <gtest/gtest.h>

namespace {
namespace chargeactivityscenetest {

using Type = RechargeActivityEnum_RechargeActivityRequestType;
// Short names for the request types. A reply carries one of them as well, so a test picks the same
// type for the answer as the press will ask for.
constexpr Type kIndex = RechargeActivityEnum_RechargeActivityRequestType_INDEX;
constexpr Type kRankList = RechargeActivityEnum_RechargeActivityRequestType_RANK_LIST;
constexpr Type kDetails = RechargeActivityEnum_RechargeActivityRequestType_GIFT_DETAILS;
constexpr Type kDraw = RechargeActivityEnum_RechargeActivityRequestType_DRAW_GIFT;
constexpr Type kRankAward = RechargeActivityEnum_RechargeActivityRequestType_DRAW_RANK_AWARD;

class ChargeActivitySceneTest : public ChargeActivityFixture {
protected:
    // The screen opened from the bar's recharge icon over the index given.
    ChargeActivityScene* showRecharge(const RechargeActivityResponse& index)
    {
        showGameFrame();
        // The index goes straight into the data manager without a request, and it has to be there
        // before the screen is shown, as the tiers, total and countdown are read from it.
        EXPECT_TRUE(recharge().decodeGetReChargeIndex(testsupport::contentOf(index)));
        ChargeActivitySceneManager::shareManager()->showChargeActivityScene();
        return waitForContent<ChargeActivityScene>();
    }
    // The usual set: tier 0 is drawn, tiers 1 and 2 are not. The builder's defaults add a total of
    // 300 and an own rank of 2, which later checks rely on.
    ChargeActivityScene* showTiers() { return showRecharge(rechargeIndex({{100, true}, {500}, {1000}})); }
    static ChargeActivityScenePart* tierRow(ChargeActivityScene* screen, unsigned int position)
    {
        CUITableViewCell* cell = screen->getTierTable()->cellAtIndex(position);
        // Null when the position is out of view. Rows are looked up again after a reload, since a
        // table may give the position another cell.
        return cell ? dynamic_cast<ChargeActivityScenePart*>(cell->getFirstChild()) : nullptr;
    }
    void touchTier(ChargeActivityScene* screen, unsigned int position)
    {
        ChargeActivityScenePart* row = tierRow(screen, position);
        ASSERT_NE(nullptr, row);
        // Taps the row's background and not its button: the background asks for the contents, the
        // button draws the gift.
        tapInWorld(member<engine::NineSliceSprite>(row, "m_ContentBG"));
    }
    static ChargeActivityRank* rankDialog() { return newestOnRunningScene<ChargeActivityRank>(); }
    ChargeActivityRank* openRanking(ChargeActivityScene* screen, int entries, int ownRank = 2)
    {
        RechargeActivityResponse ranks = rechargeReply(kRankList);
        addRanking(ranks, entries);
        replyWith(kRecharge, ranks);
        // The player's own rank is part of the index, not of the ranking reply, so it is written
        // into the stored index. This happens before the press, so the value is in place when the
        // dialog is built.
        recharge().getReChargeIndexAt(0)->ownStanding->rank = ownRank;
        pressAndAwaitReply([&] { screen->onRankButton(nullptr, 0); });
        return rankDialog();
    }
};

TEST_F(ChargeActivitySceneTest, TheTimeLeftReadsInDaysHoursMinutesSecondsAndEachTickTakesASecond)
{
    struct Case {
        long long milliseconds;
        const char* shown;
        long long afterTick;
    };
    // Parts of a second are cut off, so 86399999 still reads 59 seconds. A tick takes 1000 ms, but
    // a small rest is dropped: 1010 leaves 10 and becomes 0, while 1011 leaves 11 and keeps it.
    // Zero and negative times read as all zeros and end at 0.
    const Case cases[] = {
        {90061000, "1天1小时1分1秒", 90060000}, {86400000, "1天0小时0分0秒", 86399000},
        {86399999, "0天23小时59分59秒", 86398999}, {59999, "0天0小时0分59秒", 58999},
        {1010, "0天0小时0分1秒", 0}, {1011, "0天0小时0分1秒", 11},
        {0, "0天0小时0分0秒", 0}, {-5000, "0天0小时0分0秒", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        EXPECT_EQ(c.shown, ChargeActivitySceneBLL::getChinaTime(c.milliseconds));
        // countDown changes its argument in place, so it works on a copy and the table of cases
        // stays as it is.
        std::int64_t countdown = c.milliseconds;
        ChargeActivitySceneBLL::countDown(countdown, 1000);
        EXPECT_EQ(c.afterTick, countdown);
    }
}

TEST_F(ChargeActivitySceneTest, TheScreenShowsItsTiersTotalAndCountdownUnderTheBar)
{
    // 1011 ms is chosen for the ticks below: the first leaves 11 ms and the second ends at zero.
    // The 250000 threshold checks the short form, 250000 / 10000 = 25 followed by the sign for ten
    // thousand.
    ChargeActivityScene* screen = showRecharge(rechargeIndex({{100, true}, {500}, {250000}}, 1011, 300));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(screen, ChargeActivitySceneManager::shareManager()->getChargeActivityScene());
    EXPECT_EQ("300", labelText(screen, "m_ChargeCount"));
    EXPECT_EQ("0天0小时0分1秒", labelText(screen, "m_ActivityTime"));
    CUITableView* table = screen->getTierTable();
    ASSERT_NE(nullptr, table);
    engine::NineSliceSprite* frame = member<engine::NineSliceSprite>(screen, "m_ContentBG");
    EXPECT_EQ(frame->getContentSize(), table->getViewSize());
    EXPECT_EQ(frame->getPosition(), table->getPosition());
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(120, 155), screen->tableCellSizeForIndex(table, 0));
    struct Row {
        const char* count;
        bool drawn;
    };
    const Row rows[] = {{"100", true}, {"500", false}, {"25万", false}};
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ChargeActivityScenePart* row = tierRow(screen, i);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(static_cast<int>(i), row->getSelectIndex());
        EXPECT_EQ(rows[i].count, labelText(row, "m_Count"));
        // The two buttons exclude each other: a drawn tier shows the "already" button and an
        // undrawn one the "get" button, so both are checked against the same flag.
        EXPECT_EQ(rows[i].drawn, shown(row, "m_OnAlreadyGetButton"));
        EXPECT_EQ(!rows[i].drawn, shown(row, "m_OnGetGiftButton"));
        EXPECT_EQ(-129, member<engine::ControlButton>(row, "m_OnGetGiftButton")->getTouchPriority());
    }
    TopMenuView* bar = screen->getLogic()->getTopMenu();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(screen, bar->getParent());
    EXPECT_EQ(99, screen->getZOrder());

    // Two ticks: 11 ms are left after the first, none after the second, and zero stays.
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(11, recharge().getReChargeIndexAt(0)->countdown);
    // The 11 ms still left are less than a second, so the label already reads zero while the
    // stored countdown does not.
    EXPECT_EQ("0天0小时0分0秒", labelText(screen, "m_ActivityTime"));
    // Two more seconds go past the end: the next tick takes 11 to 0 and the one after must not
    // make it negative.
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(0, recharge().getReChargeIndexAt(0)->countdown);
    EXPECT_EQ("0天0小时0分0秒", labelText(screen, "m_ActivityTime"));
    EXPECT_EQ("300", labelText(screen, "m_ChargeCount"));
    // The kHero requests are taken out of the total, and nothing may remain. The index was decoded
    // directly, so even opening the screen asked for nothing.
    EXPECT_EQ(0u, server().requestCount() - requestsOf(kHero)) << "nothing happens at zero";
}

TEST_F(ChargeActivitySceneTest, ATouchedTierAsksForItsContentsAndTheirDialogShowsItsLineAndItems)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    // Position 0 is the drawn tier and position 1 an undrawn one; both must lead to a request and
    // a dialog.
    for (unsigned int position : {0u, 1u}) {
        SCOPED_TRACE(position);
        replyWith(kRecharge, rechargeGifts(kDetails, 2));
        const RechargeActivityRequest sent = requestSentBy<RechargeActivityRequest>(kRecharge, [&] {
            touchTier(screen, position);
            EXPECT_TRUE(loadingShown());
        });
        EXPECT_EQ(kDetails, sent.request());
        // The gift id sent is the tier's threshold, 100 or 500, and not its "tier-0" style id or
        // its position.
        EXPECT_EQ(position == 0 ? 100 : 500, sent.giftid()) << "a drawn tier is asked too";
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ChargeActivityScenePartMsg>() != nullptr; }));
        // One more frame after the dialog appears, so that the loading sign has gone before it is
        // checked.
        m_engine.stepFrame();
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(static_cast<int>(position), screen->getSelectGiftItem());
        ChargeActivityScenePartMsg* dialog = newestOnRunningScene<ChargeActivityScenePartMsg>();
        EXPECT_EQ(dialog, ChargeActivitySceneManager::shareManager()->getChargeActivityPartMsg());
        EXPECT_EQ(position == 0 ? "累计充值100元宝可领取" : "累计充值500元宝可领取", labelText(dialog, "m_Desc"));
        CUITableView* table = dialog->getPartMsgTableView();
        ASSERT_NE(nullptr, table);
        engine::NineSliceSprite* frame = dialog->getTableViewContentBG();
        EXPECT_EQ(frame->getPosition() + engine::Point(10, 0), table->getPosition());
        ASSERT_EQ(2u, dialog->numberOfCellsInTableView(table));
        EXPECT_EQ(engine::Size(330, 105), dialog->tableCellSizeForIndex(table, 0));
        // The second line is read, where a position mixed up with the first would show: item-1 has
        // count 10 x 2 = 20.
        engine::Node* line = table->cellAtIndex(1)->getFirstChild();
        EXPECT_EQ("item-1", labelText(line, "m_Name"));
        EXPECT_EQ("20", labelText(line, "m_Count"));
        EXPECT_EQ("desc-1", labelText(line, "m_Desc"));
        // Close: the dialog goes and takes the gift list with it.
        tapInWorld(member<engine::Menu>(dialog, "m_CloseMenu")->getFirstChild());
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, newestOnRunningScene<ChargeActivityScenePartMsg>());
        EXPECT_EQ(nullptr, ChargeActivitySceneManager::shareManager()->getChargeActivityPartMsg());
        EXPECT_EQ(0, recharge().getGiftIndexListSize());
    }
}

TEST_F(ChargeActivitySceneTest, ContentsAndRankingRefusalsErrorsAndOtherCommandsOpenNothing)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> toasts;
    };
    // Refusals show the server's own words and a server error shows a fixed text, while an
    // unreadable body or another command's reply is dropped without a toast. The same bytes answer
    // both requests, so the ranking press is given a refusal of the contents type and still toasts
    // its reason.
    const std::vector<Case> cases = {
        {"refused", testsupport::okReply(kRecharge, testsupport::contentOf(rechargeReply(kDetails, "活动已结束"))), {"活动已结束"}},
        {"unreadable", unreadable(kRecharge), {}},
        {"another command", otherCommand(rechargeGifts(kDetails, 1)), {}},
        {"server error", serverError(kRecharge), {"网络繁忙，请稍后重试"}},
    };
    for (bool ranking : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(ranking ? "ranking " : "contents ") + c.name);
            replyWithBytes(kRecharge, c.bytes);
            pressAndAwaitReply([&] {
                if (ranking) {
                    screen->onRankButton(nullptr, 0);
                } else {
                    touchTier(screen, 1);
                }
            });
            EXPECT_EQ(nullptr, newestOnRunningScene<ChargeActivityScenePartMsg>());
            EXPECT_EQ(nullptr, rankDialog());
            EXPECT_EQ(c.toasts, toasts(screen));
            // Lets the toast run out. The next case compares the whole list of toasts, so one left
            // over would make it fail.
            m_engine.stepSeconds(3.0);
        }
    }
}

TEST_F(ChargeActivitySceneTest, ADrawMarksTheTierShowsItsGoodsAndLetsTheGiftsGo)
{
    struct Case {
        const char* name;
        int items;
    };
    for (const Case& c : {Case{"two items", 2}, Case{"no item", 0}}) {
        SCOPED_TRACE(c.name);
        // The screen is opened anew from a fresh index for each case, because the first pass marks
        // tier 1 as drawn.
        ChargeActivityScene* screen = showTiers();
        ASSERT_NE(nullptr, screen);
        ChargeActivityScenePart* row = tierRow(screen, 1);
        replyWith(kRecharge, rechargeGifts(kDraw, c.items));
        const RechargeActivityRequest sent = requestSentBy<RechargeActivityRequest>(kRecharge, [&] {
            tap(member<engine::ControlButton>(row, "m_OnGetGiftButton"));
            EXPECT_TRUE(loadingShown());
            // Checked inside the press, while the reply is still to come: the row itself remembers
            // that a draw is under way.
            EXPECT_EQ(RequestType::Draw, row->getPending());
        });
        EXPECT_EQ(kDraw, sent.request());
        EXPECT_EQ(500, sent.giftid());
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CommonGetGoodsTips>() != nullptr; }));
        m_engine.stepFrame();
        EXPECT_FALSE(loadingShown());
        // The stored tier is marked as well as the row's buttons. Without the mark in the index,
        // the reload further down would bring the draw button back.
        EXPECT_TRUE(recharge().getReChargeIndexAt(0)->getTierAt(1)->drawn);
        EXPECT_TRUE(shown(row, "m_OnAlreadyGetButton"));
        EXPECT_FALSE(shown(row, "m_OnGetGiftButton"));
        EXPECT_EQ(nullptr, ChargeActivitySceneManager::shareManager()->getChargeActivityScenePart());
        // An empty gift list still opens the box, with 0 cells. goodsBoxCount would give 999 if
        // there were no box, so the two cannot be confused.
        EXPECT_EQ(static_cast<std::size_t>(c.items), goodsBoxCount());
        if (c.items) {
            EXPECT_EQ((std::vector<std::string>{"item-0", "item-1"}), goodsBoxNames());
        }
        // The gift list is already empty while the box is open and showing its names, so the box
        // cannot depend on that list staying filled.
        EXPECT_EQ(0, recharge().getGiftIndexListSize());
        // The reply has no reason set, so these words come from the client and not from the
        // answer.
        EXPECT_EQ(std::vector<std::string>{"领取成功"}, toasts(screen));
        // The mark lives in the index: scrolled away and back, the tier is still drawn.
        screen->getTierTable()->reloadData();
        EXPECT_TRUE(shown(tierRow(screen, 1), "m_OnAlreadyGetButton"));
        // Takes the goods box away, because the next pass waits for a box to appear and the old
        // one would end that wait too early.
        navigator()->removeAllSubLayer();
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(ChargeActivitySceneTest, ARefusedOrFailedDrawKeepsTheDrawButton)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    ChargeActivityScenePart* row = tierRow(screen, 2);
    struct Case {
        const char* name;
        std::string bytes;
        // The toast's parent differs by outcome: a refusal is toasted over the screen, a server
        // error over the row that sent the draw. Looking in one place for both would miss one of
        // them.
        engine::Node* toastedOver;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"refused", testsupport::okReply(kRecharge, testsupport::contentOf(rechargeReply(kDraw, "充值未达到要求"))), screen,
         {"充值未达到要求"}},
        {"server error", serverError(kRecharge), row, {"网络繁忙，请稍后重试"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyWithBytes(kRecharge, c.bytes);
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(row, "m_OnGetGiftButton")); });
        // Both the data and the button must be unchanged, so that the player can try the draw
        // again.
        EXPECT_FALSE(recharge().getReChargeIndexAt(0)->getTierAt(2)->drawn);
        EXPECT_TRUE(shown(row, "m_OnGetGiftButton"));
        EXPECT_EQ(nullptr, newestOnRunningScene<CommonGetGoodsTips>());
        EXPECT_EQ(c.toasts, toasts(c.toastedOver));
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(ChargeActivitySceneTest, TheRankingListsItsRowsInTheirColoursAndStripsAlsoScrolledBackAndForth)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    // Twenty entries are more than the view holds, which forces cells to be reused when the table
    // is scrolled.
    ChargeActivityRank* dialog = openRanking(screen, 20);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(dialog, ChargeActivitySceneManager::shareManager()->getChargeActivityRank());
    EXPECT_EQ(engine::Point(0, 0), dialog->getPosition());
    CUITableView* table = dialog->getRankTableView();
    ASSERT_NE(nullptr, table);
    engine::ColorLayer* frame = member<engine::ColorLayer>(dialog, "m_ContentBG");
    EXPECT_EQ(frame->getContentSize(), table->getViewSize());
    EXPECT_EQ(engine::Size(378, 22), dialog->tableCellSizeForIndex(table, 0));
    EXPECT_EQ(20u, dialog->numberOfCellsInTableView(table));
    expectRankLooks(dialog, 0, 6);
    // 123456 is cut to whole ten-thousands, 12, with no rounding or decimals, while 2000 is below
    // that size and stays plain.
    EXPECT_EQ("12万", rankRow(dialog, 0)->getAmountLabel()->getString());
    EXPECT_EQ("2000", rankRow(dialog, 1)->getAmountLabel()->getString());
    EXPECT_EQ(engine::Point(275, 0), rankRow(dialog, 0)->getIcon()->getPosition());
    // Scrolled to the end, the recycled rows take the later positions' looks, and back again.
    table->setContentOffset(table->maxContainerOffset(), false);
    expectRankLooks(dialog, 14, 20);
    table->setContentOffset(table->minContainerOffset(), false);
    expectRankLooks(dialog, 0, 6);

    // Own row: rank 2 shown with the ranked text, the total in plain decimal.
    EXPECT_TRUE(shown(dialog, "m_MyRank"));
    EXPECT_EQ("2", labelText(dialog, "m_MyRank"));
    EXPECT_EQ("已上榜", labelText(dialog, "m_MyRankState"));
    // The total comes from the index's own standing, 300, and not from any entry in the ranking.
    EXPECT_EQ("300", labelText(dialog, "m_MyChargeCount"));
    EXPECT_EQ("充值排行", labelText(dialog, "m_RankName"));
    EXPECT_EQ("充值元宝", labelText(dialog, "m_RankType"));
    tap(member<engine::ControlButton>(dialog, "m_OnCloseButton"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, rankDialog());
    EXPECT_EQ(nullptr, ChargeActivitySceneManager::shareManager()->getChargeActivityRank());
    EXPECT_EQ(0, recharge().getRankIndexListSize()) << "the ranking goes with its dialog";
}

TEST_F(ChargeActivitySceneTest, TheOwnRowOfAPlayerNotRankedHidesTheRankAndOfRankSevenShowsIt)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    // Rank 0 means not ranked: the number is hidden and the state text changes, while the total is
    // shown either way. The ranking itself has no entries here, which must still open the dialog.
    for (int rank : {0, 7}) {
        SCOPED_TRACE(rank);
        ChargeActivityRank* dialog = openRanking(screen, 0, rank);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(0u, dialog->numberOfCellsInTableView(dialog->getRankTableView()));
        EXPECT_EQ(rank != 0, shown(dialog, "m_MyRank"));
        if (rank) {
            EXPECT_EQ("7", labelText(dialog, "m_MyRank"));
        }
        EXPECT_EQ(rank ? "已上榜" : "未上榜", labelText(dialog, "m_MyRankState"));
        EXPECT_EQ("300", labelText(dialog, "m_MyChargeCount"));
        // Removes the dialog so that the next pass finds the newly opened one.
        navigator()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(ChargeActivitySceneTest, TheRankAwardCanBeDrawnTwiceAndARefusalIsToasted)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    ChargeActivityRank* dialog = openRanking(screen, 3);
    ASSERT_NE(nullptr, dialog);
    m_engine.stepFrame();
    // The button stays enabled after a draw, so a second one is sent in the same way; whether it
    // is granted is up to the server's answer.
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw);
        replyWith(kRecharge, rechargeGifts(kRankAward, 3));
        const RechargeActivityRequest sent = requestSentBy<RechargeActivityRequest>(kRecharge, [&] {
            tap(member<engine::ControlButton>(dialog, "m_OnGetGiftButton"));
            EXPECT_TRUE(loadingShown());
        });
        EXPECT_EQ(kRankAward, sent.request());
        // The rank award belongs to no tier, so the gift id stays 0.
        EXPECT_EQ(0, sent.giftid());
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CommonGetGoodsTips>() != nullptr; }));
        m_engine.stepFrame();
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ((std::vector<std::string>{"item-0", "item-1", "item-2"}), goodsBoxNames());
        EXPECT_TRUE(member<engine::ControlButton>(dialog, "m_OnGetGiftButton")->isEnabled());
        // The box has to go before the next draw: the wait above and the check for no box after
        // the refusal both look for the newest one on the scene.
        navigator()->removeSubLayer(newestOnRunningScene<CommonGetGoodsTips>());
        m_engine.stepFrame();
    }
    replyWith(kRecharge, rechargeReply(kRankAward, "奖励已领取"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_OnGetGiftButton")); });
    EXPECT_EQ(nullptr, newestOnRunningScene<CommonGetGoodsTips>());
    // This refusal is looked for among the scene's toasts, not over the recharge screen as a
    // tier's refusal is.
    EXPECT_EQ(std::vector<std::string>{"奖励已领取"}, sceneToasts());
}

TEST_F(ChargeActivitySceneTest, GoRechargeOpensTheRechargeListOrStaysAndToastsARefusal)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    // The recharge list belongs to another command with its own message types, so its replies are
    // built here and not with the fixture's builders.
    ChargeResponse refused;
    refused.mutable_request()->set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
    refused.set_chargeresulttype(ChargeEnum_ChargeResultTypeBuf_FAIL);
    refused.set_reason("充值暂未开放");
    replyWith(kCharge, refused);
    pressAndAwaitReply([&] { screen->onGoToChargeButton(nullptr, 0); });
    // The pending kind is still ChargeList after the refusal, and that must not stop the second
    // press below from sending its request.
    EXPECT_EQ(RequestType::ChargeList, screen->getPending());
    EXPECT_EQ(screen, mainSceneContent<ChargeActivityScene>());
    EXPECT_EQ(std::vector<std::string>{"充值暂未开放"}, toasts(screen));

    ChargeResponse offers;
    offers.mutable_request()->set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
    offers.set_chargeresulttype(ChargeEnum_ChargeResultTypeBuf_SUCCESS);
    ChargeItem* offer = offers.add_item();
    offer->set_id("charge-1");
    offer->set_price("6");
    offer->set_spriteid(0);
    offer->set_title("60元宝");
    replyWith(kCharge, offers);
    // The press that succeeds comes after the refused one on the same screen, which shows that a
    // refusal leaves the button usable.
    const ChargeRequest sent = requestSentBy<ChargeRequest>(kCharge, [&] { screen->onGoToChargeButton(nullptr, 0); });
    EXPECT_EQ(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST, sent.requesttype());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ChargeLayer>() != nullptr; }));
}

TEST_F(ChargeActivitySceneTest, TheDescriptionOpensInItsBoxAndLeavingLetsTheIndexGo)
{
    ChargeActivityScene* screen = showTiers();
    ASSERT_NE(nullptr, screen);
    screen->onActivityDescMenu(nullptr);
    m_engine.stepFrame();
    MessageTipsScene* box = newestOnRunningScene<MessageTipsScene>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("活动说明", labelText(box, "m_TitleName"));
    // The text is the description set by rechargeIndex, so it travels from the index reply to the
    // box without another request.
    EXPECT_EQ("活动期间累计充值可领奖励", box->getTextLabel()->getString());
    // An empty layer replaces the screen. Leaving must clear the manager's pointer and empty the
    // index list, or later calls would reach a screen that is gone.
    navigator()->replaceMainSceneLayer(engine::Layer::create());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, ChargeActivitySceneManager::shareManager()->getChargeActivityScene());
    EXPECT_EQ(0, recharge().getReChargeIndexListSize());
    EXPECT_EQ(0, ChargeActivitySceneManager::shareManager()->getSceneSelectGiftItem());
    // With no screen registered, a late message must be dropped quietly: no crash and no toast on
    // the scene.
    ChargeActivitySceneManager::shareManager()->showScenePopView("nobody sees this");
    EXPECT_TRUE(sceneToasts().empty());
}

} // namespace chargeactivityscenetest
} // namespace
