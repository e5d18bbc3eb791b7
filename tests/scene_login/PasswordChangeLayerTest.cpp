/*
 * Covers the form that changes a password through the platform service. Four boxes (account,
 * current password, new password, repeat) are checked in a fixed order, and a request leaves once
 * they pass. The platform's result then opens the enter-game layer or shows a text while the form
 * stays as it was. No game login follows and the stored account is left alone, unlike the sign-in
 * forms, which log in after the platform's answer.
 */
#include "AccountFixture.h"

#include "Scene/Login/PasswordChangeLayer.h"

#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

namespace {

class PasswordChangeLayerTest : public AccountFixture {
protected:
    PasswordChangeLayer* openForm() { return open<PasswordChangeLayer>(&ScenesManager::showPasswordChangeLayer); }
};

TEST_F(PasswordChangeLayerTest, FourBoxesStandOneStepApartAndTheFormHigherThanTheOthers)
{
    PasswordChangeLayer* form = openForm();
    ASSERT_NE(nullptr, form);
    // The form is placed 60 up, where the main and the manual login layers stand at 0.
    EXPECT_EQ(engine::Point(240, 60), form->getPosition());
    for (std::size_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(nullptr, form->box(index));
        // Counting down from 330 in steps of 62, the boxes stand at y 330, 268, 206 and 144.
        EXPECT_EQ(engine::Point(150, 330 - 62.0f * index), form->box(index)->getPosition());
    }
    EXPECT_EQ("请再次输入新密码", std::string(form->box(PasswordChangeLayer::kRepeatBox)->getPlaceHolder()));
}

TEST_F(PasswordChangeLayerTest, TheChecksGoInOrderAndOnlyTheNewPasswordsCharactersAreChecked)
{
    struct Case {
        std::vector<std::string> typed;
        std::string told;
    };
    // A row fails at the first check it does not meet. NewPass against newpass shows that the
    // repeat is compared with case, and the two equal but forbidden passwords show that the
    // characters are checked after the comparison. A-z.0@_9 holds both letter cases, digits and
    // the four permitted marks.
    const Case cases[] = {
        {{"", "", "", ""}, "请输入账号!"},
        {{"player1", "", "new-pass", "new-pass"}, "请输入原密码!"},
        {{"player1", "old", "", ""}, "请输入新密码!"},
        {{"player1", "old", "NewPass", "newpass"}, "两次输入的新密码不一致!"},
        {{"player1", "old", "new pass", "new pass"}, "密码只能包含字母、数字和-._@"},
        {{"player1", "old", "新密码", "新密码"}, "密码只能包含字母、数字和-._@"},
        // One allowed character is enough; the current password may hold anything.
        {{"player1", "旧 密码!", "a", "a"}, ""},
        {{"player1", "old", "A-z.0@_9", "A-z.0@_9"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[2] + "/" + c.typed[3]);
        // Requests add up over the rows, so a row waits for growth beyond its own starting count
        // and not for a fixed number.
        const std::size_t sentBefore = requestsOf(kPlatform);
        PasswordChangeLayer* form = openForm();
        ASSERT_NE(nullptr, form);
        typeAll(form, c.typed);
        tap(member<engine::ControlButton>(form, "m_Confirm"));
        if (!c.told.empty()) {
            EXPECT_EQ(c.told, told());
            EXPECT_FALSE(loading());
            continue;
        }
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kPlatform) > sentBefore && !loading(); }));
        const auto request = lastRequest<PlatformRequest>(kPlatform);
        EXPECT_EQ(PlatformServiceEnum_PlatformRequestType_CHANGE_PASSWORD, request.requesttype());
        EXPECT_EQ("player1", request.account());
        // The current password is sent as typed, spaces and non-Latin characters included.
        EXPECT_EQ(c.typed[1], request.password());
        EXPECT_EQ(c.typed[2], request.newpassword());
    }
    m_engine.stepFrames(3);
    // Only the two accepted rows have sent anything; the six refused ones add nothing even after a
    // few more frames.
    EXPECT_EQ(2u, requestsOf(kPlatform));
}

TEST_F(PasswordChangeLayerTest, ThePlatformsResultOpensTheEnterGameLayerOrTellsWithACCOUNT_ILLEGALAsFive)
{
    struct Case {
        PlatformServiceEnum_PlatformResulttType result;
        bool enters;
        std::string told;
    };
    const Case cases[] = {
        {PlatformServiceEnum_PlatformResulttType_SUCCESS, true, ""},
        {PlatformServiceEnum_PlatformResulttType_FAIL, false, "修改失败!"},
        {PlatformServiceEnum_PlatformResulttType_ACCOUNT_ILLEGAL, false, "修改失败!"},
        {PlatformServiceEnum_PlatformResulttType_LOGIN_ACCOUNT_NOT_EXIST, false, "账户不存在!"},
        {PlatformServiceEnum_PlatformResulttType_LOGIN_PASSWORD_NOT_CORRECT, false, "密码不正确!"},
        {PlatformServiceEnum_PlatformResulttType_REGISTER_ACCOUNT_EXIST, false, ""},
    };
    // A record is saved beforehand so that the test can tell "left as it was" from "never
    // written".
    UserData::saveAccountData("kept", "kept-token", "1", "o", "s");
    const std::vector<std::string> typed = {"player1", "old-pass", "new-pass", "new-pass"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The reply also carries a text of the platform's. The expected messages are the form's
        // own, so that text must not appear, whereas the manual login form shows it.
        replyWith(kPlatform, platformReply(c.result, "平台的话"));
        PasswordChangeLayer* form = openForm();
        ASSERT_NE(nullptr, form);
        ASSERT_NO_FATAL_FAILURE(submit(form, typed, "m_Confirm"));
        // Nothing of the change is kept, and no game login follows.
        EXPECT_EQ((std::vector<std::string>{"kept", "kept-token", "1", "o", "s"}), storedAccount());
        EXPECT_EQ(0u, requestsOf(kLogin));
        if (c.enters) {
            EXPECT_NE(nullptr, shownOnLoginBackground<AutoLoginLayer>());
            continue;
        }
        EXPECT_EQ(form, shownOnLoginBackground<PasswordChangeLayer>());
        EXPECT_EQ(c.told, told());
        // After a refusal the four texts are still in their boxes, passwords included.
        EXPECT_EQ(typed, boxTexts(form, 4));
    }
}

TEST_F(PasswordChangeLayerTest, ReturnNeedsAStoredAccountAndAZoneForTheEnterGameLayer)
{
    struct Case {
        std::string storedAccount, zoneName;
        bool enters;
    };
    // The first row has both values and enters; the other two take one away each, which shows that
    // neither is enough alone.
    for (const Case& c : {Case{"player1", "一区", true}, Case{"player1", "", false}, Case{"", "一区", false}}) {
        SCOPED_TRACE(c.storedAccount + "/" + c.zoneName);
        UserData::saveAccountData(c.storedAccount, "t", "1", "o", "s");
        player()->zoneName = c.zoneName;
        PasswordChangeLayer* form = openForm();
        ASSERT_NE(nullptr, form);
        tap(member<engine::MenuItemImage>(form, "m_Return"));
        m_engine.stepFrame();
        EXPECT_EQ(c.enters, shownOnLoginBackground<AutoLoginLayer>() != nullptr);
        // Return leads somewhere in either case: without account or zone it opens the manual login
        // form, and the two layers are never both shown.
        EXPECT_EQ(!c.enters, shownOnLoginBackground<ManulLoginLayer>() != nullptr);
    }
}

} // namespace
