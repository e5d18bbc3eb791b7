/*
 * Sends one kind of request, so unlike a card with several it keeps no note of what was asked: the
 * command in the header is enough. The reply is decoded into the shared CopyDataManager, and
 * CopySceneManager then chooses between list and room. The card stays up until the decode
 * succeeds, so the player can press again after a refusal.
 */
#include "Scene/Activity/CopyMainScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kCardZOrder = 99;

} // namespace

CopyMainScene* CopyMainScene::create()
{
    return engine::createAutoreleased<CopyMainScene>();
}

void CopyMainScene::onEnterPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading......");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ARMYCOPY_MAP_LIST);
}

void CopyMainScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    CopyDataManager* copyData = GameDataManager::shareManager()->getCopyDataManager();
    // The error message is read from the same manager after the failed decode; content has been
    // moved from by then and must not be read again.
    if (!copyData->decodeGetCopyMapTeamList(std::move(content))) {
        // A refusal is told rather than leaving the player before a button that did nothing.
        PopTipsView::showPopMessage(this, copyData->getErrorMessage());
        return;
    }
    CopySceneManager::shareManager()->showCopyTeamListOrRoom(); // replaces this card
}

void CopyMainScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CopyMainScene::onEnter()
{
    engine::Layer::onEnter();
    // The guard keeps a second entering from adding another bar over the first.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    setZOrder(kCardZOrder);
}

void CopyMainScene::onExit()
{
    // Withdrawn before the base class leaves the stage, so a reply still out does not reach a card
    // that is gone.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CopyMainScene::layoutBindings() const
{
    using T = CopyMainScene;
    // The strings must match the names in the layout file, so renaming a member here must leave
    // its string as it is.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_BG", &T::m_BG)
                                  .member("m_Enter", &T::m_Enter)
                                  .control("onEnterPressed", &T::onEnterPressed);
    return table;
}

CopyMainSceneLoader* CopyMainSceneLoader::loader()
{
    return engine::createAutoreleased<CopyMainSceneLoader>();
}

CopyMainScene* CopyMainSceneLoader::load()
{
    return LayoutLoader::load<CopyMainScene>(loader());
}
