/*
 * Checks role creation: a carousel of three figures that turns by itself, follows a drag and
 * snaps, a nickname box, and the request that creates the role. Screens are put straight onto the
 * running scene and stepped frame by frame, so angles can be compared exactly. Which career lands
 * on which slot is random; a test that depends on it installs a scripted random source before the
 * screen is built. The last tests cover the ways in, from the enter-game layer and to the invite
 * dialog.
 */
#include "LoginFixture.h"

#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "AppShell/ToolsUtil.h"
#include "Data/CareerSelect.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/CareerSelectScene.h"
#include "Scene/Login/InviteCodeDialog.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/base/RandomSource.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "HeroService.pb.h"
#include "SelectCareerService.pb.h"
#include "requestheader.pb.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using testsupport::TouchInjector;

namespace {

// Draws what the test scripts, in turn; the last one again once the script is spent.
class ScriptedRandom : public engine::RandomSource {
public:
    // Installs itself as the current source and remembers the one it displaced. The script needs
    // at least one draw, since next() reads it with at(), which throws on an empty vector.
    explicit ScriptedRandom(std::vector<long> draws) : m_draws(std::move(draws))
    {
        m_previous = engine::RandomSource::setCurrent(this);
    }
    // Puts the displaced source back. Nested instances must therefore end in reverse order of
    // creation, which local variables do by themselves.
    ~ScriptedRandom() override { engine::RandomSource::setCurrent(m_previous); }
    // Records the seed without touching the script, so the draws stay the same whatever the code
    // under test seeds with.
    void seed(long value) override { seeded = value; }
    long next() override
    {
        const long draw = m_draws.at(m_next);
        // Stops at the last entry instead of running past it: {2, 1, 0} yields 2, 1, 0, 0, 0 and
        // so on, and {0} yields 0 for good.
        if (m_next + 1 < m_draws.size()) ++m_next;
        return draw;
    }

private:
    std::vector<long> m_draws;
    std::size_t m_next = 0;
    // Not owned; it has to outlive this object because the destructor installs it again.
    engine::RandomSource* m_previous = nullptr;

public:
    // Stays -1 until the code under test seeds the source, so a missing seed can be told from a
    // real one.
    long seeded = -1;
};

class CareerSelectSceneTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        loggedIn();
        player()->verified = true;
        // Stands for a player without a role. Tests read it later to see whether a reply brought a
        // career.
        player()->careerType = -1;
    }

    // The screen on the running scene, its first turn done.
    CareerSelectScene* showScreen(int frames = 6)
    {
        // Loads the screen without the navigator. The default of six frames is exactly the opening
        // turn, 30 degrees at 5 a frame; a test that wants to watch the turn or measure time
        // passes 0.
        CareerSelectScene* screen = CareerSelectLayerLoader::load();
        if (!screen) return nullptr;
        engine::Director::instance().getRunningScene()->addChild(screen);
        m_engine.stepFrames(frames);
        return screen;
    }
    // The careers on slots 0, 1 and 2.
    static std::vector<int> careersOnSlots(CareerSelectScene* screen)
    {
        // A figure's tag is its career number, while the index is the slot, so {2, 1, 0} means
        // that career 0 stands on slot 2.
        return {screen->getRole(0)->getTag(), screen->getRole(1)->getTag(), screen->getRole(2)->getTag()};
    }
    void drag(float fromX, float toX, float y)
    {
        // Leaves the finger down on purpose: the caller can read the angle in mid-drag and has to
        // call release() itself before the snap begins.
        TouchInjector::press(engine::Point(fromX, y));
        TouchInjector::move(engine::Point(toX, y));
    }
    static void release(float x, float y) { TouchInjector::release(engine::Point(x, y)); }
    void start(CareerSelectScene* screen, const char* nick)
    {
        screen->getNickBox()->setText(nick);
        // Tapping m_Rand is what submits the role; the nickname must be in the box before that.
        tap(member<engine::MenuItemImage>(screen, "m_Rand"));
    }
    // Builds the server's answer. Just a success carries a role; a refusal has its reason text,
    // which the message box is expected to show.
    static SelectCareerResponse creation(SelectCareerEnum_SelectCareerResulttType result, const char* reason = "")
    {
        SelectCareerResponse reply;
        reply.mutable_request()->set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
        reply.set_result(result);
        reply.set_resultreason(reason);
        if (result == SelectCareerEnum_SelectCareerResulttType_SUCCESS) {
            reply.mutable_role()->set_userid("10086");
            // The same career whatever was asked for, so a test can tell that the player's career
            // comes from the reply.
            reply.mutable_role()->set_careertype(1);
        }
        return reply;
    }
};

TEST_F(CareerSelectSceneTest, AFreshScreenTurnsFromZeroToThirtyInSixFramesAndShowsTheFrontCareer)
{
    CareerSelectScene* screen = showScreen(0);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0.0f, screen->getCarouselAngle());
    for (int frame = 1; frame <= 5; ++frame) {
        m_engine.stepFrame();
        // The angle grows by 5 each frame: 5, 10, 15, 20, 25, with the turn still running. The
        // sixth step reaches 30 and ends it.
        EXPECT_FLOAT_EQ(5.0f * static_cast<float>(frame), screen->getCarouselAngle());
        EXPECT_TRUE(screen->isAutoTurning());
    }
    m_engine.stepFrame();
    EXPECT_FLOAT_EQ(30.0f, screen->getCarouselAngle());
    EXPECT_FALSE(screen->isAutoTurning());
    // Further frames must not move the carousel once it has come to rest.
    m_engine.stepFrames(3);
    EXPECT_FLOAT_EQ(30.0f, screen->getCarouselAngle());
    // Slot 2 stands at the front: bottom centre, at 1.5 times the base scale of the wide figures.
    EXPECT_FLOAT_EQ(270.0f, screen->getRoleAngle(2));
    // The slots lie 120 degrees apart, and slot 0 has the carousel's own angle. Slot 2 is 240
    // further, so at rest 30 + 240 = 270, the front.
    EXPECT_EQ(engine::Point(240.0f, 280.0f), screen->getRole(2)->getPosition());
    EXPECT_FLOAT_EQ(0.55f, screen->getBaseScale());
    EXPECT_FLOAT_EQ(1.5f * 0.55f, screen->getRole(2)->getScale());
    EXPECT_EQ(screen->getRole(2)->getTag(), screen->getSelectedCareer());
    std::vector<int> careers = careersOnSlots(screen);
    // No random source is scripted here, so the order is open; sorting checks that each career
    // appears exactly once.
    std::sort(careers.begin(), careers.end());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), careers);
    const std::string name = member<engine::Label>(screen, "m_Name")->getString();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name, member<engine::Label>(screen, "m_HeadName")->getString());
}

TEST_F(CareerSelectSceneTest, ADragTurnsInsideTheBandOnlyAndSnapsToTheNearestFigure)
{
    CareerSelectScene* screen = showScreen();
    ASSERT_NE(nullptr, screen);
    // 80 points right: +30 degrees from where the touch began.
    drag(100.0f, 180.0f, 360.0f);
    // 80 points make 30 degrees, or 0.375 a point. Starting from 30 this gives 60, read while the
    // finger is still down.
    EXPECT_FLOAT_EQ(60.0f, screen->getCarouselAngle());
    release(180.0f, 360.0f);
    EXPECT_TRUE(screen->isAutoTurning());
    ASSERT_TRUE(stepUntil([&] { return !screen->isAutoTurning(); }));
    // At 60 slot 2 stands at 300, 30 degrees from the front and nearer than the others, so the
    // carousel turns back to 30.
    EXPECT_FLOAT_EQ(30.0f, screen->getCarouselAngle());

    // 160 points left: -60 degrees, so slot 0 comes nearest the front and the turn goes down.
    drag(300.0f, 140.0f, 360.0f);
    // 30 - 60 = -30, which is kept in the range of a full circle as 330.
    EXPECT_FLOAT_EQ(330.0f, screen->getCarouselAngle());
    release(140.0f, 360.0f);
    // At 330 slot 0 stands at 330 and slot 2 at 210, each 60 degrees from the front. Slot 0 is the
    // expected pick, already at release and before the turn ends.
    EXPECT_EQ(screen->getRole(0)->getTag(), screen->getSelectedCareer());
    ASSERT_TRUE(stepUntil([&] { return !screen->isAutoTurning(); }));
    EXPECT_FLOAT_EQ(270.0f, screen->getCarouselAngle());
    EXPECT_FLOAT_EQ(270.0f, screen->getRoleAngle(0));

    struct Case {
        const char* what;
        float toX;
        float y;
    };
    // Each row must leave the angle at 270. The first moves too little to count as a drag; the
    // other two move the full 80 points, worth 30 degrees, but at heights outside the band that
    // 360 lies in.
    for (const Case& row : {Case{"2 points", 102.0f, 360.0f}, Case{"below the band", 180.0f, 288.0f},
                            Case{"above the band", 180.0f, 540.0f}}) {
        SCOPED_TRACE(row.what);
        drag(100.0f, row.toX, row.y);
        release(row.toX, row.y);
        m_engine.stepFrame();
        EXPECT_FLOAT_EQ(270.0f, screen->getCarouselAngle());
        EXPECT_FALSE(screen->isAutoTurning());
    }
}

TEST_F(CareerSelectSceneTest, SuggestedNicknamesCycleAndNoneLeaveThePlaceholder)
{
    loginInfo()->randomNick = {"A", "B", "C"};
    CareerSelectScene* screen = showScreen();
    ASSERT_NE(nullptr, screen);
    // The first suggestion is already in the box when the screen opens, so four taps give five
    // entries. After "C" the list starts over with "A".
    std::vector<std::string> shown = {screen->getNickBox()->getText()};
    for (int press = 0; press < 4; ++press) {
        tap(member<engine::MenuItemImage>(screen, "m_NickSprite"));
        shown.emplace_back(screen->getNickBox()->getText());
    }
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "A", "B"}), shown);

    // Emptied before the second screen is built, so that neither opening nor the tap has a name to
    // offer.
    loginInfo()->randomNick.clear();
    CareerSelectScene* second = showScreen();
    ASSERT_NE(nullptr, second);
    tap(member<engine::MenuItemImage>(second, "m_NickSprite"));
    EXPECT_STREQ("", second->getNickBox()->getText());
    EXPECT_STREQ("请输入昵称", second->getNickBox()->getPlaceHolder());
}

TEST_F(CareerSelectSceneTest, MaleAgainReshufflesAndSelectsTheFigureNowInFront)
{
    ScriptedRandom random({0});
    CareerSelectScene* screen = showScreen();
    ASSERT_NE(nullptr, screen);
    // A draw repeated three times still yields three different careers, in the order 0, 1, 2.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), careersOnSlots(screen));
    EXPECT_EQ(2, screen->getSelectedCareer());
    const int gender = screen->getGender();
    // Takes over from the first source for the tap below. Being declared later it is destroyed
    // first, and hands back to the other one.
    ScriptedRandom reshuffle({2, 1, 0});
    // Taps the gender that is already chosen. The gender stays, yet the careers are dealt again:
    // {2, 1, 0} puts career 0 on slot 2, which is still in front.
    tap(member<engine::MenuItemImage>(screen, gender != 0 ? "m_Male" : "m_Female"));
    EXPECT_EQ((std::vector<int>{2, 1, 0}), careersOnSlots(screen));
    EXPECT_EQ(0, screen->getSelectedCareer());
    EXPECT_EQ(gender, screen->getGender());
}

TEST_F(CareerSelectSceneTest, StartSendsTheCareerTheServerKnowsAndAnAcceptedRoleOpensTheMainScreen)
{
    HeroResponse partners;
    partners.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    partners.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_SelectCareer, creation(SelectCareerEnum_SelectCareerResulttType_SUCCESS));
    replyWith(RequestEnum_Command_Hero, partners);
    // Draws 2, 1, 0 put career 0 at the front; draws of 0 career 2.
    struct Case {
        std::vector<long> draws;
        SelectCareerEnum_SelectCareerTypeBuf sent;
    };
    for (const Case& row : {Case{{2, 1, 0}, SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG},
                            Case{{0}, SelectCareerEnum_SelectCareerTypeBuf_WU_ZUN}}) {
        SCOPED_TRACE(row.sent);
        // Must exist before showScreen(), because the careers are drawn while the screen is being
        // set up.
        ScriptedRandom random(row.draws);
        // Each round starts on an empty scene instead of the main screen that the round before
        // opened.
        m_engine.runScene(engine::Scene::create());
        CareerSelectScene* screen = showScreen();
        ASSERT_NE(nullptr, screen);
        // The server goes on counting across the rounds, so the expected two requests are measured
        // from here.
        const std::size_t before = server().requestCount();
        const int gender = screen->getGender();
        start(screen, " Nick ");
        EXPECT_TRUE(loading());
        EXPECT_EQ(CareerSelectScene::kPendingCreation, screen->getPending());
        // The creation, then on the next frame the partners, whose reply replaces the screen.
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() == before + 2; }));
        // Picked by command, since the partners' request has gone out after it and is the newest
        // one. The nickname travels as typed, blanks included.
        const SelectCareerRequest request = lastRequest<SelectCareerRequest>(RequestEnum_Command_SelectCareer);
        EXPECT_EQ(SelectCareerEnum_SelectCareerRequestType_SELECT, request.requesttype());
        EXPECT_EQ(row.sent, request.careertypebuf());
        EXPECT_EQ(" Nick ", request.nick());
        EXPECT_EQ(gender, request.gender());
        ASSERT_TRUE(stepUntil([&] { return navigator()->getGameMainScene() != nullptr; }));
        // The 1 comes from the role in the reply; the careers sent were 0 and 2.
        EXPECT_EQ(1, player()->careerType);
    }
}

TEST_F(CareerSelectSceneTest, AnEmptyNicknameOrARefusedRoleIsToldInAMessageBox)
{
    CareerSelectScene* screen = showScreen();
    ASSERT_NE(nullptr, screen);
    start(screen, "");
    m_engine.stepFrames(2);
    EXPECT_EQ(0u, server().requestCount());
    ASSERT_NE(nullptr, topPopup<WindowsTips>());
    EXPECT_EQ("请输入昵称", topPopup<WindowsTips>()->getMessageLabel()->getString());
    // Removed so that the next topPopup<WindowsTips>() can find just the box of the refused role.
    navigator()->removeSubLayer(topPopup<WindowsTips>());

    replyWith(RequestEnum_Command_SelectCareer,
              creation(SelectCareerEnum_SelectCareerResulttType_FAIL, "昵称已存在"));
    start(screen, "Taken");
    ASSERT_TRUE(stepUntilAnswered());
    m_engine.stepFrames(2);
    ASSERT_NE(nullptr, topPopup<WindowsTips>());
    EXPECT_EQ("昵称已存在", topPopup<WindowsTips>()->getMessageLabel()->getString());
    // A refusal leaves the pending state as it was and the player without a career.
    EXPECT_EQ(CareerSelectScene::kPendingCreation, screen->getPending());
    EXPECT_EQ(-1, player()->careerType);
}

TEST_F(CareerSelectSceneTest, TheRandomSlotIsTheDrawModuloSixtyThenThreeFromASeedOfTheTime)
{
    const struct {
        long draw;
        int slot;
    } cases[] = {{61, 1}, {59, 2}, {120, 0}, {2147483647, 1}};
    // Worked through: 61 % 60 = 1 and 1 % 3 = 1; 59 % 3 = 2; 120 % 60 = 0; 2147483647 % 60 = 7 and
    // 7 % 3 = 1. As 60 is a multiple of 3, the slot equals the draw modulo 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        ScriptedRandom random({c.draw});
        EXPECT_EQ(c.slot, CareerSelectScene::getRandIndex());
        EXPECT_EQ(static_cast<long>(ToolsUtil::getCurrentTime()), random.seeded);
    }
}

TEST_F(CareerSelectSceneTest, AnUnverifiedAccountSeesTheInviteDialogAfterASecondAndATenth)
{
    player()->verified = false;
    // No frames are stepped here, so the seconds below count from the moment the screen was added.
    // Nothing may show at 1.0, and the dialog must be there at 1.2.
    CareerSelectScene* screen = showScreen(0);
    ASSERT_NE(nullptr, screen);
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(nullptr, topPopup<InviteCodeDialog>());
    m_engine.stepSeconds(0.2);
    EXPECT_NE(nullptr, topPopup<InviteCodeDialog>());
}

TEST_F(CareerSelectSceneTest, EnterWithoutARoleOpensRoleCreationBeforeTheLottery)
{
    // Both reasons to leave the layer are set at once, a missing role and an open lottery, so the
    // test shows which one comes first.
    loginInfo()->isLuckDraw = true;
    navigator()->showAutoLoginLayer();
    m_engine.stepFrame();
    AutoLoginLayer* layer = shownOnLoginBackground<AutoLoginLayer>();
    ASSERT_NE(nullptr, layer);
    tap(member<engine::ControlButton>(layer, "m_Enter"));
    ASSERT_TRUE(stepUntil([] {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        // The screen is recognised as the first child of the running scene; until the switch has
        // happened the cast gives null and stepping goes on.
        return running && dynamic_cast<CareerSelectScene*>(running->getFirstChild());
    }));
    EXPECT_EQ(0u, server().requestCount());
}

} // namespace
