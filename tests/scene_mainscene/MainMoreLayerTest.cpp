/*
 * Drives the hub's More menu through the running scenes: the tests open it, tap its buttons, and
 * check the slides, the badges, the guide masks and the screens the buttons lead to. A canned
 * server answer is set before each tap, because the tap itself sends the request, and the test
 * then steps the engine until a screen, a box or a toast turns up. Player data, counts and
 * sub-layers live in shared managers, so the looping tests set or clear them again in each round.
 * Tests step one frame between opening the menu and tapping it, since its touches come on with
 * that frame.
 */
#include "HubFixture.h"

#include "support/ClimbTowerReplies.h"
#include "support/EmBattleReplies.h"
#include "support/GameReplies.h"
#include "support/RealmReplies.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/EmBattleDataManager.h"
#include "Data/MainData.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"
#include "Scene/ClimbTower/ClimbTowerScene.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/EmBattle/EmBattleScene.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/GuideMask.h"
#include "Scene/PlayerGuide/PlayerGuideAnimation.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/Realm/RealmScene.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "ClimbTowerService.pb.h"
#include "EmbattleService.pb.h"
#include "RealmService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keys both the canned replies and the lookup of the last request, so a test reads back the very
// command its reply was set for.
constexpr int kFormation = RequestEnum_Command_Embattle;

class MainMoreLayerTest : public HubFixture {
protected:
    // The hub has to come first, because the menu takes its place as the content layer of the same
    // frame. No engine frame is stepped here, so a caller sees the nodes at the start of their
    // slides and has to step once before it taps.
    MainMoreLayer* showMenu()
    {
        showHub();
        ScenesManager::shareManage()->showMainMoreLayer();
        return menu();
    }
    // Null both when no frame is shown and when the frame holds some other layer. Tests compare it
    // with an earlier pointer to prove that the same menu is still up.
    MainMoreLayer* menu()
    {
        GameMainScene* shown = frame();
        return shown ? dynamic_cast<MainMoreLayer*>(shown->getContentLayer()) : nullptr;
    }
    static engine::Node* node(MainMoreLayer* shown, const char* name) { return member<engine::Node>(shown, name); }
    // Where the menu's file places a node, read from a copy that never enters the stage.
    static engine::Point layoutPlace(const char* name)
    {
        // A second copy is needed because the slides have already moved the nodes of the shown
        // menu, whose positions no longer tell the layout. A failed load gives (-1, -1).
        MainMoreLayer* copy = MainMoreLayerLoader::load();
        return copy ? node(copy, name)->getPosition() : engine::Point(-1, -1);
    }
    // Null when no guide is up, as the cast of a null layer is null too. Tests use that to tell
    // "no mask" from "mask shown".
    static ActionGuide* guideMask()
    {
        return dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
    }
    // Takes the first child of the mask that is a guide animation. Without one the result is (-1,
    // -1), which equals none of the places the tests expect, so a missing pointer fails the
    // comparison.
    static engine::Point pointerPlace(ActionGuide* mask)
    {
        for (engine::Node* child : mask->getChildren()) {
            if (dynamic_cast<PlayerGuideAnimation*>(child)) return child->getPosition();
        }
        return engine::Point(-1, -1);
    }
};

// The only test here that goes through the hub's own button; the others call the navigator. The
// name and level are set before the hub is shown, and the menu has to read them from the shared
// player data: level 7 becomes "Lv.7".
TEST_F(MainMoreLayerTest, TheHubsMoreButtonOpensTheMenuWithThePlayer)
{
    player().name = "Mo";
    player().level = 7;
    MainLayer* hubLayer = showHub();
    ASSERT_NE(nullptr, hubLayer);
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(hubLayer, "m_MoreButton"));
    MainMoreLayer* shown = menu();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(99, shown->getZOrder());
    EXPECT_EQ("Mo", member<engine::Label>(shown, "m_PlayerNick")->getString());
    EXPECT_EQ("Lv.7", member<engine::Label>(shown, "m_PlayerLevel")->getString());
}

TEST_F(MainMoreLayerTest, ButtonsSlideInFromTheirSidesAfterTheirDelays)
{
    struct Case {
        const char* name;
        float delay;
        float dx;
        float dy;
        float seconds;
    };
    // Each row gives the delay, the starting offset and the length of the slide. Rows of zeros,
    // such as m_Msg and m_CloseMenu, are nodes that must not move at all. A count and its
    // background share the values of one slide, so that they travel together.
    const Case cases[] = {
        {"m_BG1", 0.0f, 0, -300, 0.1f},           {"m_BG2", 0.0f, 0, -300, 0.1f},
        {"m_Ann", 0.05f, -211, 0, 0.2f},          {"m_AnnouncementCount", 0.05f, -211, 0, 0.2f},
        {"m_AnnouncementCountBG", 0.05f, -211, 0, 0.2f},
        {"m_Gift", 0.05f, 211, 0, 0.2f},          {"m_GiftCount", 0.05f, 211, 0, 0.2f},
        {"m_GiftCountBG", 0.05f, 211, 0, 0.2f},   {"m_EmBattleButton", 0.1f, -211, 0, 0.2f},
        {"m_OnSynthesisPressed", 0.15f, 211, 0, 0.2f}, {"m_RealmButton", 0.2f, -211, 0, 0.2f},
        {"m_Rank", 0.25f, 211, 0, 0.2f},          {"m_Friends", 0.3f, -211, 0, 0.2f},
        {"m_FriendCount", 0.3f, 211, 0, 0.2f},    {"m_FriendCountBG", 0.3f, 211, 0, 0.2f},
        {"m_Set", 0.35f, 211, 0, 0.2f},
        {"m_Msg", 0.0f, 0, 0, 0.0f},              {"m_MessageCount", 0.0f, 0, 0, 0.0f},
        {"m_PlayerNick", 0.0f, 0, 0, 0.0f},       {"m_BG", 0.0f, 0, 0, 0.0f},
        {"m_CloseMenu", 0.0f, 0, 0, 0.0f},
    };
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    for (const Case& c : cases) {
        // The start is the layout place plus the offset: m_Ann begins 211 to the left of home,
        // m_Gift 211 to the right, and m_BG1 300 below.
        const engine::Point place = layoutPlace(c.name);
        EXPECT_EQ(engine::Point(place.x + c.dx, place.y + c.dy), node(shown, c.name)->getPosition()) << c.name;
    }
    // Half way through the slowest slide every earlier node is home; then all are.
    m_engine.stepSeconds(0.35);
    for (const Case& c : cases) {
        // Skips the nodes still under way. m_EmBattleButton ends at 0.1 + 0.2 = 0.3 and is
        // checked, while m_RealmButton ends at 0.2 + 0.2 = 0.4 and has to wait for the last loop.
        if (c.delay + c.seconds > 0.35f) continue;
        EXPECT_EQ(layoutPlace(c.name), node(shown, c.name)->getPosition()) << c.name;
    }
    // m_Set has the longest delay, 0.35, so at this moment it has yet to arrive. This catches a
    // menu that drops its delays and brings everything home at once.
    EXPECT_NE(layoutPlace("m_Set"), node(shown, "m_Set")->getPosition());
    // Brings the total to 0.6 seconds, past the end of the last slide at 0.35 + 0.2 = 0.55.
    m_engine.stepSeconds(0.25);
    for (const Case& c : cases) EXPECT_EQ(layoutPlace(c.name), node(shown, c.name)->getPosition()) << c.name;
}

TEST_F(MainMoreLayerTest, CloseSlidesTheButtonsOutAndBringsTheHubBackAfterFourTenths)
{
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    // Lets the slide in finish, which takes 0.55 seconds, so that the places measured below come
    // from the closing slide alone.
    m_engine.stepSeconds(0.6);
    m_engine.stepFrame();
    tap(member<engine::MenuItemImage>(shown, "m_CloseItem"));
    m_engine.stepSeconds(0.3);
    // At 0.3 seconds the menu must still be the content layer; a hub brought back too early would
    // cut the slide short. The assertion also guards the reads through the old pointer that
    // follow.
    ASSERT_EQ(shown, menu());
    // The backgrounds stay; the announcement button is out to the left.
    EXPECT_EQ(layoutPlace("m_BG1"), node(shown, "m_BG1")->getPosition());
    const engine::Point ann = layoutPlace("m_Ann");
    EXPECT_EQ(engine::Point(ann.x - 211, ann.y), node(shown, "m_Ann")->getPosition());
    const engine::Point set = layoutPlace("m_Set");
    // The last button to come in is also late to leave: it has not yet reached its outside place,
    // 211 to the right, when m_Ann is already out.
    EXPECT_LT(node(shown, "m_Set")->getPosition().x, set.x + 211);
    // 0.3 + 0.1 makes the four tenths, and one more frame lets the change of layer happen.
    m_engine.stepSeconds(0.1);
    m_engine.stepFrame();
    EXPECT_NE(nullptr, hub());
}

// Tries the edges of the badge rule: 0 hides the label and its background, 10 is the last count
// written as a number, and 11 turns into "N".
TEST_F(MainMoreLayerTest, BadgesShowUpToTenAndNBeyondAndTheFriendBadgeStaysEmpty)
{
    const struct {
        int count;
        const char* shown;
        bool background;
    } cases[] = {{0, "0", false}, {10, "10", true}, {11, "N", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // A reference into the shared data, so the assignment below is what the menu reads. Each
        // round loads a new menu, which keeps the labels of the round before out of the result.
        IndexCountList& counts = *GameDataManager::shareManager()->getMainData()->indexCounts;
        counts.giftCount = counts.messageCount = counts.announcementCount = c.count;
        MainMoreLayer* shown = MainMoreLayerLoader::load();
        ASSERT_NE(nullptr, shown);
        shown->setIndexCountTips();
        for (const char* name : {"Gift", "Message", "Announcement"}) {
            const std::string count = std::string("m_") + name + "Count";
            EXPECT_EQ(c.shown, member<engine::Label>(shown, count.c_str())->getString()) << name;
            EXPECT_EQ(c.background, member<engine::Label>(shown, count.c_str())->isVisible()) << name;
            EXPECT_EQ(c.background, member<engine::Sprite>(shown, (count + "BG").c_str())->isVisible()) << name;
        }
        // The friend badge keeps "0" and stays hidden in every round, even while the other three
        // counts show 10 or "N".
        EXPECT_EQ("0", member<engine::Label>(shown, "m_FriendCount")->getString());
        EXPECT_FALSE(member<engine::Label>(shown, "m_FriendCount")->isVisible());
        EXPECT_FALSE(member<engine::Sprite>(shown, "m_FriendCountBG")->isVisible());
    }
}

TEST_F(MainMoreLayerTest, TheFormationButtonOpensTheFormationScreenOnAGoodIndex)
{
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    m_engine.stepFrame();
    replyWith(kFormation, embattletest::formationIndex(EmbattleEnum_EmbattleResulttType_Success));
    tap(member<engine::ControlButton>(shown, "m_EmBattleButton"));
    // The loading layer must be up right after the tap, before any frame is stepped for the
    // answer. It is checked again once the screen has opened, when it must be gone.
    EXPECT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    ASSERT_TRUE(stepUntil([&] { return frame() && dynamic_cast<EmBattleScene*>(frame()->getContentLayer()); }));
    EXPECT_EQ(EmbattleEnum_EmbattleRequestType_Index, lastRequest<EmbattleRequest>(kFormation).requesttype());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

// Two ways to fail with one outcome: a well-formed answer that says no, and a reply whose header
// carries "500" and which is given no content. Both must leave the same menu in place, a box with
// the text, and no loading layer.
TEST_F(MainMoreLayerTest, ARefusedIndexOrAFailureKeepsTheMenuWithItsBox)
{
    struct Case {
        const char* what;
        std::string reply;
        std::string text;
    };
    const Case cases[] = {
        {"refused",
         testsupport::okReply(kFormation,
                              testsupport::contentOf(embattletest::formationIndex(EmbattleEnum_EmbattleResulttType_Fail))),
         "formation closed"},
        {"busy server", testsupport::replyBytes(testsupport::replyHeader(kFormation, "500"), nullptr), "网络繁忙，请稍后重试"},
    };
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    m_engine.stepFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the box of the case before; otherwise the wait below would end at once on the
        // old box and the text check would read that one.
        ScenesManager::shareManage()->removeAllSubLayer();
        replyWithBytes(kFormation, c.reply);
        tap(member<engine::ControlButton>(shown, "m_EmBattleButton"));
        ASSERT_TRUE(stepUntil([&] { return shownOverHub<WindowsTips>() != nullptr; }));
        EXPECT_EQ(c.text, shownOverHub<WindowsTips>()->getMessageLabel()->getString());
        EXPECT_EQ(shown, menu());
        EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    }
}

// The refusal comes first and the success second on the same menu, which also proves that a
// refused request leaves the button able to ask again.
TEST_F(MainMoreLayerTest, TheRealmButtonOpensTheRealmScreenOnAGoodListAndARefusalKeepsTheMenu)
{
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    m_engine.stepFrame();
    replyWith(RequestEnum_Command_RealmService, realmtest::realmIndex(RealmEnum_RealmResulttType_WRONG));
    tap(member<engine::ControlButton>(shown, "m_RealmButton"));
    EXPECT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    ASSERT_TRUE(stepUntil([&] { return shownOverHub<WindowsTips>() != nullptr; }));
    EXPECT_EQ("the realm is closed", shownOverHub<WindowsTips>()->getMessageLabel()->getString());
    EXPECT_EQ(shown, menu());
    EXPECT_EQ(RealmEnum_RealmRequestType_REALMINDEX, lastRequest<RealmRequest>(RequestEnum_Command_RealmService).requesttype());

    // Clears the refusal's box, so the second tap starts from a bare menu.
    ScenesManager::shareManage()->removeAllSubLayer();
    replyWith(RequestEnum_Command_RealmService, realmtest::realmIndex(RealmEnum_RealmResulttType_SUCCESS));
    tap(member<engine::ControlButton>(shown, "m_RealmButton"));
    ASSERT_TRUE(stepUntil([&] { return frame() && dynamic_cast<RealmScene*>(frame()->getContentLayer()); }));
    // The value comes from the canned reply, so the list was decoded into the shared manager by
    // the time the screen opened.
    EXPECT_EQ(321, GameDataManager::shareManager()->getRealmDataManager()->getRealmDataIndexAt(0)->exp);
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

TEST_F(MainMoreLayerTest, TheTowerButtonLoadsTheFirstPageAfreshAndOpensTheMapOrToastsARefusal)
{
    constexpr int kTower = RequestEnum_Command_ClimbTowerService;
    ClimbTowerDataManager& tower = *GameDataManager::shareManager()->getClimbTowerDataManager();
    // Fills the tower data before the menu opens. The count of zero after the refusal then shows
    // that old floors were dropped, and not merely that there were none.
    tower.decodeTowerIndex(testsupport::contentOf(climbtowertest::towerPage(0, 10, 30)));
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    m_engine.stepFrame();
    replyWith(kTower, climbtowertest::refusal(ClimbTowerEnum_ClimbTowerRequestType_INDEX,
                                              ClimbTowerEnum_ClimbTowerResultType_FAIL, "the tower is closed"));
    tap(member<engine::ControlButton>(shown, "m_TowerButton"));
    EXPECT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(shown).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"the tower is closed"}, testsupport::toastsOver(shown));
    EXPECT_EQ(shown, menu());
    // Asking for page 1 with an empty id is what makes this a fresh start rather than a request
    // for a further page.
    const ClimbTowerRequest asked = lastRequest<ClimbTowerRequest>(kTower);
    EXPECT_EQ(ClimbTowerEnum_ClimbTowerRequestType_INDEX, asked.requesttype());
    EXPECT_EQ("", asked.id());
    EXPECT_EQ(1, asked.pageno());
    EXPECT_EQ(0, tower.getTowerUnitCount()) << "the floors are loaded afresh";

    // The refusal left a toast and not a box, so the button is tapped again without clearing
    // anything. The count of 6 afterwards has to come from this page alone.
    replyWith(kTower, climbtowertest::towerPage(0, 6, 12));
    tap(member<engine::ControlButton>(shown, "m_TowerButton"));
    ASSERT_TRUE(stepUntil([&] { return frame() && dynamic_cast<ClimbTowerScene*>(frame()->getContentLayer()); }));
    EXPECT_EQ(6, tower.getTowerUnitCount());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

// Step 24 moves to 25 on the first showing. The second showing finds 25 already set and must bring
// the mask back without counting on to 26.
TEST_F(MainMoreLayerTest, GuideTypeZeroAdvancesToItsStepOnceAndShowsItAgainWithoutAdvancing)
{
    player().guideType = 0;
    player().guideStep = 24;
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    // Touches are off until the guide check has run in the next frame, so no tap can slip in
    // before the mask is there.
    EXPECT_FALSE(shown->isTouchEnabled());
    m_engine.stepFrame();
    EXPECT_TRUE(shown->isTouchEnabled());
    EXPECT_EQ(25, player().guideStep);
    ASSERT_NE(nullptr, guideMask());
    // The pointer stands at the centre of the hole checked below: 54 + 152 / 2 = 130 and 155 + 52
    // / 2 = 181.
    EXPECT_EQ(engine::Point(130, 181), pointerPlace(guideMask()));
    const engine::Rect hole = guideMask()->getMask().getHoleArea()->getBoundingBox();
    EXPECT_EQ(engine::Rect(54, 155, 152, 52).origin, hole.origin);
    EXPECT_EQ(engine::Rect(54, 155, 152, 52).size, hole.size);

    ScenesManager::shareManage()->showMainMoreLayer();
    m_engine.stepFrame();
    EXPECT_EQ(25, player().guideStep);
    ASSERT_NE(nullptr, guideMask());
    EXPECT_EQ(engine::Point(130, 181), pointerPlace(guideMask()));
}

// Type and step decide together: step 25 has a hole for type 0 but none for type 1, and step 2 the
// other way round. The step is passed in, while the type is read from the player.
TEST_F(MainMoreLayerTest, GuideHolesByTypeAndStep)
{
    const struct {
        int type;
        int step;
        bool shown;
        engine::Point pointer;
    } cases[] = {
        {0, 25, true, engine::Point(130, 181)}, {0, 38, true, engine::Point(353, 482)},
        {1, 2, true, engine::Point(130, 381)},  {1, 25, false, engine::Point()},
        {0, 2, false, engine::Point()},         {2, 2, false, engine::Point()},
    };
    MainMoreLayer* shown = showMenu();
    ASSERT_NE(nullptr, shown);
    m_engine.stepFrame();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.step));
        // The mask of the round before would still be found by its tag, and a case that expects
        // none would fail.
        ScenesManager::shareManage()->removeAllSubLayer();
        player().guideType = c.type;
        // The return value and the mask on the stage must agree.
        EXPECT_EQ(c.shown, shown->checkPlayerGuideStep(c.step));
        ASSERT_EQ(c.shown, guideMask() != nullptr);
        if (c.shown) {
            EXPECT_EQ(c.pointer, pointerPlace(guideMask()));
        }
    }
    // The type 1 step only points: every touch goes through.
    player().guideType = 1;
    ScenesManager::shareManage()->removeAllSubLayer();
    shown->checkPlayerGuideStep(2);
    EXPECT_EQ(engine::Size(480, 720), guideMask()->getMask().getHoleArea()->getBoundingBox().size);
}

} // namespace
