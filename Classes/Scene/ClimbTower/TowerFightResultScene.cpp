#include "Scene/ClimbTower/TowerFightResultScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/TowerUnit.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ClimbTower/TowerBoxes.h"
#include "Scene/ClimbTower/TowerFight.h"
#include "Scene/ClimbTower/TowerFightResultHeroMessagePart.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyGoodsSlots.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "ClimbTowerService.pb.h"
#include "battleService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

void setFrameOf(engine::Sprite* sprite, const char* path)
{
    if (!sprite) return;
    if (engine::Sprite* made = ToolsUtil::createSpriteFromPath(path)) sprite->setDisplayFrame(made->displayFrame());
}

const char* victoryPictureFor(int starLevel)
{
    if (starLevel <= 1) return "Texture/NEW/ZT_XianSheng.png";
    if (starLevel == 2) return "Texture/NEW/ZT_ShengLi.png";
    return "Texture/NEW/ZT_WanSheng.png";
}

DataInfoFile& tables()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

} // namespace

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
    cleanArray(rows);
    for (int i = 0; i < kHeroRows && i < recordCount(result->heroList); ++i) {
        if (TowerFightResultHeroMessagePart* row = createHeroMessagePart(positions[static_cast<std::size_t>(i)], i)) {
            rows->addObject(row);
            addChild(row);
        }
    }
    // Every slot the layout has is filled, five goods included; goods beyond the fifth have no slot.
    for (int index = 0; index < kGoodsSlots && index < recordCount(result->awardList); ++index) {
        setGoodsForIndex(result, index, m_GoodsPictures, m_GoodsBackgrounds, m_GoodsCounts);
    }
    if (result->battleResultType == BattleEnum_BattleResultType_LOSS ||
        result->battleResultType == BattleEnum_BattleResultType_TIE) {
        setFrameOf(m_BattleStatue, "Texture/NEW/ZT_ZhanBai.png");
        setFrameOf(m_BattleStatueBG, "Texture/NEW/TP_back_ZhanBai.png");
        // One frame later, once the navigator lists this pop-up: the box then stands above it.
        if (m_TowerData->isFreshFight) scheduleOnce(engine::scheduleSelector(&TowerFightResultScene::showStrengthenTips), 0.0f);
    } else {
        setFrameOf(m_BattleStatue, victoryPictureFor(result->starLevel));
    }
    for (int star = 0; star < result->starLevel && star < kStars; ++star) showStar(m_StarSprites, star);
}

TowerFightResultHeroMessagePart* TowerFightResultScene::createHeroMessagePart(const engine::Point& position, int index)
{
    TowerFightResultHeroMessagePart* row = TowerFightResultHeroMessagePartLoader::load();
    if (!row) return nullptr;
    row->setPosition(position);
    row->updateHeroMessagePart(index);
    return row;
}

void TowerFightResultScene::setGoodsForIndex(TowerFightResult* result, int index, engine::Array* pictures,
                                             engine::Array* backgrounds, engine::Array* counts)
{
    if (const CopyGetGoods* goods = recordAt<CopyGetGoods>(result->awardList, index)) {
        showGoodsInSlot(*goods, index, pictures, backgrounds, counts);
    }
}

void TowerFightResultScene::hideGoods(engine::Array* pictures, engine::Array* backgrounds, engine::Array* counts)
{
    hideGoodsSlots(pictures, backgrounds, counts);
}

void TowerFightResultScene::hideStar(engine::Array* stars)
{
    hideGoodsSlots(stars, nullptr, nullptr);
}

void TowerFightResultScene::showStar(engine::Array* stars, int index)
{
    if (engine::Sprite* star = stars ? recordAt<engine::Sprite>(stars, index) : nullptr) star->setVisible(true);
}

void TowerFightResultScene::cleanArray(engine::Array* rows)
{
    if (!rows) return;
    for (engine::Ref* row : *rows) static_cast<engine::Node*>(row)->removeFromParent();
    rows->removeAllObjects();
}

void TowerFightResultScene::onSureButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    m_PendingRequest = kBackToMap;
    m_TowerData->clearNodeListData();
    HttpConnectManager::shareConnectManager()->sendClimbTowerRequest(this, ClimbTowerEnum_ClimbTowerRequestType_INDEX, "",
                                                                     m_TowerData->pageNo);
}

void TowerFightResultScene::onBattleAgainButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // After a failed reload the floor list no longer holds the floor: there is nothing to fight.
    const TowerUnit* floor = m_TowerData->getChosenTowerUnit();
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
    m_TowerData->isFreshFight = false;
    playTowerFight(); // replaces the running scene, and this pop-up with it
}

void TowerFightResultScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (m_PendingRequest == kReplay) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ClimbTowerService, header)) {
        return;
    }
    if (m_PendingRequest == kFightAgain) {
        handleTowerFightReply(content, this); // a good fight replaces the running scene
        return;
    }
    if (!m_TowerData->decodeTowerIndex(content)) {
        PopTipsView::showPopMessage(this, m_TowerData->failReason.c_str());
        return;
    }
    ScenesManager::shareManage()->showClimbTowerScene(); // closes every pop-up, this one included
}

void TowerFightResultScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void TowerFightResultScene::onEnter()
{
    MusicUtil::shareManager()->playMainBackgroundMusic();
    m_LoadedImages = tables().loadImageInfoData();
    m_HeroRows = engine::Array::create();
    setMessage(m_TowerData->fightResult, m_RowPositions, m_HeroRows);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    SubLayer::onEnter();
}

void TowerFightResultScene::showStrengthenTips(float)
{
    CommonTipsSceneManager::showStrengthenTipsSubLayer();
}

void TowerFightResultScene::onExit()
{
    if (m_LoadedImages) tables().releaseImageInfoData();
    m_LoadedImages = false;
    unschedule(engine::scheduleSelector(&TowerFightResultScene::showStrengthenTips));
    m_GoodsPictures = nullptr;
    m_GoodsBackgrounds = nullptr;
    m_GoodsCounts = nullptr;
    m_StarSprites = nullptr;
    m_HeroRows = nullptr;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void TowerFightResultScene::onSubItemsPriorityUpdate(float)
{
    liftAbove(*this, {m_OnSureButton.get(), m_OnBattleAgainButton.get(), m_OnSeeAgainButton.get()});
}

const engine::LayoutBindingTable& TowerFightResultScene::layoutBindings() const
{
    static const auto table = bind(engine::LayoutBindings<TowerFightResultScene>())
                                  .control("onSureButton", &TowerFightResultScene::onSureButton)
                                  .control("onBattleAgainButton", &TowerFightResultScene::onBattleAgainButton)
                                  .control("onSeeAgainButton", &TowerFightResultScene::onSeeAgainButton);
    return table;
}

bool TowerFightResultScene::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    return takeHeroRowPlace(m_RowPositions, name, value.floatValue());
}

void TowerFightResultScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    m_GoodsPictures = presentNodes(m_GetGoods);
    m_GoodsBackgrounds = presentNodes(m_GetGoodsBG);
    m_GoodsCounts = presentNodes(m_GetGoodsCount);
    m_StarSprites = presentNodes({m_FirstStar, m_SecondStar, m_ThirdStar});
    hideGoods(m_GoodsPictures, m_GoodsBackgrounds, m_GoodsCounts);
    hideStar(m_StarSprites);
}

TowerFightResultSceneNodeLoader* TowerFightResultSceneNodeLoader::loader()
{
    return engine::createAutoreleased<TowerFightResultSceneNodeLoader>();
}

TowerFightResultScene* TowerFightResultSceneNodeLoader::load()
{
    return LayoutLoader::load<TowerFightResultScene>(loader());
}
