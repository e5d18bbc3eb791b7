/*
 * Checks the partner box that leads to the mystery shop, driving it with simulated touches against
 * the loopback server. Each test opens a new box with openBox, scripts the server's answer by
 * request type where a reply matters, then presses and steps frames until the reply has been
 * handled. The outcome is read from the running scene, the shop data and the requests the server
 * received. An answer has to be scripted before the press, because the responder looks it up when
 * the request arrives.
 */
#include "scene_mysterymall/MysteryFixture.h"

#include "support/ChildrenOf.h"
#include "support/SoundEffects.h"
#include "support/TouchInjector.h"

#include "AppShell/DataInfoFile.h"

#include "Net/HttpConnectManager.h"
#include "Scene/Common/CommonTypeJump.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

namespace {

class CommonTypeJumpTest : public MysteryFixture {
protected:
    // The box with the mystery-shop button, as the partner screens show it.
    CommonTypeJump* openBox()
    {
        CommonTypeJump* box = CommonTypeJumpLoader::load();
        if (!box) return nullptr;
        // The type is set before the box goes on screen, and one frame is stepped so that tests
        // start from a box that has been through the frame loop. Callers check for null, which
        // means the loader gave no box.
        box->setJumpType(Common_Type_Jump_MysteryMall);
        show(box);
        m_engine.stepFrame();
        return box;
    }
    static std::size_t jumpButtons(CommonTypeJump* box)
    {
        std::size_t count = 0;
        // Counts by tag among the box's children, since getJumpButton returns a single pointer and
        // could not reveal a second button.
        for (engine::ControlButton* button : testsupport::childrenOf<engine::ControlButton>(box)) {
            if (button->getTag() == CommonTypeJump::kJumpButtonTag) ++count;
        }
        return count;
    }
};

TEST_F(CommonTypeJumpTest, TypeZeroMakesOneButtonOnTheContentPlaceAndAnotherTypeNone)
{
    CommonTypeJump* box = openBox();
    ASSERT_NE(nullptr, box);
    // openBox has already set this type, so setting it again must not add to what is there: a
    // count of 2 would mean that buttons pile up.
    box->setJumpType(Common_Type_Jump_MysteryMall);
    EXPECT_EQ(1u, jumpButtons(box));
    engine::ControlButton* button = box->getJumpButton();
    ASSERT_NE(nullptr, button);
    engine::Node* place = member<engine::ColorLayer>(box, "m_ContentBG");
    ASSERT_NE(nullptr, place);
    EXPECT_EQ(place->getPosition(), button->getPosition());
    EXPECT_EQ(engine::Point(0, 0), button->getAnchorPoint());
    EXPECT_EQ(engine::Size(80, 80), button->getPreferredSize()) << "the stand-in picture's size";

    box->setJumpType(static_cast<Common_Type_Jump_Scene>(1));
    EXPECT_EQ(0u, jumpButtons(box));
    EXPECT_EQ(nullptr, box->getJumpButton());
}

TEST_F(CommonTypeJumpTest, TheButtonAndTheCloseMenuGoAheadOfTheBox)
{
    CommonTypeJump* box = openBox();
    ASSERT_NE(nullptr, box);
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // A priority one below the box's own puts the button and the menu ahead of it, so the box does
    // not take their touches first.
    EXPECT_EQ(box->getTouchPriority() - 1, dispatcher.getPriority(box->getJumpButton()));
    EXPECT_EQ(box->getTouchPriority() - 1, dispatcher.getPriority(member<engine::Menu>(box, "m_CloseMenu")));
}

TEST_F(CommonTypeJumpTest, AGoodReplyShowsTheTavernOnTheShopTabWithNoBoxLeft)
{
    CommonTypeJump* box = openBox();
    ASSERT_NE(nullptr, box);
    answer(kIndex, offers(kIndex, {{"A", 10, 0}, {"B", 20, 0}}));
    // The release is held back until after the checks below, so the sound, the sent flag and the
    // overlay must all come from touch-down.
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] { testsupport::TouchInjector::press(centreOf(box->getJumpButton())); });
    EXPECT_EQ(1u, sounds) << "the button acts on touch-down";
    EXPECT_TRUE(box->isRequestSent());
    EXPECT_TRUE(loadingShown());
    testsupport::TouchInjector::release(centreOf(box->getJumpButton()));
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([] { return shownShop() != nullptr && !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ(TavernTopView::kMysteryMallTab, mainSceneContent<TavernTopView>()->getSelectedTab());
    EXPECT_EQ(nullptr, newestOnRunningScene<CommonTypeJump>());
    EXPECT_EQ(2, shop().getSalesItemsCount());
    EXPECT_EQ(1u, shopRequestCount()) << "the tavern shows what the box fetched";
    EXPECT_EQ(kIndex, requestOf<MysteriousShopRequest>(kMystery, 0).requesttype());
}

TEST_F(CommonTypeJumpTest, ARefusalOrAnErrorIsToastedOverTheBoxWhichStays)
{
    CommonTypeJump* box = openBox();
    ASSERT_NE(nullptr, box);
    struct Case {
        const char* what;
        std::string reply;
        std::vector<std::string> toasts;
    };
    ResponseHeader noText = testsupport::replyHeader(kMystery);
    GameDataManager::shareManager()->getDataInfo()->updateResProperty(DataInfoFile::kFullLevelResKey, false);
    noText.set_needsourcepack(true);
    const Case cases[] = {
        {"refusal", testsupport::okReply(kMystery, testsupport::contentOf(refusal(kIndex, "神秘商店未开启"))),
         {"神秘商店未开启"}},
        {"busy server", serverError(), {"网络繁忙，请稍后重试"}},
        {"another command", otherCommand(offers(kIndex, {})), {}},
        {"error without text", testsupport::replyBytes(noText, nullptr), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One box serves the whole table, so toasts of the previous case are cleared first;
        // otherwise "another command", which expects none, could still see the busy server's text.
        for (PopTipsView* toast : testsupport::childrenOf<PopTipsView>(box)) toast->removeFromParent();
        answerBytes(kIndex, c.reply);
        pressAndAwaitReply([&] { tap(box->getJumpButton()); });
        EXPECT_EQ(c.toasts, toastsOver(box));
        EXPECT_EQ(box, newestOnRunningScene<CommonTypeJump>());
        EXPECT_EQ(nullptr, shownShop());
    }
}

TEST_F(CommonTypeJumpTest, AReplyBeforeThePressIsIgnored)
{
    CommonTypeJump* box = openBox();
    ASSERT_NE(nullptr, box);
    answer(kIndex, offers(kIndex, {{"A", 10, 0}}));
    // Sent past the button with the box as receiver, so a good reply with one offer arrives at a
    // box that was not pressed.
    HttpConnectManager::shareConnectManager()->sendMysteryMallRequest(kIndex, "", box);
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrames(2);
    EXPECT_EQ(box, newestOnRunningScene<CommonTypeJump>());
    EXPECT_EQ(nullptr, shownShop());
    EXPECT_EQ(0, shop().getSalesItemsCount()) << "nothing was decoded";
}

TEST_F(CommonTypeJumpTest, CloseRemovesTheBox)
{
    CommonTypeJump* box = openBox();
    ASSERT_NE(nullptr, box);
    engine::MenuItemImage* close = nullptr;
    // The item is reached through its menu; the last child walked is the one that gets tapped.
    for (engine::Node* item : member<engine::Menu>(box, "m_CloseMenu")->getChildren()) {
        close = dynamic_cast<engine::MenuItemImage*>(item);
    }
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] { tap(close); });
    EXPECT_EQ(1u, sounds);
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<CommonTypeJump>());
    EXPECT_EQ(0u, shopRequestCount());
}

} // namespace
