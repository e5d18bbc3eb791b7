/*
 * Drives the tower map's floor detail through its buttons against scripted server replies and
 * checks the labels, the requests sent and what then opens or is toasted. Each test gets its panel
 * from openDetail, which builds a map of 15 floors and points the detail at one of them. A reply
 * has to be scripted before the button that needs it is tapped, and frames are then stepped until
 * the result shows. The tower data, the ranking data and the list of sent requests are shared, so
 * tests count requests from a mark taken earlier and clear leftover layers between cases.
 */
#include "scene_climbtower/TowerFixture.h"

#include "support/SpritePicture.h"

#include "Data/RankData.h"
#include "Data/TowerUnit.h"
#include "Scene/ClimbTower/TowerBuyTimes.h"
#include "Scene/ClimbTower/TowerNodeDetail.h"
#include "Scene/ClimbTower/TowerTimesTips.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Rank/RankScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"
#include "RankService.pb.h"

#include <gtest/gtest.h>

namespace {

using climbtowertest::boxOpened;
using climbtowertest::fightWon;
using climbtowertest::refusal;
using climbtowertest::towerPage;
using climbtowertest::towerReply;

class TowerNodeDetailTest : public TowerFixture {
protected:
    // The map of 15 floors (list index 2 a box, 5 a box already opened) with the detail open on
    // floor `index`.
    TowerNodeDetail* openDetail(int index)
    {
        // The 15 floors arrive as two pages of 10 and 5. Index 5 lies in the first page, so that
        // is the page edited to mark the box as opened.
        ClimbTowerResponse first = towerPage(0, 10, 15);
        first.mutable_climbtowercfg(5)->set_ispass(1);
        ClimbTowerScene* map = openMap({first, towerPage(10, 5, 15)});
        // Null is returned because gtest's ASSERT macros need a function returning void; the
        // caller asserts on the pointer instead.
        if (!map) return nullptr;
        TowerNodeDetail* detail = map->getNodeDetail();
        // The view is filled and shown directly, without a tap on the map, so a test can pick any
        // index, even one that is scrolled out of sight.
        detail->updateView(index);
        detail->setVisible(true);
        return detail;
    }
    static engine::ControlButton* actionButton(TowerNodeDetail* detail)
    {
        return member<engine::ControlButton>(detail, "m_Sure");
    }
    static std::string text(TowerNodeDetail* detail, const char* name)
    {
        return member<engine::Label>(detail, name)->getString();
    }
};

TEST_F(TowerNodeDetailTest, TheActionButtonFightsAFloorOpensABoxAndIsOffOnAnOpenedBox)
{
    // A control keeps a title for each state, so the case names the state whose title is compared
    // as well as whether the button is enabled.
    struct Case {
        int index;
        bool enabled;
        unsigned int state;
        const char* title;
    };
    // Index 0 is a plain floor, 2 a box still closed, and 5 the box that openDetail marks as
    // passed.
    const Case cases[] = {{0, true, engine::kControlStateNormal, "挑战"},
                          {2, true, engine::kControlStateNormal, "开启宝箱"},
                          {5, false, engine::kControlStateDisabled, "已开启"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TowerNodeDetail* detail = openDetail(c.index);
        ASSERT_NE(nullptr, detail);
        engine::ControlButton* button = actionButton(detail);
        EXPECT_EQ(c.enabled, button->isEnabled());
        EXPECT_EQ(c.title, button->getTitleForState(c.state));
    }
    const std::size_t sent = towerRequests().size();
    TowerNodeDetail* detail = openDetail(5);
    // The handler is called directly, so this checks that it turns the opened box away by itself
    // and does not rely on the button being disabled.
    detail->onSureButton(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kTower, sent));
}

TEST_F(TowerNodeDetailTest, TheFloorShowsItsNumberCountedFromTheTopItsTextsAwardsAndTheTokens)
{
    TowerNodeDetail* detail = openDetail(0);
    ASSERT_NE(nullptr, detail);
    // The number shown is the floor count minus the index: 15 - 0 = 15 here, and 15 - 14 = 1 for
    // the last entry below.
    EXPECT_EQ("第15层", text(detail, "m_NodeIndex"));
    EXPECT_EQ("monster 0", text(detail, "m_NodeName"));
    EXPECT_EQ("detail 0", text(detail, "m_CombatPower"));
    EXPECT_EQ("1", text(detail, "m_UseCount"));
    EXPECT_EQ("3", text(detail, "m_StoreGoodsCount"));
    EXPECT_TRUE(member<engine::Sprite>(detail, "m_Goods1")->isVisible());
    EXPECT_TRUE(member<engine::Sprite>(detail, "m_Goods2")->isVisible());
    EXPECT_FALSE(member<engine::Sprite>(detail, "m_Goods3")->isVisible()) << "the floor has two awards";

    detail->updateView(14);
    EXPECT_EQ("第1层", text(detail, "m_NodeIndex"));
    EXPECT_EQ(14, detail->getCurrentFloor());

    // The token count is changed in the shared data, then the view is updated with 15, one past
    // the last valid index of 14. The floor must stay at 14 while the new count is still picked
    // up.
    tower().tokenCount = 7;
    detail->updateView(15);
    EXPECT_EQ(14, detail->getCurrentFloor()) << "an index outside the list changes only the tokens";
    EXPECT_EQ("第1层", text(detail, "m_NodeIndex"));
    EXPECT_EQ("7", text(detail, "m_StoreGoodsCount"));
}

TEST_F(TowerNodeDetailTest, AWonFightPlaysTheBattleAndMarksItFresh)
{
    TowerNodeDetail* detail = openDetail(3);
    ASSERT_NE(nullptr, detail);
    // The reply is scripted before the tap, since the tap sends the request that consumes it.
    answer(kFight, fightWon(BattleEnum_BattleResultType_WIN, 3, 50, 2, 2));
    tap(actionButton(detail));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return battleRuns(); }));
    // Taking the newest request relies on the fight being the last tower request sent by the time
    // the battle runs.
    const ClimbTowerRequest sent = towerRequests().back();
    EXPECT_EQ(kFight, sent.requesttype());
    // The id belongs to list index 3, and that floor came with the first page, whose number is 0.
    EXPECT_EQ("f3", sent.id());
    EXPECT_EQ(0, sent.pageno());
    EXPECT_EQ(3, tower().currentNodeIndex);
    EXPECT_TRUE(tower().isFreshFight);
    EXPECT_EQ(1u, tower().fightResult->battles.size());
}

TEST_F(TowerNodeDetailTest, ARefusedFightOpensTheAttemptsBoxTheRechargeTipOrToastsTheReason)
{
    // In `toast`, null means that no toast may appear, while an empty string means that one toast
    // with empty text must appear. The success reply that carries no battle is the case that needs
    // this difference.
    struct Case {
        const char* what;
        ClimbTowerResponse reply;
        bool buyBox;
        bool rechargeTip;
        const char* toast;
    };
    const Case cases[] = {
        {"failure", refusal(kFight, ClimbTowerEnum_ClimbTowerResultType_FAIL, "the floor is closed"), false, false,
         "the floor is closed"},
        {"no attempts", refusal(kFight, ClimbTowerEnum_ClimbTowerResultType_NEED_BUY_TOKEN, "buy"), true, false, nullptr},
        {"recharge", refusal(kFight, ClimbTowerEnum_ClimbTowerResultType_GO_TO_RECHARGE, "pay"), false, true, nullptr},
        {"success without a battle", towerReply(kFight), false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TowerNodeDetail* detail = openDetail(0);
        ASSERT_NE(nullptr, detail);
        // The count is taken before the tap so that the wait below is for this case's request and
        // not for one sent while the map was opened.
        const std::size_t before = towerRequests().size();
        answer(kFight, c.reply);
        tap(actionButton(detail));
        awaitTowerRequest(before);
        ASSERT_TRUE(stepUntilRepliesHandled());
        // One more frame after the replies are handled gives a box, tip or toast the chance to be
        // on the scene before it is looked for.
        m_engine.stepFrame();
        EXPECT_FALSE(battleRuns());
        EXPECT_EQ(c.buyBox, newestOnRunningScene<TowerBuyTimes>() != nullptr);
        EXPECT_EQ(c.rechargeTip, newestOnRunningScene<TowerTimesTips>() != nullptr);
        const std::vector<std::string> toasts = testsupport::toastsOver(detail);
        if (c.toast) {
            EXPECT_EQ(std::vector<std::string>{c.toast}, toasts);
        } else {
            EXPECT_TRUE(toasts.empty());
        }
        EXPECT_FALSE(tower().isFreshFight);
        // Clears the box or tip this case opened; otherwise the next case could find it and take
        // it for its own.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(TowerNodeDetailTest, AnOpenedBoxShowsItsGoodsAndARefusalIsToasted)
{
    TowerNodeDetail* detail = openDetail(2);
    ASSERT_NE(nullptr, detail);
    answer(kBox, boxOpened(2));
    tap(actionButton(detail));
    CommonGetGoodsTips* box = nullptr;
    // The predicate also stores what it finds, so `box` is set as soon as the wait succeeds.
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<CommonGetGoodsTips>()) != nullptr; }));
    const ClimbTowerRequest sent = towerRequests().back();
    EXPECT_EQ(kBox, sent.requesttype());
    EXPECT_EQ("f2", sent.id());
    EXPECT_EQ(0, sent.pageno());
    EXPECT_EQ(2u, box->numberOfCellsInTableView(box->getGoodsTable()));
    EXPECT_EQ("恭喜获得", member<engine::Label>(box, "m_Title")->getString());

    // The first box has to be gone before the second tap, because the test ends by checking that a
    // refusal opens none.
    ScenesManager::shareManage()->removeSubLayer(box);
    m_engine.stepFrame();
    answer(kBox, refusal(kBox, ClimbTowerEnum_ClimbTowerResultType_FAIL, "already opened"));
    tap(actionButton(detail));
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(detail).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"already opened"}, testsupport::toastsOver(detail));
    EXPECT_EQ(nullptr, newestOnRunningScene<CommonGetGoodsTips>());
}

TEST_F(TowerNodeDetailTest, TheRankingButtonOpensTheRankingsOnTheTowerListsFirstPage)
{
    constexpr int kRank = RequestEnum_Command_RankService;
    constexpr auto kTowerList = RankEnum_RankRequestType_CLIMBTOWER;
    RankData& ranks = *GameDataManager::shareManager()->getRankData();
    // The ranking data is shared, so it is emptied first. The scroll offset of 120 is planted to
    // show below that opening the rankings forgets it.
    ranks.releaseRankData();
    ranks.savedOffsetY = 120.0f;
    RankResponse page;
    page.mutable_request()->set_requesttype(kTowerList);
    page.set_type(RankEnum_RankResultType_NO_MORE);
    for (int place = 1; place <= 3; ++place) {
        RankBuf* entry = page.add_rank();
        entry->set_rank(place);
        entry->set_nick("n" + std::to_string(place));
        // Places 1, 2 and 3 get the values 19, 18 and 17, so the list is in falling order.
        entry->set_value(20 - place);
    }
    TowerNodeDetail* detail = openDetail(0);
    ASSERT_NE(nullptr, detail);

    // A reply of another command opens nothing.
    answerCommand(kRank, ClimbTowerResponse());
    const RankRequest sent = requestSentBy<RankRequest>(kRank, [&] { tap(member<engine::ControlButton>(detail, "m_Rank")); });
    EXPECT_EQ(kTowerList, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    stepUntil([&] { return !loadingShown(); });
    stepUntilRepliesHandled();
    m_engine.stepFrame();
    EXPECT_NE(nullptr, content<ClimbTowerScene>());
    // These hold although the reply carried no ranking: the tower list is already current, its
    // page count is 1 and the planted offset is gone before a usable page arrives.
    EXPECT_EQ(kTowerList, ranks.currentType);
    EXPECT_EQ(1, ranks.getPageCount(kTowerList));
    EXPECT_FALSE(ranks.savedOffsetY.has_value());

    answerCommand(kRank, page);
    tap(member<engine::ControlButton>(detail, "m_Rank"));
    ASSERT_TRUE(stepUntil([&] { return content<RankScene>() != nullptr; }));
    RankScene* screen = content<RankScene>();
    EXPECT_EQ(kTowerList, ranks.currentType);
    CUITableView* table = screen->getTableView();
    // With three rows the last index is 3 - 1 = 2.
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(table));
    // Place 1, the last row of the bottom-up table, at the top of the view.
    CUITableViewCell* first = table->cellAtIndex(2);
    ASSERT_NE(nullptr, first);
    // The cell's y plus the content offset is its bottom edge within the view. Adding the row
    // height gives its top edge, which must meet the top of the view.
    EXPECT_FLOAT_EQ(table->getViewSize().height,
                    first->getPosition().y + table->getContentOffset().y + RankScene::kRowHeight);
}

TEST_F(TowerNodeDetailTest, ARankingThatFailsIsToastedOverTheOpenDetail)
{
    constexpr int kRank = RequestEnum_Command_RankService;
    // `busy` is delivered normally but carries the status 500 in its reply header, while `broken`
    // fails with 500 as the status of the transfer itself. The two take different paths to
    // different toasts, and only the second text includes the number.
    testsupport::ScriptedReply busy;
    busy.body = testsupport::replyBytes(testsupport::replyHeader(kRank, "500"), nullptr);
    testsupport::ScriptedReply broken;
    broken.status = 500;
    const struct Case {
        const char* what;
        testsupport::ScriptedReply answer;
        const char* toast;
    } cases[] = {
        {"the server's error status", busy, "网络繁忙，请稍后重试"},
        {"a transport error", broken, "网络连接失败，请检查网络后重试(500)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TowerNodeDetail* detail = openDetail(0);
        ASSERT_NE(nullptr, detail);
        answerCommand(kRank, c.answer);
        tap(member<engine::ControlButton>(detail, "m_Rank"));
        ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(detail).empty(); }));
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(std::vector<std::string>{c.toast}, testsupport::toastsOver(detail));
        // The player still sees the floor's detail on the map, with the toast over it.
        EXPECT_NE(nullptr, content<ClimbTowerScene>());
        EXPECT_TRUE(detail->isVisible());
    }
}

} // namespace
