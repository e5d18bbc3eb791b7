/*
 * Opens the announcement box from the guild home and checks how it ends and what the home shows
 * then. An empty text, a touch outside, an accepted text and a refusal close it, while a transport
 * error leaves it open. openBox keeps the home in m_Home, because the results are read from the
 * home's labels and toasts once the box has gone.
 */
#include "scene_clique/CliqueHomeFixture.h"

#include "Scene/Clique/CliqueInputBox.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIEditBox.h"
#include "support/SoundEffects.h"

#include "engine/touch/TouchDispatcher.h"

#include <gtest/gtest.h>

namespace {

class CliqueInputBoxTest : public CliqueHomeFixture {
protected:
    // The announcement box over the leader's home.
    CliqueInputBox* openBox()
    {
        m_Home = openHome();
        // A home that failed to open comes back as a null box, so the callers' one check covers
        // both.
        if (!m_Home) return nullptr;
        tap(button(m_Home, "m_ModifyAnnou"));
        m_engine.stepFrame();
        return newestOnRunningScene<CliqueInputBox>();
    }
    // Writes the text straight into the edit box, without going through a keyboard, and presses
    // the confirm button.
    void confirm(CliqueInputBox* box, const std::string& typed)
    {
        box->getEditBox()->setText(typed.c_str());
        tap(button(box, "m_Confirm"));
    }
    static bool boxShown() { return newestOnRunningScene<CliqueInputBox>() != nullptr; }

    // Set by openBox and null before it; the fixture only points at the home.
    CliqueHomeScene* m_Home = nullptr;
};

TEST_F(CliqueInputBoxTest, TheBoxHoldsThirtyCharactersOverItsFrameWithTheAnnouncementHint)
{
    CliqueInputBox* box = openBox();
    ASSERT_NE(nullptr, box);
    CUIEditBox* edit = box->getEditBox();
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(30, edit->getMaxLength());
    EXPECT_EQ(text("input_annou_tips"), edit->getPlaceHolder());
    EXPECT_EQ(engine::Point(30.0f, 90.0f), edit->getPosition());
    EXPECT_EQ(engine::Point(0.0f, 0.0f), edit->getAnchorPoint());
    EXPECT_EQ(engine::Size(420.0f, 44.0f), edit->getContentSize());
    engine::TouchDispatcher& touches = engine::TouchDispatcher::instance();
    // The edit box and the confirm button both sit exactly one below the box's own touch priority.
    EXPECT_EQ(box->getTouchPriority() - 1, touches.getPriority(edit));
    EXPECT_EQ(box->getTouchPriority() - 1, touches.getPriority(button(box, "m_Confirm")));
}

TEST_F(CliqueInputBoxTest, AnEmptyTextClosesTheBoxUnsent)
{
    CliqueInputBox* box = openBox();
    ASSERT_NE(nullptr, box);
    const std::size_t before = requestsOf(kClique);
    // Closing on an empty text still plays exactly one sound effect.
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { confirm(box, ""); }));
    m_engine.stepFrame();
    EXPECT_FALSE(boxShown());
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueInputBoxTest, ATouchOutsideClosesTheBoxUnsent)
{
    CliqueInputBox* box = openBox();
    ASSERT_NE(nullptr, box);
    const std::size_t before = requestsOf(kClique);
    // The guild's name label belongs to the home and serves as a spot outside the box.
    tap(member<engine::Label>(m_Home, "m_CliqueName"));
    m_engine.stepFrame();
    EXPECT_FALSE(boxShown());
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueInputBoxTest, AnAcceptedTextBecomesTheHomesAnnouncementAndTheBoxCloses)
{
    CliqueInputBox* box = openBox();
    ASSERT_NE(nullptr, box);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_CHANGE_ANNOUNCEMENT));
    // Read inside the action, straight after the press, because the overlay is gone again once the
    // answer has been handled.
    bool overlay = false;
    const CliqueRequest sent = sentBy([&] {
        confirm(box, "明日午时攻城");
        overlay = loadingShown();
    });
    EXPECT_TRUE(overlay);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_CHANGE_ANNOUNCEMENT, sent.requesttype());
    // The typed text is sent twice, as the id and as the content.
    EXPECT_EQ("明日午时攻城", sent.id());
    EXPECT_EQ("明日午时攻城", sent.content());
    ASSERT_TRUE(stepUntil([&] { return !boxShown(); }));
    // Nothing here puts the typed text into the reply, so the home's new announcement has to come
    // from what was typed. The leader's name is checked to show that the other labels survive the
    // change.
    EXPECT_EQ("明日午时攻城", labelText(m_Home, "m_AnnouContent"));
    EXPECT_EQ("逍遥子", labelText(m_Home, "m_LeaderName"));
    EXPECT_TRUE(toasts(m_Home).empty());
}

TEST_F(CliqueInputBoxTest, ARefusalToastsOverTheHomeKeepsTheOldTextAndClosesTheBox)
{
    CliqueInputBox* box = openBox();
    ASSERT_NE(nullptr, box);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_CHANGE_ANNOUNCEMENT, CliqueEnum_CliqueResulttType_FAIL,
                             "只有帮主和副帮主可以修改公告"));
    // A refusal is an answer the server did give: its reason appears as a toast over the home and
    // the box closes, unlike after a transport error.
    pressAndAwaitReply([&] { confirm(box, "新公告"); });
    EXPECT_FALSE(boxShown());
    EXPECT_EQ("今晚八点帮派集合。", labelText(m_Home, "m_AnnouContent"));
    EXPECT_EQ(std::vector<std::string>{"只有帮主和副帮主可以修改公告"}, toasts(m_Home));
}

TEST_F(CliqueInputBoxTest, ATransportErrorShowsTheMessageBoxAndKeepsTheBoxOpen)
{
    CliqueInputBox* box = openBox();
    ASSERT_NE(nullptr, box);
    replyWithBytes(kClique, serverError());
    pressAndAwaitReply([&] { confirm(box, "新公告"); });
    // The box stays open, and the home keeps its old announcement.
    EXPECT_TRUE(boxShown());
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    EXPECT_EQ("今晚八点帮派集合。", labelText(m_Home, "m_AnnouContent"));
}

} // namespace
