/*
 * Shows the outcome of a tower fight and leads on to the map, another fight or a replay. onEnter
 * loads the image data and fills the panel from the shared fight result through setMessage. Each
 * button notes its purpose in m_PendingRequest before it acts, and onExecuteHttpReceiveData reads
 * that note to choose how the content is decoded. leaveResult gives the image data back and
 * cancels the delayed tips.
 */
#include "Scene/ClimbTower/TowerFightResultScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/TowerUnit.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ClimbTower/TowerFight.h"
#include "Scene/ClimbTower/TowerFightResultHeroMessagePart.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyGoodsSlots.h"

#include "ClimbTowerService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

DataInfoFile& tables()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

} // namespace

// Fetched in the constructor, so the tower data is there before any layout or stage call needs it.
TowerFightResultScene::TowerFightResultScene()
    : m_TowerData(GameDataManager::shareManager()->getClimbTowerDataManager())
{
}

TowerFightResultScene* TowerFightResultScene::create()
{
    return engine::createAutoreleased<TowerFightResultScene>();
}

void TowerFightResultScene::setMessage(TowerFightResult* result, const std::array<engine::Point, kHeroRows>& positions,
                                       engine::Array* rows)
{
    // Rows of an earlier call are taken down first, otherwise a second call would stack new rows
    // on the old ones.
    cleanArray(rows);
    // The index handed to the callback is the hero's place in heroList, which
    // updateHeroMessagePart looks up again.
    addHeroRows(recordCount(result->heroList), positions, rows,
                [this](const engine::Point& position, int index) { return createHeroMessagePart(position, index); });
    // Every slot the layout has is filled, five goods included; goods beyond the fifth have no slot.
    for (int index = 0; index < kGoodsSlots && index < recordCount(result->awardList); ++index) {
        // With three awards this fills slots 0 to 2 and leaves slots 3 and 4 as they are.
        setGoodsForIndex(result, index, m_GoodsPictures, m_GoodsBackgrounds, m_GoodsCounts);
    }
    const bool lost = showOutcome(result->battleResultType, result->starLevel);
    // One frame later, once the navigator lists this pop-up: the box then stands above it.
    if (lost && m_TowerData->isFreshFight) {
        scheduleOnce(engine::scheduleSelector(&TowerFightResultScene::showStrengthenTips), 0.0f);
    }
}

TowerFightResultHeroMessagePart* TowerFightResultScene::createHeroMessagePart(const engine::Point& position, int index)
{
    TowerFightResultHeroMessagePart* row = TowerFightResultHeroMessagePartLoader::load();
    // A row file that cannot be read gives null here, before the position and the hero are set.
    if (!row) return nullptr;
    row->setPosition(position);
    row->updateHeroMessagePart(index);
    return row;
}

void TowerFightResultScene::setGoodsForIndex(TowerFightResult* result, int index, engine::Array* pictures,
                                             engine::Array* backgrounds, engine::Array* counts)
{
    // An index outside awardList gives null, and the slot is left untouched.
    if (const CopyGetGoods* goods = recordAt<CopyGetGoods>(result->awardList, index)) {
        showGoodsInSlot(*goods, index, pictures, backgrounds, counts);
    }
}

void TowerFightResultScene::hideGoods(engine::Array* pictures, engine::Array* backgrounds, engine::Array* counts)
{
    hideGoodsSlots(pictures, backgrounds, counts);
}

void TowerFightResultScene::cleanArray(engine::Array* rows)
{
    if (!rows) return;
    // Detaching changes the parent's children and not this array, so the loop is sound; the array
    // is emptied only afterwards.
    for (engine::Ref* row : *rows) static_cast<engine::Node*>(row)->removeFromParent();
    rows->removeAllObjects();
}

void TowerFightResultScene::onSureButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    m_PendingRequest = kBackToMap;
    // Cleared before pageNo is read for the request below, so the request carries the paging state
    // left by the clear. Keep this order.
    m_TowerData->clearNodeListData();
    HttpConnectManager::shareConnectManager()->sendClimbTowerRequest(this, ClimbTowerEnum_ClimbTowerRequestType_INDEX, "",
                                                                     m_TowerData->pageNo);
}

void TowerFightResultScene::onBattleAgainButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // After a failed reload the floor list no longer holds the floor: there is nothing to fight.
    const TowerUnit* floor = m_TowerData->getChosenTowerUnit();
    // Leaves before the loading view is shown and before m_PendingRequest changes, as no reply
    // would follow.
    if (!floor) return;
    ScenesManager::shareManage()->showLoading("Loading...");
    m_PendingRequest = kFightAgain;
    HttpConnectManager::shareConnectManager()->sendClimbTowerRequest(this, ClimbTowerEnum_ClimbTowerRequestType_FIGHT,
                                                                     floor->id, 0);
}

void TowerFightResultScene::onSeeAgainButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequest = kReplay;
    // Cleared before the battle, since the result panel that follows it reads the flag in
    // setMessage.
    m_TowerData->isFreshFight = false;
    playTowerFight(); // replaces the running scene, and this pop-up with it
}

void TowerFightResultScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // A replay sends no request, so a reply arriving now belongs to an earlier button and is
    // dropped.
    if (m_PendingRequest == kReplay) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ClimbTowerService, header)) {
        return;
    }
    // FIGHT and INDEX replies are checked against the same command, so the header cannot tell them
    // apart; m_PendingRequest does.
    if (m_PendingRequest == kFightAgain) {
        handleTowerFightReply(content, this); // a good fight replaces the running scene
        return;
    }
    // Only the way back to the map remains here. A refused list keeps the panel open with the
    // reason, so the button can be pressed again.
    if (!m_TowerData->decodeTowerIndex(content)) {
        PopTipsView::showPopMessage(this, m_TowerData->failReason.c_str());
        return;
    }
    ScenesManager::shareManage()->showClimbTowerScene(); // closes every pop-up, this one included
}

void TowerFightResultScene::onEnter()
{
    MusicUtil::shareManager()->playMainBackgroundMusic();
    // The result is kept so that leaveResult releases the image data only if this call loaded it.
    m_LoadedImages = tables().loadImageInfoData();
    m_HeroRows = engine::Array::create();
    // Reads fightResult unchecked, so a decoded fight must exist before the panel enters the
    // stage.
    setMessage(m_TowerData->fightResult, m_RowPositions, m_HeroRows);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    SubLayer::onEnter();
}

void TowerFightResultScene::leaveResult()
{
    if (m_LoadedImages) tables().releaseImageInfoData();
    // Cleared after the release, so a second call does not release the data twice.
    m_LoadedImages = false;
    // The tips are due a frame after setMessage; if the panel is left before that, they must not
    // open.
    unschedule(engine::scheduleSelector(&TowerFightResultScene::showStrengthenTips));
}

TowerFightResultSceneNodeLoader* TowerFightResultSceneNodeLoader::loader()
{
    return engine::createAutoreleased<TowerFightResultSceneNodeLoader>();
}

TowerFightResultScene* TowerFightResultSceneNodeLoader::load()
{
    return LayoutLoader::load<TowerFightResultScene>(loader());
}
