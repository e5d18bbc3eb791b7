/*
 * Drives the soul draw screen against scripted server replies and checks what it shows, sends and
 * counts. The tests that draw decode an index into the shared soul holder, open the screen on it,
 * queue a reply, press a draw button and step frames until the glow stops and the result lands in
 * its slot. A fixed random number makes the length of a run predictable, so tests can name the
 * exact step of a stop or reveal. The reply must be queued before the press, and a run must end
 * before the next draw button works.
 */
#include "scene_herosoul/HeroSoulFixture.h"

#include "Scene/HeroSoul/HeroSoulFlag.h"
#include "Scene/HeroSoul/HeroSoulGetSoul.h"
#include "Scene/HeroSoul/HeroSoulScene.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/base/RandomSource.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Draws what the test sets, as a seeded lrand48 would give it.
class FixedRandom : public engine::RandomSource {
public:
    // The value holds for every later draw until it is set again, so a test with another run
    // length sets it before pressing.
    void setValue(long value) { m_value = value; }
    long next() override { return m_value; }

private:
    long m_value = 3;
};

class HeroSoulGetSoulTest : public HeroSoulFixture {
protected:
    // The screen takes its random part from the current source, so the fixed one is installed
    // before a test body can open a screen.
    HeroSoulGetSoulTest() { engine::RandomSource::setCurrent(&m_random); }
    // The source is reset here because m_random is destroyed right after this body, and the global
    // pointer must not outlive it.
    ~HeroSoulGetSoulTest() override { engine::RandomSource::setCurrent(nullptr); }

    // The draw screen opened on a decoded index, as the soul shop does.
    HeroSoulGetSoul* openDraw(const GodSoulResponse& index = drawIndex())
    {
        // The screen reads its counters from the holder, so the record has to be decoded before
        // the scene is shown.
        EXPECT_TRUE(souls().decodeHeroGetSoulDataList(testsupport::contentOf(index)));
        return openBy<HeroSoulGetSoul>([] { ScenesManager::shareManage()->showHeroSoulGetSoulScene(); });
    }
    // Presses a draw button and waits until its reply has started the run (or was refused).
    void drawAndAwaitReply(const std::function<void()>& press) { pressAndAwaitReply(press); }
    // Steps frames until the run and its reveal are over; false when it never ends.
    bool runToTheEnd(HeroSoulGetSoul* screen, int maxFrames = 4000)
    {
        // The frame limit turns a run that never stops into a false result instead of a hanging
        // test.
        for (int frame = 0; frame < maxFrames && screen->isBusy(); ++frame) m_engine.stepFrame();
        // A revealed soul still flies to its slot after the glow stops. The totals and the flown
        // count are compared after this pause, when the flight is over.
        m_engine.stepSeconds(0.3);
        return !screen->isBusy();
    }
    static engine::Point positionOf(engine::Node* node) { return node->getPosition(); }
    static engine::Sprite* slot(HeroSoulGetSoul* screen, int index)
    {
        // The first member is spelled with a capital S and the others with a small one, so index 0
        // gives m_StarPlace1 and index 1 gives m_starPlace2. The temporary string lives until the
        // call returns, which keeps its c_str() valid.
        return member<engine::Sprite>(screen, index == 0 ? "m_StarPlace1" : ("m_starPlace" + std::to_string(index + 1)).c_str());
    }
    static std::string amount(HeroSoulGetSoul* screen, int index)
    {
        // A missing label and an invisible one give the same marker, so an empty slot can be
        // compared like a number and a failed lookup does not crash the test.
        engine::Label* label = screen->getAmountLabel(index);
        return label && label->isVisible() ? label->getString() : std::string("<hidden>");
    }
    static int revealedCount(HeroSoulGetSoul* screen)
    {
        // Counts results marked as revealed, which can be ahead of the flown count while a soul is
        // still on its way.
        int count = 0;
        for (int i = 0; i < HeroSoulFlag::kSlotCount; ++i) count += screen->getRevealed()->isRevealed(i) ? 1 : 0;
        return count;
    }

    // Constructed before the constructor body runs, so its address is already valid when it is
    // installed there.
    FixedRandom m_random;
};

TEST_F(HeroSoulGetSoulTest, EnteringShowsTheSoulsAndCountersWithEveryResultSlotEmpty)
{
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("11", labelText(screen, "m_YellowSoulCount"));
    EXPECT_EQ("22", labelText(screen, "m_OrangerSoulCount"));
    EXPECT_EQ("1/3", labelText(screen, "m_YellowFree"));
    EXPECT_EQ("0/1", labelText(screen, "m_OrangerFree"));
    EXPECT_FALSE(member<engine::Sprite>(screen, "m_SelectTrue")->isVisible());
    // The amount labels exist from the start but stay hidden. Each hangs below its slot, by 3/11
    // of the slot picture's height plus 10: a picture 110 high would put it 40 lower.
    for (int i = 0; i < HeroSoulGetSoul::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        engine::Label* label = screen->getAmountLabel(i);
        ASSERT_NE(nullptr, label);
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(screen, label->getParent());
        const engine::Sprite* place = slot(screen, i);
        EXPECT_FLOAT_EQ(place->getPosition().x, label->getPosition().x);
        EXPECT_FLOAT_EQ(place->getPosition().y - place->getContentSize().height / 11.0f * 3.0f - 10.0f, label->getPosition().y);
    }
    EXPECT_EQ(0, revealedCount(screen));
    EXPECT_EQ(HeroSoulGetSoul::kNone, screen->getPendingAction());
}

TEST_F(HeroSoulGetSoulTest, ASingleStarDrawRunsSpeedsUpSlowsDownAndStopsOnTheDrawnSoulsPlace)
{
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    // The amount 15 fits the default roulette, where place i holds a star soul of 10 + i.
    replyWith(kGodSoul, drawReply({{"p5", 0, 15}}));
    drawAndAwaitReply([&] { tap(member<engine::ControlButton>(screen, "m_OnStarSoulButton")); });
    const GodSoulRequest sent = lastRequest<GodSoulRequest>(kGodSoul);
    EXPECT_EQ(GodSoulEnum_RequestType_DIVINATION, sent.requesttype());
    EXPECT_EQ(GodSoulEnum_InvinationType_LOWER, sent.invinationtype());
    EXPECT_FALSE(sent.tentimes());
    EXPECT_EQ(HeroSoulGetSoul::kStarSoulDraw, screen->getPendingAction());
    ASSERT_TRUE(screen->isBusy());
    // The reply fixes where the run stops, and the random value only how long it lasts. 35 is the
    // number of steps after which the glow may stop, not the step it stops at.
    EXPECT_EQ(35, screen->getTotalSteps()) << "32 steps and the random 3";
    ASSERT_NE(nullptr, screen->getGlow());

    // Speeding up: 1.05 s less 0.2 s for each step below 5, then 0.05 s.
    while (screen->getStep() < 7) {
        // The counter already names the next step while the interval of the last one runs. At
        // counter 1 the interval is 1.05 - 0.2 = 0.85 s, at 5 it is 1.05 - 1.0 = 0.05 s, and at 6
        // it stays 0.05 s.
        const int step = screen->getStep();
        const float expected = step <= 5 ? 1.05f - 0.2f * static_cast<float>(step) : 0.05f;
        EXPECT_NEAR(expected, screen->getInterval(), 1e-4) << "after step " << step - 1;
        while (screen->getStep() == step) m_engine.stepFrame();
    }

    ASSERT_TRUE(runToTheEnd(screen));
    // The glow stands on place step % 8. Step 36 is place 4 and step 37 is place 5, so the run
    // stops at 37. The counter does not move on after the last step.
    EXPECT_EQ(37, screen->getStep()) << "the first step above 35 on place 5";
    // Five slowing steps add 0.5 s to the 0.05 s of full speed.
    EXPECT_NEAR(0.55f, screen->getInterval(), 1e-4) << "0.1 s more for each of steps 32 to 36";
    EXPECT_EQ(screen->getPlacePosition(5), positionOf(screen->getGlow()));
    EXPECT_EQ("15", amount(screen, 0));
    EXPECT_EQ("<hidden>", amount(screen, 1));
    EXPECT_EQ(1, screen->getRevealed()->getFlownCount());
    // The total rises from 11 by the drawn 15, while the god soul total stays as the index gave
    // it. The reply carries no new totals, so the screen adds them up itself.
    EXPECT_EQ("26", labelText(screen, "m_YellowSoulCount"));
    EXPECT_EQ("22", labelText(screen, "m_OrangerSoulCount"));
    EXPECT_EQ("2/3", labelText(screen, "m_YellowFree"));
}

TEST_F(HeroSoulGetSoulTest, SingleDrawsOfOneKindFillTheSlotsInTurnAndAnotherKindStartsAfresh)
{
    // The god total of 5 leaves room for the god counter to rise from 0 to 1 at the end of the
    // test.
    HeroSoulGetSoul* screen = openDraw(drawIndex(1, 3, 0, 5));
    ASSERT_NE(nullptr, screen);
    replyWith(kGodSoul, drawReply({{"p2", 0, 12}}));
    // The handler is called directly here, since the tap on the real button is covered by the test
    // of a single draw.
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    ASSERT_TRUE(runToTheEnd(screen));
    replyWith(kGodSoul, drawReply({{"p6", 0, 16}}));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    ASSERT_TRUE(runToTheEnd(screen));
    EXPECT_EQ("12", amount(screen, 0));
    EXPECT_EQ("16", amount(screen, 1));
    EXPECT_EQ(2, screen->getRevealed()->getFlownCount());
    // 11 + 12 + 16 = 39, so both draws were added once each.
    EXPECT_EQ("39", labelText(screen, "m_YellowSoulCount"));
    EXPECT_EQ("3/3", labelText(screen, "m_YellowFree"));

    // A third star draw at 3 of 3 raises no counter.
    replyWith(kGodSoul, drawReply({{"p1", 0, 11}}));
    // The counter is held at its total, yet the draw itself still runs and fills the third slot.
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    ASSERT_TRUE(runToTheEnd(screen));
    EXPECT_EQ("3/3", labelText(screen, "m_YellowFree"));
    EXPECT_EQ("11", amount(screen, 2));

    std::vector<Soul> places;
    // Each reply brings its own roulette. These places have new ids and god souls of 2 to 9, so g3
    // is worth 5 and the run must look for its stop among the new ids.
    for (int i = 0; i < 8; ++i) places.push_back({"g" + std::to_string(i), 1, 2 + i});
    replyWith(kGodSoul, drawReply({{"g3", 1, 5}}, places));
    drawAndAwaitReply([&] { screen->onGodSoulButton(nullptr, 0); });
    EXPECT_EQ(GodSoulEnum_InvinationType_HIGHER, lastRequest<GodSoulRequest>(kGodSoul).invinationtype());
    EXPECT_EQ(HeroSoulGetSoul::kGodSoulDraw, screen->getPendingAction());
    ASSERT_TRUE(runToTheEnd(screen));
    // The first slot is overwritten and the second, which showed 16, is emptied: a change of kind
    // clears the slots before the new result goes in.
    EXPECT_EQ("5", amount(screen, 0));
    EXPECT_EQ("<hidden>", amount(screen, 1));
    EXPECT_EQ(1, screen->getRevealed()->getFlownCount());
    EXPECT_EQ("27", labelText(screen, "m_OrangerSoulCount"));
    EXPECT_EQ("1/5", labelText(screen, "m_OrangerFree"));
}

TEST_F(HeroSoulGetSoulTest, AfterTenSingleDrawsTheNextOneClearsTheSlots)
{
    // A total of 50 keeps the counter from reaching its limit during eleven draws.
    HeroSoulGetSoul* screen = openDraw(drawIndex(0, 50));
    ASSERT_NE(nullptr, screen);
    for (int draw = 0; draw < 11; ++draw) {
        SCOPED_TRACE(draw);
        // The ids repeat after eight draws while the amounts keep rising. The eleventh draw has
        // index 10 and gives p2 with 20, although place p2 holds 12, so the slot must show the
        // drawn soul's amount and the stop is found by id.
        replyWith(kGodSoul, drawReply({{"p" + std::to_string(draw % 8), 0, 10 + draw}}));
        drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
        ASSERT_TRUE(runToTheEnd(screen));
    }
    EXPECT_EQ("20", amount(screen, 0)) << "the eleventh draw in the first slot";
    EXPECT_EQ("<hidden>", amount(screen, 1));
    // One revealed result means the ten earlier ones were forgotten, not just covered.
    EXPECT_EQ(1, revealedCount(screen));
    EXPECT_EQ("11/50", labelText(screen, "m_YellowFree"));
}

TEST_F(HeroSoulGetSoulTest, ATenDrawRevealsEachResultOnItsPlaceInSlotOrderAndTheTenthAtTheStop)
{
    // Sixteen steps for each of ten results and the random 5 make the 165 steps expected below.
    m_random.setValue(5);
    HeroSoulGetSoul* screen = openDraw(drawIndex(5, 20, 0, 1));
    ASSERT_NE(nullptr, screen);
    // The button switches a mode and sends nothing. The draw request carries the mode later as its
    // tentimes flag.
    tap(member<engine::ControlButton>(screen, "m_OnTenButton"));
    m_engine.stepFrame();
    ASSERT_TRUE(screen->isTenMode());
    EXPECT_TRUE(member<engine::Sprite>(screen, "m_SelectTrue")->isVisible());

    std::vector<Soul> gained;
    std::array<int, 10> placeOf{};
    int starSouls = 11;
    int godSouls = 22;
    for (int i = 0; i < 10; ++i) {
        // The places come out as 1, 4, 7, 2, 5, 0, 3, 6, 1, 4. Places 1 and 4 are drawn twice, so
        // a repeated place must not lose a result. Results 2, 5 and 8 are god souls, the rest star
        // souls.
        placeOf[static_cast<std::size_t>(i)] = (3 * i + 1) % 8;
        const int type = i % 3 == 2 ? 1 : 0;
        gained.push_back({"p" + std::to_string(placeOf[static_cast<std::size_t>(i)]), type, 10 + placeOf[static_cast<std::size_t>(i)]});
        (type == 0 ? starSouls : godSouls) += 10 + placeOf[static_cast<std::size_t>(i)];
    }
    // The places: star souls of 10 + place, except where a god soul of that amount was drawn.
    std::vector<Soul> places;
    for (int p = 0; p < 8; ++p) places.push_back({"p" + std::to_string(p), 0, 10 + p});
    // The ids have one digit, so the character after the p gives the place. Place 1 is drawn as a
    // star soul first and as a god soul later, and the later type stays.
    for (const Soul& soul : gained) places[static_cast<std::size_t>(soul.id[1] - '0')].type = soul.type;
    replyWith(kGodSoul, drawReply(gained, places));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_TRUE(lastRequest<GodSoulRequest>(kGodSoul).tentimes());
    ASSERT_TRUE(screen->isBusy());
    ASSERT_EQ(165, screen->getTotalSteps());

    // The step each result was revealed at, as the frames show it.
    std::array<int, 10> revealedAt{};
    // -1 marks a result not seen yet, so the loop below records the first frame of each reveal and
    // leaves it alone afterwards.
    revealedAt.fill(-1);
    for (int frame = 0; frame < 4000 && screen->isBusy(); ++frame) {
        m_engine.stepFrame();
        for (int i = 0; i < 10; ++i) {
            if (revealedAt[static_cast<std::size_t>(i)] < 0 && screen->getRevealed()->isRevealed(i)) {
                revealedAt[static_cast<std::size_t>(i)] = screen->getStep();
            }
        }
    }
    ASSERT_FALSE(screen->isBusy());
    // Result i comes at the first running step above 16 i (and above the previous result's) on
    // which the glow stands on its place; the step counter has moved on by one when the frame ends.
    int previous = 0;
    for (int i = 0; i < 9; ++i) {
        // The lower limit of 5 matters for the first result: from 5 the next step on place 1 is 9,
        // so it is seen at counter 10. For result 1 the search starts at 17 and finds place 4 at
        // step 20, seen at 21.
        int step = std::max(16 * i + 1, std::max(5, previous + 1));
        while (step % 8 != placeOf[static_cast<std::size_t>(i)]) ++step;
        SCOPED_TRACE(i);
        EXPECT_EQ(step + 1, revealedAt[static_cast<std::size_t>(i)]);
        previous = step;
    }
    // Result 9 has no reveal step of its own during the run. 172 % 8 is 4, its place, and since
    // the run ends there the counter is not one ahead as it is for the others.
    EXPECT_EQ(172, revealedAt[9]) << "the first step above 165 on place 4, where the run stops";
    EXPECT_EQ(172, screen->getStep());
    m_engine.stepSeconds(0.3);
    EXPECT_EQ(10, screen->getRevealed()->getFlownCount());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(std::to_string(10 + placeOf[static_cast<std::size_t>(i)]), amount(screen, i)) << i;
    // The seven star souls add 95 to 11 and the three god souls add 38 to 22, so the labels read
    // 106 and 60.
    EXPECT_EQ(std::to_string(starSouls), labelText(screen, "m_YellowSoulCount"));
    EXPECT_EQ(std::to_string(godSouls), labelText(screen, "m_OrangerSoulCount"));
    EXPECT_EQ("15/20", labelText(screen, "m_YellowFree")) << "one ten-draw raises the counter by ten once";
    // The god counter moves as well, although the star button was pressed, and ends at its total
    // of 1.
    EXPECT_EQ("1/1", labelText(screen, "m_OrangerFree"));
}

TEST_F(HeroSoulGetSoulTest, ADrawnSoulOnNoPlaceIsRevealedWithoutARun)
{
    // No place of the default roulette has the drawn id, so there is nowhere to stop. The soul
    // must still be paid out: the total becomes 11 + 40 = 51 and the free counter rises.
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    replyWith(kGodSoul, drawReply({{"nowhere", 0, 40}}));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(nullptr, screen->getGlow());
    EXPECT_EQ("40", amount(screen, 0));
    m_engine.stepSeconds(0.3);
    EXPECT_EQ("51", labelText(screen, "m_YellowSoulCount"));
    EXPECT_EQ("2/3", labelText(screen, "m_YellowFree"));

    // The buttons work again at once.
    replyWith(kGodSoul, drawReply({{"p1", 0, 11}}));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_TRUE(screen->isBusy());
}

TEST_F(HeroSoulGetSoulTest, PlacesBeyondAShorterRouletteHoldNoIdSoASoulOnlyTheyHeldIsRevealedWithoutARun)
{
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    const std::vector<HeroSoulFixture::Soul> threePlaces = {{"p0", 0, 10}, {"p1", 0, 11}, {"p2", 0, 12}};
    // Before any run: a soul without an id on a roulette of three.
    replyWith(kGodSoul, drawReply({{"", 0, 40}}, threePlaces));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(nullptr, screen->getGlow());
    m_engine.stepSeconds(0.3);

    // After a run over eight places, a soul of the old place 5 on a roulette of three.
    replyWith(kGodSoul, drawReply({{"p5", 0, 15}}));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    ASSERT_TRUE(runToTheEnd(screen));
    // The earlier reply put p5 on place 5. This roulette has three places, so places 3 to 7 must
    // be emptied. With the old id left there, the glow would run to a place the server did not
    // send.
    replyWith(kGodSoul, drawReply({{"p5", 0, 15}}, threePlaces));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_FALSE(screen->isBusy());
    // The glow of the finished run has to be gone too, since this draw starts none.
    EXPECT_EQ(nullptr, screen->getGlow());
}

TEST_F(HeroSoulGetSoulTest, WhileARunIsOnOnlyTheReturnWorks)
{
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    replyWith(kGodSoul, drawReply({{"p5", 0, 15}}));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    ASSERT_TRUE(screen->isBusy());
    // The count is taken after the draw's own request, so any difference later comes from the
    // three presses below.
    const std::size_t sent = server().requestCount();
    screen->onGetTenButton(nullptr, 0);
    screen->onStarSoulButton(nullptr, 0);
    screen->onGodSoulButton(nullptr, 0);
    m_engine.stepFrames(3);
    EXPECT_FALSE(screen->isTenMode());
    EXPECT_FALSE(member<engine::Sprite>(screen, "m_SelectTrue")->isVisible());
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(sent, server().requestCount());

    replyWith(kHero, shopPage(heroes(2)));
    // Leaving asks the server for the first shop page, and the shop opens when that reply arrives.
    screen->onReturnMenu(nullptr);
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<HeroSoulScene>() != nullptr; }));
    const HeroRequest back = lastRequest<HeroRequest>(kHero);
    EXPECT_EQ(HeroEnum_HeroRequestType_ListCandidates, back.requesttype());
    EXPECT_EQ(1, back.pageno());
    m_engine.stepFrames(3);
    // The draw screen has left by now, and its leaving must not take the shop list that was just
    // decoded.
    ASSERT_NE(nullptr, souls().getHeroSoulListAt(0));
}

TEST_F(HeroSoulGetSoulTest, ARefusedOrMalformedDrawShowsTheReasonAndRunsNothing)
{
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    // The refused reply still names a drawn soul and a full roulette, so the screen has to look at
    // the result before it uses the rest.
    GodSoulResponse refused = drawReply({{"p1", 0, 11}}, {}, GodSoulEnum_ResulttType_FAIL);
    refused.set_failreason("No free draws left");
    replyWith(kGodSoul, refused);
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_EQ("No free draws left", toastOver(screen));
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(nullptr, screen->getGlow());

    // A single draw without a drawn soul.
    replyWith(kGodSoul, drawReply({}));
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_FALSE(screen->isBusy());

    // A reply of another command leaves the screen waiting.
    replyWithBytes(kGodSoul, testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(drawReply({{"p1", 0, 11}}))));
    // The envelope names the hero command around a valid draw. The overlay goes, but the content
    // is not used and the pending action stays set.
    drawAndAwaitReply([&] { screen->onStarSoulButton(nullptr, 0); });
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(HeroSoulGetSoul::kStarSoulDraw, screen->getPendingAction());

    // The transport error is handed to the screen directly, with the text the player should see.
    screen->onExecuteHttpError(-2, "server away");
    m_engine.stepFrame();
    EXPECT_EQ("server away", toastOver(screen));
}

TEST_F(HeroSoulGetSoulTest, ARefusedReturnStaysWithTheReason)
{
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    replyWith(kHero, heroReply(HeroEnum_HeroRequestType_ListCandidates, HeroEnum_HeroResulttType_FAIL, "Shop closed"));
    // The overlay goes with the refusal and the same screen object stays as content, so the player
    // can go on drawing.
    pressAndAwaitReply([&] { screen->onReturnMenu(nullptr); });
    EXPECT_EQ("Shop closed", toastOver(screen));
    EXPECT_EQ(screen, mainSceneContent<HeroSoulGetSoul>());
}

TEST_F(HeroSoulGetSoulTest, TheSoulGuideEndsWhenTheStarDrawIsPressedAtStepTen)
{
    struct Case {
        int step;
        bool tip;
        bool mask;
        int stepAfter;
    };
    // At step 8 a tip shows and the step stays. At step 9 a mask shows and opening the screen
    // moves the step on to 10.
    for (const Case& c : std::vector<Case>{{8, true, false, 8}, {9, false, true, 10}}) {
        SCOPED_TRACE(c.step);
        player().guideType = 6;
        player().guideStep = c.step;
        HeroSoulGetSoul* screen = openDraw();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.tip, newestOnRunningScene<TipsGuide>() != nullptr);
        EXPECT_EQ(c.mask, guideMaskShown());
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_TRUE(screen->isTouchEnabled());
        // Going back to the hub removes this screen, so the next case opens a new one that reads
        // its own guide step.
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
    }

    player().guideType = 6;
    player().guideStep = 9;
    // -1 is an empty place in the queue. The waiting type sits behind one, so the search must not
    // stop at the first entry.
    player().pendingGuideTypes[0] = -1;
    player().pendingGuideTypes[1] = 4;
    HeroSoulGetSoul* screen = openDraw();
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(10, player().guideStep);
    replyWith(kGodSoul, drawReply({{"p5", 0, 15}}));
    screen->onStarSoulButton(nullptr, 0);
    // A single frame passes without waiting for the draw's reply, because the press itself ends
    // the guide.
    m_engine.stepFrame();
    EXPECT_EQ(4, player().guideType) << "the queued type runs next";
    EXPECT_EQ(0, player().guideStep);
    EXPECT_EQ(-1, player().pendingGuideTypes[1]);
    EXPECT_FALSE(guideMaskShown());
}

TEST_F(HeroSoulGetSoulTest, WithoutADrawRecordTheScreenGoesToTheHub)
{
    HeroSoulGetSoul* screen = openDraw(drawIndex());
    ASSERT_NE(nullptr, screen);
    // The record is removed under an open screen, and initMessage is then called by hand to make
    // the screen read the holder again. It must leave for the hub rather than use a missing
    // record.
    souls().cleanHeroSoulListData();
    screen->initMessage(0.0f);
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; }));
}

} // namespace
