#include "Scene/Login/PasswordChangeLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "Data/GameDataManager.h"
#include "Data/PlatformData.h"
#include "Net/HttpConnectManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include "PlatformService.pb.h"

PasswordChangeLayer::PasswordChangeLayer()
    : AccountLayer({"EmailHitText", "PasswordHitText", "NewPassHitText", "NewPassConfirmHitText", "InputAccountText",
                    "InputPasswordText", "InputPassText", "InputPassConfirmText", "PasswordFormatText",
                    "AccountNotExistText", "PasswordIncorrectText", "LoginFailText", "AccountFormatText",
                    "PasswordLengthText"},
                   {{"EmailHitText", 0, 0.0f, true, false},
                    {"PasswordHitText", 1, 0.0f, false, true},
                    {"NewPassHitText", 2, 0.0f, false, true},
                    {"NewPassConfirmHitText", 3, 0.0f, false, true}})
{
}

PasswordChangeLayer* PasswordChangeLayer::create()
{
    return engine::createAutoreleased<PasswordChangeLayer>();
}

void PasswordChangeLayer::onConfirmPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (const char* failed = firstFailedCheck()) {
        showTips(failed);
        return;
    }
    const std::string account = boxText(kAccountBox);
    const std::string password = boxText(kPasswordBox);
    const std::string newPassword = boxText(kNewPasswordBox);
    sendPlatformRequest("Loading......", [&] {
        HttpConnectManager::shareConnectManager()->sendPassChangeRequest(account, password, newPassword, this);
    });
}

const char* PasswordChangeLayer::firstFailedCheck() const
{
    if (boxText(kAccountBox).empty()) return textProperty("InputAccountText").c_str();
    if (boxText(kPasswordBox).empty()) return textProperty("InputPasswordText").c_str();
    const std::string newPassword = boxText(kNewPasswordBox);
    if (newPassword.empty()) return textProperty("InputPassText").c_str();
    if (newPassword != boxText(kRepeatBox)) return textProperty("InputPassConfirmText").c_str();
    if (!StringUtil::isPasswordValid(newPassword)) return textProperty("PasswordFormatText").c_str();
    return nullptr;
}

void PasswordChangeLayer::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    returnWithStoredAccount();
}

void PasswordChangeLayer::onPlatformAnswer()
{
    // The platform's own results: ACCOUNT_ILLEGAL is 5 here.
    switch (GameDataManager::shareManager()->getPlatformData()->result) {
    case PlatformServiceEnum_PlatformResulttType_SUCCESS:
        ScenesManager::shareManage()->showAutoLoginLayer();
        break;
    case PlatformServiceEnum_PlatformResulttType_FAIL:
    case PlatformServiceEnum_PlatformResulttType_ACCOUNT_ILLEGAL:
        showTips(textProperty("LoginFailText").c_str());
        break;
    case PlatformServiceEnum_PlatformResulttType_LOGIN_ACCOUNT_NOT_EXIST:
        showTips(textProperty("AccountNotExistText").c_str());
        break;
    case PlatformServiceEnum_PlatformResulttType_LOGIN_PASSWORD_NOT_CORRECT:
        showTips(textProperty("PasswordIncorrectText").c_str());
        break;
    default:
        break;
    }
}

const engine::LayoutBindingTable& PasswordChangeLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<PasswordChangeLayer>()
                                  .member("m_Confirm", &PasswordChangeLayer::m_Confirm)
                                  .member("m_Return", &PasswordChangeLayer::m_Return)
                                  .control("onConfirmPressed", &PasswordChangeLayer::onConfirmPressed)
                                  .menu("onReturnMenu", &PasswordChangeLayer::onReturnMenu);
    return table;
}

PasswordChangeLayerLoader* PasswordChangeLayerLoader::loader()
{
    return engine::createAutoreleased<PasswordChangeLayerLoader>();
}

PasswordChangeLayer* PasswordChangeLayerLoader::load()
{
    return LayoutLoader::load<PasswordChangeLayer>(loader());
}
