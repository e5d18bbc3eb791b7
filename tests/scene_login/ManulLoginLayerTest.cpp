/*
 * Covers the manual login form: its layout, its checks for empty boxes, and the two-step sign-in
 * behind m_Login. The platform is asked first with the typed account and password; a good answer
 * fills the player's data, and on the following frame the game login leaves with those values.
 * getStep tells which of the two requests the form is at. The tests script replies first, open the
 * form, type, press, and then step frames until the overlay is gone.
 */
#include "AccountFixture.h"

#include "Scene/Login/RegisterLayer.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <vector>

using testsupport::RecordingTextInput;

namespace {

class ManulLoginLayerTest : public AccountFixture {
protected:
    ManulLoginLayer* openForm() { return open<ManulLoginLayer>(&ScenesManager::showManualLoginLayer); }
    // Taps without waiting, so a test can look at the state right after the press; submit, used
    // elsewhere, also sees the request answered.
    void pressLogin(ManulLoginLayer* form) { tap(member<engine::ControlButton>(form, "m_Login")); }
};

TEST_F(ManulLoginLayerTest, TheFormStandsAtItsPlaceWithTwoBoxesBuiltFromItsLayoutProperties)
{
    ManulLoginLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    EXPECT_EQ(engine::Point(240, 0), form->getPosition());
    CUIEditBox* account = form->box(ManulLoginLayer::kAccountBox);
    CUIEditBox* password = form->box(ManulLoginLayer::kPasswordBox);
    ASSERT_NE(nullptr, account);
    ASSERT_NE(nullptr, password);
    // Two boxes exist, at index 0 and 1; an index past them gives null.
    EXPECT_EQ(nullptr, form->box(2));
    EXPECT_EQ(engine::Point(0, 0), account->getAnchorPoint());
    EXPECT_EQ(engine::Point(150, 280), account->getPosition());
    // The password box stands 70 below the account box, at the same x.
    EXPECT_EQ(engine::Point(150, 210), password->getPosition());
    EXPECT_EQ(engine::Size(280, 50), password->getContentSize());
    EXPECT_EQ("请输入账号", std::string(account->getPlaceHolder()));
    EXPECT_EQ("请输入密码", std::string(password->getPlaceHolder()));

    // The host's dialog is asked for an e-mail address, then for a hidden single line.
    tap(account);
    EXPECT_EQ(1, RecordingTextInput::lastDialog(m_env).numbers.at(0));
    // The first dialog is answered and a frame stepped before the second tap, so that lastDialog
    // then speaks of the password box.
    RecordingTextInput::answer(m_env, "");
    m_engine.stepFrame();
    tap(password);
    const std::vector<int> asked = RecordingTextInput::lastDialog(m_env).numbers;
    EXPECT_EQ(6, asked.at(0));
    EXPECT_EQ(0, asked.at(1));
    RecordingTextInput::answer(m_env, "");
    m_engine.stepFrame();

    // The listed unused texts are taken, anything else is refused.
    const auto text = engine::LayoutPropertyValue::ofString("x");
    EXPECT_TRUE(form->assignCustomProperty(form, "AccountFormat", text));
    // Names are matched whole: AccountFormat is taken, while the longer AccountFormatText, which
    // merely begins with it, is refused.
    EXPECT_FALSE(form->assignCustomProperty(form, "AccountFormatText", text));
    EXPECT_FALSE(form->assignCustomProperty(form, "loginX", text));
}

TEST_F(ManulLoginLayerTest, EmptyBoxesAreToldAccountFirstAndNothingIsSent)
{
    struct Case {
        std::string account, password, told;
    };
    // The first case leaves both boxes empty and expects the account message, which fixes the
    // order of the checks; the password is complained about once an account is there.
    for (const Case& c : {Case{"", "", "请输入账号!"}, Case{"", "secret", "请输入账号!"}, Case{"player1", "", "请输入密码!"}}) {
        SCOPED_TRACE(c.account + "/" + c.password);
        ManulLoginLayer* form = openForm();
        ASSERT_NE(nullptr, form);
        typeAll(form, {c.account, c.password});
        pressLogin(form);
        EXPECT_EQ(c.told, told());
        EXPECT_FALSE(loading());
    }
    // The frames come after the last case, so a request sent late by any of the three would still
    // show in the count.
    m_engine.stepFrames(5);
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(ManulLoginLayerTest, ASignInAsksThePlatformThenOnTheNextFrameLogsInWithThePlatformsValues)
{
    // Scripts good answers for both steps; the platform's one carries platform-account, oid-7 and
    // sid-7, which the checks below look for.
    signInAnswers(LoginEnum_LoginResulttType_SUCCESS);
    ManulLoginLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    // A password of one character is sent: the form checks only that the boxes are filled.
    typeAll(form, {"typed-account", "p"});
    pressLogin(form);
    EXPECT_TRUE(loading());
    EXPECT_EQ(AccountLayer::kStepPlatform, form->getStep());
    // Waits for the platform's answer alone. The overlay is down at this moment because the game
    // login has not started yet.
    ASSERT_TRUE(stepUntil([&] { return !loading(); }));
    const auto platform = lastRequest<PlatformRequest>(kPlatform);
    EXPECT_EQ(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN, platform.requesttype());
    EXPECT_EQ("typed-account", platform.account());
    EXPECT_EQ("p", platform.password());
    // The player now holds the platform's account name and no longer the typed one.
    EXPECT_EQ("platform-account", player()->account);
    EXPECT_EQ("oid-7", player()->oid);
    EXPECT_EQ("sid-7", player()->sid);
    // The game login waits for the next frame.
    EXPECT_EQ(AccountLayer::kStepPlatform, form->getStep());
    // A single frame is enough to move on to the game login, which puts the overlay up again.
    m_engine.stepFrame();
    EXPECT_EQ(AccountLayer::kStepGameLogin, form->getStep());
    EXPECT_TRUE(loading());

    ASSERT_TRUE(stepUntilLoginAnswered());
    const auto login = lastRequest<LoginRequest>(kLogin);
    EXPECT_EQ("platform-account", login.loginaccount());
    EXPECT_EQ("oid-7", login.oid());
    EXPECT_EQ("sid-7", login.sid());
    // The platform gives no game user id or token, so both fields go out as one space.
    EXPECT_EQ(" ", login.userid());
    EXPECT_EQ(" ", login.token());

    // The account kept is the one typed, with the session of the reply.
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<AutoLoginLayer>());
    // Two names are in play: the server was sent platform-account, but the record keeps
    // typed-account, the name the player will recognise in the box next time.
    EXPECT_EQ((std::vector<std::string>{"typed-account", "token-20001", "20001", "oid-7", "sid-7"}), storedAccount());
}

TEST_F(ManulLoginLayerTest, EachGameLoginResultOpensTellsOrStays)
{
    // The two successes both open the next layer. FAIL and ACCOUNT_ILLEGAL share one text, and
    // REGISTER_ACCOUNT_EXIST neither opens nor tells anything.
    const ResultCase cases[] = {
        {LoginEnum_LoginResulttType_SUCCESS, true, "", false},
        {LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW, true, "", false},
        {LoginEnum_LoginResulttType_FAIL, false, "登录失败!", true},
        {LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL, false, "登录失败!", true},
        {LoginEnum_LoginResulttType_LOGIN_ACCOUNT_NOT_EXIST, false, "账户不存在!", true},
        {LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT, false, "密码不正确!", true},
        {LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST, false, "", false},
    };
    // The account kept is the one typed, not the platform's.
    for (const ResultCase& c : cases) {
        // The form is opened through its navigator method for each row, so a row does not inherit
        // typed text or the step from the one before.
        checkResult<ManulLoginLayer>(&ScenesManager::showManualLoginLayer, "m_Login", {"player1", "secret1"}, c,
                                     "player1");
    }
}

TEST_F(ManulLoginLayerTest, APlatformRefusalShowsItsReasonKeepsTheBoxesAndSendsNoLogin)
{
    // The text shown is the one in the platform's reply, not one of the form's own.
    replyWith(kPlatform, platformReply(PlatformServiceEnum_PlatformResulttType_FAIL, "平台维护中"));
    ManulLoginLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    ASSERT_NO_FATAL_FAILURE(submit(form, {"player1", "secret1"}, "m_Login"));
    EXPECT_EQ("平台维护中", told());
    // The step does not advance on a refusal, and the typed texts stay, so the player can correct
    // them and press again.
    EXPECT_EQ(AccountLayer::kStepPlatform, form->getStep());
    EXPECT_EQ(0u, requestsOf(kLogin));
    EXPECT_EQ((std::vector<std::string>{"player1", "secret1"}), boxTexts(form, 2));
}

TEST_F(ManulLoginLayerTest, AReplyOfAnotherServiceIsIgnoredAtEitherStep)
{
    // The platform request answered with a login envelope: no login follows.
    replyWithBytes(kPlatform, testsupport::okReply(kLogin, gameLoginReply(LoginEnum_LoginResulttType_SUCCESS)
                                                               .SerializeAsString()));
    // The content would be a successful login; what rules it out is the command on the envelope,
    // which is not the one the form waits for.
    ManulLoginLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    ASSERT_NO_FATAL_FAILURE(submit(form, {"player1", "secret1"}, "m_Login"));
    EXPECT_EQ(0u, requestsOf(kLogin));
    EXPECT_EQ("", told());

    // The game login answered with a platform envelope: nothing is stored or opened.
    replyWith(kPlatform, platformReply(PlatformServiceEnum_PlatformResulttType_SUCCESS));
    // This time the platform step gets a proper answer, otherwise the form would never reach the
    // game login whose reply is wrapped wrongly.
    replyWithBytes(kLogin, testsupport::okReply(kPlatform, platformReply(PlatformServiceEnum_PlatformResulttType_SUCCESS)
                                                               .SerializeAsString()));
    // The same form is pressed again with its boxes still filled, which also shows that an ignored
    // reply does not block it.
    pressLogin(form);
    ASSERT_TRUE(stepUntilLoginAnswered());
    m_engine.stepFrames(3);
    EXPECT_EQ(form, shownOnLoginBackground<ManulLoginLayer>());
    // The first entry of the record is the account; empty means that nothing was saved.
    EXPECT_EQ("", storedAccount().front());
    EXPECT_EQ("", told());
}

TEST_F(ManulLoginLayerTest, OnlyAStoredAccountOfMoreThanFiveBytesIsOfferedInTheBox)
{
    // Marks the limit from both sides: five bytes leave the box empty, six fill it.
    UserData::saveAccountData("abcde", "t", "1", "o", "s");
    ManulLoginLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    EXPECT_STREQ("", form->box(ManulLoginLayer::kAccountBox)->getText());

    UserData::saveAccountData("abcdef", "t", "1", "o", "s");
    // The form is opened anew because the stored account is offered while it opens.
    form = openForm();
    ASSERT_NE(nullptr, form);
    EXPECT_STREQ("abcdef", form->box(ManulLoginLayer::kAccountBox)->getText());
    // The Back key leaves the player on the form.
    form->keyBackClicked();
    m_engine.stepFrame();
    EXPECT_EQ(form, shownOnLoginBackground<ManulLoginLayer>());
}

TEST_F(ManulLoginLayerTest, RegisterOpensTheRegistrationForm)
{
    ManulLoginLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    // The boxes are empty here, so going to the registration form does not depend on what was
    // typed.
    tap(member<engine::ControlButton>(form, "m_Register"));
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<RegisterLayer>());
}

} // namespace
