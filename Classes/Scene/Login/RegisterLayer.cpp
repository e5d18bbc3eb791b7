/*
 * Checks the registration form locally, sends it to the platform through AccountLayer and reacts
 * to the game login that follows. A press on the create button reads the boxes once, and
 * firstFailedCheck either names a message to show or lets the request go. The result comes back in
 * onGameLoginResult, which enters the game, or shows a message and clears the boxes. The texts
 * come from named properties listed in the constructor.
 */
#include "Scene/Login/RegisterLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Login/LoginUtil.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "LoginService.pb.h"

namespace {

// Both bounds are allowed: with 6 and 20, lengths 5 and 21 are outside while 6 and 20 pass.
bool outside(std::size_t length, std::size_t least, std::size_t most)
{
    return length < least || length > most;
}

} // namespace

// The first list holds every key that this class passes to textProperty, so a new message needs
// its key added here. The three box entries follow the order of the Box enum, whose values are the
// indices given to boxText.
RegisterLayer::RegisterLayer()
    : AccountLayer({"EmailHitText", "PasswordHitText", "PhoneHitText", "InputAccountText", "AccountFormatText",
                    "InputPasswordText", "PasswordLengthText", "AccountExistText", "RegisterFailText",
                    "InviteCodeHitText", "InputInviteCodeText", "InviteCodeErrorText", "PasswordFormatText"},
                   {{"EmailHitText", 0, 2.0f, true, false},
                    {"PasswordHitText", 1, 0.0f, false, true},
                    {"PhoneHitText", 2, 0.0f, false, false}})
{
}

RegisterLayer* RegisterLayer::create()
{
    return engine::createAutoreleased<RegisterLayer>();
}

void RegisterLayer::onBuildAccountPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::string account = boxText(kAccountBox);
    const std::string password = boxText(kPasswordBox);
    const std::string phone = boxText(kPhoneBox);
    if (const char* failed = firstFailedCheck(account, password)) {
        showTips(failed);
        return;
    }
    // The lambda captures the local strings by reference, so it may run only before this method
    // returns.
    sendPlatformRequest("loading...", [&] { LoginUtil::accountRegister(account, password, phone, this); });
}

const char* RegisterLayer::firstFailedCheck(const std::string& account, const std::string& password) const
{
    // Emptiness is tested before length so that an empty box gets its own message. An account of 5
    // bytes passes this line and fails the next with AccountFormatText.
    if (account.empty()) return textProperty("InputAccountText").c_str();
    if (outside(account.size(), kAccountMinLength, kAccountMaxLength)) return textProperty("AccountFormatText").c_str();
    if (password.empty()) return textProperty("InputPasswordText").c_str();
    if (outside(password.size(), kPasswordMinLength, kPasswordMaxLength)) {
        return textProperty("PasswordLengthText").c_str();
    }
    return nullptr;
}

void RegisterLayer::onChangePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showPasswordChangeLayer();
}

void RegisterLayer::onReturnPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    // All four fields have to be filled; a player record with a token but no zone name, for
    // instance, leads to the manual form.
    const bool wholeLogin =
        !player->account.empty() && !player->token.empty() && !player->userId.empty() && !player->zoneName.empty();
    if (wholeLogin) {
        ScenesManager::shareManage()->showAutoLoginLayer();
    } else {
        ScenesManager::shareManage()->showManualLoginLayer();
    }
}

void RegisterLayer::onGameLoginResult(int result)
{
    switch (result) {
    // The new account logged in; a lottery login is a login too.
    case LoginEnum_LoginResulttType_SUCCESS:
    case LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW:
        keepAccountAndEnter();
        return;
    case LoginEnum_LoginResulttType_FAIL:
    case LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL:
        showTips(textProperty("RegisterFailText").c_str());
        break;
    case LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST:
        showTips(textProperty("AccountExistText").c_str());
        break;
    default:
        // Other results leave the typed text in place and show no message.
        return;
    }
    // Reached only from the refusals that break out of the switch.
    emptyBoxes();
}

const engine::LayoutBindingTable& RegisterLayer::layoutBindings() const
{
    // Built on the first call and shared by all forms of this class. The strings are the layout
    // file's names and can differ from the C++ ones: onChangeButtonPressed is bound to
    // onChangePressed.
    static const auto table = engine::LayoutBindings<RegisterLayer>()
                                  .member("m_BuildAccount", &RegisterLayer::m_BuildAccount)
                                  .member("m_EmailSprite", &RegisterLayer::m_EmailSprite)
                                  .member("m_PasswordSprite", &RegisterLayer::m_PasswordSprite)
                                  .member("m_PhoneSprite", &RegisterLayer::m_PhoneSprite)
                                  .control("onBuildAccountPressed", &RegisterLayer::onBuildAccountPressed)
                                  .control("onChangeButtonPressed", &RegisterLayer::onChangePressed)
                                  .control("onReturnPressed", &RegisterLayer::onReturnPressed);
    return table;
}

RegisterLayerLoader* RegisterLayerLoader::loader()
{
    return engine::createAutoreleased<RegisterLayerLoader>();
}

RegisterLayer* RegisterLayerLoader::load()
{
    return LayoutLoader::load<RegisterLayer>(loader());
}
