/*
 * Tests the hunting screen: what it draws from the data holder, which request each control sends,
 * and which parts a reply redraws. Most tests decode a HuntIndex reply into the shared holder,
 * open the screen on it, script the next server reply and then press something. The screen
 * remembers the type of its last request, and that pending type decides what a successful reply
 * refreshes. To tell a redraw from a stale label, tests change the player data after the screen
 * has drawn and look for the new value. The last two cases follow the player guide, whose step is
 * kept in the player data and moves on as the screen is entered and replies arrive.
 */
#include "scene_godhead/GodHeadFixture.h"

#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GodHead/GodHeadDetailSubLayer.h"
#include "Scene/GodHead/GodHeadExchangeLayer.h"
#include "Scene/GodHead/GodHeadFairyLand.h"
#include "Scene/GodHead/GodHeadScene.h"
#include "Scene/GodHead/GodHeadTempPackage.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "support/SoundEffects.h"
#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testsupport::effectsPlayedWhile;

using godheadtest::addPlace;
using godheadtest::addStone;
using godheadtest::godHeadReply;
using testsupport::contentOf;

class GodHeadSceneTest : public GodHeadFixture {
protected:
    // The defaults give one stone and five places that can be hunted. A count of 0 would make a
    // place ignore touches.
    GodHeadScene* open(const std::vector<std::string>& stones = {"s0"}, const std::vector<int>& counts = {1, 1, 1, 1, 1})
    {
        return openWith<GodHeadScene>(huntIndex(stones, counts));
    }

    // The stones the visible slots carry, in slot order.
    static std::vector<std::string> shownStones(GodHeadScene* screen)
    {
        std::vector<std::string> uuids;
        for (engine::Ref* object : *screen->getTempPackage()->getSpriteList()) {
            auto* slot = static_cast<engine::Node*>(object);
            auto* stone = dynamic_cast<GodHead*>(slot->getUserObject());
            // Both conditions matter: a slot counts only while it is visible and carries a stone
            // as its user object.
            if (slot->isVisible() && stone) uuids.push_back(stone->uuid);
        }
        return uuids;
    }

    // Reads the data holder rather than the screen. The result can equal shownStones only while
    // the holder has no more than twelve stones, the number of slots.
    static std::vector<std::string> heldStones()
    {
        std::vector<std::string> uuids;
        for (int i = 0; i < data().getGodHeadListSize(); ++i) uuids.push_back(data().getGodHeadAt(i)->uuid);
        return uuids;
    }

    // The casts here and in place() are unchecked, so the index must be within the list and the
    // entry must be a sprite.
    static engine::Sprite* slot(GodHeadScene* screen, int index)
    {
        return static_cast<engine::Sprite*>(screen->getTempPackage()->getSpriteList()->objectAtIndex(index));
    }

    static engine::Sprite* place(GodHeadScene* screen, int index)
    {
        return static_cast<engine::Sprite*>(screen->getFairyLand()->getSpriteList()->objectAtIndex(index));
    }

};

TEST_F(GodHeadSceneTest, EnteringDrawsThePackagePlacesAndValuesFromTheHolder)
{
    player().coupon = 1234;
    player().shenbi = 56;
    // The time labels count from 1 and the places from 0: the 0 of place 0 shows in m_Time1 and
    // the 2 of place 1 in m_Time2.
    GodHeadResponse index = huntIndex({}, {0, 2, 0, 0, 0});
    index.set_fragment(9);
    GodHeadBuf* jade = addStone(index, "jade");
    jade->set_name("Jade");
    jade->set_level(3);
    jade->set_quality(5);
    GodHeadBuf* shard = addStone(index, "shard");
    shard->set_name("Shard");
    shard->set_isfragment(1);
    // Jade, shard and these twelve make fourteen stones, two more than the slots can show.
    for (int i = 0; i < 12; ++i) addStone(index, "more" + std::to_string(i));
    GodHeadScene* screen = openWith<GodHeadScene>(index);
    ASSERT_NE(nullptr, screen);

    EXPECT_EQ("1234", labelText(screen, "m_Silver"));
    EXPECT_EQ("56", labelText(screen, "m_Ingot"));
    EXPECT_EQ("9", labelText(screen, "m_Fragment"));
    EXPECT_EQ("0", labelText(screen, "m_Time1"));
    EXPECT_EQ("2", labelText(screen, "m_Time2"));
    EXPECT_EQ(12u, shownStones(screen).size()) << "fourteen stones fill the twelve slots";
    auto* name0 = member<engine::Label>(screen, "m_Name0");
    // A whole stone shows its name followed by its level, while the fragment below shows its bare
    // name without a level.
    EXPECT_EQ("JadeLv3", name0->getString());
    EXPECT_EQ("Chalkduster", name0->getFontName());
    // The colour expected for a stone of quality 5.
    EXPECT_EQ(engine::Color3B(255, 125, 255), name0->getColor());
    EXPECT_EQ("Shard", labelText(screen, "m_Name1"));
    EXPECT_EQ(12u, screen->getTempPackage()->getActionList()->count());
    EXPECT_EQ(99, screen->getZOrder());
}

TEST_F(GodHeadSceneTest, EachButtonSendsItsRequestWithTheOverlay)
{
    struct Case {
        const char* button;
        GodHeadEnum_GodHeadRequestType type;
        int isOneKey;
    };
    // The first two buttons send the same request type and differ only in the one-key flag, so the
    // flag is compared for each case as well.
    const std::vector<Case> cases = {
        {"m_HuntLife", GodHeadEnum_GodHeadRequestType_OneKeyHunt, 0},
        {"m_OneKeyHunt", GodHeadEnum_GodHeadRequestType_OneKeyHunt, 1},
        {"m_Insight", GodHeadEnum_GodHeadRequestType_AdvanceHunt, 0},
        {"m_OneKeySell", GodHeadEnum_GodHeadRequestType_OnekeyShell, 0},
        {"m_OneKeyGet", GodHeadEnum_GodHeadRequestType_OnekeyAddToPackage, 0},
        {"m_GodBackPack", GodHeadEnum_GodHeadRequestType_PackageIndex, 0},
    };
    // Must be set before opening: the one-key hunt button is hidden up to level 2, and this test
    // taps it.
    player().vipLevel = 3;
    GodHeadScene* screen = open();
    ASSERT_NE(nullptr, screen);
    // A refusal changes nothing on the screen, so every button stays where it was.
    replyWith(kGodHead, godHeadReply(GodHeadEnum_GodHeadRequestType_HuntIndex, GodHeadEnum_GodHeadResultTypeBuf_Fail));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::size_t before = server().requestCount();
        tap(member<engine::ControlButton>(screen, c.button));
        EXPECT_TRUE(loadingShown());
        // Waits for the request alone, not for the reply, so that the checks below run on what was
        // just sent.
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
        const GodHeadRequest sent = lastGodHeadRequest();
        EXPECT_EQ(c.type, sent.requesttype());
        EXPECT_EQ(c.isOneKey, sent.isonekey());
        // A value of 0 reads the same as an unset field, so presence is checked separately to
        // prove that the flag was really written.
        EXPECT_TRUE(sent.has_isonekey());
        EXPECT_TRUE(lastAskedForUserInfo());
        EXPECT_EQ(c.type, screen->getPendingRequestType());
        // The overlay has to be gone before the next button is tapped, or the next round's overlay
        // check would pass on this one.
        ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));
    }
}

TEST_F(GodHeadSceneTest, ThePlacesHuntByIdTheExchangeAsksItsIndexAndTheTakeSendsTheStone)
{
    // Place 2 has a count of 4 and so takes a touch. Its id is "place2", since huntIndex numbers
    // the ids from 0.
    GodHeadScene* screen = open({"s0"}, {1, 0, 4, 0, 0});
    ASSERT_NE(nullptr, screen);
    const std::size_t before = server().requestCount();
    tap(place(screen, 2));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
    GodHeadRequest sent = lastGodHeadRequest();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_Hunt, sent.requesttype());
    EXPECT_EQ("place2", sent.huntid());
    // A hunt names a place and a take names a stone. The presence checks here and below make sure
    // neither request carries the other's field.
    EXPECT_FALSE(sent.has_godheadwraperuuid());
    EXPECT_TRUE(lastAskedForUserInfo());
    ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));

    screen->sendGetRequest(data().getGodHeadAt(0));
    // This is the second request since the count was taken, hence one more than before; the
    // exchange below is the third.
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before + 1; }));
    sent = lastGodHeadRequest();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_AddToPackage, sent.requesttype());
    EXPECT_EQ("s0", sent.godheadwraperuuid());
    EXPECT_FALSE(sent.has_huntid());
    ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));

    screen->onExchangePressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before + 2; }));
    sent = lastGodHeadRequest();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_ExchangeIndex, sent.requesttype());
    EXPECT_FALSE(sent.has_godheadcfgid());
    EXPECT_TRUE(lastAskedForUserInfo());
}

TEST_F(GodHeadSceneTest, ADimOrMissingPlaceIgnoresATouchWithoutSound)
{
    // Three counts make three places: place 0 is dim with a count of 0, and place 3 has no entry
    // in the reply at all.
    GodHeadScene* screen = open({"s0"}, {0, 1, 1});
    ASSERT_NE(nullptr, screen);
    for (const int index : {0, 3}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(0u, effectsPlayedWhile([&] { tap(place(screen, index)); }));
        // Gives a wrongly sent request a few frames to show up before the count is compared with
        // 0.
        m_engine.stepFrames(3);
        EXPECT_FALSE(loadingShown());
    }
    EXPECT_EQ(0u, server().requestCount());
    // The counterpart: place 1 does answer, with one sound and one request, so the silence above
    // is not caused by taps that miss.
    EXPECT_EQ(1u, effectsPlayedWhile([&] { tap(place(screen, 1)); }));
    EXPECT_TRUE(stepUntil([&] { return server().requestCount() == 1; }));
}

TEST_F(GodHeadSceneTest, SellOrTakeWithNoStoneToastsTheLayoutsTextAndSendsNothing)
{
    // The places are open and only the stone list is empty, so the missing stones are what stops
    // the two buttons.
    GodHeadScene* screen = open({}, {1, 1, 1, 1, 1});
    ASSERT_NE(nullptr, screen);
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"m_OneKeySell", "临时背包中没有可出售的神格"},
        {"m_OneKeyGet", "临时背包中没有可拾取的神格"},
    };
    for (const auto& [button, text] : cases) {
        SCOPED_TRACE(button);
        tap(member<engine::ControlButton>(screen, button));
        // toast() searches from the newest child backwards, so the second case finds its own toast
        // even if the first is still showing.
        ASSERT_NE(nullptr, toast());
        EXPECT_EQ(text, toast()->getString());
        EXPECT_FALSE(loadingShown());
    }
    m_engine.stepFrames(3);
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(GodHeadSceneTest, ASuccessRedrawsWhatItsPendingTypeNames)
{
    struct Case {
        const char* name;
        GodHeadEnum_GodHeadRequestType type;
        std::function<void(GodHeadScene*)> press;
        // Which parts must redraw on a Success. Insight, for example, refreshes places and values
        // but not the package, so its slot keeps showing s0 although the reply carries s1.
        bool package, places, values;
    };
    const std::vector<Case> cases = {
        {"hunt", GodHeadEnum_GodHeadRequestType_Hunt, [this](GodHeadScene* s) { tap(place(s, 0)); }, true, true, true},
        {"hunt all", GodHeadEnum_GodHeadRequestType_OneKeyHunt,
         [](GodHeadScene* s) { s->onHuntLifePressed(nullptr, 0); }, true, true, true},
        {"insight", GodHeadEnum_GodHeadRequestType_AdvanceHunt,
         [](GodHeadScene* s) { s->onInsightPressed(nullptr, 0); }, false, true, true},
        {"take one", GodHeadEnum_GodHeadRequestType_AddToPackage,
         [](GodHeadScene* s) { s->sendGetRequest(data().getGodHeadAt(0)); }, true, false, false},
        {"take all", GodHeadEnum_GodHeadRequestType_OnekeyAddToPackage,
         [](GodHeadScene* s) { s->onOneKeyGetPressed(nullptr, 0); }, true, false, false},
        {"sell all", GodHeadEnum_GodHeadRequestType_OnekeyShell,
         [](GodHeadScene* s) { s->onOneKeySellPressed(nullptr, 0); }, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen draws its silver label from 0. The 777 set after opening can appear only if
        // the values are drawn again.
        player().coupon = 0;
        GodHeadScene* screen = open({"s0"}, {1, 1, 1, 1, 1});
        ASSERT_NE(nullptr, screen);
        player().coupon = 777;
        GodHeadResponse reply = godHeadReply(c.type);
        addStone(reply, "s1");
        // A count of 3 against the 1 from opening tells whether the places were redrawn.
        for (int i = 0; i < 5; ++i) addPlace(reply, "next" + std::to_string(i), 3);
        replyWith(kGodHead, reply);
        pressAndAwaitReply([&] { c.press(screen); });

        // A redrawn package is compared with the holder instead of a fixed list, so the check does
        // not depend on whether the reply added to the stones or replaced them.
        EXPECT_EQ(c.package ? heldStones() : std::vector<std::string>{"s0"}, shownStones(screen));
        EXPECT_EQ(c.places ? "3" : "1", labelText(screen, "m_Time1"));
        EXPECT_EQ(c.values ? "777" : "0", labelText(screen, "m_Silver"));
        ASSERT_NE(nullptr, toast()) << "the reason, empty here, rises even on a Success";
        EXPECT_EQ("", toast()->getString());
        // The division gives exactly 1 when the button stands at scale 0.4 once the reply is in.
        EXPECT_EQ(1.0f, member<engine::ControlButton>(screen, "m_OneKeyHunt")->getScaleX() / 0.4f);
    }
}

TEST_F(GodHeadSceneTest, TheExchangeIndexReplyOpensTheExchangeScreen)
{
    GodHeadScene* screen = open();
    ASSERT_NE(nullptr, screen);
    GodHeadResponse reply = godHeadReply(GodHeadEnum_GodHeadRequestType_ExchangeIndex);
    godheadtest::addCfg(reply, "c0", 10);
    replyWith(kGodHead, reply);
    screen->onExchangePressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return content<GodHeadExchangeLayer>() != nullptr; }));
    // The single offer of the reply is in the holder by the time the exchange screen is the
    // content.
    EXPECT_EQ(1, data().getGodHeadCfgListSize());
}

TEST_F(GodHeadSceneTest, AFailOnlyToastsItsReasonAndAnotherCommandIsIgnored)
{
    player().coupon = 0;
    GodHeadScene* screen = open({"s0"}, {1, 1, 1, 1, 1});
    ASSERT_NE(nullptr, screen);
    // Changed after the drawing: the silver label has to stay at 0, since a refusal must not
    // refresh the values.
    player().coupon = 777;
    GodHeadResponse refused = godHeadReply(GodHeadEnum_GodHeadRequestType_OneKeyHunt, GodHeadEnum_GodHeadResultTypeBuf_Fail);
    refused.set_failreason("Package full");
    // A refusal with a stone in it, which must not reach the slots.
    addStone(refused, "s1");
    replyWith(kGodHead, refused);
    pressAndAwaitReply([&] { screen->onHuntLifePressed(nullptr, 0); });
    ASSERT_NE(nullptr, toast());
    EXPECT_EQ("Package full", toast()->getString());
    EXPECT_EQ(std::vector<std::string>{"s0"}, shownStones(screen));
    EXPECT_EQ("0", labelText(screen, "m_Silver"));
    // Clears the first toast so that the null check after the second reply can only be met if no
    // new one rose.
    toast()->getParent()->removeFromParent();

    // A complete success that would change the stones and raise a toast, sent under the Store
    // command. The command in the envelope is therefore the one thing that can make the screen
    // drop it.
    GodHeadResponse success = godHeadReply(GodHeadEnum_GodHeadRequestType_OneKeyHunt);
    success.set_failreason("for another screen");
    addStone(success, "s2");
    replyWithBytes(kGodHead, testsupport::okReply(RequestEnum_Command_Store, contentOf(success)));
    const int heldBefore = data().getGodHeadListSize();
    pressAndAwaitReply([&] { screen->onHuntLifePressed(nullptr, 0); });
    EXPECT_EQ(nullptr, toast());
    EXPECT_EQ(heldBefore, data().getGodHeadListSize()) << "the reply was not decoded";
    EXPECT_EQ(std::vector<std::string>{"s0"}, shownStones(screen));
}

TEST_F(GodHeadSceneTest, AFailedReturnLeavesTheScreenWorkingAndAGoodOneGoesHome)
{
    // The return request asks for this player's own role info and takes the hero id from here.
    player().userId = "me";
    GodHeadScene* screen = open({"s0"}, {1, 1, 1, 1, 1});
    ASSERT_NE(nullptr, screen);
    HeroResponse refused;
    refused.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
    refused.set_result(HeroEnum_HeroResulttType_FAIL);
    refused.set_reason("try later");
    replyWith(kHero, refused);
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem")); });
    const HeroRequest asked = lastRequest<HeroRequest>(kHero);
    EXPECT_EQ(HeroEnum_HeroRequestType_GetRoleInfo, asked.requesttype());
    EXPECT_EQ("me", asked.heroid());
    EXPECT_EQ(screen, content<GodHeadScene>());
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>()) << "the hero decoder's message box";
    // Takes the message box away before the screen is used again.
    ScenesManager::shareManage()->removeAllSubLayer();

    // A screen that still believed it was returning would drop this reply. Seeing s1 added after
    // s0 proves that the refused return was fully undone.
    GodHeadResponse hunted = godHeadReply(GodHeadEnum_GodHeadRequestType_OneKeyHunt);
    addStone(hunted, "s1");
    replyWith(kGodHead, hunted);
    pressAndAwaitReply([&] { screen->onHuntLifePressed(nullptr, 0); });
    EXPECT_EQ((std::vector<std::string>{"s0", "s1"}), shownStones(screen)) << "after a failed return";

    // Copies type and reason from the refusal, so only the result decides that the main layer
    // opens.
    HeroResponse accepted = refused;
    accepted.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(kHero, accepted);
    // The handler is called directly and the wait is for the new content, because a success
    // replaces this screen.
    screen->onReturnPressed(nullptr);
    EXPECT_TRUE(stepUntil([&] { return content<MainLayer>() != nullptr; }));
}

TEST_F(GodHeadSceneTest, WhileReturningOnlyTheHeroReplyCounts)
{
    GodHeadScene* screen = open();
    ASSERT_NE(nullptr, screen);
    GodHeadResponse late = godHeadReply(GodHeadEnum_GodHeadRequestType_OneKeyHunt);
    addStone(late, "late");
    // The hero request is answered with a valid god-head success. Between hunts the screen would
    // decode it, but while it is returning it must not.
    replyWithBytes(kHero, testsupport::okReply(kGodHead, contentOf(late)));
    pressAndAwaitReply([&] { screen->onReturnPressed(nullptr); });
    // Still the one stone from opening, so the stone "late" never reached the holder.
    EXPECT_EQ(1, data().getGodHeadListSize());
    EXPECT_EQ(nullptr, toast());
    EXPECT_EQ(screen, content<GodHeadScene>());
}

TEST_F(GodHeadSceneTest, ATransportErrorClosesTheOverlayWithAMessageBox)
{
    GodHeadScene* screen = open();
    ASSERT_NE(nullptr, screen);
    // HTTP status 500 with an empty body, so the request fails before there is any game reply to
    // decode.
    server().setReply(testsupport::ScriptedReply{500, ""});
    // The helper returns normally only once the overlay is gone, which is half of what this test
    // checks. The message box is awaited separately below.
    pressAndAwaitReply([&] { screen->onInsightPressed(nullptr, 0); });
    EXPECT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
}

TEST_F(GodHeadSceneTest, TheOneKeyHuntShowsAboveVipTwoAndShrinksOnPress)
{
    // Levels 2 and 3 lie on either side of the limit. The screen is opened anew for each, so the
    // visibility is read from a fresh screen.
    for (const auto& [vip, shown] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}}) {
        SCOPED_TRACE(vip);
        player().vipLevel = vip;
        GodHeadScene* screen = open();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(shown, member<engine::ControlButton>(screen, "m_OneKeyHunt")->isVisible());
    }
    // The pointer of the loop is out of scope here. The content is still the screen opened at
    // level 3, where the button is visible.
    GodHeadScene* screen = content<GodHeadScene>();
    auto* button = member<engine::ControlButton>(screen, "m_OneKeyHunt");
    screen->onOneKeyHuntPressed(nullptr, 0);
    // The press changes the scale over time, so it is read after a tenth of a second, when it has
    // to be 0.6.
    m_engine.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(0.6f, button->getScaleX());
}

TEST_F(GodHeadSceneTest, ATapOnAStoneOpensTheDialogAndOtherTapsDoNot)
{
    GodHeadResponse index = huntIndex({"s0"}, {1, 1, 1, 1, 1});
    // With this flag set to 1 the dialog hides its take button, which is the difference between
    // the two cases below.
    addStone(index, "locked")->set_canshell(1);
    GodHeadScene* screen = openWith<GodHeadScene>(index);
    ASSERT_NE(nullptr, screen);

    // Two stones fill slots 0 and 1, so slot 5 is hidden and a tap on it must find nothing.
    tap(slot(screen, 5));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<GodHeadDetailSubLayer>()) << "a hidden slot";

    for (const auto& [index, takeShown] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}}) {
        SCOPED_TRACE(index);
        tap(slot(screen, index));
        GodHeadDetailSubLayer* dialog = newestOnRunningScene<GodHeadDetailSubLayer>();
        ASSERT_NE(nullptr, dialog);
        // The dialog refers to the holder's own stone and to this very screen, not to equal
        // copies.
        EXPECT_EQ(data().getGodHeadAt(index), dialog->godHead);
        EXPECT_EQ(screen, dialog->godHeadScene);
        EXPECT_EQ(takeShown, member<engine::ControlButton>(dialog, "m_GetButton")->isVisible());
        // Without this the search in the next round, and the final null check, could find the
        // dialog of this round.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }

    // Moves the stone's slot onto place 0, so that one tap hits both. The place has to win: a hunt
    // is sent and no dialog opens.
    slot(screen, 0)->setPosition(place(screen, 0)->getPosition());
    tap(place(screen, 0));
    // Exactly one request in total, so the taps on the stones before it sent nothing.
    EXPECT_TRUE(stepUntil([&] { return server().requestCount() == 1; }));
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_Hunt, lastGodHeadRequest().requesttype());
    EXPECT_EQ(nullptr, newestOnRunningScene<GodHeadDetailSubLayer>()) << "a place over a slot hunts";
}

TEST_F(GodHeadSceneTest, TheGuideStepsRunOneFrameAfterEntryWithTouchOffMeanwhile)
{
    struct Case {
        int step;
        bool tip;
        const char* highlighted;
        int stepAfter;
    };
    // Steps 3, 5 and 6 highlight a button and move the guide on by one at once. Steps 2 and 4 show
    // a tip and leave the step alone, and 7 does nothing on this screen.
    const std::vector<Case> cases = {
        {2, true, nullptr, 2},        {3, false, "m_HuntLife", 4},   {4, true, nullptr, 4},
        {5, false, "m_OneKeyGet", 6}, {6, false, "m_GodBackPack", 7}, {7, false, nullptr, 7},
    };
    ASSERT_NE(nullptr, open()) << "the game main scene runs";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        player().guideType = 13;
        player().guideStep = c.step;
        EXPECT_TRUE(data().decodeGodHeadData(contentOf(huntIndex({"s0"}, {1, 1, 1, 1, 1}))));
        // Replaces the content at once, over the running game main scene.
        GodHeadSceneManager::showGodHeadMainLayer();
        GodHeadScene* screen = content<GodHeadScene>();
        ASSERT_NE(nullptr, screen);
        // The guide check runs a frame after entry. Touch is off until then, so the player cannot
        // press something before the highlight is up.
        EXPECT_FALSE(screen->isTouchEnabled());
        EXPECT_EQ(nullptr, newestOnRunningScene<ActionGuide>());
        m_engine.stepFrame();
        EXPECT_TRUE(screen->isTouchEnabled());
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_EQ(c.tip, newestOnRunningScene<TipsGuide>() != nullptr);
        // Looked up by the tag the guide uses. The check below covers both directions: a mask
        // where a button is named and none where it is not.
        auto* mask = dynamic_cast<ActionGuide*>(
            ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
        ASSERT_EQ(c.highlighted != nullptr, mask != nullptr);
        if (mask) {
            // The mask swallows touches except over its hole. Not claiming the button's centre
            // means the player's tap reaches the highlighted button.
            EXPECT_FALSE(mask->getMask().claimsTouchAt(centreOf(member<engine::Node>(screen, c.highlighted))));
        }
    }
}

TEST_F(GodHeadSceneTest, TheGuidedHuntAndTakeRepliesMoveTheGuideOn)
{
    ASSERT_NE(nullptr, open()) << "the game main scene runs";
    // Set after the first opening, so that the guide starts on the second one, over a main scene
    // that already runs.
    player().guideType = 13;
    player().guideStep = 3;
    GodHeadScene* screen = open();
    ASSERT_NE(nullptr, screen);
    // Entering at step 3 highlights the hunt button and already stores step 4.
    ASSERT_EQ(4, player().guideStep);
    // Counts the masks among the direct children of the running scene, so a second one stacked on
    // the first would be noticed.
    const auto masks = [] {
        int count = 0;
        for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
            count += dynamic_cast<ActionGuide*>(child) ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(1, masks());

    replyWith(kGodHead, godHeadReply(GodHeadEnum_GodHeadRequestType_OneKeyHunt));
    pressAndAwaitReply([&] { screen->onHuntLifePressed(nullptr, 0); });
    EXPECT_EQ(0, masks()) << "the hunt's highlight went with the reply";
    ASSERT_NE(nullptr, newestOnRunningScene<TipsGuide>());

    // A tap closes the tip of step 4. The guide then runs step 5, which highlights the take button
    // and stores 6, so the step goes from 4 to 6 in one go.
    testsupport::TouchInjector::tap(engine::Point(240, 100));
    m_engine.stepFrame();
    EXPECT_EQ(6, player().guideStep);
    ASSERT_EQ(1, masks());

    replyWith(kGodHead, godHeadReply(GodHeadEnum_GodHeadRequestType_OnekeyAddToPackage));
    pressAndAwaitReply([&] { screen->onOneKeyGetPressed(nullptr, 0); });
    // The take reply runs step 6, which stores 7. The take mask has gone and one mask for the
    // backpack button stands in its place.
    EXPECT_EQ(7, player().guideStep);
    ASSERT_EQ(1, masks());
    auto* mask = dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
    ASSERT_NE(nullptr, mask);
    EXPECT_FALSE(mask->getMask().claimsTouchAt(centreOf(member<engine::Node>(screen, "m_GodBackPack"))));
}

} // namespace
