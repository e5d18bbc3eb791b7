/*
 * Runs a short login road from one layer: entering schedules requestNext, whose reply leads either
 * to the login scene or to kipStep, which logs in with the stored token. Both replies arrive in
 * onExecuteHttpReceiveData, so m_Flag, set before each request, tells which one is being answered.
 * LoginUtil judges the login reply, and its verdict picks the next layer.
 */
#include "Scene/Login/PreLoginCheckUpdate.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/AnnounceInfo.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/LoginUtil.h"
#include "Scene/Login/PreLoginSplash.h"

#include "PreLoginService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

PreLoginCheckUpdate* PreLoginCheckUpdate::create()
{
    return engine::createAutoreleased<PreLoginCheckUpdate>();
}

void PreLoginCheckUpdate::requestNext(float)
{
    m_Flag = kFlagAnnouncement;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendAnnouncementRequest(PreLoginSplash::kAnnouncementWord, this, true);
}

void PreLoginCheckUpdate::kipStep(float)
{
    std::string account, token, userId, oid, sid;
    UserData::loadAccountData(account, token, userId, oid, sid);
    // An empty account ends the step before the flag, the overlay or the network is touched.
    if (account.empty()) return;
    m_Flag = kFlagTokenLogin;
    ScenesManager::shareManage()->showLoading("Loading...");
    LoginUtil::tokenLogin(account.c_str(), userId.c_str(), token.c_str(), oid.c_str(), sid.c_str(), this);
}

void PreLoginCheckUpdate::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The overlay goes with the scene that follows, or removes itself.
    if (m_Flag == kFlagTokenLogin) {
        // The third verdict, Ignored, matches neither branch and leaves the current scene in
        // place.
        const LoginUtil::LoginAnswer answer = LoginUtil::readLoginReply(header, std::move(content));
        if (answer == LoginUtil::LoginAnswer::Confirmed) {
            ScenesManager::shareManage()->showAutoLoginLayer();
        } else if (answer == LoginUtil::LoginAnswer::Refused) {
            ScenesManager::shareManage()->showManualLoginLayer();
        }
        return;
    }
    GameDataManager* hub = GameDataManager::shareManager();
    // The order of the tests matters: the content is moved into the decoder only for a pre-login
    // reply, and the announcement result is read only after a successful decode.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_PreLoginService, header) ||
        !hub->decodeAnnoucementProtoData(std::move(content), true) ||
        hub->getAnnounceInfo()->loginAnnouncementResult == PreLoginEnum_PreLoginResultType_FAIL) {
        return;
    }
    if (hub->getAnnounceInfo()->getAnnounceListSize() > 0) {
        ScenesManager::shareManage()->showLoginScene();
    } else {
        // Handed to the scheduler with no delay instead of being called here, so the login request
        // does not start inside the handling of this reply.
        scheduleOnce(engine::scheduleSelector(&PreLoginCheckUpdate::kipStep), 0);
    }
}

void PreLoginCheckUpdate::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void PreLoginCheckUpdate::onEnter()
{
    Layer::onEnter();
    scheduleOnce(engine::scheduleSelector(&PreLoginCheckUpdate::requestNext), kStartDelay);
}

void PreLoginCheckUpdate::onExit()
{
    // The connector knows this layer as its delegate; without the removal a late reply could be
    // delivered to a layer that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    Layer::onExit();
}
