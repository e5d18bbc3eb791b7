#include "Scene/Login/AccountChangeLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "LoginService.pb.h"

AccountChangeLayer::AccountChangeLayer()
    : AccountLayer({"EmailHitText", "PasswordHitText", "InputAccountText", "InputPasswordText", "AccountNotExistText",
                    "LoginFailText", "PasswordIncorrectText", "AccountFormatText", "PasswordLengthText",
                    "PasswordFormatText"},
                   {{"EmailHitText", 0, 0.0f, true, false}, {"PasswordHitText", 1, 0.0f, false, true}})
{
}

AccountChangeLayer* AccountChangeLayer::create()
{
    return engine::createAutoreleased<AccountChangeLayer>();
}

void AccountChangeLayer::onEnterPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendAccountLogin();
}

void AccountChangeLayer::onChangePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showPasswordChangeLayer();
}

void AccountChangeLayer::onBuildPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showRegisterLayer();
}

void AccountChangeLayer::onReturnButtonPressed(engine::Ref* sender, unsigned int)
{
    onReturnPressed(sender);
}

void AccountChangeLayer::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    returnWithStoredAccount();
}

void AccountChangeLayer::onGameLoginResult(int result)
{
    if (result == LoginEnum_LoginResulttType_SUCCESS || result == LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW) {
        keepAccountAndEnter();
        return;
    }
    if (const char* refusal = loginRefusalText(result, "LoginFailText")) showTips(refusal);
}

const engine::LayoutBindingTable& AccountChangeLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<AccountChangeLayer>()
                                  .member("m_Enter", &AccountChangeLayer::m_Enter)
                                  .member("m_Change", &AccountChangeLayer::m_Change)
                                  .member("m_Build", &AccountChangeLayer::m_Build)
                                  .member("m_SelectMenu", &AccountChangeLayer::m_SelectMenu)
                                  .member("m_MenuItem", &AccountChangeLayer::m_MenuItem)
                                  .control("onEnterButtonPressed", &AccountChangeLayer::onEnterPressed)
                                  .control("onChangeButtonPressed", &AccountChangeLayer::onChangePressed)
                                  .control("onBuildButtonPressed", &AccountChangeLayer::onBuildPressed)
                                  .control("onReturnButtonPressed", &AccountChangeLayer::onReturnButtonPressed)
                                  .menu("onReturnPressed", &AccountChangeLayer::onReturnPressed);
    return table;
}

AccountChangeLayerLoader* AccountChangeLayerLoader::loader()
{
    return engine::createAutoreleased<AccountChangeLayerLoader>();
}

AccountChangeLayer* AccountChangeLayerLoader::load()
{
    return LayoutLoader::load<AccountChangeLayer>(loader());
}
