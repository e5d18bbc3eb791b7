/*
 * Runs the inheritance screen from the partner screen's button to the way back, against a loopback
 * server with queued replies. The helpers open the partner screen, tap its button and wait for the
 * index reply, whose content fills the shared game data that the inheritance screen shows. From
 * there the tests drive the toggle, the receiver's head, the inherit button with its confirm
 * pop-up, and the return. They check the requests sent, field by field, and then what the screen
 * shows once the reply is handled. Since the request for the index is counted too, totals on a
 * newly opened screen start at one.
 */
#include "scene_heropartner/PartnerFixture.h"

#include "support/InheritanceReplies.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "Data/HeroInheritanceData.h"
#include "Data/InheritanceInfo.h"
#include "Scene/HeroInheritance/HeroInheritManager.h"
#include "Scene/HeroInheritance/HeroInheritanceScene.h"
#include "Scene/HeroInheritance/InheritanceDetails.h"
#include "Scene/HeroInheritance/InheritanceResult.h"
#include "Scene/HeroInheritance/InheritancerInfo.h"

#include "engine/base/Retained.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "HeroInheritService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using inheritancetest::addDetail;
using inheritancetest::indexReply;
using inheritancetest::inheritReply;
using testsupport::toastsOver;

// This is the command, which replyWith, requestsOf and lastRequest take; kInherit below is a
// request type inside the message. Mixing up the two would queue or count under the wrong number.
constexpr int kInheritance = RequestEnum_Command_HeroInheritService;
constexpr auto kSuccess = HeroInheritEnum_HeroInheritResultType_Success;
constexpr auto kFail = HeroInheritEnum_HeroInheritResultType_Fail;
constexpr auto kSelect = HeroInheritEnum_HeroInheritRequestType_SELECT;
constexpr auto kInherit = HeroInheritEnum_HeroInheritRequestType_INHERIT;
constexpr auto kHigh = HeroInheritEnum_HeroInheritTyep_HIGH;
constexpr auto kLowe = HeroInheritEnum_HeroInheritTyep_LOWE;

// The partner screen over the loopback server, its inheritance button and the inheritance screen
// its index reply opens: partner "p1" is the giver, "r2" the receiver unless a test says otherwise.
class HeroInheritanceSceneTest : public PartnerFixture {
protected:
    // Null for a screen that is the main content but not yet running, so waiting on this also
    // waits until the screen has entered the stage.
    static HeroInheritanceScene* inheritanceScreen()
    {
        HeroInheritanceScene* screen = mainSceneContent<HeroInheritanceScene>();
        return screen && screen->isRunning() ? screen : nullptr;
    }
    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }
    static std::string text(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
    static std::string labelOf(engine::Ref* view, const char* name) { return member<engine::Label>(view, name)->getString(); }
    static engine::Node* runningScene() { return engine::Director::instance().getRunningScene(); }
    HeroInheritRequest lastInheritRequest() { return lastRequest<HeroInheritRequest>(kInheritance); }

    // Taps the partner screen's inheritance button on partner 1 and waits for the index reply.
    void pressInheritance(const HeroInheritResponse& index)
    {
        // Opens three partners on number 1, whose id is "p1"; the index reply should name that
        // same partner as giver.
        HeroPartnerScene* partnerScreen = openOn(3, 1);
        ASSERT_NE(nullptr, partnerScreen);
        replyWith(kInheritance, index);
        // Compared with a count taken before, not with a fixed number, because some tests come
        // through here several times.
        const std::size_t before = requestsOf(kInheritance);
        tap(member<engine::ControlButton>(partnerScreen, "m_OnNotOpenButton"));
        // The button's request goes out a frame after the tap. Waiting for replies straight away
        // could end at once, with nothing sent yet.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kInheritance) == before + 1; }));
        ASSERT_TRUE(stepUntilRepliesHandled());
    }
    // Meant for replies that open the screen; a test with a refused index uses pressInheritance,
    // as the expectation here would fail.
    HeroInheritanceScene* openInheritance(const HeroInheritResponse& index = indexReply("p1", "r2"))
    {
        pressInheritance(index);
        EXPECT_TRUE(stepUntil([] { return inheritanceScreen() != nullptr; }));
        return inheritanceScreen();
    }
    // Sends what `press` sends and waits until its reply is handled.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        // Counts requests of any command, so `press` must send one; otherwise the wait for a
        // higher count runs out and the assertion fails. The reply has to be queued before this is
        // called.
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }
    void tapToggle(HeroInheritanceScene* screen) { tap(member<engine::ControlButton>(screen, "m_AllButton")); }
    void tapHead(HeroInheritanceScene* screen) { tap(screen->getReceiverCard()->getHeadSprite()); }
    // A preview or inherit reply whose receiver "r2" has changes starting at `change`.
    static HeroInheritResponse receiverReply(HeroInheritEnum_HeroInheritRequestType type, int change,
                                             HeroInheritEnum_HeroInheritResultType result = kSuccess,
                                             const char* reason = nullptr)
    {
        // The giver's record goes in first and the receiver's second, the order in which the data
        // tells them apart. With `change` 5 the first change label reads "+5", with -3 it reads
        // "-3".
        HeroInheritResponse reply = inheritReply(type, result, reason);
        addDetail(reply, "p1");
        addDetail(reply, "r2", change);
        return reply;
    }
    static std::string firstChange(HeroInheritanceScene* screen)
    {
        return screen->getDetailPanel()->getChangeLabel(0)->getString();
    }
};

TEST_F(HeroInheritanceSceneTest, TheInheritanceButtonAsksTheIndexOfTheShownPartnerOnTheNextFrame)
{
    HeroPartnerScene* partnerScreen = openOn(3, 2);
    ASSERT_NE(nullptr, partnerScreen);
    replyWith(kInheritance, indexReply("p2", "r2"));
    tap(member<engine::ControlButton>(partnerScreen, "m_OnNotOpenButton"));
    // The tap itself sends nothing yet: the loading layer and the request belong to the next
    // frame, so a check made right after the tap must find neither.
    EXPECT_FALSE(loadingShown());
    m_engine.stepFrame();
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(HERO_SELECT_INHERIT, partnerScreen->getRequestType());
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kInheritance) == 1; }));
    const HeroInheritRequest request = lastInheritRequest();
    EXPECT_EQ(HeroInheritEnum_HeroInheritRequestType_INHERIT_INDEX, request.requesttype());
    EXPECT_EQ(kHigh, request.inherittyep());
    EXPECT_EQ("p2", request.heroida());
    // The receiver and the page are left out of the message altogether, not sent empty. The
    // picker's request differs here: it carries an empty receiver id.
    EXPECT_FALSE(request.has_heroidb());
    EXPECT_FALSE(request.has_pageno());
}

TEST_F(HeroInheritanceSceneTest, TheIndexOpensTheScreenOnSuccessAndToastsTheReasonOtherwise)
{
    struct Case {
        const char* name;
        HeroInheritEnum_HeroInheritResultType result;
        const char* reason;
        bool opens;
        std::vector<std::string> toasts;
    };
    // The text "ok" of the success case must not be toasted: a reason is shown for a refusal
    // alone, and a refusal without one stays silent.
    for (const Case& c : {Case{"Success", kSuccess, "ok", true, {}},
                          Case{"Fail with a reason", kFail, "not yet", false, {"not yet"}},
                          Case{"Fail without one", kFail, nullptr, false, {}}}) {
        SCOPED_TRACE(c.name);
        HeroInheritResponse index = indexReply("p1", "r2");
        index.set_resulttype(c.result);
        if (c.reason) index.set_reason(c.reason);
        // The last case's toast has gone first.
        ASSERT_TRUE(stepUntil([] { return toastsOver(runningScene()).empty(); }));
        pressInheritance(index);
        m_engine.stepFrame();
        EXPECT_EQ(c.opens, inheritanceScreen() != nullptr);
        // On a refusal the partner screen stays, so exactly one of the two screens is up in each
        // case.
        EXPECT_EQ(!c.opens, openScreen() != nullptr);
        EXPECT_EQ(c.toasts, toastsOver(runningScene()));
        EXPECT_FALSE(loadingShown());
        // The data has the giver after a refused index too, although no inheritance screen opened
        // to show it.
        EXPECT_EQ("p1", GameDataManager::shareManager()->getHeroInheritData()->giver->heroId);
    }
}

TEST_F(HeroInheritanceSceneTest, TheScreenShowsGiverReceiverAndCostWithPerfectOff)
{
    HeroInheritanceScene* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("500", labelOf(screen, "m_Cost"));
    EXPECT_FALSE(screen->isPerfect());
    EXPECT_FALSE(member<engine::Sprite>(screen, "m_SelectAll")->isVisible());
    EXPECT_TRUE(member<engine::ControlButton>(screen, "m_InheritanceButton")->isEnabled());
    ASSERT_NE(nullptr, screen->getReceiver());
    EXPECT_EQ("r2", screen->getReceiver()->heroId);

    InheritancerInfo* giverCard = screen->getGiverCard();
    InheritancerInfo* receiverCard = screen->getReceiverCard();
    // Cards and panel are children of the screen itself, so the positions checked below are in the
    // screen's own coordinates.
    EXPECT_EQ(screen, giverCard->getParent());
    EXPECT_EQ(screen, receiverCard->getParent());
    EXPECT_EQ(screen, screen->getDetailPanel()->getParent());
    EXPECT_EQ("name p1", labelOf(giverCard, "m_Name"));
    EXPECT_EQ("name r2", labelOf(receiverCard, "m_Name"));
    EXPECT_EQ("name r2", labelOf(screen->getDetailPanel(), "m_Name"));
    EXPECT_EQ("+1", firstChange(screen));
    EXPECT_EQ(engine::Point(30, 405), giverCard->getPosition());
    EXPECT_EQ(engine::Point(250, 405), receiverCard->getPosition());
    EXPECT_EQ(engine::Point(40, 200), screen->getDetailPanel()->getPosition());
    EXPECT_EQ(screen, HeroInheritManager::shareManager()->getInheritanceScene());
}

TEST_F(HeroInheritanceSceneTest, WithoutAReceiverInheritAsksForOneAndTheToggleSendsNothing)
{
    // An index reply with the giver's record alone is how the data comes to have no receiver.
    HeroInheritanceScene* screen = openInheritance(indexReply("p1"));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(nullptr, screen->getReceiver());
    EXPECT_TRUE(member<engine::Node>(screen->getReceiverCard(), "m_Tips")->isVisible());
    // The head has to stay visible without a receiver, since tapping it is the way to choose one.
    EXPECT_TRUE(screen->getReceiverCard()->getHeadSprite()->isVisible());

    tap(member<engine::ControlButton>(screen, "m_InheritanceButton"));
    EXPECT_EQ(std::vector<std::string>{text("Choose_Inheritancer")}, toastsOver(screen));
    // The toast takes the pop-up's place: there is no receiver to confirm.
    EXPECT_EQ(nullptr, newestOnRunningScene<InheritanceResult>());

    tapToggle(screen);
    m_engine.stepFrames(5);
    // The one request is the index that opened the screen. The frames stepped before give a
    // wrongly sent preview time to arrive.
    EXPECT_EQ(1u, requestsOf(kInheritance));
    // With nobody to preview, the toggle does not flip either, so what it shows still matches what
    // was last asked.
    EXPECT_FALSE(screen->isPerfect());
    // Nor does a confirmation reach the server.
    screen->sendInheritanceRequest();
    m_engine.stepFrames(5);
    EXPECT_EQ(1u, requestsOf(kInheritance));
}

TEST_F(HeroInheritanceSceneTest, TheReceiverHeadAsksForThePickerRowsOfTheGiver)
{
    // Once with a receiver and once without: the request is the same, because the list depends on
    // the giver and not on who is chosen so far.
    for (const HeroInheritResponse& index : {indexReply("p1", "r2"), indexReply("p1")}) {
        // Names the case by its number of detail records: 2 with a receiver, 1 without.
        SCOPED_TRACE(index.inheritdetailbuf_size());
        HeroInheritanceScene* screen = openInheritance(index);
        ASSERT_NE(nullptr, screen);
        const std::size_t before = requestsOf(kInheritance);
        // A touch beside the head asks nothing.
        tap(member<engine::Node>(screen, "m_Cost"));
        m_engine.stepFrames(3);
        EXPECT_EQ(before, requestsOf(kInheritance));

        tapHead(screen);
        EXPECT_TRUE(loadingShown());
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kInheritance) == before + 1; }));
        const HeroInheritRequest request = lastInheritRequest();
        EXPECT_EQ(HeroInheritEnum_HeroInheritRequestType_HEROLIST, request.requesttype());
        EXPECT_EQ(kLowe, request.inherittyep());
        EXPECT_EQ("p1", request.heroida());
        // Present but empty, which the message can tell from absent; both halves are checked
        // because reading an absent string field gives an empty string as well.
        EXPECT_TRUE(request.has_heroidb());
        EXPECT_EQ("", request.heroidb());
        // Pages count from one in this request.
        EXPECT_EQ(1, request.pageno());
        ASSERT_TRUE(stepUntilRepliesHandled());
    }
}

TEST_F(HeroInheritanceSceneTest, TheToggleSendsOnePreviewAtATimeOfTheKindItShows)
{
    HeroInheritanceScene* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    auto* tick = member<engine::Sprite>(screen, "m_SelectAll");
    replyWith(kInheritance, receiverReply(kSelect, 5));
    // Two taps in one frame: the first one's reply cannot have come yet.
    tapToggle(screen);
    tapToggle(screen);
    EXPECT_TRUE(screen->isPerfect());
    EXPECT_TRUE(tick->isVisible());
    EXPECT_FALSE(loadingShown());
    // Two in all: the index that opened the screen and one preview.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kInheritance) == 2; }));
    ASSERT_TRUE(stepUntil([&] { return firstChange(screen) == "+5"; }));
    // More frames show that the second tap was dropped and not merely put off until the reply
    // came.
    m_engine.stepFrames(5);
    EXPECT_EQ(2u, requestsOf(kInheritance));
    HeroInheritRequest preview = lastInheritRequest();
    EXPECT_EQ(kSelect, preview.requesttype());
    EXPECT_EQ(kHigh, preview.inherittyep());
    EXPECT_EQ("p1", preview.heroida());
    EXPECT_EQ("r2", preview.heroidb());
    EXPECT_FALSE(preview.has_pageno());

    // Once answered, the next tap goes out and turns perfect off; a refusal still shows its values.
    replyWith(kInheritance, receiverReply(kSelect, -3, kFail, "cannot"));
    // This tap is taken because the reply before has been handled. A refusal frees the toggle just
    // as a success does, and its reason is not toasted for a preview.
    pressAndAwaitReply([&] { tapToggle(screen); });
    EXPECT_FALSE(screen->isPerfect());
    EXPECT_FALSE(tick->isVisible());
    EXPECT_EQ(kLowe, lastInheritRequest().inherittyep());
    EXPECT_EQ("-3", firstChange(screen));
    EXPECT_EQ(std::vector<std::string>{}, toastsOver(screen));
}

TEST_F(HeroInheritanceSceneTest, AnErrorFreesTheToggleAndToastsItsTextOrTheTimeOutText)
{
    HeroInheritanceScene* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    // A reply with an error header and no content goes down the error path instead of the one that
    // reads the message.
    replyWithBytes(kInheritance, testsupport::replyBytes(testsupport::replyHeader(kInheritance, "500"), nullptr));
    pressAndAwaitReply([&] { tapToggle(screen); });
    ASSERT_EQ(1u, toastsOver(screen).size());
    EXPECT_NE("", toastsOver(screen).front());
    EXPECT_FALSE(loadingShown());

    // The toggle is free again.
    replyWith(kInheritance, receiverReply(kSelect, 5));
    // If the error had left the preview marked as pending, this tap would send nothing and the
    // wait inside would fail.
    pressAndAwaitReply([&] { tapToggle(screen); });
    // The index, the failed preview and this one.
    EXPECT_EQ(3u, requestsOf(kInheritance));

    // Called directly, since an error without any text is easier to make here than through the
    // server. Null and an empty string both fall back to the time-out text.
    screen->onExecuteHttpError(-1, nullptr);
    // The newest toast is the last in the list; toasts raised earlier in the test may still be
    // showing.
    EXPECT_EQ(text("NetWork_TimeOut"), toastsOver(screen).back());
    screen->onExecuteHttpError(-1, "");
    EXPECT_EQ(text("NetWork_TimeOut"), toastsOver(screen).back());
}

TEST_F(HeroInheritanceSceneTest, InheritOpensTheConfirmPopUpWhoseChallengeSendsTheKindOfTheToggle)
{
    struct Case {
        const char* name;
        bool perfect;
        HeroInheritEnum_HeroInheritTyep kind;
    };
    for (const Case& c : {Case{"normal", false, kLowe}, Case{"perfect", true, kHigh}}) {
        SCOPED_TRACE(c.name);
        // Each case goes back through the partner screen and opens a new inheritance screen, so
        // the toggle starts off again.
        HeroInheritanceScene* screen = openInheritance();
        ASSERT_NE(nullptr, screen);
        if (c.perfect) {
            // The preview is refused, yet the inheritance follows the toggle.
            replyWith(kInheritance, inheritReply(kSelect, kFail, "refused"));
            pressAndAwaitReply([&] { tapToggle(screen); });
            ASSERT_TRUE(screen->isPerfect());
        }
        tap(member<engine::ControlButton>(screen, "m_InheritanceButton"));
        InheritanceResult* popup = newestOnRunningScene<InheritanceResult>();
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ("name r2", labelOf(popup, "m_Name"));
        // Its buttons are raised over it on the next frame, and it has grown in by the fifth.
        m_engine.stepFrames(5);

        replyWith(kInheritance, receiverReply(kInherit, 9, kFail, "too weak"));
        // The pop-up closes with the tap and sends through the screen below it. The waiting helper
        // covers both, so the pop-up is not touched again after this line.
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(popup, "m_Challenge")); });
        EXPECT_EQ(nullptr, newestOnRunningScene<InheritanceResult>());
        const HeroInheritRequest request = lastInheritRequest();
        EXPECT_EQ(kInherit, request.requesttype());
        EXPECT_EQ(c.kind, request.inherittyep());
        EXPECT_EQ("p1", request.heroida());
        EXPECT_EQ("r2", request.heroidb());
        EXPECT_FALSE(request.has_pageno());
        // Refused: the reason, and the button stays.
        EXPECT_EQ(std::vector<std::string>{"too weak"}, toastsOver(screen));
        // A refused inheritance may be tried again, for instance with another receiver, so the
        // button must not stay locked.
        EXPECT_TRUE(member<engine::ControlButton>(screen, "m_InheritanceButton")->isEnabled());
        EXPECT_FALSE(loadingShown());
    }
}

TEST_F(HeroInheritanceSceneTest, AnAcceptedInheritanceShowsTheNewReceiverAndDisablesTheButton)
{
    HeroInheritanceScene* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    HeroInheritResponse done = inheritReply(kInherit, kSuccess, "done");
    // addDetail returns the record it added, which lets the level be set inside the reply before
    // it is queued.
    addDetail(done, "p1")->set_level(1);
    addDetail(done, "r2")->set_level(77);
    replyWith(kInheritance, done);
    // Calls what the confirm pop-up's Challenge ends in, leaving the pop-up out because the reply
    // alone matters here.
    pressAndAwaitReply([&] { screen->sendInheritanceRequest(); });
    EXPECT_EQ(std::vector<std::string>{"done"}, toastsOver(screen));
    // Disabled on success, unlike after a refusal, so the same inheritance cannot be sent a second
    // time from this screen.
    EXPECT_FALSE(member<engine::ControlButton>(screen, "m_InheritanceButton")->isEnabled());
    EXPECT_EQ("LV.1", labelOf(screen->getGiverCard(), "m_Level"));
    EXPECT_EQ("LV.77", labelOf(screen->getReceiverCard(), "m_Level"));
    // The receiver comes from the data the reply has just filled, so a pointer taken before the
    // reply should not be relied on here.
    EXPECT_EQ(77, screen->getReceiver()->level);
}

TEST_F(HeroInheritanceSceneTest, AReplyOfAnotherCommandOrUnreadableContentChangesNothing)
{
    HeroInheritanceScene* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    // The first reply is readable and would turn the first change into "+9", but it is labelled
    // with another command. The second has the right command and content that does not parse.
    // Neither may reach the data or the labels.
    for (const std::string& bytes :
         {testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(receiverReply(kInherit, 9))),
          testsupport::okReply(kInheritance, "\xff\xff")}) {
        replyWithBytes(kInheritance, bytes);
        pressAndAwaitReply([&] { screen->sendInheritanceRequest(); });
        // The loading layer has to go even though the reply is ignored, or the player would be
        // stuck behind it.
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(std::vector<std::string>{}, toastsOver(screen));
        EXPECT_TRUE(member<engine::ControlButton>(screen, "m_InheritanceButton")->isEnabled());
        EXPECT_EQ("+1", firstChange(screen));
    }
}

TEST_F(HeroInheritanceSceneTest, ReturnAsksForThePartnerListAndOpensThePartnerScreenOnTheFirst)
{
    HeroInheritanceScene* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    engine::Retained<HeroInheritanceScene> kept;
    // Keeps the screen alive past its replacement. What the manager does afterwards then depends
    // on the screen leaving the stage, not on its being destroyed.
    kept = screen;
    // Four partners, against the three the screen was opened from, so the size checked below
    // proves that the list came from this reply.
    replyWith(RequestEnum_Command_Hero, partnerList(4));
    const std::size_t before = requestsOf(RequestEnum_Command_Hero);
    tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem"));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return openScreen() != nullptr; }));
    EXPECT_EQ(before + 1, requestsOf(RequestEnum_Command_Hero));
    // Back on the first partner, index 0, although the inheritance was opened from partner 1.
    EXPECT_EQ(0, openScreen()->getSelectHero());
    EXPECT_EQ(4, partners().getHeroPartnerListSize());
    EXPECT_EQ(nullptr, inheritanceScreen());
    // The screen that left is forgotten, so a late confirmation reaches nothing.
    EXPECT_EQ(nullptr, HeroInheritManager::shareManager()->getInheritanceScene());
    // The retained screen still exists, but the manager no longer points to it, so the call finds
    // no screen to send through.
    HeroInheritManager::shareManager()->sendInheritanceRequest();
    m_engine.stepFrames(3);
    EXPECT_EQ(nullptr, newestOnRunningScene<InheritanceResult>());
}

} // namespace
