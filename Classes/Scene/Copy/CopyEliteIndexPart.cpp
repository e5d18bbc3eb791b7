/*
 * Pages through the elite chapters and fetches the checkpoints of the one shown. On first entry it
 * picks a chapter, then sends an index request with itself as receiver; replies and errors come
 * back here and go on to the parent CopyEliteScene, which decodes them and builds the grid.
 * m_ChapterIndex is the state shared by paging, the title and the requests. The parent's pending
 * request type has to be set before a request goes out, because the parent chooses its decoder by
 * it.
 */
#include "Scene/Copy/CopyEliteIndexPart.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Copy/CopyEliteScene.h"

#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "MapService.pb.h"
#include "responseheader.pb.h"

CopyEliteIndexPart::CopyEliteIndexPart()
    : m_CopyData(GameDataManager::shareManager()->getCopyDataManager())
{
}

CopyEliteIndexPart* CopyEliteIndexPart::create()
{
    return engine::createAutoreleased<CopyEliteIndexPart>();
}

void CopyEliteIndexPart::onLeftMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_ChapterIndex - 1 < 0) return;
    --m_ChapterIndex;
    // The chapter just left lies to the right, so the right arrow stays on: from 1 to 0 gives
    // (false, true), from 2 to 1 gives (true, true).
    showArrows(m_ChapterIndex != 0, true);
    CopyMapNormal* chapter = m_CopyData->getCopyMapEliteIndexAt(m_ChapterIndex);
    if (!eliteScene() || !chapter) return;
    // Stores the id that chooseRememberedOrLastOpenChapter compares against, so a header made
    // later can start at this chapter.
    m_CopyData->setEliteMapNodeId(chapter->id);
    sendIndexRequest();
}

void CopyEliteIndexPart::onRightMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_ChapterIndex + 1 >= m_CopyData->getCopyMapEliteSize()) return;
    ++m_ChapterIndex;
    // A first setting from the position alone: with three chapters, moving from 1 to 2 hides the
    // right arrow. If a further record exists, its isOpen flag decides at the end of the method.
    const bool last = m_ChapterIndex == m_CopyData->getCopyMapEliteSize() - 1;
    showArrows(true, !last);
    CopyMapNormal* chapter = m_CopyData->getCopyMapEliteIndexAt(m_ChapterIndex);
    if (!eliteScene() || !chapter) return;
    m_CopyData->setEliteMapNodeId(chapter->id);
    sendIndexRequest();
    // A hidden arrow cannot be pressed, so paging never moves onto a closed chapter.
    if (const CopyMapNormal* next = m_CopyData->getCopyMapEliteIndexAt(m_ChapterIndex + 1)) {
        showArrows(true, next->isOpen);
    }
}

void CopyEliteIndexPart::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    CopyEliteScene* scene = eliteScene();
    if (!scene) return;
    // The title is refreshed when a reply arrives, not when an arrow is pressed.
    showChapterName();
    scene->onExecuteHttpReceiveData(header, content);
}

void CopyEliteIndexPart::onExecuteHttpError(int code, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    if (CopyEliteScene* scene = eliteScene()) scene->onExecuteHttpError(code, text);
}

void CopyEliteIndexPart::onEnter()
{
    engine::Layer::onEnter();
    if (m_CopyData->getCopyMapEliteSize() == 0) return;
    // -1 means no chapter has been chosen yet; on a later entry the chapter and its arrows stay as
    // they were.
    if (m_ChapterIndex == -1) chooseRememberedOrLastOpenChapter();
    showChapterName();
    if (m_CopyData->mapRequestType != MapEnum_MapRequestType_ELITECOPY_MAP_INDEX) {
        scheduleOnce(engine::scheduleSelector(&CopyEliteIndexPart::sendIndexRequestLater), 0.0f);
    }
}

// Walks from the start, raising m_ChapterIndex once per accepted chapter, so it must begin at -1.
// The walk stops at the first closed chapter that is not the remembered one. Example: chapters 0
// to 2 open, 3 closed, 1 remembered: the walk ends with last = 2 and found = 1, both arrows show,
// and the index is set back to 1. With nothing remembered, found stays -1, the index stays at 2
// and just the left arrow shows.
void CopyEliteIndexPart::chooseRememberedOrLastOpenChapter()
{
    // The chapter remembered, else the last of the leading run of open chapters.
    int found = -1;
    const std::string remembered = m_CopyData->getEliteMapNodeId();
    for (int i = 0; i < m_CopyData->getCopyMapEliteSize(); ++i) {
        const CopyMapNormal* chapter = m_CopyData->getCopyMapEliteIndexAt(i);
        // Tested before isOpen, so a remembered chapter is accepted even when its record is
        // closed.
        if (chapter->id == remembered) {
            found = ++m_ChapterIndex;
        } else if (!chapter->isOpen) {
            break;
        } else {
            ++m_ChapterIndex;
        }
    }
    const int last = m_ChapterIndex;
    if (found == 0 && last > 0) {
        showArrows(false, true);
    } else if (found == 0 && last == 0) {
        showArrows(false, false);
    } else if (found == last && last > 0) {
        showArrows(true, false);
    } else if (found > 0 && last > found) {
        showArrows(true, true);
    } else if (found == -1 && last > 0) {
        showArrows(true, false);
    } else {
        showArrows(false, false);
    }
    if (found >= 0) m_ChapterIndex = found;
}

void CopyEliteIndexPart::showChapterName()
{
    const CopyMapNormal* chapter = m_CopyData->getCopyMapEliteIndexAt(m_ChapterIndex);
    if (chapter && m_CopyMapName) m_CopyMapName->setString(chapter->name.c_str());
}

void CopyEliteIndexPart::sendIndexRequestLater(float)
{
    // Exists for its float parameter, which the scheduler's selector needs.
    sendIndexRequest();
}

void CopyEliteIndexPart::sendIndexRequest()
{
    const CopyMapNormal* chapter = m_CopyData->getCopyMapEliteIndexAt(m_ChapterIndex);
    CopyEliteScene* scene = eliteScene();
    if (!chapter || !scene) return;
    // Must precede the send: the scene reads a reply as a checkpoint list only under this type.
    scene->setPendingRequestType(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX);
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, chapter->id, chapter->id, 0);
}

void CopyEliteIndexPart::showArrows(bool left, bool right)
{
    if (m_OnLeftMenu) m_OnLeftMenu->setVisible(left);
    if (m_OnRightMenu) m_OnRightMenu->setVisible(right);
}

void CopyEliteIndexPart::onExit()
{
    // Cancels a request still waiting for the next frame, then detaches this layer from the
    // connector, as it is the receiver named in sendIndexRequest.
    unschedule(engine::scheduleSelector(&CopyEliteIndexPart::sendIndexRequestLater));
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

CopyEliteScene* CopyEliteIndexPart::eliteScene() const
{
    // Gives null both without a parent and under a parent of another type, which callers take as a
    // reason to stop.
    return dynamic_cast<CopyEliteScene*>(getParent());
}

const engine::LayoutBindingTable& CopyEliteIndexPart::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyEliteIndexPart>()
                                  .member("m_CopyMapName", &CopyEliteIndexPart::m_CopyMapName)
                                  .member("m_OnLeftMenu", &CopyEliteIndexPart::m_OnLeftMenu)
                                  .member("m_OnRightMenu", &CopyEliteIndexPart::m_OnRightMenu)
                                  .menu("onLeftMenu", &CopyEliteIndexPart::onLeftMenu)
                                  .menu("onRightMenu", &CopyEliteIndexPart::onRightMenu);
    return table;
}

bool CopyEliteIndexPart::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

CopyEliteIndexPartLoader* CopyEliteIndexPartLoader::loader()
{
    return engine::createAutoreleased<CopyEliteIndexPartLoader>();
}

CopyEliteIndexPart* CopyEliteIndexPartLoader::load()
{
    return LayoutLoader::load<CopyEliteIndexPart>(loader());
}
