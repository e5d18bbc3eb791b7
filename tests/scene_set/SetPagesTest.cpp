/*
 * Opens each of the four pages of the settings screen and checks where the page is attached, how
 * its items rank for touches, how it closes, and that pressing its buttons sends nothing. One
 * table of pages drives the first two tests, while the third picks two entries from it by
 * position. Pages are held through a Retained reference wherever a test still looks at them after
 * they have left the screen.
 */
#include "SetFixture.h"

#include "Scene/Set/BindingMicroBlog.h"
#include "Scene/Set/CustomService.h"
#include "Scene/Set/HelpPage.h"
#include "Scene/Set/ProposalSend.h"

#include "engine/base/Retained.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class SetPagesTest : public SetFixture {
protected:
    // One of the four pages: how the settings screen opens it, where it then stands, and the
    // items it lifts besides its return menu.
    struct Page {
        const char* name;
        // The opener is called directly, not through the screen's button: tapping the help or
        // suggestion button only raises the "not open" toast and shows no page.
        void (SetScene::*open)();
        // True when the navigator counts the page among its sub-layers and it hangs on the running
        // scene. False when it is a plain child of the settings screen, which leaves that count at
        // 0.
        bool listed;
        std::vector<const char*> liftedButtons;
    };
    static const std::vector<Page>& pages()
    {
        // The order matters: the button test takes pages()[0] as the microblog page and pages()[3]
        // as the suggestion page, so a new entry belongs at the end.
        static const std::vector<Page> all = {
            {"microblog", &SetScene::intoMicroBlogBinding, true, {"m_Binding"}},
            {"customer service", &SetScene::showGM, false, {}},
            {"help", &SetScene::showHelps, false, {}},
            {"suggestion", &SetScene::showSuggest, false, {"m_Send"}},
        };
        return all;
    }
    // The page the settings screen opened, one frame on: the newest child of the running scene
    // for a listed pop-up, else of the settings screen.
    SetPage* openPage(SetScene* screen, const Page& page)
    {
        (screen->*page.open)();
        m_engine.stepFrame();
        engine::Node* parent = page.listed ? static_cast<engine::Node*>(engine::Director::instance().getRunningScene())
                                           : static_cast<engine::Node*>(screen);
        // Walks from the newest child back, and the cast skips siblings of other types, such as a
        // toast added later.
        for (auto child = parent->getChildren().rbegin(); child != parent->getChildren().rend(); ++child) {
            if (auto* shown = dynamic_cast<SetPage*>(*child)) return shown;
        }
        return nullptr;
    }
};

TEST_F(SetPagesTest, EachPageStandsWhereItsOpenerPutsItLiftsItsItemsAndItsReturnClosesOnlyIt)
{
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.name);
        SetScene* screen = openSettings();
        ASSERT_NE(nullptr, screen);
        // Set before the page opens and read again after it closes, to show that the visit left
        // the slider alone.
        screen->getMusicSlider()->setValue(0.4f);
        // Kept, so it can be looked at once it is closed.
        engine::Retained<SetPage> shown;
        shown = openPage(screen, page);
        ASSERT_NE(nullptr, shown.get());
        EXPECT_EQ(page.listed ? 1 : 0, navigator()->getSubLayerCount());
        engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
        // Lifted means one below the page's own number: a page at -130 would expect its items at
        // -131.
        const int lifted = shown->getTouchPriority() - 1;
        EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(shown, "m_ReturnMenu")));
        for (const char* name : page.liftedButtons) EXPECT_EQ(lifted, dispatcher.getPriority(button(shown, name))) << name;

        // effectsWhile plays a probe sound before and after the tap and subtracts the ids: 10
        // before and 12 after give 12 - 10 - 1 = 1 sound.
        EXPECT_EQ(1u, effectsWhile([&] { tap(member<engine::MenuItemImage>(shown, "m_ReturnMenuItem")); }));
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, shown->getParent()) << "the page is closed";
        EXPECT_EQ(0, navigator()->getSubLayerCount());
        EXPECT_EQ(screen, settings());
        EXPECT_FLOAT_EQ(0.4f, screen->getMusicSlider()->getValue());
    }
}

TEST_F(SetPagesTest, TheChildPagesGoWithTheSettingsScreenAndTheMicroBlogPageWithThePopUps)
{
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.name);
        SetScene* screen = openSettings();
        ASSERT_NE(nullptr, screen);
        engine::Retained<SetPage> shown;
        shown = openPage(screen, page);
        ASSERT_NE(nullptr, shown.get());
        navigator()->showMainMoreLayer();
        m_engine.stepFrame();
        // isRunning fits both kinds of page: the pop-up is taken off by itself, while a child page
        // leaves the stage along with its parent.
        EXPECT_FALSE(shown->isRunning()) << "the page left the stage";
        EXPECT_EQ(0, navigator()->getSubLayerCount());
    }
}

TEST_F(SetPagesTest, TheBindingAndSendButtonsOnlyPlayTheTouchSoundAndKeepWhatWasTyped)
{
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    auto* microBlog = dynamic_cast<BindingMicroBlog*>(openPage(screen, pages()[0]));
    ASSERT_NE(nullptr, microBlog);
    ASSERT_NE(nullptr, microBlog->getAccountBox());
    ASSERT_NE(nullptr, microBlog->getPasswordBox());
    EXPECT_EQ(member<engine::NineSliceSprite>(microBlog, "m_Account")->getPosition(), microBlog->getAccountBox()->getPosition());
    EXPECT_EQ(member<engine::NineSliceSprite>(microBlog, "m_Password")->getPosition(),
              microBlog->getPasswordBox()->getPosition());
    type(microBlog->getAccountBox(), "blogger");
    type(microBlog->getPasswordBox(), "pass");
    // lastDialog describes the latest dialog only, so this check has to come before the next call
    // of type.
    EXPECT_EQ(0, testsupport::RecordingTextInput::lastDialog(m_env).numbers.at(1)) << "the password is masked";
    // Taken once and compared at the very end, so it covers the buttons of both pages.
    const std::size_t sent = server().requestCount();
    EXPECT_EQ(1u, effectsWhile([&] { tap(button(microBlog, "m_Binding")); }));
    EXPECT_STREQ("blogger", microBlog->getAccountBox()->getText());
    EXPECT_STREQ("pass", microBlog->getPasswordBox()->getText());
    tap(member<engine::MenuItemImage>(microBlog, "m_ReturnMenuItem"));
    m_engine.stepFrame();

    auto* suggestion = dynamic_cast<ProposalSend*>(openPage(screen, pages()[3]));
    ASSERT_NE(nullptr, suggestion);
    CUIEditBox* box = suggestion->getMsgEditBox();
    ASSERT_NE(nullptr, box);
    engine::NineSliceSprite* frame = member<engine::NineSliceSprite>(suggestion, "m_MsgBG");
    EXPECT_EQ(frame->getContentSize(), box->getContentSize());
    EXPECT_EQ(frame->getPosition(), box->getPosition());
    EXPECT_EQ(engine::TouchDispatcher::instance().getPriority(box), suggestion->getTouchPriority() - 1);
    // Text outside ASCII also checks that the way through the host's dialog and back keeps
    // multi-byte characters whole.
    type(box, "多开几个副本");
    EXPECT_EQ(1u, effectsWhile([&] { tap(button(suggestion, "m_Send")); }));
    EXPECT_STREQ("多开几个副本", box->getText());
    m_engine.stepFrame();
    EXPECT_EQ(sent, server().requestCount()) << "neither page sends anything";
}

} // namespace
