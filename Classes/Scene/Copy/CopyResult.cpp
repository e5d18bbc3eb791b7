/*
 * Fills the pop-up that ends a dungeon battle and turns its buttons into requests or scene
 * changes. onEnter takes the fight result at index 0 of the dungeon data and has setMessage build
 * the content from it. Before sending a request, the sure and fight-again handlers store what was
 * asked in m_PendingAction; the reply handler reads that field to choose how to decode the reply,
 * since both kinds arrive under the same command. leaveResult reads the same field to decide
 * whether the fight result is released, so it has to be set before the scene is replaced.
 */
#include "Scene/Copy/CopyResult.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/CommonItem/ChangeValueLabel.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyDrama.h"
#include "Scene/Copy/CopyGoodsSlots.h"
#include "Scene/Copy/CopyResultHeroMessagePart.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"
#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

// Fight again is offered from this level on.
constexpr int kHighestLevelWithoutFightAgain = 10;
// The other two fight types appear below as plain numbers: 0 asks for a normal map, 1 for the
// elite list.
constexpr int kTeamFight = 2;

// Returns a reference into the shared player data, so the level and guide step read through it are
// the current ones. The player info must already be loaded.
UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

} // namespace

// The dungeon data is fetched once and held as a plain pointer, not owned, so it must outlive the
// pop-up.
CopyResult::CopyResult()
    : m_CopyData(GameDataManager::shareManager()->getCopyDataManager())
{
}

CopyResult* CopyResult::create()
{
    return engine::createAutoreleased<CopyResult>();
}

// Needs a non-null result, which onEnter checks before calling. The callback given to addHeroRows
// decides which kind of row is built, here createHeroMessagePart.
void CopyResult::setMessage(CopyFightResult* result, const std::array<engine::Point, kHeroRows>& positions,
                            engine::Array* rows)
{
    showCounting(result->couponAdd, m_CouponPic, m_CouponAdd);
    showCounting(result->spritAdd, m_GodGasPic, m_GodGasAdd);
    addHeroRows(recordCount(result->heroList), positions, rows,
                [this](const engine::Point& position, int index) { return createHeroMessagePart(position, index); });
    // Slots follow the order of the goods list: its first record goes to slot 0, its second to
    // slot 1. An empty list skips the loop.
    for (int slot = 0; slot < recordCount(result->goodsList); ++slot) {
        setGoodsForIndex(result, slot, m_GoodsPictures, m_GoodsBackgrounds, m_GoodsCounts);
    }
    // A fight that gives no goods shows no empty strip where they would stand.
    if (m_GetGoodsTar) m_GetGoodsTar->setVisible(recordCount(result->goodsList) > 0);
    if (showOutcome(result->resultType, result->starLevel)) {
        // One frame later, once the navigator lists this pop-up: the box is then built above it,
        // in the stack and for touches, so nothing of the result beneath answers while it is open.
        scheduleOnce(engine::scheduleSelector(&CopyResult::showStrengthenTips), 0.0f);
    } else {
        // A report without a verdict counts as won, as the server words its wins.
        m_CopyData->growthCompleteProgress();
    }
}

// The layout's label only marks the place: it is hidden, and a new counter takes over its font,
// size and position. An amount of 25 counts up from 0 to 25 beside the icon; an amount of 0 leaves
// neither icon nor number.
void CopyResult::showCounting(int amount, engine::Sprite* icon, engine::Label* place)
{
    // Hidden before the amount is looked at, so the layout's sample text shows neither under the
    // counter nor when there is nothing to count.
    if (place) place->setVisible(false);
    if (amount < 1) {
        if (icon) icon->setVisible(false);
        return;
    }
    if (!place) return;
    ChangeValueLabel* counter = ChangeValueLabel::create(place->getFontName().c_str(), place->getFontSize());
    if (counter) counter->showValueChageAction(this, place->getPosition(), 0, amount);
}

// The row is given only an index and looks the hero up itself in the result at index 0 of the
// dungeon data. The result passed to setMessage must therefore be that same one, or names and
// heads would come from another fight. Returns null when the row's layout does not load.
CopyResultHeroMessagePart* CopyResult::createHeroMessagePart(const engine::Point& position, int index)
{
    CopyResultHeroMessagePart* row = CopyResultHeroMessagePartLoader::load();
    if (!row) return nullptr;
    row->setPosition(position);
    row->updateHeroMessagePart(index);
    return row;
}

// Without a result, or without a record at this slot, the slot's widgets are left untouched.
void CopyResult::setGoodsForIndex(CopyFightResult* result, int slot, engine::Array* pictures, engine::Array* frames,
                                  engine::Array* counts)
{
    const CopyGetGoods* goods = result ? recordAt<CopyGetGoods>(result->goodsList, slot) : nullptr;
    if (goods) showGoodsInSlot(*goods, slot, pictures, frames, counts);
}

// Asks the server for the map the player goes back to, chosen by fight type. The scene changes
// only when the reply has been decoded in onSureReply, so a request added here needs a matching
// branch there. Other fight types give just the touch sound.
void CopyResult::onSureButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_FightResult) return;
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_FightResult->fightType) {
    case 0:
        ScenesManager::shareManage()->showLoading("......");
        m_PendingAction = kSure;
        connection->sendCopyMapNormalIndexRequest(this, MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX,
                                                  m_FightResult->mapNodeId, "", 0);
        break;
    case 1:
        ScenesManager::shareManage()->showLoading("......");
        m_PendingAction = kSure;
        connection->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
        break;
    case kTeamFight: {
        const std::string& teamMapId = m_CopyData->teamMapId;
        // Without a team map id there is no map to request, so the player goes straight to the
        // main scene and no loading overlay is put up.
        if (teamMapId.empty()) {
            ScenesManager::shareManage()->showGameMainScene(); // closes this pop-up
            return;
        }
        ScenesManager::shareManage()->showLoading("......");
        m_PendingAction = kSure;
        connection->sendCopyMapNormalIndexRequest(this, MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, teamMapId, "", 0);
        break;
    }
    default: break;
    }
}

void CopyResult::onBattleAgainButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Types 0 and 1 can be fought again. Team fights are turned away here as well as by onEnter,
    // which hides the button for them.
    if (!m_FightResult || m_FightResult->fightType > 1) return;
    m_PendingAction = kFightAgain;
    ScenesManager::shareManage()->showLoading("......");
    // An elite fight names its node as the map id, and the server echoes it there.
    const bool elite = m_FightResult->fightType == 1;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, elite ? MapEnum_MapRequestType_ELITECOPY_FIGHT : MapEnum_MapRequestType_NORMALCOPY_FIGHT,
        m_FightResult->rivalId, elite ? m_FightResult->mapId : m_FightResult->mapNodeId, 0);
}

void CopyResult::onSeeAgainButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Set before the scene is replaced, because leaveResult would otherwise release the very fight
    // that is about to be replayed.
    m_PendingAction = kReplay;
    playBattles(); // replaces the scene, and this pop-up with it
}

void CopyResult::playBattles()
{
    CopySceneManager::shareManager()->showCopyBattleScene(m_FightResult);
}

void CopyResult::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    ScenesManager::shareManage()->dimissLoading();
    if (!m_FightResult) return;
    // The command is the same for both requests, so the pending action tells a sure reply from a
    // new fight.
    if (m_PendingAction == kSure) {
        onSureReply(content);
        return;
    }
    // A reply that comes in while a replay or the closing dialogue is pending is dropped here.
    if (m_PendingAction != kFightAgain || m_FightResult->fightType > 1) return;
    if (!m_CopyData->decodeGetCopyMapFight(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    // m_FightResult still stands for the previous fight, so it is fetched again before the battle
    // scene is given it.
    m_FightResult = m_CopyData->getCopyMapResultIndexAt(0);
    if (!m_FightResult) {
        ScenesManager::shareManage()->showGameMainScene();
        return;
    }
    playBattles(); // replaces the scene, and this pop-up with it
}

// The caller has checked m_FightResult. Each fight type has its own decoder, matching the request
// onSureButton sent: 1 the elite list, 2 the team map, 0 the normal map. When decoding fails, the
// error is shown and the pop-up stays open, so sure can be pressed again.
void CopyResult::onSureReply(const std::string& content)
{
    if (m_FightResult->fightType == 1) {
        if (!m_CopyData->decodeGetCopyMapEliteList(content)) {
            PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
            return;
        }
        CopySceneManager::shareManager()->showCopyScene(); // closes this pop-up
        return;
    }
    if (m_FightResult->fightType == kTeamFight) {
        if (!m_CopyData->decodeGetCopyMapTeamIndex(content)) {
            PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
            return;
        }
        CopySceneManager::shareManager()->showCopyTeamListScene(); // closes this pop-up
        return;
    }
    if (m_FightResult->fightType != 0) return;
    if (!m_CopyData->decodeGetCopyMapNormalIndex(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    // The closing dialogue needs both a win and at least one entry. A won fight with two entries
    // plays it; a lost fight with the same two goes straight to the dungeon scene.
    if (m_FightResult->dramaAfterList->count() == 0 || m_FightResult->resultType != BattleEnum_BattleResultType_WIN) {
        CopySceneManager::shareManager()->showCopyScene(); // closes this pop-up
        return;
    }
    // Set before the scene changes, so that leaveResult keeps the fight result for the dialogue.
    m_PendingAction = kDramaAfter;
    CopyDrama* drama = CopyDramaLoader::load();
    if (!drama) {
        ScenesManager::shareManage()->showGameMainScene();
        return;
    }
    drama->setDramaStatus(1);
    drama->setAnchorPoint(engine::Point(0, 0));
    drama->setPosition(engine::Point(0, 0));
    CopySceneManager::shareManager()->showCopyDramaScene(drama); // replaces the scene, and this pop-up
}

// Touches stay off until the guide check has run on the next frame, so no button can be pressed
// before a guide step covers the screen.
void CopyResult::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&CopyResult::checkPlayerGuide), 0.0f);
}

// Guide type 0 takes its steps through checkPlayerGuideStep, while type 10 has guides here at
// steps 9 and 10 alone. Every path must reach the last line, as an early return would leave the
// pop-up deaf to touches.
void CopyResult::checkPlayerGuide(float)
{
    const UserInfo& guided = player();
    if (guided.guideType == 0) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    } else if (guided.guideType == 10) {
        if (guided.guideStep == 9) {
            PlayerGuideManager::shareManage()->newShowTipsGuide(10, 9, this);
        } else if (guided.guideStep == 10) {
            PlayerGuideManager::shareManage()->newShowActionGuide(m_OnSureButton, false);
            PlayerGuideManager::updateGuideData();
        }
    }
    setTouchEnabled(true);
}

// The return value does not say whether a guide was shown: steps 46, 50 and 54 return false even
// when they show one. Steps 46 and 50 also require the player's own guideStep to match, so step 50
// asked for while guideStep is 49 shows nothing.
bool CopyResult::checkPlayerGuideStep(int step)
{
    const UserInfo& guided = player();
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    // The tip's hole is the sure button wherever the layout puts it.
    const auto tip = [&](bool positionOnly) {
        if (!m_OnSureButton) return;
        const engine::Rect hole = PlayerGuideManager::holeOf(*m_OnSureButton);
        guide->newShowTipsGuide(hole.size.width, hole.size.height, hole.origin, guided.guideType, guided.guideStep, this,
                                true, positionOnly);
    };
    switch (step) {
    case 4:
    case 15: tip(false); return true;
    case 33: guide->newShowActionGuide(m_OnSureButton, true); return true;
    case 46:
        if (guided.guideStep == 46) guide->newShowActionGuide(m_OnSureButton, true);
        return false;
    case 50:
        if (guided.guideStep == 50) tip(true);
        return false;
    case 54:
        guide->newShowActionGuide(m_OnSureButton, true);
        guide->endPlayerGuide();
        return false;
    default: return false;
    }
}

void CopyResult::onEnter()
{
    MusicUtil::shareManager()->playMainBackgroundMusic();
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // Loaded ahead of the empty check, so the release in leaveResult has its counterpart on both
    // paths.
    tables->loadImageInfoData();
    if (m_CopyData->getCopyMapResultSize() < 1) {
        SubLayer::onEnter();
        // Nothing to show: the main hub instead, one frame later, once the navigator lists this
        // pop-up among those the hub closes.
        scheduleOnce(engine::scheduleSelector(&CopyResult::showMainHubInstead), 0.0f);
        return;
    }
    m_FightResult = m_CopyData->getCopyMapResultIndexAt(0);
    m_HeroRows = engine::Array::create();
    if (m_FightResult && m_HeroRows) setMessage(m_FightResult, m_RowPositions, m_HeroRows);
    const bool teamFight = m_FightResult && m_FightResult->fightType == kTeamFight;
    // Level 10 still hides the button and level 11 shows it, except after a team fight, where it
    // is hidden at any level.
    if (m_OnBattleAgainButton && (teamFight || player().level <= kHighestLevelWithoutFightAgain)) {
        m_OnBattleAgainButton->setVisible(false);
    }
    checkPlayerGuideInTheFuture();
    SubLayer::onEnter();
    HttpHandleEvent::shareManage()->handleTipsEventOnBattleResult();
}

void CopyResult::showMainHubInstead(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // closes this pop-up
}

void CopyResult::leaveResult()
{
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    // Both callbacks wait one frame, so the pop-up may be left before they run; they are cancelled
    // to keep them from acting on a screen that has gone.
    unschedule(engine::scheduleSelector(&CopyResult::checkPlayerGuide));
    unschedule(engine::scheduleSelector(&CopyResult::showMainHubInstead));
    // A replay and the closing dialogue still read the fight result, so for these two it is kept.
    if (m_PendingAction != kReplay && m_PendingAction != kDramaAfter) m_CopyData->releaseCopyMapResultData();
}

const engine::LayoutBindingTable& CopyResult::layoutBindings() const
{
    // bind adds the inherited widgets to the table. The table is built on the first call and
    // shared by all instances; its names must match those in the layout file.
    static const auto table = bind(engine::LayoutBindings<CopyResult>())
                                  .member("m_CouponPic", &CopyResult::m_CouponPic)
                                  .member("m_CouponAdd", &CopyResult::m_CouponAdd)
                                  .member("m_GodGasPic", &CopyResult::m_GodGasPic)
                                  .member("m_GodGasAdd", &CopyResult::m_GodGasAdd);
    return table;
}

CopyResultNodeLoader* CopyResultNodeLoader::loader()
{
    return engine::createAutoreleased<CopyResultNodeLoader>();
}

CopyResult* CopyResultNodeLoader::load()
{
    return LayoutLoader::load<CopyResult>(loader());
}
