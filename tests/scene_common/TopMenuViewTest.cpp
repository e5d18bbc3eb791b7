/*
 * Drives the activity bar through injected touches and canned server replies, then checks which
 * screen, request, toast or loading overlay follows. The tests fill the shared header data with
 * setMenu before they show a bar, then tap a cell and step the engine until the reply has been
 * handled. Some types open their card at once, while others send an index request and open a
 * screen only when the reply grants it. The chosen type and the strip's scroll offset are globals
 * that outlive a bar, so the fixture resets both, and the loops that tap reset the type for each
 * case.
 */
#include "CommonDialogsFixture.h"

#include "support/GeneralActivityResponder.h"
#include "support/MoneyCharmReplies.h"
#include "support/Toasts.h"

#include "Data/ActivityData.h"
#include "Data/ActivityMenu.h"
#include "Data/TreasureBowlData.h"
#include "Scene/Activity/ActivityScene.h"
#include "Scene/Activity/BossIndexScene.h"
#include "Scene/Activity/CopyMainScene.h"
#include "Scene/Activity/SevenDayGiftLayer.h"
#include "Scene/Activity/WorshipScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/FirstCharge/FirstChargeScene.h"
#include "Scene/MoneyCharm/MoneyCharmScene.h"
#include "Scene/TreasureBowl/TreasureBowlScene.h"
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include "ActivityService.pb.h"
#include "FirstRechargeGiftService.pb.h"
#include "GeneralActivityService.pb.h"
#include "HeroService.pb.h"
#include "MoneyCharmService.pb.h"
#include "RebateService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using commontest::CommonDialogsFixture;
using testsupport::TouchInjector;

// The command that the meals requests travel under; the test of empty cells also uses it to prove
// that a tap sent nothing.
constexpr int kActivity = RequestEnum_Command_ActivityService;

class TopMenuViewTest : public CommonDialogsFixture {
protected:
    // The globals would otherwise carry over from the test before. A chosen type of -1 matches no
    // entry, so a new bar has no icon selected and a tap on type 0 is not taken for a tap on the
    // chosen one. A guideType of -1 means no guide holds the strip in place.
    TopMenuViewTest()
    {
        topMenuType = -1;
        topMenuContentOffsetX = 0;
        player()->guideType = -1;
    }
    // The header's activity menu: one entry per type, with the counts given (0 past their end).
    static void setMenu(const std::vector<int>& types, const std::vector<int>& counts = {})
    {
        // The shared header data is edited in place, so a bar already on screen meets the new list
        // the next time it builds a cell. The test with the shortened menu depends on this.
        std::vector<ActivityMenu>& menus = headerData()->activityMenus;
        menus.clear();
        for (std::size_t i = 0; i < types.size(); ++i) {
            ActivityMenu entry;
            entry.type = types[i];
            entry.count = i < counts.size() ? counts[i] : 0;
            menus.push_back(entry);
        }
    }
    TopMenuView* showBar() { return show(TopMenuView::create()); }
    // Can be null, so callers check the result. Cells far along the strip are scrolled into view
    // before they are asked for.
    static CUITableViewCell* cellAt(TopMenuView* bar, unsigned int index) { return bar->getIconTable()->cellAtIndex(index); }
    static engine::MenuItemImage* iconAt(TopMenuView* bar, unsigned int index)
    {
        CUITableViewCell* cell = cellAt(bar, index);
        // Null has two meanings here: no cell, or a cell without an icon. Tests that expect an
        // empty cell therefore assert first that the cell itself exists.
        return cell ? dynamic_cast<engine::MenuItemImage*>(cell->getChildByTag(TopMenuView::kIconTag)) : nullptr;
    }
    // Taps the middle of cell `index` where it lies on the screen.
    static void tapCell(TopMenuView* bar, unsigned int index)
    {
        CUITableViewCell* cell = cellAt(bar, index);
        // A failed assertion leaves only this helper, so the calling test runs on without a tap.
        ASSERT_NE(nullptr, cell);
        // The conversion to world space makes the tap follow the scroll. With the strip at -770,
        // cell 11 starts at 1100 - 770 = 330, so its middle is 380 points from the strip's left
        // edge.
        TouchInjector::tap(cell->convertToWorldSpace(engine::Point(50, 50)));
    }
    // The noon status is set whatever the result, so a refused reply still carries meal data and
    // only its result tells it from a granted one.
    static ActivityResponse meals(ActivityEnum_ActivityResultType result, const std::string& reason = "")
    {
        ActivityResponse reply;
        reply.mutable_request()->set_requesttype(ActivityEnum_ActivityRequestType_RECOVERYPOWER);
        reply.set_result(result);
        reply.mutable_recoverypower()->set_noon(ActivityEnum_ActivityEatStatus_CAN_EAT);
        // Without a reason the field stays unset instead of holding empty text.
        if (!reason.empty()) reply.set_reason(reason);
        return reply;
    }
    static bool loadingShown() { return navigator()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
    // A bar of the one type, whose touched icon is chosen and opens its card; nothing is sent.
    void expectCardOpened(int type)
    {
        setMenu({type});
        TopMenuView* bar = showBar();
        tapCell(bar, 0);
        EXPECT_EQ(type, topMenuType);
        // The type is chosen during the tap itself, but the card is looked for only after a frame
        // has run.
        m_engine.stepFrame();
        // This is the total over all commands, not a difference from an earlier count, so the
        // helper must run before anything else in the test has reached the server.
        EXPECT_EQ(0u, server().requestCount());
        EXPECT_FALSE(loadingShown());
    }
    // Textures are compared by pointer. That works because the cache returns the texture it
    // already holds for a path.
    static engine::Texture2D* texture(const char* path) { return engine::TextureCache::instance().addImage(path); }
    // The return: the one item of the bar's own menu.
    static engine::MenuItemImage* returnOf(TopMenuView* bar)
    {
        // Only direct children are searched, so a menu nested deeper, such as inside the strip, is
        // not mistaken for the return's menu.
        for (engine::Node* child : bar->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child)) return dynamic_cast<engine::MenuItemImage*>(child->getFirstChild());
        }
        return nullptr;
    }
};

// Runs once with an empty menu and once with three entries. The empty pass checks only the number
// of cells.
TEST_F(TopMenuViewTest, EveryEntryGetsAHundredPointCellWithItsIconAndABadgeOnlyForACount)
{
    for (std::size_t entries : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(entries);
        // The counts are passed in both passes, but setMenu walks the types, so with no types they
        // are ignored.
        setMenu(entries ? std::vector<int>{0, 2, 4} : std::vector<int>{}, {0, 3, 12});
        // Type 2 sits at index 1, so the second icon is the one expected to be selected. It is set
        // before the bar is built, because the cells take their selected state from it.
        topMenuType = 2;
        TopMenuView* bar = showBar();
        EXPECT_EQ(entries, bar->numberOfCellsInTableView(bar->getIconTable()));
        if (!entries) continue;
        EXPECT_EQ(engine::Size(100, 100), bar->tableCellSizeForIndex(bar->getIconTable(), 1));
        const char* icons[] = {"Texture/NEW/button_icon_RenShenGuo.PNG", "Texture/NEW/button_ZuDui.PNG",
                               "Texture/NEW/button_icon_ShiJieBOSS.png"};
        for (unsigned int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            engine::MenuItemImage* icon = iconAt(bar, i);
            ASSERT_NE(nullptr, icon);
            EXPECT_EQ(i == 1, icon->isSelected()) << "the chosen activity's icon";
            auto* normal = dynamic_cast<engine::Sprite*>(icon->getNormalImage());
            ASSERT_NE(nullptr, normal);
            EXPECT_EQ(texture(icons[i]), normal->getTexture());
            engine::Node* badge = icon->getChildByTag(TopMenuView::kBadgeTag);
            // The badge and its label are there even for a count of 0 and are merely hidden, so
            // the lookup by tag must succeed for each of the three icons.
            ASSERT_NE(nullptr, badge);
            EXPECT_EQ(engine::Point(85, 85), badge->getPosition());
            EXPECT_EQ(i > 0, badge->isVisible());
            auto* count = dynamic_cast<engine::Label*>(badge->getChildByTag(TopMenuView::kCountTag));
            ASSERT_NE(nullptr, count);
            EXPECT_EQ(i > 0, count->isVisible());
            if (i > 0) {
                // Counts 3 and 12 cover one and two digits; the label shows the plain number.
                EXPECT_EQ(i == 1 ? "3" : "12", count->getString());
            }
        }
        navigator()->removeAllSubLayer();
    }
}

TEST_F(TopMenuViewTest, ATypeOutsideTheKnownOnesAndAnEntryGoneSinceTheLoadLeaveEmptyCellsThatDoNothing)
{
    // Twelve entries with types 0 to 11. Type 11 is the one the bar has no icon for, yet it still
    // counts as a cell.
    setMenu({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    TopMenuView* bar = showBar();
    EXPECT_EQ(12u, bar->numberOfCellsInTableView(bar->getIconTable()));
    EXPECT_NE(nullptr, iconAt(bar, 3));
    // Twelve cells of 100 points make 1200, so at -770 cell 11 covers 330 to 430 of the strip and
    // can be tapped.
    bar->getIconTable()->setContentOffset(engine::Point(-770, 0), false);
    ASSERT_NE(nullptr, cellAt(bar, 11));
    EXPECT_EQ(nullptr, iconAt(bar, 11));
    tapCell(bar, 11);
    // A later reply's header shortens the menu while the bar shows its start.
    bar->getIconTable()->setContentOffset(engine::Point(0, 0), false);
    // Done while cells 7 to 10 are out of view, so that scrolling back has to build them against a
    // list that now ends at index 2.
    setMenu({0, 1, 2});
    // At -700 cells 7 to 10 cover 0 to 400 of the strip. The strip keeps the length it had at
    // load, so these cells still exist although their entries are gone, and building them must not
    // read past the list.
    bar->getIconTable()->setContentOffset(engine::Point(-700, 0), false);
    for (unsigned int index : {7u, 8u, 9u, 10u}) {
        ASSERT_NE(nullptr, cellAt(bar, index));
        EXPECT_EQ(nullptr, iconAt(bar, index)) << index;
    }
    tapCell(bar, 8);
    // Covers both taps, on cell 11 and on cell 8: had either one chosen a type, this would no
    // longer be -1.
    EXPECT_EQ(-1, topMenuType);
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kActivity, 0));
}

TEST_F(TopMenuViewTest, TheOffsetALeavingBarLeftIsWhereTheNextBarStarts)
{
    // Eight cells are 800 points long, which leaves room to scroll to -200.
    setMenu({0, 1, 2, 3, 4, 5, 6, 7});
    TopMenuView* first = showBar();
    first->getIconTable()->setContentOffset(engine::Point(-200, 0), false);
    // Leaving the stage is what stores the offset in the global. After this the first bar is not
    // used again; the checks read the global and the second bar.
    navigator()->removeAllSubLayer();
    EXPECT_FLOAT_EQ(-200.0f, topMenuContentOffsetX);
    TopMenuView* next = showBar();
    EXPECT_FLOAT_EQ(-200.0f, next->getIconTable()->getContentOffset().x);
}

TEST_F(TopMenuViewTest, TheMoneyTreesGuideShowsItsIconAndHoldsTheStripThere)
{
    // Type 1 is placed at index 3 so that its icon needs scrolling: 3 cells of 100 points give the
    // offset of -300 expected below.
    setMenu({0, 2, 4, 1, 5, 6, 7, 8});
    // The guide has to be set before the bar is shown, because the bar acts on it as it appears.
    setGuide(2, 2);
    TopMenuView* bar = showBar();
    m_engine.stepFrame();
    EXPECT_FLOAT_EQ(-300.0f, bar->getIconTable()->getContentOffset().x);
    EXPECT_NE(nullptr, navigator()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
    // Showing the guide also moves the player on from step 2 to step 3.
    EXPECT_EQ(3, player()->guideStep);
    EXPECT_TRUE(bar->isTouchEnabled());
    // While the guide is on, a scroll to another offset is answered at once by a return to -300;
    // no frame is stepped in between.
    bar->getIconTable()->setContentOffset(engine::Point(-100, 0), false);
    EXPECT_FLOAT_EQ(-300.0f, bar->getIconTable()->getContentOffset().x) << "snapped back";
    // Ending the guide frees the same bar without a rebuild, so the hold must be looked up again
    // at each scroll.
    player()->guideType = -1;
    bar->getIconTable()->setContentOffset(engine::Point(-100, 0), false);
    EXPECT_FLOAT_EQ(-100.0f, bar->getIconTable()->getContentOffset().x);
}

TEST_F(TopMenuViewTest, TheMealsIconAsksForTheMealsAndItsReplyOpensTheMeal)
{
    // Type 0 is at index 1, so a bar that mixed up cell index and type would ask for the wrong
    // thing.
    setMenu({2, 0});
    TopMenuView* bar = showBar();
    // The reply is prepared before the tap, so that it is waiting when the request arrives.
    replyWith(kActivity, meals(ActivityEnum_ActivityResultType_SUCCESS));
    // The checks inside the call run right after the tap, while the request is still unanswered.
    // Later the reply takes the overlay away and they would fail.
    const ActivityRequest sent = requestSentBy<ActivityRequest>(kActivity, [&] {
        tapCell(bar, 1);
        EXPECT_EQ(0, topMenuType);
        EXPECT_EQ(0, bar->getChosenType());
        EXPECT_TRUE(loadingShown());
    });
    EXPECT_EQ(ActivityEnum_ActivityRequestType_RECOVERYPOWER, sent.requesttype());
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<ActivityScene>() != nullptr; }));
    // The reply's noon status has been copied into the shared activity data, apart from the meal
    // screen being open.
    EXPECT_EQ(ActivityEnum_ActivityEatStatus_CAN_EAT, GameDataManager::shareManager()->getActivityData()->noon);
    EXPECT_FALSE(loadingShown());
}

TEST_F(TopMenuViewTest, TheMealsRefusalIsToastedOnTheBarAndOtherRepliesAreIgnored)
{
    // Toasts are collected in two places. The bar shows a refusal's reason over itself, while a
    // failed request is reported over the running scene, so each case states what it expects from
    // both.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> barToasts;
        std::vector<std::string> sceneToasts;
    };
    // The second case carries a successful meals reply under the hero command. Its contents alone
    // would open the meal, so it shows that the command in the header decides whether the bar
    // listens.
    const Case cases[] = {
        {"refused", testsupport::okReply(kActivity, testsupport::contentOf(meals(ActivityEnum_ActivityResultType_FAIL, "活动未开启"))),
         {"活动未开启"}, {}},
        {"another service", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(meals(ActivityEnum_ActivityResultType_SUCCESS))),
         {}, {}},
        {"server error", testsupport::replyBytes(testsupport::replyHeader(kActivity, "500"), nullptr), {}, {"网络繁忙，请稍后重试"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tap of the case before left type 0 chosen, and a tap on the chosen icon does
        // nothing, so without this reset the next request would not be sent.
        topMenuType = -1;
        setMenu({0});
        TopMenuView* bar = showBar();
        replyWithBytes(kActivity, c.bytes);
        // Requests add up over the cases, so each case waits for the count to rise above its own
        // starting value.
        const std::size_t before = requestsOf(kActivity);
        tapCell(bar, 0);
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kActivity) > before; }));
        // Most expectations below are that something did not happen. They would pass too early if
        // the reply had not been handled yet.
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(nullptr, mainSceneContent<ActivityScene>());
        EXPECT_EQ(c.barToasts, testsupport::toastsOver(bar));
        EXPECT_EQ(c.sceneToasts, testsupport::toastsOver(engine::Director::instance().getRunningScene()));
        navigator()->removeAllSubLayer();
        // Gives the toasts time to leave, so that they are not counted against the next case.
        m_engine.stepSeconds(3.0);
    }
}

// Calls the error handler directly with a null text: the bar must cope with it, remove the overlay
// and add no toast.
TEST_F(TopMenuViewTest, AnErrorWithoutTextOnlyTakesTheOverlayAway)
{
    setMenu({0});
    TopMenuView* bar = showBar();
    // No request is sent here, so the overlay that the handler should remove is put up by hand.
    navigator()->showLoading("Loading ... ");
    bar->onExecuteHttpError(0, nullptr);
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(testsupport::toastsOver(engine::Director::instance().getRunningScene()).empty());
}

TEST_F(TopMenuViewTest, TheTeamIconOpensItsCardAtOnceWithoutARequest)
{
    expectCardOpened(TopMenuView::kTeamDungeonType);
    EXPECT_NE(nullptr, mainSceneContent<CopyMainScene>());
}

TEST_F(TopMenuViewTest, TheBossIconOpensItsCardAtOnceWithoutARequest)
{
    expectCardOpened(TopMenuView::kWorldBossType);
    EXPECT_NE(nullptr, mainSceneContent<BossIndexScene>());
}

// The opposite of the boss test above: the same tap on the same type, but the type is already
// chosen when the bar is built.
TEST_F(TopMenuViewTest, TheChosenActivitysIconDoesNothing)
{
    topMenuType = TopMenuView::kWorldBossType;
    setMenu({TopMenuView::kWorldBossType});
    TopMenuView* bar = showBar();
    ASSERT_TRUE(iconAt(bar, 0)->isSelected());
    tapCell(bar, 0);
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, mainSceneContent<BossIndexScene>());
    // The bar is still the newest one on the scene, so the tap neither replaced nor rebuilt it.
    EXPECT_EQ(bar, newestOnRunningScene<TopMenuView>());
}

TEST_F(TopMenuViewTest, TheGiftIconsAskForTheirIndexAndOpenTheirScreenOnlyWhenItIsGiven)
{
    using Type = GeneralActivityEnum_GeneralActivityRequestType;
    // The reply either grants the index, refuses it with a reason, or has contents that cannot be
    // decoded.
    enum Outcome { kGiven, kRefused, kUnreadable };
    struct Case {
        int type;
        Type request;
        Outcome outcome;
    };
    const Case cases[] = {
        {TopMenuView::kLevelRushType, GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, kGiven},
        {TopMenuView::kLevelRushType, GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, kRefused},
        {TopMenuView::kWorshipType, GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, kGiven},
        {TopMenuView::kWorshipType, GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, kRefused},
        {TopMenuView::kSevenDayType, GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, kGiven},
        {TopMenuView::kSevenDayType, GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, kRefused},
        // After the refusal: no toast of its reason for a reply that brings none.
        {TopMenuView::kSevenDayType, GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, kUnreadable},
    };
    // All the gifts share one command, so replies are told apart by request type. The responder
    // lives through the whole loop and each case sets a new answer for its own type.
    testsupport::GeneralActivityResponder responder(server());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.outcome == kGiven ? " given" : c.outcome == kRefused ? " refused" : " unreadable"));
        topMenuType = -1;
        // Type 2 in front puts the tapped entry at index 1, away from the start of the strip.
        setMenu({2, c.type});
        TopMenuView* bar = showBar();
        // Where its hosts put it, clear of the game frame's main bar.
        bar->setPosition(engine::Point(0, 580));
        GeneralActivityResponse reply;
        reply.mutable_request()->set_requesttype(c.request);
        reply.set_result(c.outcome == kGiven ? GeneralActivityEnum_GeneralActivityResultType_SUCCESS
                                             : GeneralActivityEnum_GeneralActivityResultType_FAIL);
        if (c.outcome == kRefused) reply.set_reason("活动未开启");
        if (c.outcome == kUnreadable) {
            // Each byte has its continuation bit set, so the first protobuf tag never ends and
            // parsing fails.
            responder.answerBytes(c.request, testsupport::okReply(RequestEnum_Command_GeneralActivityService, "\xff\xff\xff"));
        } else {
            responder.answer(c.request, reply);
        }
        const GeneralActivityRequest sent = requestSentBy<GeneralActivityRequest>(RequestEnum_Command_GeneralActivityService, [&] {
            tapCell(bar, 1);
            EXPECT_EQ(c.type, topMenuType);
            EXPECT_TRUE(loadingShown());
        });
        EXPECT_EQ(c.request, sent.requesttype());
        // An index request names no particular activity, so the id stays empty.
        EXPECT_EQ("", sent.generalactivitycfgid());
        // The default branch stands for the seven day gift, the one type in the table without a
        // case of its own.
        const auto opened = [&] {
            switch (c.type) {
            case TopMenuView::kLevelRushType: return mainSceneContent<RushLevelGiftLayer>() != nullptr;
            case TopMenuView::kWorshipType: return mainSceneContent<WorshipScene>() != nullptr;
            default: return mainSceneContent<SevenDayGiftLayer>() != nullptr;
            }
        };
        const auto toasts = [] { return testsupport::toastsOver(engine::Director::instance().getRunningScene()); };
        // Waits for whichever ending comes first. An unreadable reply brings neither a screen nor
        // a toast, so there the vanished overlay is the only sign that it was handled.
        ASSERT_TRUE(stepUntil([&] { return opened() || !toasts().empty() || (c.outcome == kUnreadable && !loadingShown()); }));
        m_engine.stepFrame();
        EXPECT_EQ(c.outcome == kGiven, opened());
        // Compares the whole list, so a second toast or one left by an earlier case also fails.
        EXPECT_EQ(c.outcome == kRefused ? std::vector<std::string>{"活动未开启"} : std::vector<std::string>{}, toasts());
        EXPECT_FALSE(loadingShown());
        // The opened screen has to go: the refused case follows the granted one of the same type,
        // and opened() would find the old screen and report true.
        navigator()->replaceMainSceneLayer(engine::Layer::create());
        navigator()->removeAllSubLayer();
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(TopMenuViewTest, TheRechargeActivityIconsAskForTheirIndexAndOpenTheirScreenOnlyWhenItIsGiven)
{
    // The command is the one the request must go out under. The bytes are the complete reply,
    // whose own header may name another command, as the last case does.
    struct Case {
        const char* label;
        int type;
        int command;
        std::string bytes;
        bool opens;
        std::vector<std::string> toasts;
    };
    constexpr auto kTreeIndex = MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX;
    const MoneyCharmResponse tree =
        testsupport::moneyCharmReply(kTreeIndex, MoneyCharmEnum_MoneyCharmResulttType_SUCCESS, 1, 10, 5000, 20);
    // This refusal does carry a reason, yet its case expects no toast, unlike the refusals of the
    // first recharge and the treasure bowl.
    const MoneyCharmResponse noTree =
        testsupport::moneyCharmReply(kTreeIndex, MoneyCharmEnum_MoneyCharmResulttType_LEVENEED, 1, 10, 5000, 20, "等级不足");
    FirstRechargeGiftResponse gift;
    gift.mutable_request()->set_requesttype(FirstRechargeGiftEnum_FirstRechargeGiftRequestType_INDEX);
    gift.set_result(FirstRechargeGiftEnum_FirstRechargeGiftResultType_SUCCESS);
    gift.add_awards()->set_name("元宝");
    // The refusal is a copy of the granted reply, awards included, so the result alone must keep
    // the screen shut. The bowls' refusal below is made the same way.
    FirstRechargeGiftResponse noGift = gift;
    noGift.set_result(FirstRechargeGiftEnum_FirstRechargeGiftResultType_FAILURE);
    noGift.set_reason("活动未开启");
    RebateResponse bowls;
    bowls.mutable_request()->set_requesttype(RebateEnum_RebateRequestType_REBATE_INDEX);
    bowls.set_resulttype(RebateEnum_RebateResultType_SUCCESS);
    bowls.add_rebateactivity()->set_rebateid("bowl-0");
    RebateResponse noBowls = bowls;
    noBowls.set_resulttype(RebateEnum_RebateResultType_FAIL);
    noBowls.set_reason("活动已结束");
    constexpr int kMoneyCharm = RequestEnum_Command_MoneyCharmService;
    constexpr int kFirstCharge = RequestEnum_Command_FirstRechargeGiftService;
    constexpr int kRebate = RequestEnum_Command_RebateService;
    using testsupport::contentOf;
    using testsupport::okReply;
    const Case cases[] = {
        {"the money tree", TopMenuView::kMoneyTreeType, kMoneyCharm, okReply(kMoneyCharm, contentOf(tree)), true, {}},
        {"the money tree refused shows nothing", TopMenuView::kMoneyTreeType, kMoneyCharm,
         okReply(kMoneyCharm, contentOf(noTree)), false, {}},
        {"the first recharge", TopMenuView::kFirstChargeType, kFirstCharge, okReply(kFirstCharge, contentOf(gift)), true, {}},
        {"the first recharge refused", TopMenuView::kFirstChargeType, kFirstCharge,
         okReply(kFirstCharge, contentOf(noGift)), false, {"活动未开启"}},
        {"the treasure bowl", TopMenuView::kTreasureBowlType, kRebate, okReply(kRebate, contentOf(bowls)), true, {}},
        {"the treasure bowl refused", TopMenuView::kTreasureBowlType, kRebate, okReply(kRebate, contentOf(noBowls)), false,
         {"活动已结束"}},
        {"the treasure bowl under another command", TopMenuView::kTreasureBowlType, kRebate,
         okReply(RequestEnum_Command_Hero, contentOf(bowls)), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        topMenuType = -1;
        // Starts at 2, a value expected in no case. The bowl checks below want 0 after opening and
        // -1 otherwise, so either one shows that the old choice was replaced.
        GameDataManager::shareManager()->getTreasureBowlData()->currentBowl = 2;
        setMenu({2, c.type});
        TopMenuView* bar = showBar();
        bar->setPosition(engine::Point(0, 580));
        replyWithBytes(c.command, c.bytes);
        const std::size_t before = requestsOf(c.command);
        tapCell(bar, 1);
        EXPECT_EQ(c.type, topMenuType);
        EXPECT_TRUE(loadingShown());
        // The overlay is already known to be up, so its absence together with a new request means
        // that the reply has been dealt with.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(c.command) > before && !loadingShown(); }));
        m_engine.stepFrames(2);
        switch (c.type) {
        case TopMenuView::kMoneyTreeType: {
            const MoneyCharmRequest request = lastRequest<MoneyCharmRequest>(kMoneyCharm);
            EXPECT_EQ(MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX, request.requesttype());
            // Of the three services, only the money tree's request is checked for asking the
            // server to send user info along.
            EXPECT_TRUE(lastHeader(kMoneyCharm).needuerinfo());
            EXPECT_EQ(c.opens, mainSceneContent<MoneyCharmScene>() != nullptr);
            break;
        }
        case TopMenuView::kFirstChargeType: {
            const FirstRechargeGiftRequest request = lastRequest<FirstRechargeGiftRequest>(kFirstCharge);
            EXPECT_EQ(FirstRechargeGiftEnum_FirstRechargeGiftRequestType_INDEX, request.requesttype());
            EXPECT_EQ(c.opens, mainSceneContent<FirstChargeScene>() != nullptr);
            break;
        }
        // Covers the three treasure bowl cases, including the reply that comes back under another
        // command.
        default: {
            const RebateRequest request = lastRequest<RebateRequest>(kRebate);
            EXPECT_EQ(RebateEnum_RebateRequestType_REBATE_INDEX, request.requesttype());
            EXPECT_EQ("", request.rebateid());
            EXPECT_EQ(c.opens, mainSceneContent<TreasureBowlScene>() != nullptr);
            EXPECT_EQ(c.opens ? 0 : -1, GameDataManager::shareManager()->getTreasureBowlData()->currentBowl)
                << "asked from the first bowl";
            break;
        }
        }
        EXPECT_EQ(c.toasts, testsupport::toastsOver(engine::Director::instance().getRunningScene()));
        // Clears the screen, the bar and then the toasts, so that the refused case after a granted
        // one starts from nothing.
        navigator()->replaceMainSceneLayer(engine::Layer::create());
        navigator()->removeAllSubLayer();
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(TopMenuViewTest, TheReturnButtonAsksForTheHub)
{
    // Starts from a bare content layer, so the request seen below comes from the return button.
    navigator()->replaceMainSceneLayer(engine::Layer::create());
    m_engine.stepFrame();
    setMenu({0});
    TopMenuView* bar = showBar();
    engine::MenuItemImage* back = returnOf(bar);
    ASSERT_NE(nullptr, back);
    const HeroRequest sent = requestSentBy<HeroRequest>(RequestEnum_Command_Hero, [&] { tap(back); });
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, sent.requesttype());
}

TEST_F(TopMenuViewTest, TheReturnReadsAsAReturnRightOfTheStripSoNoIconOrBadgeLiesUnderIt)
{
    // Each of the five entries has a count, so the badge of the last icon in view is visible and
    // its reach matters.
    setMenu({0, 1, 3, 5, 6}, {1, 1, 1, 1, 1});
    TopMenuView* bar = showBar();
    engine::MenuItemImage* back = returnOf(bar);
    ASSERT_NE(nullptr, back);
    auto* normal = dynamic_cast<engine::Sprite*>(back->getNormalImage());
    ASSERT_NE(nullptr, normal);
    EXPECT_EQ(texture("Texture/NEW/UI_DL_FanHui_01.png"), normal->getTexture());
    const engine::Rect box = worldBoxOf(back);
    CUITableView* strip = bar->getIconTable();
    // Taken from the view's width, not the content's: five cells are 500 points long and would run
    // past the 480 point window.
    const float stripRight = strip->convertToWorldSpace(engine::Point(strip->getViewSize().width, 0)).x;
    EXPECT_LE(stripRight, box.getMinX());
    EXPECT_LE(box.getMaxX(), 480.0f) << "inside the window";
    // The strip shows four whole icons with their badges.
    engine::Node* badge = iconAt(bar, 3)->getChildByTag(TopMenuView::kBadgeTag);
    // The badge is placed at 85, 85 of its icon, close to the edge of a 100 point cell, so it can
    // reach beyond the cell. The fourth icon is therefore measured by its badge.
    EXPECT_LE(worldBoxOf(badge).getMaxX(), stripRight);
}

} // namespace
