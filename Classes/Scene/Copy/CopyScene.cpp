/*
 * Runs the dungeon hub, which shows either the normal or the elite map as its child and switches
 * between them by tab. Pressing the other tab stores it in m_TabMode and sends a request; the
 * reply handler uses that field to pick the decoder, and showNormalMap or showEliteMap then swaps
 * the child and lights the tab. On entering, no request is sent: the map comes from the list the
 * dungeon data already holds.
 */
#include "Scene/Copy/CopyScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CopyBLL/CopySceneBLL.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyEliteScene.h"
#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopySceneProObj.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// The hub stands over the game main scene's other content.
constexpr int kHubZOrder = 99;

} // namespace

CopyScene* CopyScene::create()
{
    return engine::createAutoreleased<CopyScene>();
}

bool CopyScene::init()
{
    if (!engine::Layer::init()) return false;
    m_ProObj = CopySceneProObj::create();
    m_SceneLogic = CopySceneBLL::create();
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    // Fails when either helper is missing, because the handlers and the layout binding reach the
    // widgets through m_ProObj without checking it.
    return m_ProObj && m_SceneLogic;
}

void CopyScene::onCommonPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The tab is already chosen, so no request goes out and only the highlight is set again.
    if (m_TabMode == kNormalTab) {
        selectTab(m_ProObj->m_OnCommonPressed);
        return;
    }
    ScenesManager::shareManage()->showLoading("Loading......");
    // Set before the request: a failed request leaves the tab of the request chosen.
    m_TabMode = kNormalTab;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(this,
                                                                        MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX);
}

void CopyScene::onElitePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_TabMode == kEliteTab) {
        selectTab(m_ProObj->m_OnElitePressed);
        return;
    }
    ScenesManager::shareManage()->showLoading("Loading......");
    // Must be set before the reply comes, which would otherwise be decoded as a normal map.
    m_TabMode = kEliteTab;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
}

void CopyScene::onPracticePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void CopyScene::onReturnItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The hub passes itself as the sender. Without a main scene the press does no more than play
    // the sound.
    if (GameMainScene* mainScene = ScenesManager::shareManage()->getGameMainScene()) {
        mainScene->onMainMenuItemPressed(this);
    }
}

// The reply is decoded according to the tab chosen last, not by anything in the header beyond its
// command. The map is replaced only after decoding succeeds, so a refusal leaves the shown map
// standing under the message.
void CopyScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    if (m_TabMode == kNormalTab) {
        if (!m_CopyData->decodeGetCopyMapNormalIndex(content)) {
            PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
            return;
        }
        showNormalMap();
    } else if (m_TabMode == kEliteTab) {
        if (!m_CopyData->decodeGetCopyMapEliteList(content)) {
            PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
            return;
        }
        showEliteMap();
    }
}

void CopyScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

// The request type stored with the data decides which map opens: NORMALCOPY_MAP_INDEX gives the
// normal one, any other value the elite one. The show methods also set m_TabMode, which keeps the
// tabs in step with the map.
void CopyScene::onEnter()
{
    engine::Layer::onEnter();
    if (m_CopyData->mapRequestType == MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX) {
        showNormalMap();
    } else {
        showEliteMap();
    }
    setZOrder(kHubZOrder);
}

void CopyScene::onExit()
{
    // A tab reply that arrives after the hub has gone must not reach it.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

// The old map is removed before the new one is loaded, so the two never stand together. If the
// layout does not load, the hub stays without a map, but the tab is still switched.
void CopyScene::showNormalMap()
{
    removeMaps();
    m_NormalMap = CopyNormalSceneLoader::load();
    if (m_NormalMap) addChild(m_NormalMap);
    m_TabMode = kNormalTab;
    selectTab(m_ProObj->m_OnCommonPressed);
}

void CopyScene::showEliteMap()
{
    removeMaps();
    m_EliteMap = CopyEliteSceneLoader::load();
    if (m_EliteMap) addChild(m_EliteMap);
    m_TabMode = kEliteTab;
    selectTab(m_ProObj->m_OnElitePressed);
}

// The members hold their maps until they are cleared, so each is taken off the hub first and let
// go afterwards. Clearing both means a later call finds nothing left to remove.
void CopyScene::removeMaps()
{
    if (m_NormalMap) removeChild(m_NormalMap, engine::Cleanup::Yes);
    if (m_EliteMap) removeChild(m_EliteMap, engine::Cleanup::Yes);
    m_NormalMap = nullptr;
    m_EliteMap = nullptr;
}

// Both tabs are put out before one is lit, so at most one is highlighted. A null tab leaves both
// dark.
void CopyScene::selectTab(engine::MenuItemImage* tab)
{
    if (m_ProObj->m_OnCommonPressed) m_ProObj->m_OnCommonPressed->unselected();
    if (m_ProObj->m_OnElitePressed) m_ProObj->m_OnElitePressed->unselected();
    if (tab) tab->selected();
}

const engine::LayoutBindingTable& CopyScene::layoutBindings() const
{
    // The widgets live in m_ProObj, so each binding names two steps: the holder, then its member.
    // init has to create the holder before the layout assigns them.
    static const auto table = engine::LayoutBindings<CopyScene>()
                                  .member("m_ContentBG", &CopyScene::m_ProObj, &CopySceneProObj::m_ContentBG)
                                  .member("m_TReturnItem", &CopyScene::m_ProObj, &CopySceneProObj::m_TReturnItem)
                                  .member("m_OnElitePressed", &CopyScene::m_ProObj, &CopySceneProObj::m_OnElitePressed)
                                  .member("m_OnCommonPressed", &CopyScene::m_ProObj, &CopySceneProObj::m_OnCommonPressed)
                                  .member("m_OnPracticePressed", &CopyScene::m_ProObj,
                                          &CopySceneProObj::m_OnPracticePressed)
                                  .menu("onReturnItemPressed", &CopyScene::onReturnItemPressed)
                                  .menu("onCommonPressed", &CopyScene::onCommonPressed)
                                  .menu("onElitePressed", &CopyScene::onElitePressed)
                                  .menu("onPracticePressed", &CopyScene::onPracticePressed);
    return table;
}

bool CopyScene::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

CopySceneLoader* CopySceneLoader::loader()
{
    return engine::createAutoreleased<CopySceneLoader>();
}

CopyScene* CopySceneLoader::load()
{
    return LayoutLoader::load<CopyScene>(loader());
}
