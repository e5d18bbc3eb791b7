/*
 * Walks the start-up road as a chain of one-shot schedules: version check, announcements, then a
 * login view. Each request step records itself in m_Step, which both the reply handler and the
 * error handler read to choose what to process or repeat. A usable reply schedules the next step
 * or opens a scene or an update box, while an unusable one schedules the same step again. When an
 * update is offered the chain pauses, and the box's answer continues it through download or
 * getAnnouncement. Leaving the stage cancels whatever is still pending.
 */
#include "Scene/Login/PreLoginSplash.h"

#include "AppShell/HostBridge.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/AnnounceInfo.h"
#include "Data/GameDataManager.h"
#include "Data/PreLoginData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Login/LoginUtil.h"

#include "PreLoginService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

// The name passed to the download dialog; only the address comes from the version record.
constexpr const char* kPackageFileName = "ZIRQ.apk";

bool isPreLoginReply(const ResponseHeader& header)
{
    return HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_PreLoginService, header);
}

} // namespace

PreLoginSplash* PreLoginSplash::create()
{
    return engine::createAutoreleased<PreLoginSplash>();
}

// Fails when there is no pre-login record, which is why the later methods use m_PreLoginData
// without a null test. The pointer is borrowed from the data manager and is not released here.
bool PreLoginSplash::init()
{
    if (!Node::init()) return false;
    m_PreLoginData = GameDataManager::shareManager()->getPreLoginData();
    return m_PreLoginData != nullptr;
}

void PreLoginSplash::checkUpdate(float)
{
    // Set before the request goes out, because a reply or an error is sorted by this value alone.
    m_Step = kStepCheckUpdate;
    LoginUtil::checkUpdate(this);
    ScenesManager::shareManage()->showLoading("Loading...");
}

void PreLoginSplash::kipStepGetAnnounce(float)
{
    m_Step = kStepGetAnnounce;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendAnnouncementRequest(kAnnouncementWord, this, true);
}

// Sends no request through this class's reply handlers, so m_Step keeps its announcement value.
void PreLoginSplash::kipStepLogin(float)
{
    // The host's login view, also when an account is stored here.
    LoginUtil::toLoginLayer();
}

void PreLoginSplash::download()
{
    // The address is the server's own; the host checks it before it installs anything.
    const std::string& address = m_PreLoginData->versionControl->downloadAddress;
    // c_str() points into the version record's own string, so the pointer is good only while that
    // string stays unchanged.
    ScenesManager::shareManage()->showDownloadDialog(address.c_str(), kPackageFileName, kPackageDownloadType);
}

// Joins the road where a client that needs no update arrives by itself, at the announcement step.
void PreLoginSplash::getAnnouncement()
{
    scheduleOnce(engine::scheduleSelector(&PreLoginSplash::kipStepGetAnnounce), kStepDelay);
}

void PreLoginSplash::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Each request step puts up its own overlay, so it is taken down here once for both kinds of
    // reply.
    ScenesManager::shareManage()->dimissLoading();
    if (m_Step == kStepCheckUpdate) {
        onVersionReply(header, std::move(content));
    } else {
        onAnnouncementReply(header, std::move(content));
    }
}

void PreLoginSplash::onVersionReply(const ResponseHeader& header, std::string content)
{
    const auto retry = engine::scheduleSelector(&PreLoginSplash::checkUpdate);
    // Tested from left to right: a reply to another command is never decoded, and the result is
    // looked at only after the decoder has accepted the content.
    if (!isPreLoginReply(header) || !GameDataManager::shareManager()->decodePreLoginProtoData(std::move(content)) ||
        m_PreLoginData->result != PreLoginEnum_PreLoginResultType_SUCCESS) {
        scheduleOnce(retry, kStepDelay);
        return;
    }
    // Drops a version check that may still be pending, so that none runs behind the update box or
    // during the announcement step.
    unschedule(retry);
    const int upgradeType = m_PreLoginData->versionControl->upgradeType;
    if (upgradeType == PreLoginEnum_UpgradeType_NONEED) {
        scheduleOnce(engine::scheduleSelector(&PreLoginSplash::kipStepGetAnnounce), kStepDelay);
        return;
    }
    offerUpdate(upgradeType);
}

void PreLoginSplash::offerUpdate(int upgradeType)
{
    const VersionControl& version = *m_PreLoginData->versionControl;
    // With versions 1.2 and 1.3 the box shows two lines, "当前版本:1.2" (current version) and
    // "目标版本:1.3" (target version).
    const std::string text = "当前版本:" + version.currentVersionName + "\n目标版本:" + version.targetVersionName;
    if (upgradeType == PreLoginEnum_UpgradeType_DEPENDS) {
        YesNoBox* box = YesNoBoxNodeLoader::load();
        if (!box) return;
        box->setQuestion(text);
        // The optional box is given the download as a callback, while the forced box below
        // receives the splash itself as its target.
        box->setAskingObject(this, engine::callFuncSelector(&PreLoginSplash::download));
        box->setRequestCmd(YesNoBox::kPreLoginUpdate);
        ScenesManager::shareManage()->addSubLayer(box);
    } else if (upgradeType == PreLoginEnum_UpgradeType_MUST) {
        WindowsTips* box = WindowsTipsNodeLoader::load();
        if (!box) return;
        box->setMessage(text);
        box->setType(WindowsTips::kTypeUpdateDownload);
        box->setTarget(this);
        ScenesManager::shareManage()->addSubLayer(box);
    }
}

void PreLoginSplash::onAnnouncementReply(const ResponseHeader& header, std::string content)
{
    const auto retry = engine::scheduleSelector(&PreLoginSplash::kipStepGetAnnounce);
    GameDataManager* hub = GameDataManager::shareManager();
    // The decoder refuses a pre-login reply that echoes another request type.
    if (!isPreLoginReply(header) || !hub->decodeAnnoucementProtoData(std::move(content), true) ||
        hub->getAnnounceInfo()->loginAnnouncementResult == PreLoginEnum_PreLoginResultType_FAIL) {
        scheduleOnce(retry, kStepDelay);
        return;
    }
    unschedule(retry);
    if (hub->getAnnounceInfo()->getAnnounceListSize() > 0) {
        ScenesManager::shareManage()->showLoginScene();
    } else {
        scheduleOnce(engine::scheduleSelector(&PreLoginSplash::kipStepLogin), kStepDelay);
    }
}

void PreLoginSplash::onExecuteHttpError(int, const char* text)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->dimissLoading();
    // Closes an open update box as well. The pop-ups go first, so that the error text appears over
    // the bare splash.
    navigator->removeAllSubLayer();
    // A server that cannot be reached would otherwise leave the player on the logo, told nothing.
    PopTipsView::showErrorMessage(this, text);
    // Only the failed step is repeated: with m_Step at kStepGetAnnounce the announcements are
    // asked for again after 10 s, and the version check is not redone.
    const auto step = m_Step == kStepCheckUpdate ? engine::scheduleSelector(&PreLoginSplash::checkUpdate)
                                                 : engine::scheduleSelector(&PreLoginSplash::kipStepGetAnnounce);
    scheduleOnce(step, kTransportRetryDelay);
}

void PreLoginSplash::onEnter()
{
    Node::onEnter();
    scheduleOnce(engine::scheduleSelector(&PreLoginSplash::checkUpdate), kStepDelay);
}

void PreLoginSplash::onExit()
{
    // All three steps are cancelled because any of them may be waiting when the scene changes; one
    // left behind could send a request or switch the view after the splash has gone.
    unschedule(engine::scheduleSelector(&PreLoginSplash::checkUpdate));
    unschedule(engine::scheduleSelector(&PreLoginSplash::kipStepGetAnnounce));
    unschedule(engine::scheduleSelector(&PreLoginSplash::kipStepLogin));
    MusicUtil* music = MusicUtil::shareManager();
    // Volumes are set before the tune starts, so it begins at the right loudness.
    music->initVolumes();
    music->playLoginBackgroundMusic();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    Node::onExit();
}

LoginSplashLoader* LoginSplashLoader::loader()
{
    return engine::createAutoreleased<LoginSplashLoader>();
}

PreLoginSplash* LoginSplashLoader::load()
{
    return LayoutLoader::load<PreLoginSplash>(loader());
}
