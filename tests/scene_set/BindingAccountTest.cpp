/*
 * Opens the account binding pop-up from the settings screen and drives it with typed text, taps
 * and prepared platform replies. SetUp gives the player object and the stored account data the
 * same guest, so a test can tell a changed name from one left alone. A reply has to be queued
 * before the bind button is tapped; bind then types, taps and steps the engine until the answer
 * was handled. The tests then look at the request, the stored account and the screen that is left.
 */
#include "SetFixture.h"

#include "AppShell/FileUtil.h"
#include "Scene/Set/BindingAccount.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class BindingAccountTest : public SetFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up runs first, so the guest values written below are the ones in
        // place when a test begins.
        SetFixture::SetUp();
        player()->account = "guest-7";
        player()->token = "token-7";
        player()->userId = "20417";
        player()->oid = "oid-7";
        player()->sid = "sid-7";
        platform()->binded = false;
        // Stores the same five values in the order that storedAccount() is compared with later:
        // account, token, user id, oid, sid.
        UserData::saveAccountData("guest-7", "token-7", "20417", "oid-7", "sid-7");
    }

    // The binding pop-up opened by the settings screen's entry, one frame on.
    BindingAccount* openBinding()
    {
        // Without a settings screen there is nothing to tap, so the result is null and the calling
        // test stops at its ASSERT_NE.
        SetScene* screen = openSettings();
        if (!screen) return nullptr;
        tap(button(screen, "m_BindingAccount"));
        m_engine.stepFrame();
        return newestOnRunningScene<BindingAccount>();
    }
    void typeEntries(BindingAccount* popup, const std::string& account, const std::string& password,
                     const std::string& confirmation)
    {
        type(popup->getAccountBox(), account);
        type(popup->getPasswordBox(), password);
        type(popup->getPassConfirmBox(), confirmation);
    }
    // Types the entries, binds and steps until the answer was handled.
    void bind(BindingAccount* popup, const std::string& account = "bound-name", const std::string& password = "secret")
    {
        // The password also serves as confirmation, so the pop-up's comparison of the two passes
        // and a request goes out.
        typeEntries(popup, account, password, password);
        // Counted before the tap; a count taken after it could already include the new request,
        // and the wait below would never end well.
        const std::size_t before = requestsOf(kPlatform);
        tap(button(popup, "m_Binding"));
        EXPECT_TRUE(loading());
        // Both conditions are needed: the request count rises while the overlay is still up, and
        // the overlay alone says nothing about a request. A failed ASSERT leaves only this helper,
        // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kPlatform) > before && !loading(); }));
        m_engine.stepFrame();
    }
    // The order is account, password, confirmation, the same as in typeEntries, so the result can
    // be compared with what was typed.
    static std::vector<std::string> entries(BindingAccount* popup)
    {
        return {popup->getAccountBox()->getText(), popup->getPasswordBox()->getText(),
                popup->getPassConfirmBox()->getText()};
    }
};

// Compares each box with the layout sprite that frames it, then the touch priorities that let the
// boxes and buttons work on top of the pop-up.
TEST_F(BindingAccountTest, ThePopUpShowsTheAccountAndMakesThreeBoxesAtTheirFramesTheLastTwoMasked)
{
    BindingAccount* popup = openBinding();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("guest-7", labelText(popup, "m_CurrentAccount"));
    // Pairs each box with the member name of its frame, so one loop can check all three and name
    // the failing one in its trace.
    const struct {
        CUIEditBox* box;
        const char* frame;
        bool masked;
    } boxes[] = {{popup->getAccountBox(), "m_Account", false},
                 {popup->getPasswordBox(), "m_Password", true},
                 {popup->getPassConfirmBox(), "m_PassConfirm", true}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.frame);
        ASSERT_NE(nullptr, b.box);
        EXPECT_EQ(popup, b.box->getParent());
        EXPECT_EQ(2, b.box->getZOrder());
        EXPECT_EQ(engine::Size(200, 40), b.box->getContentSize());
        // The anchor is the middle of the left edge, so setting the box at its frame's position
        // lines up left edges and centres only if the frame is anchored the same way.
        EXPECT_EQ(engine::Point(0.0f, 0.5f), b.box->getAnchorPoint());
        EXPECT_EQ(member<engine::NineSliceSprite>(popup, b.frame)->getPosition(), b.box->getPosition());
        // The input flag goes to the host's dialog: 0 masks the text.
        type(b.box, "ab");
        // For m_Account the flag must not be 0, so both sides are false; for the two password
        // boxes it must be 0, so both are true.
        EXPECT_EQ(b.masked, testsupport::RecordingTextInput::lastDialog(m_env).numbers.at(1) == 0);
        EXPECT_STREQ("ab", b.box->getText());
    }
    // One frame after entering, its items are served before the pop-up itself.
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // A lower number is served earlier: a pop-up at -10 would need its items at -11, or it would
    // take their touches first.
    const int lifted = popup->getTouchPriority() - 1;
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(popup, "m_ReturnMenu")));
    EXPECT_EQ(lifted, dispatcher.getPriority(button(popup, "m_Binding")));
    for (const auto& b : boxes) EXPECT_EQ(lifted, dispatcher.getPriority(b.box)) << b.frame;
}

// Each faulty row must stop at its own message, with the typed text kept and no request; the last
// row passes the checks and is sent as typed.
TEST_F(BindingAccountTest, FaultyEntriesAreToldAndSendNothingWhileSpacesAreSent)
{
    struct Case {
        std::string account, password, confirmation;
        const char* fault;
    };
    // The second row leaves password and confirmation equal, so only the check for an empty
    // password can catch it. The third differs in the case of one letter, so the comparison has to
    // be case-sensitive.
    const Case cases[] = {
        {"", "secret", "secret", "Input_Account"},
        {"bound-name", "", "", "Input_Password"},
        {"bound-name", "secret", "secreT", "Password_Error"},
        {"  ", "  ", "  ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + "/" + c.password + "/" + c.confirmation);
        // The refusal matters for the row of spaces, the one that is sent: it leaves the guest
        // account unbound.
        replyWith(kPlatform, bindingReply(PlatformServiceEnum_PlatformResulttType_FAIL, "refused"));
        BindingAccount* popup = openBinding();
        ASSERT_NE(nullptr, popup);
        typeEntries(popup, c.account, c.password, c.confirmation);
        const std::size_t before = requestsOf(kPlatform);
        EXPECT_EQ(1u, effectsWhile([&] { tap(button(popup, "m_Binding")); }));
        if (c.fault) {
            // Checked first because an undefined text would be empty, and comparing it with an
            // empty message would then pass for nothing.
            EXPECT_FALSE(popup->textProperty(c.fault).empty());
            EXPECT_EQ(popup->textProperty(c.fault), told());
            EXPECT_FALSE(loading());
            EXPECT_TRUE(nothingSentSince(kPlatform, before));
            EXPECT_EQ((std::vector<std::string>{c.account, c.password, c.confirmation}), entries(popup));
            // A faulty row sends nothing, so the wait for a request below would run out and fail.
            continue;
        }
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kPlatform) > before && !loading(); }));
        const PlatformRequest sent = lastRequest<PlatformRequest>(kPlatform);
        // Two spaces arrive as two spaces: the entries are neither trimmed nor counted as empty.
        EXPECT_EQ("  ", sent.newaccount());
        EXPECT_EQ("  ", sent.newpassword());
    }
}

// The old name travels as account and the chosen one as newaccount, together with the oid and sid
// that SetUp gave the player.
TEST_F(BindingAccountTest, TheRequestBindsTheLoggedInAccountOnTheConfirmedChannelLogin)
{
    replyWith(kPlatform, bindingReply(PlatformServiceEnum_PlatformResulttType_SUCCESS));
    BindingAccount* popup = openBinding();
    ASSERT_NE(nullptr, popup);
    ASSERT_NO_FATAL_FAILURE(bind(popup, "bound-name", "secret"));
    const PlatformRequest sent = lastRequest<PlatformRequest>(kPlatform);
    std::string channel;
    // The expected channel is read through FileUtil at run time, so the test does not depend on
    // one fixed channel id.
    FileUtil::getChannel(channel);
    EXPECT_EQ(PlatformServiceEnum_PlatformRequestType_bindAccount, sent.requesttype());
    EXPECT_EQ("guest-7", sent.account());
    EXPECT_EQ("bound-name", sent.newaccount());
    EXPECT_EQ("secret", sent.newpassword());
    EXPECT_EQ(channel, sent.channelid());
    EXPECT_EQ("oid-7", sent.oid());
    EXPECT_EQ("sid-7", sent.sid());
}

// A success, two refusals and a body that cannot be parsed must all end on a new settings screen;
// only the success changes the account name.
TEST_F(BindingAccountTest, EveryAnswerReloadsTheSettingsWhichShowWhatTheAnswerLeft)
{
    struct Case {
        const char* name;
        std::string reply;
        bool bound;
        // No value means that no toast may appear at all, which is stricter than expecting an
        // empty one.
        std::optional<std::string> toast;
    };
    const Case cases[] = {
        {"bound", testsupport::okReply(kPlatform, testsupport::contentOf(bindingReply(PlatformServiceEnum_PlatformResulttType_SUCCESS))),
         true, std::nullopt},
        {"name taken",
         testsupport::okReply(kPlatform, testsupport::contentOf(bindingReply(
                                             PlatformServiceEnum_PlatformResulttType_REGISTER_ACCOUNT_EXIST, "账号已存在"))),
         false, std::string("账号已存在")},
        {"illegal",
         testsupport::okReply(kPlatform, testsupport::contentOf(bindingReply(
                                             PlatformServiceEnum_PlatformResulttType_ACCOUNT_ILLEGAL, "账号不合法"))),
         false, std::string("账号不合法")},
        {"unreadable", testsupport::okReply(kPlatform, "\xff\xff not a reply"), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case binds the account, so the flags and the stored data are put back before
        // each case; otherwise the entry button would be hidden for the next one.
        player()->isBindedAccount = false;
        platform()->binded = false;
        UserData::saveAccountData("guest-7", "token-7", "20417", "oid-7", "sid-7");
        replyWithBytes(kPlatform, c.reply);
        BindingAccount* popup = openBinding();
        ASSERT_NE(nullptr, popup);
        // Kept to prove by pointer that the answer brought another settings screen and did not
        // just refresh this one.
        SetScene* before = settings();
        ASSERT_NO_FATAL_FAILURE(bind(popup));
        SetScene* screen = settings();
        ASSERT_NE(nullptr, screen);
        EXPECT_NE(before, screen) << "a fresh settings screen";
        EXPECT_EQ(nullptr, newestOnRunningScene<BindingAccount>());
        EXPECT_EQ(0, navigator()->getSubLayerCount());
        EXPECT_EQ(c.bound, player()->isBindedAccount);
        EXPECT_EQ(c.bound, platform()->binded);
        // Once the account is bound the entry to the pop-up disappears; after the other answers it
        // must still be offered.
        EXPECT_EQ(!c.bound, button(screen, "m_BindingAccount")->isVisible());
        const std::string name = c.bound ? "bound-name" : "guest-7";
        EXPECT_EQ(name, labelText(screen, "m_CurrentAccount"));
        // Only the first value may change: a success gives bound-name followed by the guest's
        // token, user id, oid and sid.
        EXPECT_EQ((std::vector<std::string>{name, "token-7", "20417", "oid-7", "sid-7"}), storedAccount());
        EXPECT_EQ(c.toast ? std::vector<std::string>{*c.toast} : std::vector<std::string>{}, sceneToasts());
        // Time passes between cases so that a toast from this one is not counted in the next.
        m_engine.stepSeconds(1.5);
    }
}

// Here the pop-up has to survive. The overlay still goes away, since bind waits for that, but
// neither the screens nor the account may change.
TEST_F(BindingAccountTest, AnotherCommandsReplyOrAFailureLeavesThePopUpWithItsEntries)
{
    // A well-formed success of the hero command, so it can be turned down only for its command and
    // not for its content.
    HeroResponse other;
    other.set_result(HeroEnum_HeroResulttType_SUCCESS);
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"another command", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(other))},
        {"server error", testsupport::replyBytes(testsupport::replyHeader(kPlatform, "500"), nullptr)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replyWithBytes(kPlatform, c.reply);
        BindingAccount* popup = openBinding();
        ASSERT_NE(nullptr, popup);
        SetScene* screen = settings();
        ASSERT_NO_FATAL_FAILURE(bind(popup));
        EXPECT_EQ(popup, newestOnRunningScene<BindingAccount>());
        EXPECT_EQ(screen, settings());
        EXPECT_EQ((std::vector<std::string>{"bound-name", "secret", "secret"}), entries(popup));
        EXPECT_FALSE(player()->isBindedAccount);
        EXPECT_EQ("guest-7", storedAccount().front());
    }
}

// Closing must clear the pop-up from the running scene and from the navigator's count, and leave
// the same settings screen with its entry still visible.
TEST_F(BindingAccountTest, ReturnClosesThePopUpThroughTheNavigatorAndSendsNothing)
{
    BindingAccount* popup = openBinding();
    ASSERT_NE(nullptr, popup);
    SetScene* screen = settings();
    // Counted after the pop-up opened, so that requests made on the way there do not count against
    // the return button.
    const std::size_t before = requestsOf(kPlatform);
    EXPECT_EQ(1u, effectsWhile([&] { tap(member<engine::MenuItemImage>(popup, "m_ReturnMenuItem")); }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<BindingAccount>());
    EXPECT_EQ(0, navigator()->getSubLayerCount());
    EXPECT_EQ(screen, settings());
    EXPECT_TRUE(button(screen, "m_BindingAccount")->isVisible());
    EXPECT_TRUE(nothingSentSince(kPlatform, before));
}

} // namespace
