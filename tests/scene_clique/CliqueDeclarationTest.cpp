/*
 * Tests the guild's declaration tab and the input box that changes its text. openPanel() writes a
 * declaration into the guild record and opens the tab on it, openBox() presses the change button,
 * and confirm() types a text and submits it. The tests then compare three places that have to
 * agree: the label on the panel, the guild record and the request sent.
 */
#include "scene_clique/CliqueMembersFixture.h"

#include "Scene/Clique/CliqueDeclarationPart.h"
#include "Scene/Clique/CliqueInputBox.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

class CliqueDeclarationTest : public CliqueMembersFixture {
protected:
    // The declaration tab over the guild record's declaration.
    CliqueDeclarationPart* openPanel(const std::string& declaration)
    {
        // The guild is entered before its record is written, and the record is written before the
        // tab opens, because the panel takes its text from there.
        enterGuild();
        guild().cliqueInfo->declaration = declaration;
        ScenesManager::shareManage()->showCliqueDeclarationScene();
        CliqueDeclarationScene* tab = awaitContent<CliqueDeclarationScene>();
        return tab ? tab->getPanel() : nullptr;
    }
    CliqueInputBox* openBox(CliqueDeclarationPart* panel)
    {
        tap(button(panel, "m_Modify"));
        m_engine.stepFrame();
        return newestOnRunningScene<CliqueInputBox>();
    }
    // Returns right after the tap. Callers have to wait for the box to close or the reply to
    // arrive.
    void confirm(CliqueInputBox* box, const std::string& typed)
    {
        box->getEditBox()->setText(typed.c_str());
        tap(button(box, "m_Confirm"));
    }
    static bool boxShown() { return newestOnRunningScene<CliqueInputBox>() != nullptr; }
};

TEST_F(CliqueDeclarationTest, ThePanelShowsTheGuildsDeclarationWrappedAndOffersTheChange)
{
    // The empty declaration is a case of its own: the label has to stay empty, and the change is
    // still offered.
    for (const char* declaration : {"", "同心协力，共创辉煌。"}) {
        SCOPED_TRACE(declaration);
        CliqueDeclarationPart* panel = openPanel(declaration);
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(std::string(declaration), labelText(panel, "m_Declaration"));
        EXPECT_EQ(350.0f, member<engine::Label>(panel, "m_Declaration")->getDimensions().width);
        EXPECT_TRUE(button(panel, "m_Modify")->isVisible());
        EXPECT_EQ(2, panel->getZOrder());
    }
}

TEST_F(CliqueDeclarationTest, ModifyOpensTheBoxInDeclarationModeOverThePanel)
{
    CliqueDeclarationPart* panel = openPanel("旧宣言");
    ASSERT_NE(nullptr, panel);
    CliqueInputBox* box = openBox(panel);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(CliqueInputBox::kDeclaration, box->getMode());
    EXPECT_EQ(text("input_declar_tips"), box->getEditBox()->getPlaceHolder());
    EXPECT_EQ(engine::Point(0.0f, 298.0f), box->getPosition());
}

TEST_F(CliqueDeclarationTest, AnAcceptedDeclarationIsShownAndKeptForTheNextVisit)
{
    CliqueDeclarationPart* panel = openPanel("旧宣言");
    ASSERT_NE(nullptr, panel);
    CliqueInputBox* box = openBox(panel);
    ASSERT_NE(nullptr, box);
    // The reply carries only its type and success, no text, so the new declaration on the panel
    // and in the record has to be the one typed.
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_CHANGE_DECLARATION));
    const CliqueRequest sent = sentBy([&] { confirm(box, "新宣言"); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_CHANGE_DECLARATION, sent.requesttype());
    // The typed text goes out twice, as id and as content.
    EXPECT_EQ("新宣言", sent.id());
    EXPECT_EQ("新宣言", sent.content());
    // Box and loading overlay both have to be gone before the label is read, since the change is
    // applied only once the reply is in.
    ASSERT_TRUE(stepUntil([] { return !boxShown() && !loadingShown(); }));
    EXPECT_EQ("新宣言", labelText(panel, "m_Declaration"));
    EXPECT_EQ("新宣言", guild().cliqueInfo->declaration);

    // Counted before the tab is shown again, to prove that the second visit reads the record and
    // asks the server nothing.
    const std::size_t before = requestsOf(kClique);
    ScenesManager::shareManage()->showCliqueDeclarationScene();
    CliqueDeclarationScene* again = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        again = mainSceneContent<CliqueDeclarationScene>();
        // The old tab may still be the content at first, so the wait goes on until a different
        // panel is there.
        return again && again->getPanel() && again->getPanel() != panel;
    }));
    EXPECT_EQ("新宣言", labelText(again->getPanel(), "m_Declaration"));
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueDeclarationTest, ARefusedOrEmptyChangeKeepsTheOldDeclaration)
{
    CliqueDeclarationPart* panel = openPanel("旧宣言");
    ASSERT_NE(nullptr, panel);
    CliqueInputBox* box = openBox(panel);
    ASSERT_NE(nullptr, box);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_CHANGE_DECLARATION, CliqueEnum_CliqueResulttType_FAIL, "只有帮主可以修改"));
    pressAndAwaitReply([&] { confirm(box, "新宣言"); });
    // A refusal closes the box as well; its reason appears as a toast over the panel.
    ASSERT_TRUE(stepUntil([&] { return !toasts(panel).empty() && !boxShown(); }));
    EXPECT_EQ(std::vector<std::string>{"只有帮主可以修改"}, toasts(panel));
    EXPECT_EQ("旧宣言", labelText(panel, "m_Declaration"));
    EXPECT_EQ("旧宣言", guild().cliqueInfo->declaration);

    box = openBox(panel);
    ASSERT_NE(nullptr, box);
    // Taken after the box is open, so that only the confirmation is measured. pressAndAwaitReply()
    // would not do here: it waits for a new request, and an empty text sends none.
    const std::size_t before = requestsOf(kClique);
    confirm(box, "");
    ASSERT_TRUE(stepUntil([] { return !boxShown(); }));
    EXPECT_TRUE(nothingSentSince(kClique, before));
    EXPECT_EQ("旧宣言", labelText(panel, "m_Declaration"));
}

} // namespace
