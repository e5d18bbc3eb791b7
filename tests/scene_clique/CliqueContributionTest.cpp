/*
 * Tests the dialog in which a player gives gods coins to the guild: the slider's range, the
 * amounts shown beside it, the request a press sends and what different replies do. Each test
 * opens the dialog through openDialog(), and those that press a button set the server's reply
 * first. They then step the engine until the outcome shows, because a reply is handled some frames
 * after the tap.
 */
#include "scene_clique/CliqueHomeFixture.h"

#include "Scene/Clique/CliqueContributionSubLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "support/SoundEffects.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

// Widgets are looked up by member name in a string, so the compiler does not notice when the
// dialog renames one; the lookup here has to be changed with it.
class CliqueContributionTest : public CliqueHomeFixture {
protected:
    // The dialog over the home of a player holding `coins` gods coins.
    CliqueContributionSubLayer* openDialog(int coins)
    {
        // The coins come in through the guild record the home is opened with. The dialog is then
        // reached by a real tap on the home's button.
        Guild g;
        g.godsCoin = coins;
        m_Home = openHome(g);
        if (!m_Home) return nullptr;
        tap(button(m_Home, "m_Contribute"));
        m_engine.stepFrames(2);
        return newestOnRunningScene<CliqueContributionSubLayer>();
    }
    // A CONTRIBUTE reply; coinsLeft is the holding the server reports after the contribution, not
    // the amount given.
    static CliqueResponse contributed(int coinsLeft, CliqueEnum_CliqueResulttType result, const std::string& reason)
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_CONTRIBUTE, result, reason);
        response.set_godscoin(coinsLeft);
        return response;
    }
    // The amount to give comes first, then the three gains, which carry a plus sign: at 37 coins
    // this is "37", "+37", "+37", "+37".
    static std::vector<std::string> amountLabels(CliqueContributionSubLayer* dialog)
    {
        std::vector<std::string> shown;
        for (const char* name : {"m_ContributeGodsCoin", "m_ContributionCount", "m_FundsCount", "m_ProsperityCount"}) {
            shown.push_back(labelText(dialog, name));
        }
        return shown;
    }
    static engine::Node* closeItem(CliqueContributionSubLayer* dialog)
    {
        return member<engine::MenuItemImage>(dialog, "m_CloseItem");
    }

    // Set by openDialog(). The close test compares the current content with this pointer to see
    // that a new home has taken its place.
    CliqueHomeScene* m_Home = nullptr;
};

TEST_F(CliqueContributionTest, TheSliderRunsFromOneToTheCoinsHeldButNoFurtherThanAThousand)
{
    // The cases lie below, inside and above the cap: 0 gives a maximum of 0, 40 gives 40, and 2500
    // is cut to 1000. The labels start at 1 in all three.
    const struct {
        int coins;
        int maximum;
        std::vector<std::string> labels;
    } cases[] = {
        // Without coins the slider keeps its minimum, as the widget does for an empty range.
        {0, 0, {"1", "+1", "+1", "+1"}},
        {40, 40, {"1", "+1", "+1", "+1"}},
        {2500, 1000, {"1", "+1", "+1", "+1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        CliqueContributionSubLayer* dialog = openDialog(c.coins);
        ASSERT_NE(nullptr, dialog);
        engine::ControlSlider* slider = dialog->getSlider();
        ASSERT_NE(nullptr, slider);
        EXPECT_EQ(c.maximum, dialog->getMaximum());
        EXPECT_FLOAT_EQ(static_cast<float>(c.maximum), slider->getMaximumValue());
        EXPECT_FLOAT_EQ(1.0f, slider->getMinimumValue());
        EXPECT_EQ(engine::Point(95.0f, 272.0f), slider->getPosition());
        EXPECT_EQ(10, slider->getZOrder());
        // The holding is shown uncapped: with 2500 coins the label reads 2500 although the slider
        // ends at 1000.
        EXPECT_EQ(std::to_string(c.coins), labelText(dialog, "m_GodsCoin"));
        EXPECT_EQ(c.labels, amountLabels(dialog));
        engine::TouchDispatcher& touches = engine::TouchDispatcher::instance();
        // The three controls are compared with the dialog's own priority rather than a fixed
        // number, so the check holds wherever the dialog is placed in the touch order.
        EXPECT_EQ(dialog->getTouchPriority() - 1, touches.getPriority(slider));
        EXPECT_EQ(dialog->getTouchPriority() - 1, touches.getPriority(button(dialog, "m_ContributeButton")));
        EXPECT_EQ(dialog->getTouchPriority() - 1, touches.getPriority(member<engine::Menu>(dialog, "m_CloseMenu")));
    }
}

TEST_F(CliqueContributionTest, TheAmountIsTheSlidersWholeCoinsAndGoesOutAsCountAndPage)
{
    CliqueContributionSubLayer* dialog = openDialog(120);
    ASSERT_NE(nullptr, dialog);
    // A fraction close to the next coin tells truncation from rounding: 37.9 has to count as 37,
    // not 38.
    dialog->getSlider()->setValue(37.9f);
    EXPECT_EQ((std::vector<std::string>{"37", "+37", "+37", "+37"}), amountLabels(dialog));
    // 120 held less 37 given leaves 83, and the holding label has to show this figure once the
    // reply is in.
    replyWith(kClique, contributed(83, CliqueEnum_CliqueResulttType_SUCCESS, "贡献成功"));
    // Declared outside because effectsPlayedWhile() returns the number of sounds, so the request
    // has to leave the lambda by reference.
    CliqueRequest sent;
    EXPECT_EQ(0u, testsupport::effectsPlayedWhile([&] {
        sent = sentBy([&] { tap(button(dialog, "m_ContributeButton")); });
    }));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_CONTRIBUTE, sent.requesttype());
    // The same amount travels in both fields, count and pageno.
    EXPECT_EQ(37, sent.count());
    EXPECT_EQ(37, sent.pageno());
    ASSERT_TRUE(stepUntil([&] { return !toasts(dialog).empty(); }));
    EXPECT_EQ("83", labelText(dialog, "m_GodsCoin"));
    EXPECT_EQ(std::vector<std::string>{"贡献成功"}, toasts(dialog));
}

TEST_F(CliqueContributionTest, ASecondContributionAboveTheNewHoldingGoesOutAndTheRefusalIsShown)
{
    CliqueContributionSubLayer* dialog = openDialog(120);
    ASSERT_NE(nullptr, dialog);
    // Giving 100 of 120 leaves 20, less than the slider still stands at, which sets up the refusal
    // below.
    dialog->getSlider()->setValue(100.0f);
    replyWith(kClique, contributed(20, CliqueEnum_CliqueResulttType_SUCCESS, "贡献成功"));
    pressAndAwaitReply([&] { tap(button(dialog, "m_ContributeButton")); });
    EXPECT_EQ("20", labelText(dialog, "m_GodsCoin"));
    // The range is not shortened to the new holding: it still ends at 120, so the slider can stay
    // at 100 with only 20 coins left.
    EXPECT_FLOAT_EQ(120.0f, dialog->getSlider()->getMaximumValue());

    replyWith(kClique, contributed(20, CliqueEnum_CliqueResulttType_FAIL, "神币不足"));
    // The dialog does not check the amount against the 20 coins held; 100 goes out and the
    // server's answer decides.
    EXPECT_EQ(100, sentBy([&] { tap(button(dialog, "m_ContributeButton")); }).count());
    // Only the last toast is compared, since the one from the accepted contribution may still be
    // on the screen.
    ASSERT_TRUE(stepUntil([&] {
        const std::vector<std::string> shown = toasts(dialog);
        return !shown.empty() && shown.back() == "神币不足";
    }));
    EXPECT_EQ("20", labelText(dialog, "m_GodsCoin"));
    EXPECT_FLOAT_EQ(100.0f, dialog->getSlider()->getValue());
}

TEST_F(CliqueContributionTest, AFailedCloseStaysWithTheReasonAndTheRetryOpensAFreshHome)
{
    CliqueContributionSubLayer* dialog = openDialog(120);
    ASSERT_NE(nullptr, dialog);
    replyWith(kClique, buildingIndex(Guild(), CliqueEnum_CliqueResulttType_FAIL, "帮派数据读取失败"));
    CliqueRequest sent;
    // Closing asks the server for the home's data first and plays one sound, whereas the
    // contribute button plays none.
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { sent = sentBy([&] { tap(closeItem(dialog)); }); }));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_BUILDING_INDEX, sent.requesttype());
    ASSERT_TRUE(stepUntil([&] { return !toasts(dialog).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"帮派数据读取失败"}, toasts(dialog));
    // The same pointer means the dialog stayed open, not that another was opened in its place.
    EXPECT_EQ(dialog, newestOnRunningScene<CliqueContributionSubLayer>());

    // 999 differs from the 120 the first home was opened with, so the last check can only pass on
    // data from the second reply.
    Guild richer;
    richer.godsCoin = 999;
    replyWith(kClique, buildingIndex(richer));
    tap(closeItem(dialog));
    // Both halves are needed: the content may be null while the scenes change, and null also
    // differs from m_Home.
    ASSERT_TRUE(stepUntil([&] { return mainSceneContent<CliqueHomeScene>() != m_Home && mainSceneContent<CliqueHomeScene>(); }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<CliqueContributionSubLayer>());
    EXPECT_EQ(999, guild().cliqueUser->godsCoin);
}

TEST_F(CliqueContributionTest, AReplyOfAnotherServiceIsNotReadAndATransportErrorKeepsTheDialog)
{
    CliqueContributionSubLayer* dialog = openDialog(120);
    ASSERT_NE(nullptr, dialog);
    // A well-formed contribution reply under the hero service's command. Had it been read, the
    // label would show 5 instead of 120.
    replyWithBytes(kClique, otherCommand(contributed(5, CliqueEnum_CliqueResulttType_SUCCESS, "贡献成功")));
    pressAndAwaitReply([&] { tap(button(dialog, "m_ContributeButton")); });
    EXPECT_EQ("120", labelText(dialog, "m_GodsCoin"));
    EXPECT_TRUE(toasts(dialog).empty());

    // A failed transport brings up a message box rather than a toast, and the dialog stays beneath
    // it.
    replyWithBytes(kClique, serverError());
    pressAndAwaitReply([&] { tap(closeItem(dialog)); });
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    EXPECT_EQ(dialog, newestOnRunningScene<CliqueContributionSubLayer>());
}

} // namespace
