/*
 * Checks the hub layer itself: partner strip, drawing order, badges, summary, portrait, online
 * gift, stamina polling and guide. Tests write the shared player and game data first and then show
 * the hub, because it takes its values from there. Some run it on stage with queued replies and
 * stepped time; others only load the layer and call one method, which keeps frames and requests
 * out of the case. Cases in one test share the same data, so each row sets the fields it depends
 * on.
 */
#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/ImageFiles.h"

#include "Data/ActivityGiftData.h"
#include "Data/CurrentTask.h"
#include "Data/HeaderData.h"
#include "Data/HeroPartner.h"
#include "Data/MainData.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Activity/ActivityGiftLayer.h"
#include "Scene/Activity/OnlineGiftLayer.h"
#include "Scene/MainScene/MainPartnerItem.h"
#include "Scene/MainScene/MainRoleInfo.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include "GeneralActivityService.pb.h"
#include "ShopService.pb.h"
#include "TaskService.pb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class MainLayerTest : public HubFixture {
protected:
    // Builds an index or take reply whose gifts share one deadline and one completed flag and are
    // numbered cfg-0, cfg-1 and so on. The deadline is in milliseconds: 5000 is shown as 00:00:05.
    // With zero gifts the result is still SUCCESS. The level-rush flag is left unset, so a test
    // that needs the rush over sets it on the returned reply.
    static GeneralActivityResponse onlineGifts(GeneralActivityEnum_GeneralActivityRequestType type, int gifts,
                                               long long deadLine, bool completed)
    {
        GeneralActivityResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(GeneralActivityEnum_GeneralActivityResultType_SUCCESS);
        for (int i = 0; i < gifts; ++i) {
            GeneralActivityBuf* gift = reply.add_generalactivitybuf();
            gift->set_generalactivitycfgid("cfg-" + std::to_string(i));
            gift->set_deadline(deadLine);
            gift->set_completed(completed);
        }
        return reply;
    }
    // The hub with the online-gift index it asks for on its first frame answered.
    MainLayer* showHubWithOnlineIndex(const GeneralActivityResponse& index)
    {
        // Queued before the hub is shown, since the hub sends this request by itself on its first
        // frame.
        replyWith(RequestEnum_Command_GeneralActivityService, index);
        MainLayer* shown = showHub();
        // Either button can be the sign that the reply was handled, because an index with two
        // gifts hides the online button and shows only the rush one. EXPECT is used since ASSERT
        // can't return from a function that yields a value.
        EXPECT_TRUE(stepUntil([&] { return online(shown)->isVisible() || rushLevel(shown)->isVisible(); }));
        return shown;
    }
    static engine::ControlButton* online(MainLayer* layer) { return member<engine::ControlButton>(layer, "m_Online"); }
    static engine::ControlButton* rushLevel(MainLayer* layer)
    {
        return member<engine::ControlButton>(layer, "m_RushLevel");
    }
    static engine::Label* leftTime(MainLayer* layer) { return member<engine::Label>(layer, "m_LeftTime"); }
    ActivityGiftData* gifts() { return GameDataManager::shareManager()->getActivityGiftData(); }
    // The layer pointer turns into a bool: true while a layer with the guide's tag exists.
    static bool guideMaskShown() { return ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag); }
};

TEST_F(MainLayerTest, TheStripShowsTheLineUpLeftToRightFromTheLayoutsHeroCell)
{
    // The line-up is decoded before the hub is shown, so the strip finds its three partners when
    // it is built.
    ASSERT_TRUE(GameDataManager::shareManager()->decodeMainScenePartnerData(testsupport::contentOf(lineUp({"A", "B", "C"}))));
    MainLayer* shown = showHub();
    ASSERT_NE(nullptr, shown);
    CUITableView* strip = shown->getPartnerStrip();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(engine::Size(290, 440), strip->getViewSize());
    // Works out to x = 150 - 127.5 - 23 = -0.5 and y = 300 - 126.67 + 5 = 178.33. The x terms are
    // exact in floating point, and the y term must be computed the same way here as in the layer,
    // since the points are compared for equality.
    EXPECT_EQ(engine::Point(150 - 127.5f - 23, 300 - 380 / 3.0f + 5), strip->getPosition());
    EXPECT_EQ(engine::Size(290, 380), shown->tableCellSizeForIndex(strip, 1));
    ASSERT_EQ(3u, shown->numberOfCellsInTableView(strip));

    // Cell 0 holds the last partner of the line-up: A, B, C come back as C, B, A.
    const char* expected[] = {"C", "B", "A"};
    for (unsigned int i = 0; i < 3; ++i) {
        CUITableViewCell* cell = shown->tableCellAtIndex(strip, i);
        auto* item = dynamic_cast<MainPartnerItem*>(cell->getFirstChild());
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(expected[i], member<engine::Label>(item, "m_HeroName")->getString()) << i;
        EXPECT_EQ(engine::Point(0, 0), item->getAnchorPoint());
        // The item is moved by the strip's own height with the sign turned, so a strip at 178.33
        // has its items at -178.33 and the two offsets cancel.
        EXPECT_EQ(-strip->getPosition().y, item->getPosition().y);
    }
}

// The cloud crosses the whole layer, so it floats over the line-up only: every button, badge and
// summary line of the hub is drawn above it.
TEST_F(MainLayerTest, TheCloudDriftsOverTheLineUpAndUnderEveryOtherPartOfTheHub)
{
    MainLayer* shown = showHub();
    ASSERT_NE(nullptr, shown);
    CUITableView* strip = shown->getPartnerStrip();
    ASSERT_NE(nullptr, strip);
    engine::Node* cloud = nullptr;
    for (engine::Node* child : shown->getChildren()) {
        // The cloud is recognised by behaviour: a sprite directly under the hub with exactly one
        // running action. If a second such sprite were added, the last one would be taken, so this
        // condition has to stay unique to the cloud.
        if (dynamic_cast<engine::Sprite*>(child) && child->getNumberOfRunningActions() == 1) cloud = child;
    }
    ASSERT_NE(nullptr, cloud);
    EXPECT_GT(cloud->getZOrder(), strip->getZOrder());
    for (engine::Node* child : shown->getChildren()) {
        if (child == cloud || child == strip) continue;
        // Strictly greater: a child that merely shares the cloud's order fails. A new hub child
        // therefore needs an order above the cloud's, whatever its type.
        EXPECT_GT(child->getZOrder(), cloud->getZOrder());
    }
}

TEST_F(MainLayerTest, BadgesShowUpToTenAndNBeyondAndNothingWhenEmpty)
{
    // The flag covers label and background alike, since both are shown or hidden together.
    struct Case {
        int count;
        const char* shown;
        bool background;
    };
    // Ten is the last count written out and eleven the first to become N. At zero the label still
    // receives the text "0" but stays hidden.
    const Case cases[] = {{0, "0", false}, {10, "10", true}, {11, "N", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        IndexCountList& counts = *GameDataManager::shareManager()->getMainData()->indexCounts;
        // The four counters get the same value, so one expected text serves the four badges.
        counts.moreCount = counts.chatCount = counts.taskCount = counts.activityCount = c.count;
        // A layer loaded off stage is enough, because the method that fills the badges is called
        // directly.
        MainLayer* shown = MainLayerLoader::load();
        ASSERT_NE(nullptr, shown);
        shown->setIndexCountTips();
        for (const char* name : {"More", "Chat", "Task", "Activity"}) {
            // Builds member names from the short one: Chat gives m_ChatCount for the label and
            // m_ChatCountBG for its background.
            const std::string count = std::string("m_") + name + "Count";
            EXPECT_EQ(c.shown, member<engine::Label>(shown, count.c_str())->getString()) << name;
            EXPECT_EQ(c.background, member<engine::Label>(shown, count.c_str())->isVisible()) << name;
            EXPECT_EQ(c.background, member<engine::Sprite>(shown, (count + "BG").c_str())->isVisible()) << name;
        }
        if (c.background) {
            // The chat badge's count stays above its raised background.
            EXPECT_EQ(20, member<engine::Sprite>(shown, "m_ChatCountBG")->getZOrder());
            // Both have order 20, so the label's place above the background can't come from the
            // order value alone.
            EXPECT_EQ(20, member<engine::Label>(shown, "m_ChatCount")->getZOrder());
        }
    }
}

TEST_F(MainLayerTest, TheSummaryShowsCurrentValuesWithClampedAndHiddenBars)
{
    player().name = "Mo";
    player().level = 7;
    // Experience is 1200 of 1000, a ratio of 1.2 that has to be clamped, and stamina is 1 of 200,
    // a ratio of 0.005 whose bar is hidden instead of drawn as a sliver.
    player().exp = 1200;
    player().upgradeExp = 1000;
    player().power = 1;
    player().maxPower = 200;
    player().reputation = 123456;
    player().coupon = 99999;
    MainLayer* shown = showHub();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Mo", member<engine::Label>(shown, "m_Name")->getString());
    EXPECT_EQ("7", member<engine::Label>(shown, "m_Level")->getString());
    // The text keeps the real 1200; only the bar is clamped.
    EXPECT_EQ("1200", member<engine::Label>(shown, "m_ExpProgress")->getString());
    EXPECT_EQ(20, member<engine::Label>(shown, "m_ExpProgress")->getZOrder());
    EXPECT_EQ("1", member<engine::Label>(shown, "m_BodyProgress")->getString());
    EXPECT_EQ("99999", member<engine::Label>(shown, "m_Ingot")->getString());
    // Six digits are not shown in full, while the five digits of 99999 above are. Just the
    // difference is tested, not the shortened form.
    EXPECT_NE("123456", member<engine::Label>(shown, "m_Popularity")->getString());
    auto* expBar = member<engine::NineSliceSprite>(shown, "m_ExpSlider");
    EXPECT_TRUE(expBar->isVisible());
    EXPECT_EQ(1.0f, expBar->getScaleX());
    EXPECT_FALSE(member<engine::NineSliceSprite>(shown, "m_BodySlider")->isVisible());
}

TEST_F(MainLayerTest, ThePortraitShowsThePlayersHeadInItsSquareOrTheDefaultPictureAsLarge)
{
    const struct {
        int headSpriteId;
        const char* picture;
    } cases[] = {{26001, "Texture/Head/head_26001.png"}, {0, "Texture/Common/HaLei.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headSpriteId);
        player().headSpriteId = c.headSpriteId;
        MainLayer* shown = showHub();
        ASSERT_NE(nullptr, shown);
        auto* portrait = member<engine::Sprite>(shown, "m_Profession");
        ASSERT_NE(nullptr, portrait);
        // Textures are compared by pointer, which relies on the cache handing out the same texture
        // for the same path.
        EXPECT_EQ(engine::TextureCache::instance().addImage(c.picture), portrait->getTexture());
        // The content size is unscaled, so the height on screen is size times scale. Pictures of
        // different sizes must both come out at 80.
        EXPECT_FLOAT_EQ(80.0f, portrait->getContentSize().height * portrait->getScale()) << "the layout's square";
        // A second pass must not scale the already scaled picture again.
        shown->updateSelfInfo();
        EXPECT_FLOAT_EQ(80.0f, portrait->getContentSize().height * portrait->getScale()) << "a refresh keeps it";
    }
}

TEST_F(MainLayerTest, ACardShowsItsHeroThreeHundredPointsHighWhateverThePictureBefore)
{
    const std::string pictures = writableFolder() + "/pictures";
    ASSERT_TRUE(std::filesystem::create_directories(pictures + "/Texture/Org"));
    ASSERT_TRUE(testsupport::ImageFiles::writePng(pictures + "/Texture/Org/hero_10001.png", 100, 600));
    // The search path is replaced before the card is loaded and updated, so the hero picture is
    // found in the test's own folder.
    engine::FileUtils::instance().setSearchPaths({pictures});
    MainPartnerItem* card = MainPartnerItemNodeLoader::load();
    ASSERT_NE(nullptr, card);
    auto* picture = member<engine::Sprite>(card, "m_HeroImage");
    // The card starts with a picture 150 high. Taking the scale from this old picture would give
    // 300 / 150 = 2 instead of the 0.5 expected below.
    EXPECT_EQ(150.0f, picture->getContentSize().height);

    HeroPartner* partner = HeroPartner::create();
    partner->spriteId = 10001;
    partner->name = "Lan";
    partner->careerName = "Mage";
    partner->combatPower = 4321;
    card->updateItemFor(partner);
    // The new picture is 600 high: 300 / 600 = 0.5.
    EXPECT_FLOAT_EQ(0.5f, picture->getScale());
    EXPECT_EQ("4321", member<engine::Label>(card, "m_Power")->getString());
    EXPECT_EQ("Mage", member<engine::Label>(card, "m_Profession")->getString());

    // The reused card with a picture the package lacks: the default picture, at 300 points.
    partner->spriteId = 0;
    card->updateItemFor(partner);
    // The 0.5 of the previous picture must not survive the change; the scale has to be worked out
    // anew from the fallback's height.
    EXPECT_FLOAT_EQ(300.0f, picture->getContentSize().height * picture->getScale());
}

TEST_F(MainLayerTest, TheOnlineCountdownHidesAtOneSecondLeftAndPutsUpTheReadyMark)
{
    // One unfinished gift with 5000 milliseconds left starts the countdown.
    MainLayer* shown = showHubWithOnlineIndex(onlineGifts(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, 1, 5000, false));
    ASSERT_TRUE(online(shown)->isVisible());
    EXPECT_EQ("00:00:05", leftTime(shown)->getString());
    // The deadline falls to 4000, 3000 and 2000 here, and the ready mark must not appear in any of
    // these seconds.
    for (const char* next : {"00:00:04", "00:00:03", "00:00:02"}) {
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(next, leftTime(shown)->getString());
        EXPECT_EQ(nullptr, shown->getChildByTag(MainLayer::kOnlineReadyTag));
    }
    // The fourth second brings the deadline from 2000 to 1000. That is where the countdown ends,
    // so 00:00:01 is never displayed.
    m_engine.stepSeconds(1.0);
    EXPECT_FALSE(leftTime(shown)->isVisible());
    ASSERT_NE(nullptr, shown->getChildByTag(MainLayer::kOnlineReadyTag));
    // The mark lies at the button's own position.
    EXPECT_EQ(online(shown)->getPosition(), shown->getChildByTag(MainLayer::kOnlineReadyTag)->getPosition());
    // The countdown writes into the shared gift data: 5000 less four seconds leaves 1000, not
    // zero.
    EXPECT_EQ(1000, gifts()->getOnlineGiftAt(0)->deadLine);
    // Three further seconds change nothing, which shows that the countdown has stopped and can't
    // run below 1000.
    m_engine.stepSeconds(3.0);
    EXPECT_EQ(1000, gifts()->getOnlineGiftAt(0)->deadLine);
}

TEST_F(MainLayerTest, OnlineGiftStatesByTheIndexReply)
{
    // The first four fields after the name go into the reply; the last four are what the hub must
    // show for it.
    struct Case {
        const char* what;
        int gifts;
        long long deadLine;
        bool completed;
        bool rushOver;
        bool onlineShown;
        bool labelShown;
        bool readyMark;
        bool rushShown;
    };
    // With exactly 1000 left in the reply the label is hidden but no ready mark appears, unlike a
    // running countdown that arrives at 1000. A completed gift shows both label and mark. Two
    // gifts hide the online button altogether, and a finished rush hides only the rush button.
    const Case cases[] = {
        {"exactly one second left", 1, 1000, false, false, true, false, false, true},
        {"completed", 1, 0, true, false, true, true, true, true},
        {"two gifts", 2, 5000, false, false, false, false, false, true},
        {"rush over", 1, 5000, false, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneralActivityResponse index = onlineGifts(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, c.gifts,
                                                    c.deadLine, c.completed);
        index.set_islevelrushover(c.rushOver);
        // The reply is decoded straight into the shared data and the handler is called by hand, so
        // no request or frame is involved.
        ASSERT_TRUE(gifts()->decodeActivityGiftProtoData(testsupport::contentOf(index)));
        MainLayer* shown = MainLayerLoader::load();
        ASSERT_NE(nullptr, shown);
        shown->handle_response_online_index();
        EXPECT_EQ(c.onlineShown, online(shown)->isVisible());
        EXPECT_EQ(c.labelShown, leftTime(shown)->isVisible());
        EXPECT_EQ(c.readyMark, shown->getChildByTag(MainLayer::kOnlineReadyTag) != nullptr);
        EXPECT_EQ(c.rushShown, rushLevel(shown)->isVisible());
        if (c.completed) {
            EXPECT_EQ("可领取", leftTime(shown)->getString());
        }
        if (!c.onlineShown) {
            // Without an online button the rush button moves into its place, leaving no gap.
            EXPECT_EQ(online(shown)->getPosition(), rushLevel(shown)->getPosition());
        }
    }
}

TEST_F(MainLayerTest, TakingTheOnlineGiftSendsItsIdAndTheReplyKeepsTheRushRule)
{
    // A completed gift with deadline 0 can be taken at once, so the tap below sends a take
    // request.
    GeneralActivityResponse index = onlineGifts(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, 1, 0, true);
    index.set_islevelrushover(true);
    MainLayer* shown = showHubWithOnlineIndex(index);
    ASSERT_NE(nullptr, shown->getChildByTag(MainLayer::kOnlineReadyTag));

    GeneralActivityResponse taken = onlineGifts(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, 1, 60000, false);
    taken.set_islevelrushover(true);
    // Queued only after the index was answered, since both replies belong to the same command.
    replyWith(RequestEnum_Command_GeneralActivityService, taken);
    tap(online(shown));
    // The gift in the reply is unfinished with 60000 left, so the mark's disappearance tells that
    // the reply has been handled.
    ASSERT_TRUE(stepUntil([&] { return shown->getChildByTag(MainLayer::kOnlineReadyTag) == nullptr; }));
    const GeneralActivityRequest sent = lastRequest<GeneralActivityRequest>(RequestEnum_Command_GeneralActivityService);
    EXPECT_EQ(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, sent.requesttype());
    // The id comes from the index reply, whose first gift is cfg-0.
    EXPECT_EQ("cfg-0", sent.generalactivitycfgid());
    // The rush is over: its button stays hidden after the take.
    EXPECT_FALSE(rushLevel(shown)->isVisible());
}

TEST_F(MainLayerTest, ATakeThatLeavesGiftsListedOpensTheGoodsGivenOrTheOnlineGiftDialog)
{
    struct Case {
        const char* name;
        GeneralActivityEnum_GeneralActivityResultType result;
        int gifts;
        bool goodsDialog;
        bool onlineDialog;
    };
    // Success with a gift still listed opens the goods dialog, a refusal with one listed opens the
    // online gift dialog, and success with an empty list opens neither.
    for (const Case& c : {Case{"given", GeneralActivityEnum_GeneralActivityResultType_SUCCESS, 1, true, false},
                          Case{"refused", GeneralActivityEnum_GeneralActivityResultType_FAIL, 1, false, true},
                          Case{"none left", GeneralActivityEnum_GeneralActivityResultType_SUCCESS, 0, false, false}}) {
        SCOPED_TRACE(c.name);
        MainLayer* shown = showHubWithOnlineIndex(onlineGifts(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, 1, 0, true));
        GeneralActivityResponse taken = onlineGifts(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, c.gifts, 60000, false);
        taken.set_result(c.result);
        replyWith(RequestEnum_Command_GeneralActivityService, taken);
        // The count runs on across the cases and already includes this hub's index request, so the
        // wait compares against it rather than a fixed number.
        const std::size_t before = requestsOf(RequestEnum_Command_GeneralActivityService);
        tap(online(shown));
        ASSERT_TRUE(stepUntil([&] { return requestsOf(RequestEnum_Command_GeneralActivityService) > before; }));
        // In the last case nothing visible changes, so the test waits for the reply to be handled
        // and not for a dialog; otherwise a missing dialog could just be an early look.
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        EXPECT_EQ(c.goodsDialog, shownOverHub<ActivityGiftLayer>() != nullptr);
        EXPECT_EQ(c.onlineDialog, shownOverHub<OnlineGiftLayer>() != nullptr);
    }
}

TEST_F(MainLayerTest, StaminaIsPolledEveryNinetySecondsOnlyWhileTheHubIsOnStage)
{
    ShopResponse power;
    power.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_GET_CURRENT_POWER);
    // 77 differs from the stamina the hub starts with as long as the fixture doesn't use it, and
    // so marks the moment the reply reaches the label.
    power.set_currentpower(77);
    power.set_maxpower(100);
    replyWith(RequestEnum_Command_ShopService, power);
    MainLayer* shown = showHub();
    ASSERT_NE(nullptr, shown);
    // 89 seconds must pass without a poll; the next 1.5 bring the total to 90.5, just past the
    // first one.
    m_engine.stepSeconds(89.0);
    EXPECT_EQ(0u, requestsOf(RequestEnum_Command_ShopService));
    m_engine.stepSeconds(1.5);
    ASSERT_TRUE(stepUntil([this] { return requestsOf(RequestEnum_Command_ShopService) == 1; }));
    // The background reply refreshes the summary of the hub shown.
    ASSERT_TRUE(stepUntil([&] { return member<engine::Label>(shown, "m_BodyProgress")->getString() == "77"; }));
    m_engine.stepSeconds(90.0);
    EXPECT_TRUE(stepUntil([this] { return requestsOf(RequestEnum_Command_ShopService) == 2; }));

    // Another screen replaces the hub: no more polls, and a late stamina reply is dropped.
    ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
    // 200 seconds would be room for two more polls if the timer outlived the hub.
    m_engine.stepSeconds(200.0);
    EXPECT_EQ(2u, requestsOf(RequestEnum_Command_ShopService));
    // 5 is set by hand and the reply offers 88, so an applied reply would be noticed.
    player().power = 5;
    power.set_currentpower(88);
    replyWith(RequestEnum_Command_ShopService, power);
    // Sent directly, because with the hub gone no timer sends it any more.
    HttpConnectManager::shareConnectManager()->sendShopGetPowerRequestAsyn();
    ASSERT_TRUE(stepUntil([this] { return requestsOf(RequestEnum_Command_ShopService) == 3; }));
    // Ten frames let the answer arrive and be dropped before the value is checked.
    m_engine.stepFrames(10);
    EXPECT_EQ(5, player().power);
}

TEST_F(MainLayerTest, TheGuideCheckShowsTheHubsStepAndAdvancesIt)
{
    // Guide type and step go in; the rest says whether a tip or a mask appears and which step is
    // stored afterwards.
    struct Case {
        int type;
        int step;
        bool tips;
        bool mask;
        int stepAfter;
    };
    // Showing something doesn't always advance: type 0 goes from 0 to 1 with a tip and from 10 to
    // 11 with a mask, but stays at 24 although the mask is shown, as type 2 stays at 0 with its
    // tip. Rows that show nothing leave the step alone. Type -1 stands for no guide, which other
    // tests use to keep the hub uncovered.
    const Case cases[] = {
        {0, 0, true, false, 1},   {0, 10, false, true, 11}, {0, 12, false, false, 12}, {0, 24, false, true, 24},
        {1, 0, false, true, 1},   {2, 0, true, false, 0},   {2, 1, false, true, 2},    {3, 1, false, true, 2},
        {3, 2, false, false, 2},  {4, 1, false, true, 2},   {10, 1, false, true, 2},   {13, 1, false, true, 2},
        {5, 1, false, false, 1},  {-1, 0, false, false, 0},
    };
    // Puts a main frame on stage first, which the loop then refills with a new hub for each row.
    ASSERT_NE(nullptr, showHub());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " step " << c.step);
        player().guideType = c.type;
        player().guideStep = c.step;
        // In the running frame the new hub enters at once; its check waits for the next frame.
        ScenesManager::shareManage()->showGameMainScene();
        MainLayer* shown = hub();
        ASSERT_NE(nullptr, shown);
        // Touches stay off until the guide check has run, so a tap can't reach a button before the
        // mask is up.
        EXPECT_FALSE(shown->isTouchEnabled());
        m_engine.stepFrame();
        EXPECT_TRUE(shown->isTouchEnabled());
        EXPECT_EQ(c.tips, shownOverHub<TipsGuide>() != nullptr);
        EXPECT_EQ(c.mask, guideMaskShown());
        EXPECT_EQ(c.stepAfter, player().guideStep);
    }
}

// After the welcome tip the guide's way to the first dungeon is the hub's dungeon map button.
TEST_F(MainLayerTest, TheFirstGuideMaskLeavesTheDungeonMapButtonTouchable)
{
    ASSERT_NE(nullptr, showHub());
    player().guideType = 0;
    // Step 1 is what the tip at step 0 leaves behind.
    player().guideStep = 1;
    ScenesManager::shareManage()->showGameMainScene();
    MainLayer* shown = hub();
    ASSERT_NE(nullptr, shown);
    m_engine.stepFrame();
    auto* mask = dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
    ASSERT_NE(nullptr, mask);
    ASSERT_NE(nullptr, mask->getMask().getHoleArea());
    const engine::Rect hole = mask->getMask().getHoleArea()->getBoundingBox();
    const engine::Rect button = member<engine::ControlButton>(shown, "m_ExperienceButton")->getBoundingBox();
    // The centre of the hole must fall inside the button. Both boxes are compared as they are,
    // which takes for granted that their parents share one coordinate space.
    EXPECT_TRUE(button.containsPoint(engine::Point(hole.getMidX(), hole.getMidY())));
    // The hole is 10 points narrower than the button.
    EXPECT_EQ(button.size.width - 10, hole.size.width);
    // The step moves from 1 to 2 when the mask is shown, without the button being tapped.
    EXPECT_EQ(2, player().guideStep);
}

TEST_F(MainLayerTest, LowLevelsWithoutAGuideGetTheHandOnTheirTasksButton)
{
    // A null target means that no hand may appear; otherwise it names the hub member the hand
    // points at.
    struct Case {
        int level;
        int state;
        int command;
        const char* target;
    };
    // The level limit lies between 19 and 20. While a task is under way its command picks the
    // button, the dungeon for a normal copy and the arena for a winning streak, whereas an award
    // to draw leads to the task button even with the normal copy command. An overdue task gets a
    // hand at level 1 but not at level 5.
    const Case cases[] = {
        {20, TaskEnum_TaskStateTypeBuf_UNDERWAY, TaskEnum_SceneTypeBuf_NORMAL_COPY, nullptr},
        {19, TaskEnum_TaskStateTypeBuf_UNDERWAY, TaskEnum_SceneTypeBuf_NORMAL_COPY, "m_ExperienceButton"},
        {19, TaskEnum_TaskStateTypeBuf_UNDERWAY, TaskEnum_SceneTypeBuf_ARENA_CONTINUE_WIN, "m_ArenaButton"},
        {5, TaskEnum_TaskStateTypeBuf_DRAW_AWARD, TaskEnum_SceneTypeBuf_NORMAL_COPY, "m_OnTaskButton"},
        {1, TaskEnum_TaskStateTypeBuf_OVERDUE, TaskEnum_SceneTypeBuf_NORMAL_COPY, "m_ExperienceButton"},
        {5, TaskEnum_TaskStateTypeBuf_OVERDUE, TaskEnum_SceneTypeBuf_NORMAL_COPY, nullptr},
    };
    // The task object is shared, so the loop edits it in place and the next hub reads the new
    // state.
    CurrentTask* task = GameDataManager::shareManager()->getHeaderData()->currentTask;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " state " << c.state);
        player().guideType = -1;
        player().level = c.level;
        task->state = c.state;
        task->command = c.command;
        MainLayer* shown = showHub();
        ASSERT_NE(nullptr, shown);
        engine::Node* hand = shown->getChildByTag(PlayerGuideUtil::kHandTag);
        // Both must be present or both absent, so the hand can be read below whenever a target is
        // named.
        ASSERT_EQ(c.target != nullptr, hand != nullptr);
        if (c.target) {
            const engine::Point target = member<engine::Node>(shown, c.target)->getPosition();
            EXPECT_NEAR(target.x, hand->getPosition().x, 1.5f);
            EXPECT_NEAR(target.y, hand->getPosition().y, 1.5f);
        }
    }
    // A running guide suppresses the hand.
    player().guideType = 0;
    // The task is still overdue from the last row, and level 1 gets a hand in that state without a
    // guide, so only the guide can be what keeps it away.
    player().level = 1;
    EXPECT_EQ(nullptr, showHub()->getChildByTag(PlayerGuideUtil::kHandTag));
}

} // namespace
