/*
 * Tests the arena's small dialogs as children of the arena screen, where their Sure button can
 * hand a request to that screen. The two sending dialogs share their tests through a table of
 * loaders and request types, and they close at the press, before any reply, leaving the arena to
 * wait for the answer and show it. The details dialog sends nothing and is found and removed by
 * its tag.
 */
#include "scene_arena/ArenaFixture.h"

#include "Scene/Arena/BuyFightCountTips.h"
#include "Scene/Arena/MainRoleDetails.h"
#include "Scene/Arena/RecieveRankAwardsTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace arenatest;

constexpr auto kBuy = ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT;
constexpr auto kAward = ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD;

// The arena's small dialogs, each added as the arena screen's child, where they belong.
class ArenaDialogsTest : public ArenaFixture {
protected:
    ArenaDialogsTest() { player().guideType = -1; }

    // The dialog as the parent's child, one frame on so its buttons are lifted above it.
    template <class T>
    T* addTo(engine::Node* parent, T* dialog)
    {
        EXPECT_NE(nullptr, dialog);
        // A function that returns a value cannot use a fatal assertion, so a failed load is
        // recorded above and passed on as null for the caller to assert on.
        if (!dialog) return nullptr;
        parent->addChild(dialog);
        // Past its pop-up's growing.
        m_engine.stepSeconds(0.2);
        return dialog;
    }

    // The loader is kept as a function because a dialog is gone once a button is pressed, so each
    // press needs a newly loaded one.
    struct SendingDialog {
        const char* name;
        std::function<engine::Node*()> load;
        ArenaEnum_ArenaRequestType type;
    };
    static std::vector<SendingDialog> sendingDialogs()
    {
        return {{"buy a challenge", [] { return static_cast<engine::Node*>(BuyFightCountTipsLoader::load()); }, kBuy},
                {"rank award", [] { return static_cast<engine::Node*>(RecieveRankAwardsTipsLoader::load()); }, kAward}};
    }
    // The reply of each type, which the arena shows.
    static ArenaResponse answerTo(ArenaEnum_ArenaRequestType type)
    {
        ArenaResponse response = reply(type);
        // Only the purchase answer carries the player's record. Its 6 remaining fights are what
        // the test later reads in the arena's label.
        if (type == kBuy) addOwnRecord(response)->set_remainfightcount(6);
        return response;
    }
};

TEST_F(ArenaDialogsTest, SureSendsOneRequestForTheArenaAndIsGoneBeforeTheArenaShowsTheReply)
{
    for (const SendingDialog& dialog : sendingDialogs()) {
        SCOPED_TRACE(dialog.name);
        ArenaLayer* screen = openArena(index(3, ArenaEnum_ArenaResultType_Success, 3725000, 0));
        ASSERT_NE(nullptr, screen);
        engine::Node* tips = addTo(screen, dialog.load());
        ASSERT_NE(nullptr, tips);
        // Both answers are set before the tap, since taking the award leads the arena to send an
        // index request of its own afterwards.
        answerByType({{dialog.type, answerTo(dialog.type)}, {ArenaEnum_ArenaRequestType_INDEX, index(3)}});
        const std::size_t before = requestsOf(kArena);
        unsigned int effects = 0;
        const ArenaRequest sent = requestSentBy<ArenaRequest>(kArena, [&] {
            effects = testsupport::effectsPlayedWhile([&] { tap(member<engine::ControlButton>(tips, "m_SureButton")); });
            // These checks run inside the sending action, straight after the tap, to catch the
            // state in which the request is under way and the dialog has already left.
            EXPECT_EQ(nullptr, tips->getParent()) << "gone before any reply";
            EXPECT_FALSE(loadingShown());
            EXPECT_TRUE(screen->isRequestInFlight()) << "the arena's guard waits for this reply too";
        });
        EXPECT_EQ(1u, effects);
        EXPECT_EQ(dialog.type, sent.requesttype());
        EXPECT_EQ(dialog.type, screen->getPendingRequestType());
        // What the arena shows lasts (its toasts go by while a slow reply is awaited).
        if (dialog.type == kBuy) {
            ASSERT_TRUE(stepUntil([&] { return labelText(screen, "m_Times") == "剩余挑战: 6"; }));
            EXPECT_TRUE(nothingSentSince(kArena, before + 1));
        } else {
            ASSERT_TRUE(stepUntil([&] { return !shown(screen, "m_RecieveAwards"); }));
            // The dialog's own request has number `before`, so `before + 1` is the one that
            // follows it. A purchase must not cause such a second request.
            EXPECT_EQ(ArenaEnum_ArenaRequestType_INDEX, requestOf<ArenaRequest>(kArena, before + 1).requesttype())
                << "the taken award refreshes the arena";
        }
    }
}

TEST_F(ArenaDialogsTest, CancelAndCloseOnlyCloseAndUnderAnotherParentSureOnlyClosesToo)
{
    for (const SendingDialog& dialog : sendingDialogs()) {
        SCOPED_TRACE(dialog.name);
        ArenaLayer* screen = openArena(index(3));
        ASSERT_NE(nullptr, screen);
        const std::size_t before = requestsOf(kArena);
        // Loads a new dialog under the given parent, presses one button and expects one sound and
        // a dialog without a parent. The assertion inside leaves just this lambda, not the whole
        // test.
        const auto closes = [&](engine::Node* parent, const std::function<void(engine::Node*)>& press) {
            engine::Node* tips = addTo(parent, dialog.load());
            ASSERT_NE(nullptr, tips);
            EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { press(tips); }));
            EXPECT_EQ(nullptr, tips->getParent());
        };
        closes(screen, [&](engine::Node* tips) { tap(member<engine::ControlButton>(tips, "m_CancelButton")); });
        closes(screen, [&](engine::Node* tips) { tap(member<engine::MenuItemImage>(tips, "m_CloseItem")); });
        // Here the parent is the running scene instead of the arena screen, so Sure has no arena
        // to send through and must do no more than close.
        closes(engine::Director::instance().getRunningScene(), [&](engine::Node* tips) { tap(member<engine::ControlButton>(tips, "m_SureButton")); });
        EXPECT_TRUE(nothingSentSince(kArena, before));
    }
}

TEST_F(ArenaDialogsTest, TheDetailsShowFourLinesTaggedFiftyAndEitherButtonRemovesThemSilently)
{
    // The cases sit on the edges of the rank text: 0 means no rank yet, 1000 is still written as a
    // number and 1001 already reads as beyond the first thousand.
    const struct {
        int rank;
        const char* rankText;
    } cases[] = {{0, "暂无排名"}, {1000, "1000"}, {1001, "千名之外"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        ArenaResponse own = index(3);
        own.mutable_userarena()->set_rank(c.rank);
        ArenaLayer* screen = openArena(own);
        ASSERT_NE(nullptr, screen);
        for (const char* button : {"m_SureButton", "m_CloseItem"}) {
            // The details are shown again for each button, because the press before has removed
            // them.
            SCOPED_TRACE(button);
            screen->showMainRoleDetails();
            m_engine.stepSeconds(0.2);
            auto* details = dynamic_cast<MainRoleDetails*>(screen->getChildByTag(50));
            ASSERT_NE(nullptr, details);
            EXPECT_EQ(50, details->getRemovalTag());
            EXPECT_EQ(std::string("昵称: 逍遥子\n声望: 7000000000\n排名: ") + c.rankText + "\n连胜: 4\n",
                      labelText(details, "m_Content"));
            // No sound is expected here, unlike the sending dialogs, whose buttons each play one.
            EXPECT_EQ(0u, testsupport::effectsPlayedWhile([&] { tap(member<engine::Node>(details, button)); }));
            m_engine.stepFrame();
            EXPECT_EQ(nullptr, screen->getChildByTag(50));
        }
    }
    // Counted from 0, so this covers the opening of the arena as well as the details.
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

} // namespace
