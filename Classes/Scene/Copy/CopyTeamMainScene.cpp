/*
 * Shows the team dungeons as a scrolling list and opens the teams of the one tapped. A tap stores
 * the dungeon's id in the shared copy data and sends a request; when its reply has been decoded
 * into that same holder, CopySceneManager puts the team list in this screen's place. The next
 * screen thus gets its input through the holder and not through arguments. Loading image data on
 * entry is matched by its release on exit.
 */
#include "Scene/Copy/CopyTeamMainScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamMainSceneItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// Rows are 180 high in a view of 500, so not quite three fit at a time; five dungeons make 900
// points of content to scroll through.
const engine::Size kViewSize(480, 500);
const engine::Size kRowSize(480, 180);
const engine::Point kListCorner(0, 82);
const engine::Point kRowPosition(10, 0);
// The list stands over the game main scene's other content.
constexpr int kListZOrder = 99;
constexpr int kBackgroundZOrder = -1;

} // namespace

CopyTeamMainScene* CopyTeamMainScene::create()
{
    return engine::createAutoreleased<CopyTeamMainScene>();
}

bool CopyTeamMainScene::init()
{
    if (!engine::Layer::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

unsigned int CopyTeamMainScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_CopyData->getCopyMapTeamMonsterListSize());
}

engine::Size CopyTeamMainScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* CopyTeamMainScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    const auto make = [] {
        CopyTeamMainSceneItem* row = CopyTeamMainSceneItemNodeLoader::load();
        // The index is not checked here: updateTeamMainItem returns early when it finds no record,
        // leaving the row as its layout made it or as it was last filled.
        if (row) row->setPosition(kRowPosition);
        return row;
    };
    return table->dequeueRowCell(make, [index](CopyTeamMainSceneItem* row) { row->updateTeamMainItem(index); });
}

void CopyTeamMainScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    const CopyMapNormal* dungeon = m_CopyData->getCopyMapTeamMonsterListIndexAt(static_cast<int>(cell->getIdx()));
    if (!dungeon) return;
    ScenesManager* navigator = ScenesManager::shareManage();
    // Any loading display still up is taken down first, so that the new one does not come on top
    // of it.
    navigator->dimissLoading();
    navigator->showLoading("Loading......");
    // The id goes to the holder before the request is sent, because CopyTeamList reads teamMapId
    // from there for its paging, joining and creating.
    m_CopyData->teamMapId = dungeon->id;
    m_PendingRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, dungeon->id, "", 0);
}

void CopyTeamMainScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The loading display ends with whatever reply arrives, even one that the checks below turn
    // away.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    // The field is 0 until a row is tapped, so a map reply that comes before the first tap is not
    // decoded.
    if (m_PendingRequestType != MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX) return;
    if (!m_CopyData->decodeGetCopyMapTeamIndex(content)) {
        // After a failed decode the screen stays and the pending kind is kept, so the player can
        // simply tap a row again.
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    CopySceneManager::shareManager()->showCopyTeamListScene(); // replaces this screen
}

void CopyTeamMainScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CopyTeamMainScene::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    if (!m_ListTable) initListTable();
    if (engine::Sprite* background = ToolsUtil::createSpriteFromPath(kBackgroundPath)) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(kListCorner);
        // The negative order draws the background behind the table, although the table has already
        // been added by this point.
        addChild(background, kBackgroundZOrder);
    }
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    // The order is set on this layer itself, not on the table inside it.
    setZOrder(kListZOrder);
    engine::Layer::onEnter();
}

void CopyTeamMainScene::initListTable()
{
    m_ListTable = CUITableView::create(this, kViewSize);
    if (!m_ListTable) return;
    m_ListTable->setDelegate(this);
    m_ListTable->setDirection(kCUIScrollViewDirectionVertical);
    m_ListTable->setTouchEnabled(true);
    m_ListTable->reloadData();
    m_ListTable->setAnchorPoint(engine::Point(0, 0));
    m_ListTable->setPosition(kListCorner);
    addChild(m_ListTable);
}

void CopyTeamMainScene::onExit()
{
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    m_CopyData->releaseCopyMapTeamMonsterListData();
    // The screen passed itself as receiver with its request, so it has to be withdrawn before it
    // can be destroyed.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}
