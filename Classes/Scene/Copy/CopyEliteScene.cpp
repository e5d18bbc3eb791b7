/*
 * Shows one elite chapter's checkpoints in the grid inherited from CopyNormalScene, and opens the
 * auto-raid screen. Replies come in by two routes, directly for the raids button and through the
 * CopyEliteIndexPart header for checkpoints, and both end in the same handler.
 * m_PendingRequestType tells them apart, so whoever sends must set it first. A decoded checkpoint
 * list rebuilds the grid, while a decoded raid state leads away from this map.
 */
#include "Scene/Copy/CopyEliteScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Business/CopyBLL/CopySceneBLL.h"
#include "Data/CopyDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyEliteIndexPart.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/Copy/CopyModeForElite.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/NineSliceSprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

CopyEliteScene* CopyEliteScene::create()
{
    return engine::createAutoreleased<CopyEliteScene>();
}

void CopyEliteScene::onRaidsPressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->showLoading("Loading......");
    // This is a local mark for the reply handler and differs from the type sent below,
    // HARVEST_ONHOOK_OVER.
    m_PendingRequestType = MapEnum_MapRequestType_ELITECOPY_ONHOOK;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, "", "", 0);
}

void CopyEliteScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the checks, so the loading display is also dismissed for a reply that is then
    // dropped or refused.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    if (m_PendingRequestType == MapEnum_MapRequestType_ELITECOPY_MAP_INDEX) {
        if (m_CopyData->decodeGetCopyMapEliteIndex(content)) {
            // The old grid goes only after the new list has decoded; a refused reply leaves it on
            // screen beneath the message.
            dropGrid();
            buildGrid();
        } else {
            PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        }
    } else if (m_PendingRequestType == MapEnum_MapRequestType_ELITECOPY_ONHOOK) {
        showRaidScreen(content);
    }
}

void CopyEliteScene::showRaidScreen(const std::string& content)
{
    CopyModeForElite* raid = CopyModeForEliteLoader::load();
    // The raid screen takes its node id from the chapter's first checkpoint. With no checkpoint
    // held there is no id to give, and the reply is dropped before it is decoded.
    CopyMapNormal* first = m_CopyData->getCopyMapIndexAt(0);
    if (!raid || !first) return;
    raid->setNodeMapId(first->nodeId);
    // A raid state that does not read leaves the map as it was, with its reason.
    if (!m_CopyData->decodeGetCopyMapOnHook(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    CopySceneManager::shareManager()->showCopyModeScene(raid); // replaces the hub and this map
}

void CopyEliteScene::onEnter()
{
    // Calls the Layer version directly, bypassing any entry work of CopyNormalScene; the grid here
    // is built from a reply instead.
    engine::Layer::onEnter();
    // Both conditions are needed: a held checkpoint id alone does not count when the map was
    // entered by experience.
    m_TaskTargetPending = !m_CopyData->getCheckPointId().empty() && !m_CopyData->enteredByExperience;
    // On re-entry the existing header is kept, and with it the chapter it was showing.
    if (!m_IndexPart) {
        m_IndexPart = CopyEliteIndexPartLoader::load();
        if (m_IndexPart) addChild(m_IndexPart);
    }
    checkPlayerGuideInTheFuture();
}

const CopyNormalScene::GridLook& CopyEliteScene::gridLook() const
{
    // Rows above the seventh node scroll the list down when a guide hand is put below them.
    static const GridLook look{"Texture/NEW/back_FB_JingYing_AN.PNG", "Texture/NEW/back_FB_JingYing.PNG", 125.0f,
                               495.0f, 5};
    return look;
}

void CopyEliteScene::onOpenCheckPointTapped(int index, CopyMapNormal*)
{
    // The dialog sends the elite fight and the resets; the map sends none.
    ScenesManager::shareManage()->addSubLayer(m_SceneLogic->initCopyEnterMessage(index));
}

void CopyEliteScene::showGuideSteps()
{
    showChapterGuide();
}

const engine::LayoutBindingTable& CopyEliteScene::layoutBindings() const
{
    // m_ContentBG is inherited, so its member pointer has the type of the base class that declares
    // it; the node type is spelled out for this binding.
    static const auto table = engine::LayoutBindings<CopyEliteScene>()
                                  .member<engine::NineSliceSprite>("m_ContentBG", &CopyEliteScene::m_ContentBG)
                                  .control("onRaidsPressed", &CopyEliteScene::onRaidsPressed);
    return table;
}

CopyEliteSceneLoader* CopyEliteSceneLoader::loader()
{
    return engine::createAutoreleased<CopyEliteSceneLoader>();
}

CopyEliteScene* CopyEliteSceneLoader::load()
{
    return LayoutLoader::load<CopyEliteScene>(loader());
}
