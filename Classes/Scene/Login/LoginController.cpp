#include "Scene/Login/LoginController.h"

#include "AppShell/FileUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/SessionData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/Login/LoginUtil.h"

#include "SessionService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr const char* kLoadingText = "...";

bool answers(RequestEnum_Command command, const ResponseHeader& header)
{
    return HttpConnectManager::shareConnectManager()->checkCommandForHeader(command, header);
}

} // namespace

LoginController* LoginController::create()
{
    return engine::createAutoreleased<LoginController>();
}

bool LoginController::init()
{
    if (!Layer::init()) return false;
    m_SessionData = GameDataManager::shareManager()->getSessionData();
    return m_SessionData != nullptr;
}

void LoginController::loginInTheFuture()
{
    scheduleOnce(engine::scheduleSelector(&LoginController::login), 0);
}

void LoginController::sendRefreshSessionRequestInTheFuture()
{
    scheduleOnce(engine::scheduleSelector(&LoginController::sendRefreshSessionRequest), 0);
}

void LoginController::sendChargeSceneRequestInTheFuture()
{
    scheduleOnce(engine::scheduleSelector(&LoginController::sendChargeSceneRequest), kChargeListDelay);
}

void LoginController::login(float)
{
    ScenesManager::shareManage()->showLoading(kLoadingText);
    m_Step = kStepLogin;
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    LoginUtil::platformLogin(player->channelAccount.c_str(), player->channelOid.c_str(), player->channelSid.c_str(), this);
}

void LoginController::sendRefreshSessionRequest(float)
{
    ScenesManager::shareManage()->showLoading(kLoadingText);
    m_Step = kStepRefreshSession;
    // The session service knows the package, not the channel.
    std::string packageId;
    FileUtil::getPubChannel(packageId);
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    HttpConnectManager::shareConnectManager()->sendSessionRequest(SessionEnum_SessionRequestType_REFRESH_SESSION, packageId,
                                                                  player->channelOid, player->channelSid, this);
}

void LoginController::sendChargeSceneRequest(float)
{
    ScenesManager::shareManage()->showLoading(kLoadingText);
    m_Step = kStepChargeList;
    HttpConnectManager::shareConnectManager()->sendChargeListRequest(this);
}

void LoginController::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    switch (m_Step) {
    case kStepLogin: onLoginReply(header, std::move(content)); break;
    case kStepRefreshSession: onSessionReply(header, std::move(content)); break;
    case kStepChargeList: onChargeListReply(header, std::move(content)); break;
    default: break;
    }
}

void LoginController::onLoginReply(const ResponseHeader& header, std::string content)
{
    switch (LoginUtil::readLoginReply(header, std::move(content))) {
    case LoginUtil::LoginAnswer::Ignored: return;
    case LoginUtil::LoginAnswer::Refused: LoginUtil::toManualLoginLayer(); return;
    case LoginUtil::LoginAnswer::Confirmed:
        commitLogin();
        ScenesManager::shareManage()->showAutoLoginLayer();
        return;
    }
}

void LoginController::onSessionReply(const ResponseHeader& header, std::string content)
{
    if (!answers(RequestEnum_Command_SessionService, header) || !m_SessionData->decodeSessionProtoData(std::move(content))) {
        return;
    }
    // The reply's session token stays in the session holder; the player's token is the game login's.
    ScenesManager* navigator = ScenesManager::shareManage();
    if (m_SessionData->result == SessionEnum_SessionResulttType_SUCCESS) {
        commitLogin();
        navigator->showChargeScene(); // replaces this controller's scene
        return;
    }
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->channelAccount.clear();
    player->channelOid.clear();
    player->channelSid.clear();
    // The reason goes over the new list: this controller's scene is replaced in the next frame.
    ChargeLayer* list = navigator->showChargeScene();
    PopTipsView::showPopMessage(list ? static_cast<engine::Node*>(list) : this, m_SessionData->resultReason.c_str());
}

void LoginController::onChargeListReply(const ResponseHeader& header, std::string content)
{
    ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content)); // replaces this controller's scene
}

void LoginController::commitLogin()
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    if (!player->channelAccount.empty()) player->account = player->channelAccount;
    if (!player->channelOid.empty()) player->oid = player->channelOid;
    player->sid = player->channelSid;
    UserData::saveAccountData(player->account, player->token, player->userId, player->oid, player->sid);
}

void LoginController::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void LoginController::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    Layer::onExit();
}
