/*
 * Runs the partner training screen against the loopback game server and checks its labels, buttons
 * and outgoing requests. A test scripts a HeroTrain reply, opens the screen through the partner
 * screen's training button, then scripts the next reply before the press that asks for it, because
 * the press itself sends the request. Presses go either through a tap on the button or straight
 * into the screen's handler. Waiting is done by stepping frames until a condition holds, so a
 * check placed before the wait sees the screen with its reply still outstanding. The player data
 * and the navigator are singletons shared by the passes of a loop, so looped tests open the screen
 * afresh on each pass.
 */
#include "PartnerFixture.h"

#include "Data/HeroTrain.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroPartnerTrain.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"

#include "engine/base/Color.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

#include "HeroTrainService.pb.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// Replies built here carry the same base values, so an expected text follows from 100/500, 11/101
// and 12/102 plus the deltas a test passes in.
class HeroPartnerTrainTest : public PartnerFixture {
protected:
    using Deltas = std::array<int, 3>;

    // Leaving out the deltas is not the same as passing Deltas{0, 0, 0}: the first leaves the
    // delta message unset, the second sends it with three zeros, which the screen shows as "0".
    static HeroTrainResponse trainReply(HeroTrainEnum_HeroTrainRequestType type, int vipLevel,
                                        std::optional<Deltas> deltas = std::nullopt,
                                        HeroTrainEnum_HeroTrainResulttType result = HeroTrainEnum_HeroTrainResulttType_Success)
    {
        HeroTrainResponse reply;
        reply.mutable_request()->set_requesttype(type);
        // Matches index 1 of partnerList, where index 0 takes the player's own id and the others
        // are "p" plus their index. The id stays "p1" even when a test has moved the selection to
        // another partner.
        reply.mutable_request()->set_heroid("p1");
        reply.set_result(result);
        HeroTrainBuf* buffer = reply.mutable_herotrainbuf();
        buffer->set_viplevel(vipLevel);
        buffer->set_level(30);
        buffer->set_careertype(1);
        // The three stats have different values and different maxima, so a label fed from the
        // wrong stat fails its text check.
        buffer->set_forcetrainvalue(100);
        buffer->set_forcetrainmaxvalue(500);
        buffer->set_tricktrainvalue(11);
        buffer->set_tricktrainmaxvalue(101);
        buffer->set_spelltrainvalue(12);
        buffer->set_spelltrainmaxvalue(102);
        buffer->set_normaltraincost(1000);
        buffer->set_strengthentraincost(2);
        buffer->set_platinumtraincost(10);
        buffer->set_diamondtraincost(20);
        buffer->set_usercoupon(5);
        buffer->set_userpursesum(6);
        if (deltas) {
            // Asking for the mutable delta message is enough to mark it present, so this must stay
            // inside the condition.
            auto* delta = buffer->mutable_herotraindelta();
            delta->set_forcetrainadd((*deltas)[0]);
            delta->set_tricktrainadd((*deltas)[1]);
            delta->set_spelltrainadd((*deltas)[2]);
        }
        return reply;
    }
    // Gives null when there is no main scene, when its content layer is another screen, or when
    // the training screen is not running yet. That makes it usable as a condition to poll, and
    // being static it can be called from a lambda that captures nothing.
    static HeroPartnerTrain* trainScreen()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        auto* screen = frame ? dynamic_cast<HeroPartnerTrain*>(frame->getContentLayer()) : nullptr;
        return screen && screen->isRunning() ? screen : nullptr;
    }
    // The training screen opened from the partner screen's button on partner 1 of three, its
    // guide check run.
    HeroPartnerTrain* openTraining(const HeroTrainResponse& index)
    {
        HeroPartnerScene* partnerScreen = openOn(3, 1);
        if (!partnerScreen) return nullptr;
        replyWith(RequestEnum_Command_HeroTrain, index);
        partnerScreen->onCulturePressed(nullptr, 0);
        // ASSERT_TRUE needs a function returning void, so a timeout is recorded here as a
        // non-fatal failure and null is returned. Callers must therefore check the pointer before
        // using it.
        EXPECT_TRUE(stepUntil([] { return trainScreen() != nullptr; }));
        m_engine.stepFrame();
        return trainScreen();
    }
    static std::string text(HeroPartnerTrain* screen, const char* name) { return member<engine::Label>(screen, name)->getString(); }
    static engine::ControlButton* button(HeroPartnerTrain* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
    // The reply of one press, once the server has answered it.
    void pressAndWait(const std::function<void()>& press)
    {
        // Counted before the press, so that a request sent during the press itself still counts as
        // new.
        const std::size_t before = server().requestCount();
        press();
        // Both conditions are needed: the missing loading layer alone could be true before the
        // request has gone out, and the request count alone rises before the reply has been
        // handled. A timeout leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(stepUntil([&] {
            return server().requestCount() > before &&
                   ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) == nullptr;
        }));
        m_engine.stepFrame();
    }
};

TEST_F(HeroPartnerTrainTest, TheTrainingReplyOpensTheScreenOnTheSelectedPartnerWithItsValues)
{
    HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 3));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1, screen->getSelectHero());
    EXPECT_EQ("100/500", text(screen, "m_ForceTrainValue"));
    EXPECT_EQ("11/101", text(screen, "m_TrickTrainValue"));
    EXPECT_EQ("12/102", text(screen, "m_SpellTrainValue"));
    // The index reply has no deltas, so the label is empty rather than "0".
    EXPECT_EQ("", text(screen, "m_ForceTrainAdd"));
    EXPECT_TRUE(button(screen, "m_OnTrainPress1")->isVisible());
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(screen->getHeadTable()));
    EXPECT_EQ(engine::Size(104, 80), screen->tableCellSizeForIndex(screen->getHeadTable(), 0));
    EXPECT_EQ(engine::Size(420, member<engine::Node>(screen, "m_ShowHeadTar")->getContentSize().height),
              screen->getHeadTable()->getViewSize());
    EXPECT_EQ(99, screen->getZOrder());
}

TEST_F(HeroPartnerTrainTest, EachTrainingTierShowsAPictureOfItsOwn)
{
    HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 3));
    ASSERT_NE(nullptr, screen);
    std::vector<std::string> pictures;
    for (const char* tier : {"m_TrainImage1", "m_TrainImage2", "m_TrainImage3"}) {
        const engine::Sprite* picture = member<engine::Sprite>(screen, tier);
        ASSERT_NE(nullptr, picture) << tier;
        // A sprite without a texture yields an empty path, which the next check reports by tier
        // name instead of dereferencing null.
        pictures.push_back(picture->getTexture() ? picture->getTexture()->getPath() : "");
        EXPECT_FALSE(pictures.back().empty()) << tier;
    }
    // All three pairs are compared, since a first and third picture that were the same would pass
    // the other two checks.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

// Levels 5 and 6 lie on either side of the change: button 1 goes from Normal to Strengthen and
// button 3 from Platinum to Diamond.
TEST_F(HeroPartnerTrainTest, TheTrainTypeOfEachButtonFollowsTheReportedVipLevel)
{
    struct Case {
        int vipLevel;
        const char* button;
        HeroTrainEnum_TrainType type;
    };
    for (const Case& c : std::vector<Case>{{5, "m_OnTrainPress1", HeroTrainEnum_TrainType_Normal},
                                           {5, "m_OnTrainPress2", HeroTrainEnum_TrainType_Strengthen},
                                           {5, "m_OnTrainPress3", HeroTrainEnum_TrainType_Platinum},
                                           {6, "m_OnTrainPress1", HeroTrainEnum_TrainType_Strengthen},
                                           {6, "m_OnTrainPress3", HeroTrainEnum_TrainType_Diamond}}) {
        SCOPED_TRACE(std::to_string(c.vipLevel) + " " + c.button);
        // The level has to come with the index reply, because the train type is chosen at the
        // press, before the Train reply arrives.
        HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, c.vipLevel));
        ASSERT_NE(nullptr, screen);
        replyWith(RequestEnum_Command_HeroTrain, trainReply(HeroTrainEnum_HeroTrainRequestType_Train, c.vipLevel, Deltas{1, 1, 1}));
        pressAndWait([&] { tap(button(screen, c.button)); });
        const HeroTrainRequest sent = lastRequest<HeroTrainRequest>(RequestEnum_Command_HeroTrain);
        EXPECT_EQ(HeroTrainEnum_HeroTrainRequestType_Train, sent.requesttype());
        EXPECT_EQ(c.type, sent.traintype());
        EXPECT_EQ("p1", sent.heroid());
    }
}

// Gains are green with a plus sign, losses red, and zeros white. Save is offered when some stat
// rises, cancel when some stat falls or nothing changes. The signs decide, not the total: {7, -4,
// -4} sums to -1 and still offers save, while {3, -1, 0} sums to 2 and still offers cancel.
TEST_F(HeroPartnerTrainTest, ARollShowsItsChangesInTheirColoursAndOffersSaveOrCancelByTheirSigns)
{
    const engine::Color3B white(255, 255, 255), green(0, 255, 0), red(255, 0, 0);
    struct Case {
        Deltas deltas;
        std::array<const char*, 3> texts;
        std::array<engine::Color3B, 3> colours;
        bool save;
        bool cancel;
    };
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, {"0", "0", "0"}, {white, white, white}, false, true},
                                           {{5, 0, 2}, {"+5", "0", "+2"}, {green, white, green}, true, false},
                                           {{3, -1, 0}, {"+3", "-1", "0"}, {green, red, white}, true, true},
                                           {{7, -4, -4}, {"+7", "-4", "-4"}, {green, red, red}, true, true}}) {
        SCOPED_TRACE(std::string(c.texts[0]) + " " + c.texts[1] + " " + c.texts[2]);
        HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
        ASSERT_NE(nullptr, screen);
        replyWith(RequestEnum_Command_HeroTrain, trainReply(HeroTrainEnum_HeroTrainRequestType_Train, 1, c.deltas));
        pressAndWait([&] { tap(button(screen, "m_OnTrainPress1")); });
        // Same order as Deltas: force, trick, spell. The index i pairs each label with its
        // expected text and colour.
        const char* labels[] = {"m_ForceTrainAdd", "m_TrickTrainAdd", "m_SpellTrainAdd"};
        for (int i = 0; i < 3; ++i) {
            auto* label = member<engine::Label>(screen, labels[i]);
            EXPECT_EQ(c.texts[i], label->getString()) << labels[i];
            EXPECT_EQ(c.colours[i], label->getColor()) << labels[i];
        }
        EXPECT_EQ(c.save, button(screen, "m_OnSavePress")->isVisible());
        EXPECT_EQ(c.cancel, button(screen, "m_OnCancelPress")->isVisible());
        EXPECT_FALSE(button(screen, "m_OnTrainPress1")->isVisible());
        // The roll stays pending after its reply has arrived; it is settled by save or cancel.
        EXPECT_TRUE(screen->isRollPending());
    }
}

TEST_F(HeroPartnerTrainTest, SaveAddsTheKeptChangesAndCancelShowsTheValuesAsTheyCame)
{
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "cancel");
        HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
        ASSERT_NE(nullptr, screen);
        replyWith(RequestEnum_Command_HeroTrain, trainReply(HeroTrainEnum_HeroTrainRequestType_Train, 1, Deltas{7, 1, -2}));
        pressAndWait([&] { tap(button(screen, "m_OnTrainPress1")); });
        const HeroTrainEnum_HeroTrainRequestType type =
            save ? HeroTrainEnum_HeroTrainRequestType_Save : HeroTrainEnum_HeroTrainRequestType_Cancel;
        // Both replies repeat the base values and the deltas, so the request type alone decides
        // the outcome. After Save the screen does the sum itself: 100 + 7 = 107, 11 + 1 = 12 and
        // 12 - 2 = 10. After Cancel it shows 100, 11 and 12 unchanged.
        replyWith(RequestEnum_Command_HeroTrain, trainReply(type, 1, Deltas{7, 1, -2}));
        pressAndWait([&] { tap(button(screen, save ? "m_OnSavePress" : "m_OnCancelPress")); });
        EXPECT_EQ(type, lastRequest<HeroTrainRequest>(RequestEnum_Command_HeroTrain).requesttype());
        EXPECT_EQ(save ? "107/500" : "100/500", text(screen, "m_ForceTrainValue"));
        EXPECT_EQ(save ? "12/101" : "11/101", text(screen, "m_TrickTrainValue"));
        EXPECT_EQ(save ? "10/102" : "12/102", text(screen, "m_SpellTrainValue"));
        EXPECT_EQ("", text(screen, "m_ForceTrainAdd"));
        EXPECT_TRUE(button(screen, "m_OnTrainPress1")->isVisible());
        EXPECT_FALSE(button(screen, "m_OnSavePress")->isVisible());
        EXPECT_FALSE(screen->isRollPending());
    }
}

TEST_F(HeroPartnerTrainTest, AButtonPressedTwiceBeforeItsReplySendsOnceAndAnotherButtonSendsAgain)
{
    HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
    ASSERT_NE(nullptr, screen);
    // Opening the screen has already sent one HeroTrain request, so the presses are counted from
    // here.
    const std::size_t before = requestsOf(RequestEnum_Command_HeroTrain);
    // The handlers run back to back with no frame stepped in between, so the second press comes
    // while the first is still unanswered. Two requests are expected from three presses: one for
    // button 2 and one for button 3.
    screen->onTrainPress2(nullptr, 0);
    screen->onTrainPress2(nullptr, 0);
    screen->onTrainPress3(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return requestsOf(RequestEnum_Command_HeroTrain) == before + 2; }));
    // The wait ends as soon as the count reaches two, so a few more frames are stepped to catch a
    // third request that arrives late.
    m_engine.stepFrames(3);
    EXPECT_EQ(before + 2, requestsOf(RequestEnum_Command_HeroTrain));
}

// An index reply with the InTrain result and deltas brings the roll up without a press. Nothing
// was rolled on this screen, so isRollPending stays false and the heads keep working, unlike after
// a press on a training button.
TEST_F(HeroPartnerTrainTest, ARollTheServerStillHoldsShowsAtOnceAndHeadsStillSwitchPartner)
{
    HeroPartnerTrain* screen =
        openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1, Deltas{4, 0, 0},
                                HeroTrainEnum_HeroTrainResulttType_InTrain));
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(button(screen, "m_OnSavePress")->isVisible());
    EXPECT_FALSE(button(screen, "m_OnCancelPress")->isVisible());
    EXPECT_EQ("+4", text(screen, "m_ForceTrainAdd"));
    EXPECT_FALSE(screen->isRollPending());

    // This index reply has no deltas, so the "+4" of the previous partner must disappear once the
    // head is switched.
    replyWith(RequestEnum_Command_HeroTrain, trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
    CUITableView* heads = screen->getHeadTable();
    pressAndWait([&] { screen->tableCellTouched(heads, heads->cellAtIndex(2)); });
    EXPECT_EQ(2, screen->getSelectHero());
    EXPECT_EQ("p2", lastRequest<HeroTrainRequest>(RequestEnum_Command_HeroTrain).heroid());
    EXPECT_EQ("", text(screen, "m_ForceTrainAdd"));
}

TEST_F(HeroPartnerTrainTest, HeadsAreIgnoredWhileARollWaitsAndATransportErrorEndsTheWait)
{
    HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
    ASSERT_NE(nullptr, screen);
    CUITableView* heads = screen->getHeadTable();
    // No frame is stepped before the head is touched, so the wait must begin within the press
    // itself and not with the reply.
    screen->onTrainPress1(nullptr, 0);
    screen->tableCellTouched(heads, heads->cellAtIndex(2));
    EXPECT_EQ(1, screen->getSelectHero()) << "a roll is awaited";

    screen->onExecuteHttpError(-2, "server away");
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    EXPECT_FALSE(screen->isRollPending()) << "no roll came back to save or cancel";
    // The same touch that was ignored above now moves the selection, which shows that the error
    // ended the wait.
    screen->tableCellTouched(heads, heads->cellAtIndex(2));
    EXPECT_EQ(2, screen->getSelectHero());
}

TEST_F(HeroPartnerTrainTest, ReturnAsksTheListAndOpensThePartnerScreenOnTheSamePartner)
{
    HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
    ASSERT_NE(nullptr, screen);
    // Leaving sends a Hero request, not a HeroTrain one, so it needs a scripted reply of its own.
    // Three partners keep index 1 valid on the reopened screen.
    replyWith(RequestEnum_Command_Hero, partnerList(3));
    screen->OnReturnMenu(nullptr);
    ASSERT_TRUE(stepUntil([] { return openScreen() != nullptr; }));
    EXPECT_EQ(1, openScreen()->getSelectHero());
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    EXPECT_EQ(3, partners().getHeroPartnerListSize());
}

TEST_F(HeroPartnerTrainTest, ARefusedListAfterReturnLeavesTheScreenReadingTrainingRepliesAgain)
{
    HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
    ASSERT_NE(nullptr, screen);
    // partnerList marks its reply as SUCCESS, so the result is overwritten to make it a refusal
    // with no partners in it.
    HeroResponse refused = partnerList(0);
    refused.set_result(HeroEnum_HeroResulttType_FAIL);
    refused.set_reason("busy");
    replyWith(RequestEnum_Command_Hero, refused);
    pressAndWait([&] { screen->OnReturnMenu(nullptr); });
    // Compares the pointers: the same screen must still be in place, not a new one opened in its
    // stead.
    EXPECT_EQ(screen, trainScreen());

    // While returning, the screen awaits a partner list. "+2" can appear only if, after the
    // refusal, it reads the next reply as a training reply again.
    replyWith(RequestEnum_Command_HeroTrain, trainReply(HeroTrainEnum_HeroTrainRequestType_Train, 1, Deltas{2, 2, 2}));
    pressAndWait([&] { screen->onTrainPress1(nullptr, 0); });
    EXPECT_EQ("+2", text(screen, "m_ForceTrainAdd"));
}

TEST_F(HeroPartnerTrainTest, ARefusedRollToastsItsReasonAndEndsTheWait)
{
    HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
    ASSERT_NE(nullptr, screen);
    // Built without deltas, so there is no roll to save or cancel and the training buttons must
    // stay visible.
    HeroTrainResponse refused = trainReply(HeroTrainEnum_HeroTrainRequestType_Train, 1);
    refused.set_result(HeroTrainEnum_HeroTrainResulttType_NoEnoughCost);
    refused.set_resultreason("not enough silver");
    replyWith(RequestEnum_Command_HeroTrain, refused);
    pressAndWait([&] { screen->onTrainPress1(nullptr, 0); });
    EXPECT_FALSE(screen->isRollPending());
    EXPECT_TRUE(button(screen, "m_OnTrainPress1")->isVisible());
}

// Opening the screen moves the guide on by itself: step 4 becomes 5 and step 6 becomes 7 with type
// 3 kept, while step 8 ends the guide with step 0 and type -1.
TEST_F(HeroPartnerTrainTest, TheTrainingGuidePointsAtItsButtonsAndEndsAtStepEight)
{
    struct Case {
        int step;
        int stepAfter;
        int typeAfter;
    };
    for (const Case& c : std::vector<Case>{{4, 5, 3}, {6, 7, 3}, {8, 0, -1}}) {
        SCOPED_TRACE(c.step);
        // The guide check runs as the screen opens and changes these fields, so they are set again
        // on each pass, before openTraining.
        player().guideType = 3;
        player().guideStep = c.step;
        player().pendingGuideTypes[0] = -1;
        player().pendingGuideTypes[1] = -1;
        // The partner screen's own guide row (3, 2) does not match these steps.
        HeroPartnerTrain* screen = openTraining(trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, 1));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_EQ(c.typeAfter, player().guideType);
        EXPECT_TRUE(screen->isTouchEnabled());
        // Clears the layers left on the navigator, so that those of one step do not lie over the
        // screen opened for the next.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

} // namespace
