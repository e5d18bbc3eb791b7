/*
 * Opens the stunt detail screen on one school of a made-up skill index and checks what it draws,
 * what it asks the server and how it takes the answer. A test queues the server's reply first,
 * then presses a control or calls its handler, then steps frames until the effect shows, because a
 * reply is handled only while frames run. The screen's parts are looked up by member name, while
 * the schools and the current index live in the shared skill data that screen and tests both read.
 * The count of skill requests stands at zero on a freshly opened screen, so the totals count what
 * the presses caused.
 */
#include "scene_stunt/StuntFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Scene/Stunt/StuntScene.h"
#include "Scene/Stunt/StuntSubScene.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stunttest::addSchool;
using stunttest::addTenStepSchool;
using stunttest::skillReply;
using testsupport::contentOf;
using testsupport::toastsOver;

// The two colours of the cost: green while the spirit covers it, red when it falls short.
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// Adds the openers for one or two schools and the lookups of the screen's parts, so that a test
// names a node by its number and not by its member.
class StuntSubSceneTest : public StuntFixture {
protected:
    // The detail screen on school `index` of the reply, with the player's spirit.
    StuntSubScene* open(SkillResponse reply, int index = 0, int spirit = 1000)
    {
        // This replaces a spirit already set on the reply, so another amount has to come in as the
        // argument. The reply is a copy: a test may send its own again later, without this spirit.
        reply.set_spirit(spirit);
        return openWith<StuntSubScene>(reply, [index] { ScenesManager::shareManage()->showStuntSubScene(index); });
    }
    // Schools "fan" and "wu", each in its status at its level, with ten steps costing 10, 20, ... 100.
    static SkillResponse twoSchools(SkillEnum_SkillStatusBuf first, int firstLevel, SkillEnum_SkillStatusBuf second,
                                    int secondLevel)
    {
        // The order of adding is the order of the index: "fan" is school 0 and "wu" is school 1,
        // the numbers that currentIndex is compared with.
        SkillResponse reply = skillReply();
        addTenStepSchool(reply, "fan", first, firstLevel);
        addTenStepSchool(reply, "wu", second, secondLevel);
        return reply;
    }
    // One school in the status at the level, ten steps costing 10, 20, ... 100.
    StuntSubScene* openSchool(SkillEnum_SkillStatusBuf status, int level, int spirit = 1000)
    {
        // With a single school there is nothing to move on to; tests that follow the screen to the
        // next school need twoSchools.
        SkillResponse reply = skillReply();
        addTenStepSchool(reply, "fan", status, level);
        return open(reply, 0, spirit);
    }

    // Node numbers run from 0 to kSecondaryCount - 1 and become part of the member name, so node 3
    // is found as "m_Stunt3".
    static engine::Sprite* node(StuntSubScene* screen, int i)
    {
        return member<engine::Sprite>(screen, ("m_Stunt" + std::to_string(i)).c_str());
    }
    // Visible behind active nodes: at level 3 these are backgrounds 0 to 2.
    static engine::Sprite* background(StuntSubScene* screen, int i)
    {
        return member<engine::Sprite>(screen, ("m_PowerBG" + std::to_string(i)).c_str());
    }
    static engine::Label* line(StuntSubScene* screen, int i)
    {
        return member<engine::Label>(screen, ("m_StuntPower" + std::to_string(i)).c_str());
    }
    // One button serves both activation and comprehension; its title and its enabled state tell
    // which of them is due, if any.
    static engine::ControlButton* actionButton(StuntSubScene* screen)
    {
        return member<engine::ControlButton>(screen, "m_Activity");
    }
    // Reads the title stored for the normal state, which can be compared even while the button is
    // disabled.
    static std::string title(StuntSubScene* screen)
    {
        return actionButton(screen)->getTitleForState(engine::kControlStateNormal);
    }
    // The label named m_Tips carries the cost of the next step as plain digits.
    static engine::Label* cost(StuntSubScene* screen) { return member<engine::Label>(screen, "m_Tips"); }
    // Expected toasts come from the same data file entries by key, so a changed wording there does
    // not break the tests.
    static std::string text(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }

    // The effects the ten nodes show, node 0 first.
    static std::vector<std::string> nodeEffects(StuntSubScene* screen)
    {
        std::vector<std::string> effects;
        // A node without an effect gives an empty string, which keeps the list at full length and
        // its positions equal to the node numbers.
        for (int i = 0; i < StuntSubScene::kSecondaryCount; ++i) effects.push_back(effectOn(node(screen, i)));
        return effects;
    }
    // Active nodes below `active`, the next one at `next` (or none for -1), the rest bare.
    static std::vector<std::string> expectedEffects(int active, int next)
    {
        std::vector<std::string> effects;
        for (int i = 0; i < StuntSubScene::kSecondaryCount; ++i) {
            // The active test comes first. With (3, 3) nodes 0 to 2 are "Active", node 3 is "Next"
            // and the other six are bare; with (10, -1) all ten are "Active" and none is next.
            effects.push_back(i < active ? "Active" : i == next ? "Next" : "");
        }
        return effects;
    }
    static bool comprehendedEffectsShown(StuntSubScene* screen)
    {
        engine::Sprite* picture = screen->getSkillPicture();
        engine::Sprite* grid = screen->getGridIcon();
        // All three must hold: the glow on the main picture, and both sprites being children of
        // this screen. The parent is compared because a getter can still return a sprite that has
        // been taken off. A false result says only that at least one of them is missing.
        return effectOn(member<engine::Sprite>(screen, "m_MainStunt")) == "Glow" && picture && grid &&
               picture->getParent() == screen && grid->getParent() == screen;
    }
    void tapAction(StuntSubScene* screen) { tap(actionButton(screen)); }
};

TEST_F(StuntSubSceneTest, ASchoolAtLevelThreeShowsThreeActiveNodesTheNextOneAndItsCost)
{
    // Level 3 makes steps 0 to 2 active and step 3 the next one. Steps cost 10 times their number
    // plus one, so it costs 40, which the spirit of 50 covers.
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, 3, 50);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(expectedEffects(3, 3), nodeEffects(screen));
    for (int i = 0; i < StuntSubScene::kSecondaryCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i < 3, background(screen, i)->isVisible());
        EXPECT_EQ(i <= 3, line(screen, i)->isVisible());
        // The text is compared for visible lines only; what a hidden line holds is left open.
        if (i <= 3) {
            EXPECT_EQ("desc fan " + std::to_string(i), line(screen, i)->getString());
        }
    }
    EXPECT_EQ("50", member<engine::Label>(screen, "m_Spirit")->getString());
    EXPECT_EQ("40", cost(screen)->getString());
    EXPECT_TRUE(cost(screen)->isVisible());
    // The spirit of the unit is the cost of its next step, 40, and not the 50 the player owns.
    EXPECT_EQ(40, screen->getShownUnit()->spirit);
    EXPECT_EQ("激活", title(screen));
    EXPECT_TRUE(actionButton(screen)->isEnabled());
    EXPECT_FALSE(comprehendedEffectsShown(screen));
}

TEST_F(StuntSubSceneTest, LevelZeroOrAnUnknownLevelMarksOnlyTheFirstNode)
{
    // With ten steps the levels run from 0 to 10, so -2 and 11 lie just outside on either side.
    // Both must be drawn like level 0.
    for (int level : {0, -2, 11}) {
        SCOPED_TRACE(level);
        StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, level);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(expectedEffects(0, 0), nodeEffects(screen));
        EXPECT_EQ("desc fan 0", line(screen, 0)->getString());
        EXPECT_FALSE(background(screen, 0)->isVisible());
    }
}

TEST_F(StuntSubSceneTest, TheCostIsRedOnlyWhenItIsAboveTheSpirit)
{
    struct Case {
        int cost;
        engine::Color3B colour;
    };
    // One cost above the spirit of 50, one equal to it and one below. The equal case fixes the
    // boundary: having exactly enough is green.
    for (const Case& c : {Case{80, kRed}, Case{50, kGreen}, Case{20, kGreen}}) {
        SCOPED_TRACE(c.cost);
        SkillResponse reply = skillReply();
        // The school has a single step, so at level 0 that step is the next one and its cost is
        // the one on the label.
        addSchool(reply, "fan", SkillEnum_SkillStatusBuf_ACTIVATE, 0, {c.cost});
        StuntSubScene* screen = open(reply, 0, 50);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(std::to_string(c.cost), cost(screen)->getString());
        EXPECT_EQ(c.colour, cost(screen)->getColor());
    }
}

TEST_F(StuntSubSceneTest, AComprehendedSkillShowsEveryNodeActiveTheButtonOffAndTheBreathingPicture)
{
    // The level sent is 4 on purpose: the comprehended status outweighs it, and the unit must read
    // 10 with all its nodes active.
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_COMPREHENDED, 4);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(10, screen->getShownUnit()->currentLevel);
    EXPECT_EQ(expectedEffects(10, -1), nodeEffects(screen));
    EXPECT_EQ("已领悟", title(screen));
    EXPECT_FALSE(actionButton(screen)->isEnabled());
    EXPECT_FALSE(cost(screen)->isVisible());
    ASSERT_TRUE(comprehendedEffectsShown(screen));

    engine::Sprite* place = member<engine::Sprite>(screen, "m_MainStunt");
    for (engine::Sprite* breathing : {screen->getGridIcon(), screen->getSkillPicture()}) {
        EXPECT_EQ(place->getPosition(), breathing->getPosition());
        // Settling, breathing and ripple are wrapped in one action per sprite, so a count of 1
        // also shows that none was started twice.
        EXPECT_EQ(1u, breathing->getNumberOfRunningActions());
    }
    EXPECT_EQ(2, screen->getGridIcon()->getZOrder());
    EXPECT_EQ(3, screen->getSkillPicture()->getZOrder());
    // Out of its first settle the picture is at its own size; the ripple runs its time and
    // the whole goes round for ever.
    m_engine.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(1.0f, screen->getSkillPicture()->getScale());
    m_engine.stepSeconds(12.5f);
    // An action still running after more than twelve seconds shows that the loop did not end with
    // its first round.
    EXPECT_EQ(1u, screen->getSkillPicture()->getNumberOfRunningActions());
    EXPECT_EQ(1u, screen->getGridIcon()->getNumberOfRunningActions());

    // Its action sends nothing and says the skill is comprehended already.
    const std::size_t before = skillRequests();
    // The handler is called directly because the button is disabled; it has to turn the press down
    // by itself.
    screen->onActivityItemPressed(nullptr, 0);
    // A few frames give a request, had one been started, the chance to be counted.
    m_engine.stepFrames(3);
    EXPECT_EQ(before, skillRequests());
    EXPECT_EQ(std::vector<std::string>{"该绝招已经领悟"}, toastsOver(screen));
}

TEST_F(StuntSubSceneTest, AnActivationUnderTheOverlayLightsTheNextNode)
{
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, 3, 100);
    ASSERT_NE(nullptr, screen);
    SkillResponse activated = skillReply(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL);
    // The screen takes over the spirit the server reports, here 30, rather than working out 100 -
    // 40 = 60. The next step costs 50, so the cost turns red.
    activated.set_spirit(30);
    replyWith(kSkill, activated);
    pressAndAwaitReply([&] {
        tapAction(screen);
        // Looked at inside the press, before any frame has run: the overlay must be up at once and
        // not only when the reply comes.
        EXPECT_TRUE(loadingShown());
    });
    const SkillRequest sent = lastRequest<SkillRequest>(kSkill);
    EXPECT_EQ(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL, sent.requesttype());
    EXPECT_TRUE(sent.has_skillid());
    EXPECT_EQ("", sent.skillid());

    EXPECT_EQ(4, screen->getShownUnit()->currentLevel);
    EXPECT_EQ(expectedEffects(4, 4), nodeEffects(screen));
    EXPECT_TRUE(background(screen, 3)->isVisible());
    EXPECT_EQ("30", member<engine::Label>(screen, "m_Spirit")->getString());
    EXPECT_EQ("50", cost(screen)->getString());
    EXPECT_EQ(kRed, cost(screen)->getColor());
    // A step short of the tenth succeeds silently; only the nodes, the spirit and the cost change.
    EXPECT_EQ(toastsOver(screen), std::vector<std::string>{});
    // The tenth activation sends a second request one frame later. These frames show that the
    // fourth does not.
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, skillRequests());
}

TEST_F(StuntSubSceneTest, TheTenthActivationAddsTheEffectsAndAFrameLaterAsksForTheNextSchool)
{
    // Level 9 is one activation short of the end. "wu" stands at level 2 so that its nodes cannot
    // be mistaken for those of "fan" after the move.
    SkillResponse index = twoSchools(SkillEnum_SkillStatusBuf_ACTIVATE, 9, SkillEnum_SkillStatusBuf_ACTIVATE, 2);
    StuntSubScene* screen = open(index, 0);
    ASSERT_NE(nullptr, screen);
    replyWith(kSkill, skillReply(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL));
    tapAction(screen);
    // Stops as soon as the level reads 10. The checks that follow look at the moment between the
    // activation's reply and the request for the next school, so no further frame may be stepped
    // before them.
    ASSERT_TRUE(stepUntil([&] { return screen->getShownUnit()->currentLevel == 10; }));

    EXPECT_EQ(expectedEffects(10, -1), nodeEffects(screen));
    EXPECT_TRUE(comprehendedEffectsShown(screen));
    EXPECT_EQ("领悟", title(screen));
    EXPECT_EQ(std::vector<std::string>{text("Activity_All")}, toastsOver(screen));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(1u, skillRequests());

    // The next school's index: the server now has the first one waiting for comprehension.
    SkillResponse next = twoSchools(SkillEnum_SkillStatusBuf_COMPREHEND, 10, SkillEnum_SkillStatusBuf_ACTIVATE, 2);
    // Queued before the frame is stepped, because the request for the index leaves within that
    // frame.
    replyWith(kSkill, next);
    m_engine.stepFrame();
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(StuntSubScene::kNextSchool, screen->getPendingRequest());
    // The index moves when the reply has been taken in, not when the request is sent, so this is
    // the sign that the second school is shown.
    ASSERT_TRUE(stepUntil([&] { return skills().currentIndex == 1; }));
    EXPECT_EQ(SkillEnum_SkillRequestType_INDEX, lastSkillRequestType());
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ("wu", screen->getShownUnit()->skillName);
    EXPECT_EQ(expectedEffects(2, 2), nodeEffects(screen));
    // The first school's effects do not stay on the second.
    EXPECT_FALSE(comprehendedEffectsShown(screen));
    // The screen still holds the picture; having no parent is what keeps it from being drawn over
    // "wu".
    EXPECT_EQ(nullptr, screen->getSkillPicture()->getParent());
    EXPECT_EQ("激活", title(screen));
}

TEST_F(StuntSubSceneTest, AComprehensionWithoutOverlayTitlesToastsAndMovesOn)
{
    // At level 10 all steps are bought and only the comprehension is left, so the nodes are all
    // active, none is next and the cost reads 0.
    SkillResponse index = twoSchools(SkillEnum_SkillStatusBuf_COMPREHEND, 10, SkillEnum_SkillStatusBuf_ACTIVATE, 0);
    StuntSubScene* screen = open(index, 0);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("领悟", title(screen));
    EXPECT_EQ(expectedEffects(10, -1), nodeEffects(screen));
    EXPECT_EQ("0", cost(screen)->getString());

    replyWith(kSkill, skillReply(SkillEnum_SkillRequestType_COMPREHEND_SKILL));
    tapAction(screen);
    // Unlike an activation, a comprehension puts up no overlay; the one for the next school's
    // index comes later.
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return !toastsOver(screen).empty(); }));
    EXPECT_EQ(SkillEnum_SkillRequestType_COMPREHEND_SKILL, lastSkillRequestType());
    EXPECT_EQ("已领悟", title(screen));
    EXPECT_EQ(std::vector<std::string>{text("Comprehent_Succ")}, toastsOver(screen));
    // The reply to a comprehension changes the title and toasts, but does not put the glow on the
    // main picture.
    EXPECT_EQ("", effectOn(member<engine::Sprite>(screen, "m_MainStunt")));

    // The same index goes out again, with "fan" still waiting for comprehension, and the screen
    // moves on to "wu" all the same.
    replyWith(kSkill, index);
    m_engine.stepFrame();
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return skills().currentIndex == 1 && !loadingShown(); }));
    // One request for the comprehension and one for the index.
    EXPECT_EQ(2u, skillRequests());
    EXPECT_EQ("wu", screen->getShownUnit()->skillName);
}

TEST_F(StuntSubSceneTest, ARefusalToastsTheServersReasonAndMovesNothingOn)
{
    // `sent` is the request the status must lead to; it both labels the server's refusal and is
    // compared with what was really sent.
    struct Case {
        const char* name;
        SkillEnum_SkillStatusBuf status;
        int level;
        SkillEnum_SkillRequestType sent;
    };
    const Case cases[] = {
        {"comprehension at level 10", SkillEnum_SkillStatusBuf_COMPREHEND, 10,
         SkillEnum_SkillRequestType_COMPREHEND_SKILL},
        {"activation at level 3", SkillEnum_SkillStatusBuf_ACTIVATE, 3,
         SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second school is there so that a wrong move onward would be possible and would show in
        // currentIndex.
        SkillResponse index = twoSchools(c.status, c.level, SkillEnum_SkillStatusBuf_ACTIVATE, 0);
        StuntSubScene* screen = open(index, 0);
        ASSERT_NE(nullptr, screen);
        const std::string titleBefore = title(screen);
        SkillResponse refused = skillReply(c.sent, SkillEnum_SkillResultTypeBuf_Fail);
        refused.set_reason("not now");
        replyWith(kSkill, refused);
        // Taken anew in each round, so the check does not depend on what the earlier case sent.
        const std::size_t before = skillRequests();
        tapAction(screen);
        ASSERT_TRUE(stepUntil([&] { return !toastsOver(screen).empty(); }));
        // A success asks for the next school a frame after its reply; five frames are enough to
        // show that a refusal does not.
        m_engine.stepFrames(5);
        EXPECT_EQ(c.sent, lastSkillRequestType());
        EXPECT_EQ(std::vector<std::string>{"not now"}, toastsOver(screen));
        EXPECT_EQ(before + 1, skillRequests());
        EXPECT_EQ(0, skills().currentIndex);
        EXPECT_EQ(c.level, screen->getShownUnit()->currentLevel);
        EXPECT_EQ(titleBefore, title(screen));
        EXPECT_FALSE(loadingShown());
    }
}

TEST_F(StuntSubSceneTest, ARefusalWithoutAReasonToastsNothingNotEvenTheLastReason)
{
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, 3);
    ASSERT_NE(nullptr, screen);
    // The first refusal carries a reason, so that there is an old text which the second one could
    // wrongly repeat.
    SkillResponse withReason = skillReply(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL, SkillEnum_SkillResultTypeBuf_Fail);
    withReason.set_reason("not now");
    replyWith(kSkill, withReason);
    tapAction(screen);
    ASSERT_TRUE(stepUntil([&] { return !toastsOver(screen).empty(); }));
    // The first toast has gone before the second refusal.
    ASSERT_TRUE(stepUntil([&] { return toastsOver(screen).empty(); }));

    replyWith(kSkill, skillReply(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL, SkillEnum_SkillResultTypeBuf_Fail));
    // There is no toast to wait for this time, so the wait is for the reply itself.
    pressAndAwaitReply([&] { tapAction(screen); });
    m_engine.stepFrames(5);
    EXPECT_EQ(std::vector<std::string>{}, toastsOver(screen));
    EXPECT_EQ(3, screen->getShownUnit()->currentLevel);
}

TEST_F(StuntSubSceneTest, AReplyOfAnotherCommandIsIgnoredButItsOverlayGoes)
{
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, 3);
    ASSERT_NE(nullptr, screen);
    const std::string activated = contentOf(skillReply(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL));
    // The content is a valid, successful activation, but the header names another command. Had the
    // screen judged by the content alone, the level would have risen to 4.
    replyWithBytes(kSkill, testsupport::okReply(RequestEnum_Command_GodHead, activated));
    pressAndAwaitReply([&] { tapAction(screen); });
    EXPECT_EQ(3, screen->getShownUnit()->currentLevel);
    EXPECT_EQ(expectedEffects(3, 3), nodeEffects(screen));
    EXPECT_EQ(std::vector<std::string>{}, toastsOver(screen));

    // The screen is free again for the next press.
    replyWith(kSkill, skillReply(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL));
    pressAndAwaitReply([&] { tapAction(screen); });
    EXPECT_EQ(4, screen->getShownUnit()->currentLevel);
}

TEST_F(StuntSubSceneTest, ATransportFailureToastsItsTextAndKeepsTheSchool)
{
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, 3);
    ASSERT_NE(nullptr, screen);
    // A reply with the status "500" and no content, which reaches the screen as a transport
    // failure.
    replyWithBytes(kSkill, testsupport::replyBytes(testsupport::replyHeader(kSkill, "500"), nullptr));
    pressAndAwaitReply([&] { tapAction(screen); });
    // Fatal if the toast is missing, since front() on an empty list is undefined.
    ASSERT_EQ(1u, toastsOver(screen).size());
    EXPECT_NE("", toastsOver(screen).front());
    EXPECT_EQ(3, screen->getShownUnit()->currentLevel);

    // Without a text the time-out text shows.
    screen->onExecuteHttpError(-1, nullptr);
    // The newest toast is the last in the list; the one from the first failure may still be
    // showing.
    EXPECT_EQ(text("NetWork_TimeOut"), toastsOver(screen).back());
}

TEST_F(StuntSubSceneTest, WhileARequestIsOutTheButtonsSendNothingMore)
{
    // A comprehension puts up no overlay, so here nothing but the screen's own check holds back
    // further presses.
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_COMPREHEND, 10);
    ASSERT_NE(nullptr, screen);
    SkillResponse refused = skillReply(SkillEnum_SkillRequestType_COMPREHEND_SKILL, SkillEnum_SkillResultTypeBuf_Fail);
    refused.set_reason("not now");
    replyWith(kSkill, refused);
    // Three presses within one frame: the reply of the first cannot have come yet.
    tapAction(screen);
    tapAction(screen);
    screen->onStuntMapPressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return !toastsOver(screen).empty(); }));
    m_engine.stepFrames(5);
    EXPECT_EQ(1u, skillRequests());
    // The ignored map press did not overwrite the kind of request. The value also stays after the
    // answer, so it does not tell whether a request is still out.
    EXPECT_EQ(StuntSubScene::kComprehension, screen->getPendingRequest());

    // Once answered, the next press goes out.
    tapAction(screen);
    ASSERT_TRUE(stepUntil([&] { return skillRequests() == 2; }));
}

TEST_F(StuntSubSceneTest, PastTheLastSchoolTheActionWorksOnTheLastOne)
{
    // Only "wu", at index 1, has something to comprehend. Had the action fallen back to "fan", it
    // would have sent nothing.
    SkillResponse index =
        twoSchools(SkillEnum_SkillStatusBuf_COMPREHENDED, 10, SkillEnum_SkillStatusBuf_COMPREHEND, 10);
    StuntSubScene* screen = open(index, 0);
    ASSERT_NE(nullptr, screen);
    // Set directly to one past the last index, which is 1; the handler has to bring it back before
    // it reads a school.
    skills().currentIndex = 2;
    replyWith(kSkill, skillReply(SkillEnum_SkillRequestType_COMPREHEND_SKILL, SkillEnum_SkillResultTypeBuf_Fail));
    screen->onActivityItemPressed(nullptr, 0);
    // The index is corrected during the press itself, before any reply.
    EXPECT_EQ(1, skills().currentIndex);
    ASSERT_TRUE(stepUntil([&] { return skillRequests() == 1; }));
    EXPECT_EQ(SkillEnum_SkillRequestType_COMPREHEND_SKILL, lastSkillRequestType());
}

TEST_F(StuntSubSceneTest, TheMapAsksTheIndexWithoutOverlayAndOpensTheSchoolScreen)
{
    // Opened on the middle one of three schools, so that an index reset to 0 by the reply would be
    // noticed.
    SkillResponse index = stunttest::schools(3);
    StuntSubScene* screen = open(index, 1);
    ASSERT_NE(nullptr, screen);
    replyWith(kSkill, index);
    tap(member<engine::ControlButton>(screen, "m_StuntMap"));
    EXPECT_FALSE(loadingShown());
    // The school screen appears only after the reply, so the wait is for the new content and not
    // for a number of frames.
    ASSERT_TRUE(stepUntil([] { return content<StuntScene>() != nullptr; }));
    EXPECT_EQ(SkillEnum_SkillRequestType_INDEX, lastSkillRequestType());
    EXPECT_EQ(1, skills().currentIndex);
}

TEST_F(StuntSubSceneTest, ReturnAsksForTheHubsLineUpWhoseReplyShowsTheHub)
{
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, 0);
    ASSERT_NE(nullptr, screen);
    // Leaving needs the line-up of the hub, so the queued answer belongs to the hero command and
    // the count of skill requests stays at zero.
    HeroResponse lineUp;
    lineUp.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    lineUp.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_Hero, lineUp);
    tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem"));
    ASSERT_TRUE(stepUntil([] { return content<MainLayer>() != nullptr; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    EXPECT_EQ(0u, skillRequests());
}

TEST_F(StuntSubSceneTest, WithoutASchoolAtTheIndexNothingIsDrawnAndTheActionSendsNothing)
{
    // The navigator opens no detail screen past the schools held.
    StuntSubScene* screen = openSchool(SkillEnum_SkillStatusBuf_ACTIVATE, 3);
    ASSERT_NE(nullptr, screen);
    ScenesManager::shareManage()->showStuntSubScene(1);
    m_engine.stepFrames(2);
    // The same pointer as before: the call neither replaced the screen nor built a second one, and
    // the index stayed at 0.
    EXPECT_EQ(screen, content<StuntSubScene>());
    EXPECT_EQ(0, skills().currentIndex);

    // An empty list leaves the screen as it was and the action without a school.
    skills().cleanStuntUnits();
    screen->updateStuntUnit();
    // Updating without a school returns before drawing, so the nodes of level 3 are still there.
    EXPECT_EQ(expectedEffects(3, 3), nodeEffects(screen));
    // With no unit to act on, the handler must return without touching one; the frames after it
    // show that no request left.
    screen->onActivityItemPressed(nullptr, 0);
    m_engine.stepFrames(3);
    EXPECT_EQ(0u, skillRequests());
}

} // namespace
