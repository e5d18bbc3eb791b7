#include "Scene/Login/LoginMainLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Login/LoginUtil.h"

#include "engine/ui/ControlButton.h"

#include "LoginService.pb.h"

namespace {

const char* const kLoadingText = "Loading...";

} // namespace

LoginMainLayer::LoginMainLayer() : AccountLayer({}, {}) {}

LoginMainLayer* LoginMainLayer::create()
{
    return engine::createAutoreleased<LoginMainLayer>();
}

void LoginMainLayer::onAccountLoginPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    std::string account, token, userId, oid, sid;
    UserData::loadAccountData(account, token, userId, oid, sid);
    if (account.empty()) {
        LoginUtil::toManualLoginLayer();
        return;
    }
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->account = account;
    player->token = token;
    player->userId = userId;
    player->oid = oid;
    player->sid = sid;
    // The stored login skips the platform: its reply is the game login's.
    sendGameRequest(kLoadingText, [&] {
        LoginUtil::tokenLogin(account.c_str(), userId.c_str(), token.c_str(), oid.c_str(), sid.c_str(), this);
    });
}

void LoginMainLayer::onQuickLoginPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendPlatformRequest(kLoadingText, [this] { LoginUtil::quickLogin(this); });
}

void LoginMainLayer::onGameLoginResult(int result)
{
    if (result == LoginEnum_LoginResulttType_SUCCESS || result == LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW) {
        keepAccountAndEnter();
    } else {
        LoginUtil::toManualLoginLayer();
    }
}

const engine::LayoutBindingTable& LoginMainLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<LoginMainLayer>()
                                  .member("m_Login", &LoginMainLayer::m_Login)
                                  .member("m_QuickLogin", &LoginMainLayer::m_QuickLogin)
                                  .control("onAccountLoginPressed", &LoginMainLayer::onAccountLoginPressed)
                                  .control("onQuickLoginPressed", &LoginMainLayer::onQuickLoginPressed);
    return table;
}

LoginMainLayerLoader* LoginMainLayerLoader::loader()
{
    return engine::createAutoreleased<LoginMainLayerLoader>();
}

LoginMainLayer* LoginMainLayerLoader::load()
{
    return LayoutLoader::load<LoginMainLayer>(loader());
}
