/*
 * Opens the recharge screen and answers lookups by forwarding them to whichever screen or dialog
 * is registered at that moment. The pointers are raw and own nothing, so the forwarding methods
 * test theirs first and give null, 0 or no action when that part is away. Callers should fetch a
 * result when they need it and not hold it beyond the part it came from.
 */
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/ChargeActivity/ChargeActivityRank.h"
#include "Scene/ChargeActivity/ChargeActivityScene.h"
#include "Scene/ChargeActivity/ChargeActivityScenePartMsg.h"

#include "engine/base/MainThread.h"

ChargeActivitySceneManager* ChargeActivitySceneManager::shareManager()
{
    ENGINE_ASSERT_MAIN_THREAD();
    static ChargeActivitySceneManager* manager = new ChargeActivitySceneManager();
    return manager;
}

void ChargeActivitySceneManager::showChargeActivityScene()
{
    ScenesManager* scenes = ScenesManager::shareManage();
    scenes->cleanUICache();
    ChargeActivityScene* screen = ChargeActivitySceneLoader::load();
    // A failed load leaves m_Scene and the displayed content as they were, though the image caches
    // have already been purged.
    if (!screen) return;
    // Stored before the replacement, so an outgoing recharge screen finds another screen here as
    // it leaves and does not clear the pointer.
    m_Scene = screen;
    scenes->replaceMainSceneLayer(screen);
}

ChargeActivityRankButtonObject* ChargeActivitySceneManager::getChargeActivityRankButtonObject() const
{
    return m_Rank ? m_Rank->getButtonObject() : nullptr;
}

ChargeActivityRankLayerColorObject* ChargeActivitySceneManager::getChargeActivityRankLayerColorObject() const
{
    return m_Rank ? m_Rank->getLayerColorObject() : nullptr;
}

CUITableView* ChargeActivitySceneManager::getChargeRankTableView() const
{
    return m_Rank ? m_Rank->getChargeRankTableView() : nullptr;
}

ChargeActivityRankBLL* ChargeActivitySceneManager::getChargeActivityRankBLL() const
{
    // Despite being const, this can create the logic, since the dialog makes it when missing.
    return m_Rank ? m_Rank->getChargeActivityRankBLL() : nullptr;
}

ChargeActivitySceneLabelObject* ChargeActivitySceneManager::getChargeActivitySceneLabelObject() const
{
    return m_Scene ? m_Scene->getLabelObject() : nullptr;
}

ChargeActivitySceneScale9SpriteObject* ChargeActivitySceneManager::getChargeActivitySceneScale9SpriteObject() const
{
    return m_Scene ? m_Scene->getScale9SpriteObject() : nullptr;
}

engine::NineSliceSprite* ChargeActivitySceneManager::getPartMsgTableViewContentBG() const
{
    return m_PartMsg ? m_PartMsg->getTableViewContentBG() : nullptr;
}

CUITableView* ChargeActivitySceneManager::getPartMsgTableView() const
{
    return m_PartMsg ? m_PartMsg->getPartMsgTableView() : nullptr;
}

void ChargeActivitySceneManager::showScenePopView(const std::string& text) const
{
    if (m_Scene) m_Scene->showPopView(text);
}

int ChargeActivitySceneManager::getSceneSelectGiftItem() const
{
    // 0 is also the first tier's position, so the result alone does not tell whether a screen is
    // there.
    return m_Scene ? m_Scene->getSelectGiftItem() : 0;
}
