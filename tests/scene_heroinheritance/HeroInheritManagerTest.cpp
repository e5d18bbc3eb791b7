/*
 * Plays whole journeys through the inheritance manager: from the screen to the picker and back,
 * from the confirm pop-up to the server, and the same calls with no screen on stage. A journey
 * starts by decoding an index reply into the shared game data, because the screen takes its giver
 * and receiver from there. Where a request is expected, its answer is queued before the tap that
 * sends it, and the engine is then stepped until the result shows. The tests compare the manager's
 * own pointers with what is really on the scene, and count the requests that reached the server.
 */
#include "InheritanceFixture.h"

#include "Data/InheritanceInfo.h"
#include "Scene/HeroInheritance/HeroInheritanceScene.h"
#include "Scene/HeroInheritance/InheritanceDetails.h"
#include "Scene/HeroInheritance/InheritanceResult.h"
#include "Scene/HeroInheritance/InheritancerInfo.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

using inheritancetest::addDetail;
using inheritancetest::addHeroRow;
using inheritancetest::indexReply;
using inheritancetest::inheritReply;

// The inheritance manager between the inheritance screen, its receiver picker and its confirm
// pop-up, as the player goes between them, over the loopback game server: giver "g1", receiver
// "r2".
class HeroInheritManagerTest : public InheritanceFixture {
protected:
    // Gives null when the screen does not come up in time, so callers assert on the result before
    // using it. Opening it this way sends no request, which lets tests count requests from zero.
    HeroInheritanceScene* openScreen()
    {
        decode(indexReply("g1", "r2"));
        manager().showInheritanceScene();
        if (!stepUntil([] { return content<HeroInheritanceScene>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<HeroInheritanceScene>();
    }
    // The picker the receiver's head opens with rows g1, r2 and h3.
    HeroListLayer* openPicker(HeroInheritanceScene* screen)
    {
        HeroInheritResponse rows = inheritReply(HeroInheritEnum_HeroInheritRequestType_HEROLIST);
        addHeroRow(rows, "g1");
        addHeroRow(rows, "r2");
        addHeroRow(rows, "h3");
        // Queued before the tap, because the tap on the head is what sends the hero-list request
        // that this reply answers.
        replyWith(kInherit, rows);
        tap(screen->getReceiverCard()->getHeadSprite());
        return awaitPicker();
    }
    static std::string receiverName(HeroInheritanceScene* screen)
    {
        return member<engine::Label>(screen->getReceiverCard(), "m_Name")->getString();
    }
    // The confirm pop-up for the receiver of an index reply of giver "g1" and receiver "r2".
    InheritanceResult* openConfirm()
    {
        decode(indexReply("g1", "r2"));
        // Record 1 is the receiver and record 0 the giver, in the order of the index reply. No
        // screen is opened here, so the manager holds a pop-up without a screen to send through.
        manager().showInheritanceResult(inheritance().getInheritanceDetailAtIndex(1));
        // The pop-up needs a few frames to raise its buttons and grow in before they can be
        // tapped.
        m_engine.stepSeconds(0.2);
        return newestOnRunningScene<InheritanceResult>();
    }
};

TEST_F(HeroInheritManagerTest, TheReceiversHeadOpensThePickerAndAnAcceptedChoiceReopensTheScreenOnTheNewReceiver)
{
    HeroInheritanceScene* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(screen, manager().getInheritanceScene());
    HeroListLayer* picker = openPicker(screen);
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(picker, manager().getHeroList());
    // The screen that was replaced is forgotten.
    EXPECT_EQ(nullptr, manager().getInheritanceScene());

    HeroInheritResponse accepted = inheritReply(HeroInheritEnum_HeroInheritRequestType_SELECT);
    addDetail(accepted, "g1");
    // The 6 is where the receiver's changes start; it comes back below as "+6" on the first change
    // label of the reopened screen.
    addDetail(accepted, "h3", 6);
    replyWith(kInherit, accepted);
    // Rows count from zero: g1, r2, h3. The touch marks the row, and Sure then sends it.
    tap(row(picker, 2));
    m_engine.stepFrame();
    tap(picker->getSureButton());
    // Waiting for the loading layer to go as well makes sure the reply has been handled and not
    // just that a screen is there.
    ASSERT_TRUE(stepUntil([] { return content<HeroInheritanceScene>() != nullptr && !loadingShown(); }));
    m_engine.stepFrame();
    HeroInheritanceScene* reopened = content<HeroInheritanceScene>();
    EXPECT_EQ(reopened, manager().getInheritanceScene());
    EXPECT_EQ(nullptr, manager().getHeroList());
    EXPECT_EQ("name h3", receiverName(reopened));
    EXPECT_EQ("+6", reopened->getDetailPanel()->getChangeLabel(0)->getString());
}

TEST_F(HeroInheritManagerTest, ReturnWithoutAChoiceReopensTheScreenUnchanged)
{
    HeroInheritanceScene* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    HeroListLayer* picker = openPicker(screen);
    ASSERT_NE(nullptr, picker);
    // Counted after the picker's own hero-list request, so the comparison at the end covers the
    // return alone.
    const std::size_t sent = inheritRequests();
    tap(picker->getReturnMenu()->getChildren().front());
    ASSERT_TRUE(stepUntil([] { return content<HeroInheritanceScene>() != nullptr; }));
    m_engine.stepFrame();
    HeroInheritanceScene* reopened = content<HeroInheritanceScene>();
    EXPECT_EQ(reopened, manager().getInheritanceScene());
    EXPECT_EQ("name r2", receiverName(reopened));
    EXPECT_EQ("name g1", member<engine::Label>(reopened->getGiverCard(), "m_Name")->getString());
    EXPECT_EQ(sent, inheritRequests());
}

TEST_F(HeroInheritManagerTest, TheConfirmPopUpsChallengeHasTheShownScreenSendTheInheritance)
{
    HeroInheritanceScene* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    manager().showInheritanceResult(inheritance().getInheritanceDetailAtIndex(1));
    m_engine.stepSeconds(0.2);
    InheritanceResult* popup = newestOnRunningScene<InheritanceResult>();
    ASSERT_NE(nullptr, popup);

    // A refusal keeps the inheritance screen as it is; the test is about the request and the
    // pop-up, not about an accepted result.
    replyWith(kInherit, inheritReply(HeroInheritEnum_HeroInheritRequestType_INHERIT, HeroInheritEnum_HeroInheritResultType_Fail, "Later"));
    tap(member<engine::ControlButton>(popup, "m_Challenge"));
    EXPECT_TRUE(loadingShown());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<InheritanceResult>());
    EXPECT_EQ(nullptr, manager().getInheritanceResult());
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    // The one request is the inheritance itself, as the screen was opened from decoded data.
    ASSERT_EQ(1u, inheritRequests());
    const HeroInheritRequest sent = lastRequest<HeroInheritRequest>(kInherit);
    EXPECT_EQ(HeroInheritEnum_HeroInheritRequestType_INHERIT, sent.requesttype());
    EXPECT_EQ("g1", sent.heroida());
    EXPECT_EQ("r2", sent.heroidb());
}

TEST_F(HeroInheritManagerTest, AScreenThatLeftTheStageIsNeverSentThrough)
{
    HeroInheritanceScene* screen = openScreen();
    ASSERT_NE(nullptr, screen);
    // Called directly instead of through the head, so that no hero-list request blurs the count of
    // zero below.
    manager().showHeroList();
    m_engine.stepFrame();
    ASSERT_NE(nullptr, content<HeroListLayer>());
    EXPECT_EQ(nullptr, manager().getInheritanceScene());
    // The screen is gone: nothing reaches it, and nothing is sent.
    m_engine.stepFrames(2);
    manager().sendInheritanceRequest();
    ASSERT_TRUE(stepUntilRepliesHandled());
    EXPECT_EQ(0u, inheritRequests());
    EXPECT_FALSE(loadingShown());
}

TEST_F(HeroInheritManagerTest, WithoutAnInheritanceScreenSendingDoesNothingAndLeavesThePopUps)
{
    InheritanceResult* popup = openConfirm();
    ASSERT_NE(nullptr, popup);
    // Guards the precondition: a screen kept from elsewhere would make the next call send.
    ASSERT_EQ(nullptr, manager().getInheritanceScene());
    manager().sendInheritanceRequest();
    m_engine.stepFrame();
    EXPECT_EQ(popup, newestOnRunningScene<InheritanceResult>());
    // The one sub-layer is the pop-up itself; a loading layer would make it two.
    EXPECT_EQ(1, ScenesManager::shareManage()->getSubLayerCount());
    EXPECT_EQ(0u, inheritRequests());
}

TEST_F(HeroInheritManagerTest, TheChallengeWithoutAScreenToSendThroughClosesThePopUpAllTheSame)
{
    InheritanceResult* popup = openConfirm();
    ASSERT_NE(nullptr, popup);
    // Closing must not depend on a request going out: with no screen the manager sends nothing,
    // yet the pop-up goes from both the scene and the manager.
    tap(member<engine::ControlButton>(popup, "m_Challenge"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<InheritanceResult>());
    EXPECT_EQ(nullptr, manager().getInheritanceResult());
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    ASSERT_TRUE(stepUntilRepliesHandled());
    EXPECT_EQ(0u, inheritRequests());
}

} // namespace
