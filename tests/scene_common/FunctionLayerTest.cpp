/*
 * Tests the box that announces newly opened functions: the buttons it places, the framed and
 * dimmed holes around them, its description, the guide it starts on closing and the request a
 * button sends. A test queues tips, has the tip player open the box and reads it back as the last
 * one shown; closing and button presses go through simulated taps. The tip queue, the player's
 * guide state and the main screen's partners are shared data that outlive a box. Where a result
 * depends on what an earlier case left there, the test resets it first.
 */
#include "CommonDialogsFixture.h"

#include "Data/MainData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/Common/FunctionLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceSprite.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Function = ResponseHeader_AOPTips_FunctionOpen;

class FunctionLayerTest : public commontest::CommonDialogsFixture {
protected:
    // Plays the queued tips as the tip player does after a reply; the box it opened.
    FunctionLayer* playTips()
    {
        // The box exists as soon as this call returns, which the two-tip test relies on; the frame
        // after it lets the box settle before it is inspected.
        HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
        m_engine.stepFrame();
        return lastShown<FunctionLayer>();
    }
    FunctionLayer* showFor(const std::vector<Function>& functions, const char* desc = "新功能")
    {
        queueTips({functionOpenTip(functions, desc)});
        return playTips();
    }
    static std::vector<engine::ControlButton*> buttonsOf(FunctionLayer* box)
    {
        std::vector<engine::ControlButton*> buttons;
        // The array hands out plain Refs and the cast is unchecked, so it rests on the box storing
        // control buttons there.
        for (engine::Ref* button : *box->getFunctionButtons()) buttons.push_back(static_cast<engine::ControlButton*>(button));
        return buttons;
    }
    // Collects the direct children that are a T or derive from it, in child order. The shade test
    // depends on that order.
    template <class T>
    static std::vector<T*> childrenOf(FunctionLayer* box)
    {
        std::vector<T*> found;
        for (engine::Node* child : box->getChildren()) {
            if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        }
        return found;
    }
    static engine::Label* desc(FunctionLayer* box) { return member<engine::Label>(box, "m_Desc"); }
    // Taps the first item of the close menu. If the menu is missing, the assertion ends this
    // helper alone and the calling test goes on.
    void close(FunctionLayer* box)
    {
        auto* menu = member<engine::Menu>(box, "m_CloseMenu");
        ASSERT_NE(nullptr, menu);
        tap(static_cast<engine::Node*>(menu->getFirstChild()));
    }
};

// One box to open and what it must show. places holds one position for each expected button, so it
// can be shorter than functions: EMBATTLE gets no button, which is why the third case has four
// functions but three places.
struct PlacementCase {
    std::vector<Function> functions;
    std::vector<engine::Point> places;
    // The player's guide type after closing, taken from the last function in the list. In the
    // second case DRUG gives 12, although ARENA stands before it and gives 7 when it is alone, as
    // the main screen test shows.
    int guideTypeOnClose;
};

TEST_F(FunctionLayerTest, ButtonsArePlacedByTheirCountAndClosingStartsTheLastFunctionsGuide)
{
    // One button stands at x 240, two at 180 and 310, three at 120, 240 and 360, all of them at y
    // 320. For five buttons the expected position is (0, 0) throughout.
    const std::vector<PlacementCase> cases = {
        {{ResponseHeader_AOPTips_FunctionOpen_MONEY_CHARM}, {{240, 320}}, 2},
        {{ResponseHeader_AOPTips_FunctionOpen_ARENA, ResponseHeader_AOPTips_FunctionOpen_DRUG}, {{180, 320}, {310, 320}}, 12},
        {{ResponseHeader_AOPTips_FunctionOpen_TRAIN, ResponseHeader_AOPTips_FunctionOpen_EMBATTLE,
          ResponseHeader_AOPTips_FunctionOpen_GOD_HEAD, ResponseHeader_AOPTips_FunctionOpen_BUY_POWER},
         {{120, 320}, {240, 320}, {360, 320}},
         4},
        {{ResponseHeader_AOPTips_FunctionOpen_INVITE_HERO, ResponseHeader_AOPTips_FunctionOpen_FRESHMAN_GIFT,
          ResponseHeader_AOPTips_FunctionOpen_ARMYCOPY, ResponseHeader_AOPTips_FunctionOpen_EQUIPMENT_SYNTHETIZE,
          ResponseHeader_AOPTips_FunctionOpen_ELITE_COPY},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
         11},
    };
    for (const PlacementCase& test : cases) {
        SCOPED_TRACE(test.functions.size());
        *player() = UserInfo();
        // The player record was reset just above because closing leaves the type of a running
        // guide alone. A guide type left over from the previous case could otherwise survive into
        // this one.
        FunctionLayer* box = showFor(test.functions);
        ASSERT_NE(nullptr, box);
        const std::vector<engine::ControlButton*> buttons = buttonsOf(box);
        // The sizes have to agree before the loop, which indexes places by button.
        ASSERT_EQ(test.places.size(), buttons.size());
        engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(test.places[i], buttons[i]->getPosition()) << i;
            EXPECT_EQ(FunctionLayer::kFunctionButtonTag, buttons[i]->getTag());
            EXPECT_EQ(box, buttons[i]->getParent());
            EXPECT_EQ(box->getTouchPriority() - 1, dispatcher.getPriority(buttons[i]));
        }
        EXPECT_EQ(box->getTouchPriority() - 1, dispatcher.getPriority(member<engine::Menu>(box, "m_CloseMenu")));
        // Playing the tip has taken it off the queue, so the next case starts with an empty one.
        EXPECT_EQ(0u, headerData()->tipsList->count());

        close(box);
        // Checked straight after the tap, before the stepFrame below: the close itself has to
        // detach the box, set the guide type and bring the pop-up count to zero.
        EXPECT_EQ(nullptr, box->getParent());
        EXPECT_EQ(test.guideTypeOnClose, player()->guideType);
        EXPECT_EQ(0, openPopUps());
        m_engine.stepFrame();
    }
}

TEST_F(FunctionLayerTest, EveryHoleIsFramedAndDimmedAroundTheCentreWhateverItsButtonsPlace)
{
    FunctionLayer* box = showFor({ResponseHeader_AOPTips_FunctionOpen_ARENA, ResponseHeader_AOPTips_FunctionOpen_DRUG});
    ASSERT_NE(nullptr, box);
    // The pictures are 80 x 80: each hole is 130 x 130 with its corner at (175, 255).
    std::vector<engine::NineSliceSprite*> frames = childrenOf<engine::NineSliceSprite>(box);
    ASSERT_EQ(2u, frames.size());
    for (engine::NineSliceSprite* frame : frames) {
        // The picture's 80 plus 50 gives 130. Half of that, 65, taken off the centre (240, 320)
        // gives the corner (175, 255). Both frames sit there, although the two buttons stand at x
        // 180 and 310.
        EXPECT_EQ(engine::Size(130, 130), frame->getContentSize());
        EXPECT_EQ(engine::Point(175, 255), frame->getPosition());
        EXPECT_EQ(engine::Point(0, 0), frame->getAnchorPoint());
        EXPECT_EQ(153, frame->getOpacity());
    }
    std::vector<engine::ColorLayer*> shades;
    for (engine::ColorLayer* layer : childrenOf<engine::ColorLayer>(box)) {
        // The layer tagged 10 is left out of the count, so that what remains is the shades, four
        // for each of the two holes.
        if (layer->getTag() != 10) shades.push_back(layer);
    }
    ASSERT_EQ(8u, shades.size());
    // Four strips that surround the hole without overlapping it: left, the two in the hole's own
    // column, and right. Across they add up to 175 + 130 + 175 = 480, and in the middle column to
    // 255 + 130 + 335 = 720.
    const engine::Rect expected[] = {{0, 0, 175, 720}, {175, 385, 130, 335}, {175, 0, 130, 255}, {305, 0, 175, 720}};
    for (std::size_t i = 0; i < shades.size(); ++i) {
        // Both holes have the same place and add their strips in the same order, so shades 0 to 3
        // belong to the first hole and 4 to 7 to the second.
        const engine::Rect& area = expected[i % 4];
        EXPECT_EQ(area.origin, shades[i]->getPosition()) << i;
        EXPECT_EQ(area.size, shades[i]->getContentSize()) << i;
        EXPECT_EQ(engine::Color3B(0, 0, 0), shades[i]->getColor());
        EXPECT_EQ(153, shades[i]->getOpacity());
    }
    EXPECT_EQ(engine::Size(80, 80), buttonsOf(box)[0]->getContentSize());
}

TEST_F(FunctionLayerTest, AnEmbattleTipShowsItsDescriptionWithoutAButtonAndStartsNoGuide)
{
    FunctionLayer* box = showFor({ResponseHeader_AOPTips_FunctionOpen_EMBATTLE}, "布阵功能已开启");
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(buttonsOf(box).empty());
    EXPECT_TRUE(childrenOf<engine::NineSliceSprite>(box).empty());
    EXPECT_EQ("布阵功能已开启", desc(box)->getString());
    EXPECT_EQ(engine::Point(240, 250), desc(box)->getPosition());
    // The anchor is the top middle, so the text hangs down from y 250. The dimensions below fix a
    // wrap width of 340 and leave the height, given as 0, to the text.
    EXPECT_EQ(engine::Point(0.5f, 1.0f), desc(box)->getAnchorPoint());
    EXPECT_EQ(engine::Size(340, 0), desc(box)->getDimensions());
    close(box);
    // Closing has set no guide type: EMBATTLE on its own starts no guide, unlike the functions in
    // the placement cases.
    EXPECT_EQ(-1, player()->guideType);
}

TEST_F(FunctionLayerTest, ClosingWhileAGuideRunsLeavesItsType)
{
    // A guide of type 5 at step 3 is under way before the box opens. Without it, closing a
    // MONEY_CHARM box would set type 2, so an unchanged 5 shows that the running guide takes
    // precedence.
    setGuide(5, 3);
    FunctionLayer* box = showFor({ResponseHeader_AOPTips_FunctionOpen_MONEY_CHARM});
    ASSERT_NE(nullptr, box);
    close(box);
    EXPECT_EQ(5, player()->guideType);
    EXPECT_EQ(3, player()->guideStep);
}

TEST_F(FunctionLayerTest, WithTwoTipsQueuedTheBoxShowsTheFirstAndKeepsItAfterTheQueueDropsIt)
{
    queueTips({functionOpenTip({ResponseHeader_AOPTips_FunctionOpen_ARENA}, "竞技场开启"),
               functionOpenTip({ResponseHeader_AOPTips_FunctionOpen_DRUG, ResponseHeader_AOPTips_FunctionOpen_TRAIN}, "合成开启")});
    m_engine.stepFrame();
    auto* first = static_cast<GameAOPTips*>(headerData()->tipsList->objectAtIndex(0));
    // The list lends the pointer out. The extra reference keeps the tip alive after the queue has
    // dropped it, so that its count can be read until the release further down.
    first->retain();
    // Called here directly and not through playTips: that helper also steps a frame, and with a
    // second tip waiting the last box shown could then be the second tip's.
    HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
    FunctionLayer* box = lastShown<FunctionLayer>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("竞技场开启", desc(box)->getString());
    EXPECT_EQ(1u, buttonsOf(box).size());
    // The played tip left the queue; the box still holds it.
    EXPECT_EQ(1u, headerData()->tipsList->count());
    // Two holders are left, this test and the box. Once the box is closed and destroyed the count
    // must fall to 1, which shows that the box gives its reference back.
    EXPECT_EQ(2u, first->getReferenceCount());
    m_engine.stepFrame();
    close(box);
    m_engine.stepFrame();
    EXPECT_EQ(1u, first->getReferenceCount());
    first->release();
    // The next frame plays the second tip in a box of its own.
    FunctionLayer* next = lastShown<FunctionLayer>();
    ASSERT_NE(nullptr, next);
    EXPECT_EQ("合成开启", desc(next)->getString());
    EXPECT_EQ(2u, buttonsOf(next).size());
}

TEST_F(FunctionLayerTest, AButtonAsksForTheMainScreenPartnersBehindTheOverlayAndOpensTheMainScreen)
{
    HeroResponse partners;
    partners.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    partners.set_result(HeroEnum_HeroResulttType_SUCCESS);
    BattleForceBuf* hero = partners.add_battleforcebuf();
    hero->set_id("h1");
    hero->set_name("赵云");
    hero->set_status(0);
    replyWith(RequestEnum_Command_Hero, partners);

    FunctionLayer* box = showFor({ResponseHeader_AOPTips_FunctionOpen_ARENA});
    ASSERT_NE(nullptr, box);
    // The box leaves the scene when the main screen opens. This reference keeps it alive so that
    // its parent can still be read, and it is given back at the end of the test.
    box->retain();
    tap(buttonsOf(box)[0]);
    EXPECT_TRUE(loadingShown());
    // The box itself is the connector's delegate while its request is out, so the reply comes back
    // to it.
    EXPECT_EQ(box, HttpConnectManager::shareConnectManager()->getHttpConnector()->getHttpDelegate());
    MainData* mainData = GameDataManager::shareManager()->getMainData();
    // The one hero of the prepared reply arriving in the shared main data shows that the reply was
    // decoded and stored, not merely received.
    ASSERT_TRUE(stepUntil([&] { return mainData->partners->count() == 1; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());

    // The main screen replaces the scene under the box, which goes with every other pop-up.
    EXPECT_EQ(nullptr, box->getParent());
    // Storing the partners and having the main scene in place are waited for separately, since the
    // scene may need further frames.
    ASSERT_TRUE(stepUntil([&] { return navigator()->getGameMainScene() != nullptr; }));
    EXPECT_NE(nullptr, dynamic_cast<MainLayer*>(navigator()->getGameMainScene()->getContentLayer()));
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
        EXPECT_EQ(nullptr, dynamic_cast<FunctionLayer*>(child));
    }
    // The arena's guide starts, and the main screen shows its first tip.
    EXPECT_EQ(7, player()->guideType);
    box->release();
}

TEST_F(FunctionLayerTest, AReplyOfAnotherCommandOnlyClosesTheOverlayAndAFailureOpensTheMessageBox)
{
    HeroResponse partners;
    partners.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    partners.set_result(HeroEnum_HeroResulttType_SUCCESS);
    partners.add_battleforcebuf()->set_id("h1");
    partners.mutable_battleforcebuf(0)->set_name("赵云");
    partners.mutable_battleforcebuf(0)->set_status(0);
    // The body is a good partner list, but the header names the shop command. An empty partner
    // list afterwards is therefore due to the header.
    replyWithBytes(RequestEnum_Command_Hero, testsupport::okReply(RequestEnum_Command_ShopService, partners.SerializeAsString()));
    // The partners are shared data and may still hold heroes from an earlier test. Only with an
    // empty list at the start does a count of zero below show that nothing was stored.
    GameDataManager::shareManager()->getMainData()->cleanMainScenePartner();

    FunctionLayer* box = showFor({ResponseHeader_AOPTips_FunctionOpen_ARENA});
    ASSERT_NE(nullptr, box);
    tap(buttonsOf(box)[0]);
    ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));
    EXPECT_EQ(0u, GameDataManager::shareManager()->getMainData()->partners->count());
    EXPECT_EQ(nullptr, lastShown<WindowsTips>());

    // An empty reply is a failure: its text in the message box over the box, which stays.
    replyWithBytes(RequestEnum_Command_Hero, "");
    m_engine.stepFrames(2);
    // Pressing the same button again also shows that the misaddressed reply left the box able to
    // send a new request.
    tap(buttonsOf(box)[0]);
    ASSERT_TRUE(stepUntil([&] { return lastShown<WindowsTips>() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ("返回数据为空", lastShown<WindowsTips>()->getMessageLabel()->getString());
    EXPECT_EQ(scene(), box->getParent());
}

} // namespace
