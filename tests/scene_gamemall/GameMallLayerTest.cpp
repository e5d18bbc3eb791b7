/*
 * Exercises the mall screen from its ways in to its ways out: opening, category tabs, further
 * pages, recharge and return. A test opens the mall on a decoded page, queues the next reply, then
 * taps or pulls the list and compares the request sent with the rows and flags afterwards. The
 * screen tracks one outstanding request, visible as busy, appending or a pending kind, and the
 * tests read these inside the press, before the reply clears them. Failed replies have to leave
 * the held list as it was and the screen ready to ask again.
 */
#include "scene_gamemall/MallFixture.h"

#include "support/ChargeReplies.h"
#include "support/TitledButton.h"

#include "AppShell/ToolsUtil.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {

// The request type expected for a first page, a category change and a further page alike; the item
// type and page number tell them apart.
constexpr auto kIndex = ShopEnum_ShopRequestType_INDEX;

// Adds nothing to the fixture and serves to give these tests a suite name of their own.
class GameMallLayerTest : public MallFixture {};

// Starts from the hub, because the mall item belongs to its bar. The single request has to name
// category 0 and page 1, and the hub must be gone once the mall is up.
TEST_F(GameMallLayerTest, TheBarsMallItemAsksForTheFirstCategorysFirstPageAndOpensTheMallOnASceneOfItsOwn)
{
    ScenesManager::shareManage()->showGameMainScene();
    m_engine.stepFrame();
    GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
    ASSERT_NE(nullptr, frame);
    // Four items rather than the usual ten, so the row count below can come only from this reply.
    replyWith(kShop, page(0, 1, 4));
    tap(member<engine::MenuItemImage>(frame, "m_MallMenuItem"));
    EXPECT_TRUE(loadingShown());
    GameMallLayer* screen = awaitMall();
    ASSERT_NE(nullptr, screen);
    const ShopRequest sent = lastRequest<ShopRequest>(kShop);
    EXPECT_EQ(kIndex, sent.requesttype());
    EXPECT_EQ(0, sent.shopitemtype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getGameMainScene()) << "the mall is not the hub's content";
    EXPECT_EQ(0, screen->getHightLightIndex());
    EXPECT_EQ(4u, rows(screen));
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(screen->isBusy());
}

// Two ways in lead to the same screen. They differ in the tab they highlight, 0 or 2, and in
// whether the texture caches are purged on the way.
TEST_F(GameMallLayerTest, TheMallOpensOnItsFirstCategoryWithTheCachesPurgedOrOnTheCouponPageWithout)
{
    struct Case {
        const char* name;
        // A pointer to member, so both ways in run through the same checks.
        void (ScenesManager::*show)();
        int highlighted;
        bool purged;
    };
    for (const Case& c : {Case{"mall", &ScenesManager::showGameMallScene, 0, true},
                          Case{"coupon page", &ScenesManager::showGameMallSceneToCoupion, 2, false}}) {
        SCOPED_TRACE(c.name);
        // The list is decoded for the category that is about to be highlighted, since showing the
        // scene directly sends no tap that would fetch it.
        ASSERT_TRUE(GameDataManager::shareManager()->decodeShopListData(testsupport::contentOf(page(c.highlighted, 1, 3))));
        const char* unheld = "Texture/NEW/logo.png";
        // Loads a texture that nothing on screen uses, so a purge drops it. A null lookup
        // afterwards therefore means purged.
        ASSERT_NE(nullptr, engine::TextureCache::instance().addImage(unheld));
        (ScenesManager::shareManage()->*c.show)();
        GameMallLayer* screen = awaitMall();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.purged, engine::TextureCache::instance().textureForKey(unheld) == nullptr);
        EXPECT_EQ(c.highlighted, screen->getHightLightIndex());
        // Checks each tab and not just the chosen one, so a second highlighted tab would fail as
        // well.
        for (unsigned int i = 0; i < kCategories; ++i) {
            ASSERT_NE(nullptr, tabAt(screen, i));
            EXPECT_EQ(static_cast<int>(i) == c.highlighted, tabAt(screen, i)->getButton()->isHighlighted()) << i;
        }
    }
}

// Runs twice because the mark is the inverse of the flag: it is visible while isfirstcharge is
// false and hidden once it is true.
TEST_F(GameMallLayerTest, EnteringShowsTheTabsItemsCurrenciesBadgeAndFirstChargeMark)
{
    for (const bool firstCharge : {false, true}) {
        SCOPED_TRACE(firstCharge);
        player().shenbi = 150000;
        // Larger than a 32-bit integer can hold (4294967295 unsigned), so a narrowing anywhere on
        // the way to the label would show.
        player().coupon = 5000000000LL;
        ShopResponse first = page(0, 1, 2);
        first.set_isfirstcharge(firstCharge);
        // The badge's picture is found by this id: 20001 leads to equip_20001.png.
        first.set_uservipspritedid(20001);
        GameMallLayer* screen = openMall(first);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(10, member<engine::Menu>(screen, "m_ReturnMenu")->getZOrder());
        EXPECT_EQ(ToolsUtil::convertNumberToUnit(150000), labelText(screen, "m_ShenBi"));
        EXPECT_EQ(ToolsUtil::convertNumberToUnit(5000000000LL), labelText(screen, "m_Coupon"));
        EXPECT_EQ(engine::TextureCache::instance().textureForKey("Texture/Equ/equip_20001.png"),
                  member<engine::Sprite>(screen, "m_VIP")->getTexture());
        EXPECT_EQ(!firstCharge, member<engine::Sprite>(screen, "m_IsFirstCharge")->isVisible());
        ASSERT_NE(nullptr, tabAt(screen, 1));
        auto* caption = dynamic_cast<engine::Label*>(tabAt(screen, 1)->getButton()->getTitleLabel());
        ASSERT_NE(nullptr, caption);
        EXPECT_EQ("道具", caption->getString());
        EXPECT_FLOAT_EQ(22.0f, caption->getFontSize());
        EXPECT_EQ(engine::Size(75, 75), tabAt(screen, 1)->getButton()->getPreferredSize());
        // The button inside a tab takes no touches itself when the mall is entered.
        EXPECT_FALSE(tabAt(screen, 1)->getButton()->isTouchEnabled());
        EXPECT_EQ(engine::Size(85, 75), screen->cellSizeForTable(screen->getShopTable()));
        // A row of the sales list is 150 points high, which the paging test below relies on for
        // its offsets.
        EXPECT_EQ(engine::Size(444, 150), screen->cellSizeForTable(screen->getSalesTable()));
        ASSERT_NE(nullptr, itemAt(screen, 0));
        EXPECT_GT(centreOf(itemAt(screen, 0)).y, centreOf(itemAt(screen, 1)).y) << "the list reads from the top";
        // Counts from the start of the test, so it covers both rounds.
        EXPECT_TRUE(nothingSentSince(kShop, 0)) << "entering asks for nothing";
    }
}

// The coupon price wins when an item has both, so 300 and 40 show as 300. An item with neither
// keeps the text and icon of the layout.
TEST_F(GameMallLayerTest, AnItemShowsItsCouponPriceElseItsShenbiPriceElseWhatIsLaidOut)
{
    ShopResponse first = page(0, 1, 0);
    addItem(first, "coupon", 300, 0);
    addItem(first, "shenbi", 0, 40);
    addItem(first, "both", 300, 40);
    addItem(first, "neither", 0, 0);
    GameMallLayer* screen = openMall(first);
    ASSERT_NE(nullptr, screen);
    // A fresh item that was never filled in, which supplies the expected values for the case
    // without a price.
    MallListItem* laidOut = MallListItemNodeLoader::load();
    ASSERT_NE(nullptr, laidOut);
    // Icons are looked up after the mall has opened, because the lookup finds only textures that
    // are already loaded.
    engine::TextureCache& textures = engine::TextureCache::instance();
    const struct {
        const char* id;
        std::string price;
        engine::Texture2D* icon;
    } cases[] = {
        {"coupon", "300铜钱", textures.textureForKey("Texture/NEW/icon_TongQian.png")},
        {"shenbi", "40元宝", textures.textureForKey("Texture/NEW/icon_YuanBao.png")},
        {"both", "300铜钱", textures.textureForKey("Texture/NEW/icon_TongQian.png")},
        {"neither", labelText(laidOut, "m_CurrentMoney"), member<engine::Sprite>(laidOut, "m_CurrMoneyImage")->getTexture()},
    };
    for (unsigned int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].id);
        MallListItem* item = itemAt(screen, i);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(cases[i].price, labelText(item, "m_CurrentMoney"));
        // Without this a texture missing from the cache would make the expected icon null and the
        // comparison below meaningless.
        ASSERT_NE(nullptr, cases[i].icon);
        EXPECT_EQ(cases[i].icon, member<engine::Sprite>(item, "m_CurrMoneyImage")->getTexture());
        EXPECT_EQ(std::string("name ") + cases[i].id, labelText(item, "m_Name"));
        EXPECT_EQ(std::string("about ") + cases[i].id, labelText(item, "m_Description"));
        EXPECT_EQ("1", labelText(item, "m_Count"));
        EXPECT_FALSE(member<engine::Sprite>(item, "m_TipsImage")->isVisible());
    }
}

// Tapping the tab already chosen is ignored. Tapping another highlights it at once and asks for
// its page 1, whose reply replaces the list.
TEST_F(GameMallLayerTest, TheChosenTabSendsNothingAndAnotherAsksForItsTypesFirstPageAndReloadsBothTables)
{
    GameMallLayer* screen = openMall();
    ASSERT_NE(nullptr, screen);
    tap(tabAt(screen, 0)->getButton());
    EXPECT_TRUE(nothingSentSince(kShop, 0));
    EXPECT_FALSE(loadingShown());

    ShopResponse equipment = page(2, 1, 4, "e");
    // Tab captions come with the page, so a changed title on item 1 shows on tab 1 only if the
    // strip is reloaded along with the list.
    equipment.mutable_shopitem(1)->set_title("材料");
    replyWith(kShop, equipment);
    pressAndAwaitReply([&] {
        tap(tabAt(screen, 2)->getButton());
        EXPECT_TRUE(screen->isBusy());
        // A category change is busy without appending; that second flag is kept for further pages
        // of the same category.
        EXPECT_FALSE(screen->isAppending());
        EXPECT_TRUE(tabAt(screen, 2)->getButton()->isHighlighted());
        EXPECT_FALSE(tabAt(screen, 0)->getButton()->isHighlighted());
    });
    const ShopRequest sent = lastRequest<ShopRequest>(kShop);
    EXPECT_EQ(kIndex, sent.requesttype());
    EXPECT_EQ(2, sent.shopitemtype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ(2, screen->getHightLightIndex());
    EXPECT_FALSE(screen->isBusy());
    // Four rows and not 10 + 4 = 14, so the new category replaced the old items.
    EXPECT_EQ(4u, rows(screen));
    ASSERT_NE(nullptr, itemAt(screen, 0));
    EXPECT_EQ("name e0", labelText(itemAt(screen, 0), "m_Name"));
    auto* caption = dynamic_cast<engine::Label*>(tabAt(screen, 1)->getButton()->getTitleLabel());
    ASSERT_NE(nullptr, caption);
    EXPECT_EQ("材料", caption->getString()) << "the strip was reloaded";
}

// Three added items leave the offset where the pull put it. Six pass the limit of four and set it
// to -900, which is six rows of 150 points.
TEST_F(GameMallLayerTest, AFurtherPageUpdatesTheRowsKeepingTheOffsetOrMovesItBackPastFourItems)
{
    const struct {
        int added;
        float offsetAfter;
    } cases[] = {{3, 30.0f}, {6, -900.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        GameMallLayer* screen = openMall();
        ASSERT_NE(nullptr, screen);
        replyWith(kShop, page(0, 2, c.added, "p"));
        const std::size_t before = requestsOf(kShop);
        pressAndAwaitReply([&] {
            // The first pull sends the request. The second only moves the list to 30, which is the
            // offset the three-item case has to keep.
            pull(screen);
            EXPECT_TRUE(screen->isAppending());
            pull(screen, 30.0f);
        });
        // Counting starts one past the mark, which leaves out the one request that the first pull
        // was meant to send.
        EXPECT_TRUE(nothingSentSince(kShop, before + 1)) << "a pull while the page is out asks for nothing";
        const ShopRequest sent = requestOf<ShopRequest>(kShop, before);
        EXPECT_EQ(kIndex, sent.requesttype());
        EXPECT_EQ(0, sent.shopitemtype());
        EXPECT_EQ(2, sent.pageno());
        EXPECT_EQ(static_cast<unsigned int>(10 + c.added), rows(screen));
        EXPECT_FLOAT_EQ(c.offsetAfter, screen->getSalesTable()->getContentOffset().y);
        EXPECT_FALSE(screen->isBusy());
        EXPECT_FALSE(screen->isAppending());
    }
}

// The end flag belongs to the list held, so it counts only while that list is of the chosen
// category.
TEST_F(GameMallLayerTest, AnEndedCategoryIsNotAskedAgainWhileTheHeldListOfAnotherCategoryIsNoStop)
{
    GameMallLayer* screen = openMall();
    ASSERT_NE(nullptr, screen);
    // A page without items marks the category as complete.
    replyWith(kShop, page(0, 2, 0));
    pressAndAwaitReply([&] { pull(screen); });
    ASSERT_TRUE(mall().getNoMore());
    const std::size_t before = requestsOf(kShop);
    pull(screen, 20.0f);
    EXPECT_TRUE(nothingSentSince(kShop, before)) << "the chosen category is complete";

    // The list held is another category's, so its end says nothing of the chosen one.
    mall().setShopItemType(1);
    // The request names category 0, so it follows the highlighted tab and not the type of the list
    // held.
    EXPECT_EQ(0, requestSentBy<ShopRequest>(kShop, [&] { pull(screen, 12.0f); }).shopitemtype());
    // The request's reply is still on its way, so it is handled here before the test ends.
    ASSERT_TRUE(stepUntilRepliesHandled());
}

// Each of the four replies has to be dropped whole: the list stays at ten rows, both flags fall
// and page 2 can be asked for again. Only the server error also puts up a message box.
TEST_F(GameMallLayerTest, ARefusedPageAnotherCommandOrAFailureLeaveTheListAndLetTheNextPullAskAgain)
{
    const struct {
        const char* name;
        std::string reply;
        bool messageBox;
    } cases[] = {
        {"refused page", testsupport::okReply(kShop, testsupport::contentOf(page(0, 2, 3, "p", ShopEnum_ShopResultTypeBuf_FAIL))),
         false},
        {"page out of turn", testsupport::okReply(kShop, testsupport::contentOf(page(0, 3, 3, "p"))), false},
        {"another command", otherCommand(page(0, 2, 3, "p")), false},
        {"server error", serverError(kShop), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameMallLayer* screen = openMall();
        ASSERT_NE(nullptr, screen);
        replyWithBytes(kShop, c.reply);
        const std::size_t before = requestsOf(kShop);
        pressAndAwaitReply([&] { pull(screen); });
        EXPECT_EQ(10u, rows(screen));
        EXPECT_FALSE(screen->isBusy());
        EXPECT_FALSE(screen->isAppending());
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
        // Removes the message box, if there is one, so the list can be pulled again.
        ScenesManager::shareManage()->removeAllSubLayer();

        // Moves the list back inside its range first, so that the next pull is a new crossing of
        // the end.
        pull(screen, -5.0f);
        pull(screen);
        // Index before + 1 is the second request after the mark; the first was the one that
        // failed.
        EXPECT_EQ(2, requestOf<ShopRequest>(kShop, before + 1).pageno()) << "the same page is asked again";
        // Lets the repeated request finish before the next round opens a new mall.
        ASSERT_TRUE(stepUntilRepliesHandled());
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

// The mall is left only when the reply is a charge list that decodes. The three failing replies
// come before the good one, and each round opens its own mall.
TEST_F(GameMallLayerTest, RechargeAsksForTheChargeListAndOpensTheRechargeListOnlyWhenItDecodes)
{
    const ChargeResponse offers = testsupport::chargeListReply(1);
    const ChargeResponse refused = testsupport::chargeListReply(1, -1, false, ChargeEnum_ChargeResultTypeBuf_FAIL);
    constexpr int kCharge = RequestEnum_Command_ChargeService;
    const struct {
        const char* name;
        std::string reply;
        bool opens;
    } cases[] = {
        {"refused", testsupport::okReply(kCharge, testsupport::contentOf(refused)), false},
        {"another command", otherCommand(offers), false},
        {"server error", serverError(kCharge), false},
        {"offers", testsupport::okReply(kCharge, testsupport::contentOf(offers)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameMallLayer* screen = openMall();
        ASSERT_NE(nullptr, screen);
        replyWithBytes(kCharge, c.reply);
        pressAndAwaitReply([&] {
            tap(testsupport::buttonTitled(screen, "充值"));
            // The pending kind tells the reply handler what is awaited, so it is read before the
            // reply arrives.
            EXPECT_EQ(GameMallLayer::kChargeList, screen->getPendingRequest());
            EXPECT_TRUE(loadingShown());
        });
        EXPECT_EQ(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST, lastRequest<ChargeRequest>(kCharge).requesttype());
        EXPECT_EQ(c.opens, newestOnRunningScene<ChargeLayer>() != nullptr);
        // The recharge list takes the mall's place, so exactly one of the two is found after each
        // reply.
        EXPECT_EQ(c.opens, shownMall() == nullptr);
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

// Leaving needs fresh role data, so the tap only sends the request and the mall stays up with the
// loading sign until the reply opens the hub.
TEST_F(GameMallLayerTest, ReturnAsksForThePlayersRoleAndItsReplyOpensTheHub)
{
    // An id used in no other place here, so finding it in the request shows that it was taken from
    // the player.
    player().userId = "u-77";
    GameMallLayer* screen = openMall();
    ASSERT_NE(nullptr, screen);
    HeroResponse role;
    role.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
    role.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_Hero, role);
    tap(member<engine::MenuItemImage>(screen, "m_Return"));
    EXPECT_EQ(GameMallLayer::kRoleInfo, screen->getPendingRequest());
    EXPECT_TRUE(loadingShown());
    // Steps frames until the hub's main layer is there, since the scene changes only after the
    // reply is handled.
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; }));
    const HeroRequest sent = lastRequest<HeroRequest>(RequestEnum_Command_Hero);
    EXPECT_EQ(HeroEnum_HeroRequestType_GetRoleInfo, sent.requesttype());
    EXPECT_EQ("u-77", sent.heroid());
    EXPECT_EQ(nullptr, shownMall());
    EXPECT_FALSE(loadingShown());
}

// A refusal and a server error end alike: the same mall object is still shown, with a message box
// over it.
TEST_F(GameMallLayerTest, ARefusedRoleOrAFailedReturnKeepsTheMall)
{
    HeroResponse refused;
    refused.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
    refused.set_result(HeroEnum_HeroResulttType_FAIL);
    refused.set_reason("稍后再试");
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"refused", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(refused))},
        {"server error", serverError(RequestEnum_Command_Hero)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameMallLayer* screen = openMall();
        ASSERT_NE(nullptr, screen);
        replyWithBytes(RequestEnum_Command_Hero, c.reply);
        pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_Return")); });
        EXPECT_EQ(screen, shownMall());
        EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
        // Takes the box away, so the next round cannot pass on a box left from this one.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

} // namespace
