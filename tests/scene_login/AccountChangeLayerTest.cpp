/*
 * Tests the account change screen: the checks on its boxes, the sign-in by platform and then game
 * login, the two return controls and the buttons to the other forms. Each openLayer call shows the
 * screen anew through the navigator, and the inherited helpers type, press and step frames. Stored
 * account data and the player's zone outlast a single screen, so cases that depend on them set
 * them first.
 */
#include "AccountFixture.h"

#include "Scene/Login/AccountChangeLayer.h"
#include "Scene/Login/PasswordChangeLayer.h"
#include "Scene/Login/RegisterLayer.h"

#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

namespace {

class AccountChangeLayerTest : public AccountFixture {
protected:
    AccountChangeLayer* openLayer() { return open<AccountChangeLayer>(&ScenesManager::showAccountChangeLayer); }
};

TEST_F(AccountChangeLayerTest, EnterChecksTheBoxesThenSignsInInTwoSteps)
{
    AccountChangeLayer* layer = openLayer();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(engine::Point(240, 0), layer->getPosition());
    EXPECT_EQ(engine::Point(150, 220), layer->box(AccountChangeLayer::kPasswordBox)->getPosition());
    // Each message box covers the layer, so each case starts on a fresh one.
    ASSERT_NO_FATAL_FAILURE(submit(layer, {"", ""}, "m_Enter"));
    EXPECT_EQ("请输入账号!", told());
    // The account is now filled, so the check gets past the first box and stops at the password.
    // No request has started, so the wait for loading inside submit ends at once.
    ASSERT_NO_FATAL_FAILURE(submit(openLayer(), {"other1", ""}, "m_Enter"));
    EXPECT_EQ("请输入密码!", told());
    // Counts requests of every kind, so neither refused form may have sent anything.
    EXPECT_EQ(0u, server().requestCount());

    // The overlay is up before the request goes, so its reply always finds it and takes it down.
    replyWith(kPlatform, platformReply(PlatformServiceEnum_PlatformResulttType_FAIL, "账号被封"));
    layer = openLayer();
    ASSERT_NE(nullptr, layer);
    typeAll(layer, {"other1", "secret1"});
    // Pressed here rather than through submit, which would step past the loading overlay before it
    // could be checked.
    tap(member<engine::ControlButton>(layer, "m_Enter"));
    EXPECT_TRUE(loading());
    ASSERT_TRUE(stepUntil([] { return !loading(); }));
    m_engine.stepFrames(3);
    EXPECT_FALSE(loading());
    EXPECT_EQ("账号被封", told());
    const auto request = lastRequest<PlatformRequest>(kPlatform);
    EXPECT_EQ(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN, request.requesttype());
    EXPECT_EQ("other1", request.account());
    EXPECT_EQ("secret1", request.password());
}

TEST_F(AccountChangeLayerTest, EachGameLoginResultOpensOrTellsAndTheBoxesKeepTheirTexts)
{
    // A row holds the result, whether the enter-game layer opens, the message and whether the
    // boxes are emptied. For FAIL the form stays, tells "登录失败!" and still holds other1 and
    // secret1. The last row expects no message, since told() gives "" when no box is shown.
    const ResultCase cases[] = {
        {LoginEnum_LoginResulttType_SUCCESS, true, "", false},
        {LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW, true, "", false},
        {LoginEnum_LoginResulttType_FAIL, false, "登录失败!", false},
        {LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL, false, "登录失败!", false},
        {LoginEnum_LoginResulttType_LOGIN_ACCOUNT_NOT_EXIST, false, "账户不存在!", false},
        {LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT, false, "密码不正确!", false},
        {LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST, false, "", false},
    };
    for (const ResultCase& c : cases) {
        // The account kept on success is the one from the platform's reply, not the typed other1.
        // A fatal failure inside checkResult leaves only that call, so the remaining rows still
        // run.
        checkResult<AccountChangeLayer>(&ScenesManager::showAccountChangeLayer, "m_Enter", {"other1", "secret1"}, c,
                                        "platform-account");
    }
}

TEST_F(AccountChangeLayerTest, BothReturnControlsNeedAStoredAccountAndAZoneForTheEnterGameLayer)
{
    struct Case {
        std::string storedAccount, zoneName;
        bool enters;
    };
    // Two controls times three cases give six runs; the trace names the control, account and zone
    // of a failing one.
    for (const char* control : {"button", "menu item"}) {
        for (const Case& c : {Case{"player1", "一区", true}, Case{"player1", "", false}, Case{"", "一区", false}}) {
            SCOPED_TRACE(std::string(control) + " " + c.storedAccount + "/" + c.zoneName);
            // Only the account varies here, the other four values are fillers. It is written in
            // each run, so nothing carries over from the run before.
            UserData::saveAccountData(c.storedAccount, "t", "1", "o", "s");
            player()->zoneName = c.zoneName;
            AccountChangeLayer* layer = openLayer();
            ASSERT_NE(nullptr, layer);
            if (std::string(control) == "button") {
                layer->onReturnButtonPressed(nullptr, 0);
            } else {
                tap(member<engine::MenuItemImage>(layer, "m_MenuItem"));
            }
            m_engine.stepFrame();
            // Exactly one of the two layers may show. With player1 stored but an empty zone name,
            // for example, it is ManulLoginLayer.
            EXPECT_EQ(c.enters, shownOnLoginBackground<AutoLoginLayer>() != nullptr);
            EXPECT_EQ(!c.enters, shownOnLoginBackground<ManulLoginLayer>() != nullptr);
        }
    }
}

TEST_F(AccountChangeLayerTest, TheChangeAndBuildButtonsOpenTheirForms)
{
    tap(member<engine::ControlButton>(openLayer(), "m_Change"));
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<PasswordChangeLayer>());
    // The screen is opened again because the first press has put the password form on the login
    // background.
    tap(member<engine::ControlButton>(openLayer(), "m_Build"));
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<RegisterLayer>());
}

} // namespace
