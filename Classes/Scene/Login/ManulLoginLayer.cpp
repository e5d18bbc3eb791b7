#include "Scene/Login/ManulLoginLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"

#include "LoginService.pb.h"

namespace {

// A stored account this short is not offered again.
constexpr std::size_t kShortestOfferedAccount = 6;

} // namespace

ManulLoginLayer::ManulLoginLayer()
    : AccountLayer({"AccountHitText", "PasswordHitText", "InputAccountText", "InputPasswordText", "AccountNotExistText",
                    "LoginFailText", "PasswordIncorrectText", "AccountFormat", "PasswordLengthText",
                    "PasswordFormatText"},
                   {{"AccountHitText", 0, 0.0f, true, false}, {"PasswordHitText", 1, 0.0f, false, true}})
{
}

ManulLoginLayer* ManulLoginLayer::create()
{
    return engine::createAutoreleased<ManulLoginLayer>();
}

void ManulLoginLayer::onLoginPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendAccountLogin();
}

void ManulLoginLayer::onRegisterPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showRegisterLayer();
}

void ManulLoginLayer::onEnter()
{
    AccountLayer::onEnter();
    setKeypadEnabled(true);
    std::string account, token, userId, oid, sid;
    UserData::loadAccountData(account, token, userId, oid, sid);
    if (account.size() >= kShortestOfferedAccount && box(kAccountBox)) box(kAccountBox)->setText(account.c_str());
}

void ManulLoginLayer::onGameLoginResult(int result)
{
    if (result == LoginEnum_LoginResulttType_SUCCESS || result == LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW) {
        GameDataManager::shareManager()->getPlayerInfo()->account = boxText(kAccountBox);
        keepAccountAndEnter();
        return;
    }
    const char* refusal = loginRefusalText(result, "LoginFailText");
    if (!refusal) return;
    showTips(refusal);
    emptyBoxes();
}

const engine::LayoutBindingTable& ManulLoginLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<ManulLoginLayer>()
                                  .member("m_Login", &ManulLoginLayer::m_Login)
                                  .member("m_Register", &ManulLoginLayer::m_Register)
                                  .control("onLoginPressed", &ManulLoginLayer::onLoginPressed)
                                  .control("onRegisterPressed", &ManulLoginLayer::onRegisterPressed);
    return table;
}

ManulLoginLayerLoader* ManulLoginLayerLoader::loader()
{
    return engine::createAutoreleased<ManulLoginLayerLoader>();
}

ManulLoginLayer* ManulLoginLayerLoader::load()
{
    return LayoutLoader::load<ManulLoginLayer>(loader());
}
