/*
 * Drives the registration form: opens it, types into its boxes, presses the build button or calls
 * its return and change handlers, then checks what is told, sent and shown. A press first runs
 * local checks on account and password; refused input leaves a text and the typed boxes, accepted
 * input sends a platform REGISTER request. The game login results that follow go through the
 * fixture's checkResult. Layers opened by the handlers are looked for on the login background one
 * engine frame later.
 */
#include "AccountFixture.h"

#include "Scene/Login/PasswordChangeLayer.h"
#include "Scene/Login/RegisterLayer.h"

#include "engine/ui/ControlButton.h"

#include <string>
#include <vector>

namespace {

class RegisterLayerTest : public AccountFixture {
protected:
    RegisterLayer* openForm() { return open<RegisterLayer>(&ScenesManager::showRegisterLayer); }
    void pressBuild(RegisterLayer* form) { tap(member<engine::ControlButton>(form, "m_BuildAccount")); }
};

TEST_F(RegisterLayerTest, TheThreeBoxesStandWhereTheLayoutSays)
{
    RegisterLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    EXPECT_EQ(engine::Point(240, 0), form->getPosition());
    EXPECT_EQ(engine::Point(150, 322), form->box(RegisterLayer::kAccountBox)->getPosition());
    EXPECT_EQ(engine::Point(150, 255), form->box(RegisterLayer::kPasswordBox)->getPosition());
    EXPECT_EQ(engine::Point(150, 190), form->box(RegisterLayer::kPhoneBox)->getPosition());
    EXPECT_EQ("手机号(可不填)", std::string(form->box(RegisterLayer::kPhoneBox)->getPlaceHolder()));
}

TEST_F(RegisterLayerTest, TheChecksGoInOrderWithLengthsInBytesAndAnEmptyPhoneIsSent)
{
    struct Case {
        std::string account, password, told;
    };
    const std::string twenty(20, 'a'), sixteen(16, '1');
    // The order of the checks shows in "abcde" with an empty password: the five-byte account is
    // told about first, the missing password not at all. Both ends of each range are tried: 6 and
    // 20 bytes pass for the account and 21 fails; 6 and 16 pass for the password and 17 fails.
    const Case cases[] = {
        {"", "", "请输入账号!"},
        {"abcde", "", "账号须为6到20位!"},
        {twenty + "a", "123456", "账号须为6到20位!"},
        {"abcdef", "", "请输入密码!"},
        {"abcdef", "12345", "密码须为6到16位!"},
        {"abcdef", sixteen + "1", "密码须为6到16位!"},
        {"abcdef", "123456", ""},
        {twenty, sixteen, ""},
        // Five two-byte characters are ten bytes.
        {"ééééé", "123456", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + "/" + c.password);
        // The request count runs on through the whole test, so each case waits for it to rise
        // above its own starting value.
        const std::size_t sentBefore = requestsOf(kPlatform);
        RegisterLayer* form = openForm();
        ASSERT_NE(nullptr, form);
        typeAll(form, {c.account, c.password, ""});
        pressBuild(form);
        if (!c.told.empty()) {
            EXPECT_EQ(c.told, told());
            EXPECT_FALSE(loading());
            EXPECT_EQ((std::vector<std::string>{c.account, c.password, ""}), boxTexts(form, 3));
            continue;
        }
        EXPECT_TRUE(loading());
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kPlatform) > sentBefore && !loading(); }));
        const auto request = lastRequest<PlatformRequest>(kPlatform);
        EXPECT_EQ(PlatformServiceEnum_PlatformRequestType_REGISTER, request.requesttype());
        EXPECT_EQ(c.account, request.account());
        EXPECT_EQ(c.password, request.password());
        EXPECT_EQ("", request.phoneno());
    }
    // The extra frames give a request wrongly sent by a refused case time to arrive. Three of the
    // nine cases have an empty told text, hence three requests in all.
    m_engine.stepFrames(3);
    EXPECT_EQ(3u, requestsOf(kPlatform));
}

TEST_F(RegisterLayerTest, EachGameLoginResultAfterRegistrationOpensOrTellsAndEmptiesTheBoxes)
{
    // LOGIN_LUCK_DRAW is a confirmed login of the new account, as on the other forms.
    const ResultCase cases[] = {
        {LoginEnum_LoginResulttType_SUCCESS, true, "", false},
        {LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW, true, "", false},
        {LoginEnum_LoginResulttType_FAIL, false, "注册失败!", true},
        {LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL, false, "注册失败!", true},
        {LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST, false, "账号已存在!", true},
        {LoginEnum_LoginResulttType_LOGIN_ACCOUNT_NOT_EXIST, false, "", false},
        {LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT, false, "", false},
    };
    for (const ResultCase& c : cases) {
        // The account has nine bytes and the password seven, inside the ranges 6 to 20 and 6 to
        // 16, so the local checks let the press through to the login result under test.
        checkResult<RegisterLayer>(&ScenesManager::showRegisterLayer, "m_BuildAccount",
                                   {"newplayer", "secret1", "13800000000"}, c, "platform-account");
    }
}

TEST_F(RegisterLayerTest, ReturnOpensTheEnterGameLayerOnlyWithAWholeLoginAtHand)
{
    struct Case {
        const char* missing;
        bool enters;
    };
    for (const Case& c : {Case{"", true}, Case{"account", false}, Case{"token", false}, Case{"userId", false},
                          Case{"zoneName", false}}) {
        SCOPED_TRACE(c.missing);
        loggedIn();
        player()->zoneName = "一区";
        // At most one field is cleared per pass, after the login is set up, so a refusal can be
        // traced to that field. The empty string clears none and is the one case that enters.
        const std::string missing = c.missing;
        if (missing == "account") player()->account.clear();
        if (missing == "token") player()->token.clear();
        if (missing == "userId") player()->userId.clear();
        if (missing == "zoneName") player()->zoneName.clear();
        RegisterLayer* form = openForm();
        ASSERT_NE(nullptr, form);
        form->onReturnPressed(nullptr, 0);
        m_engine.stepFrame();
        EXPECT_EQ(c.enters, shownOnLoginBackground<AutoLoginLayer>() != nullptr);
        EXPECT_EQ(!c.enters, shownOnLoginBackground<ManulLoginLayer>() != nullptr);
    }
}

TEST_F(RegisterLayerTest, TheChangeButtonOpensThePasswordChangeForm)
{
    RegisterLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    form->onChangePressed(nullptr, 0);
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<PasswordChangeLayer>());
}

} // namespace
