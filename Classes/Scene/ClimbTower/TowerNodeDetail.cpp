/*
 * Shows one tower floor in detail and sends the requests its two buttons stand for. updateView
 * copies the floor's values into the widgets and remembers its list index, which the action button
 * later uses to find the floor again. Each button raises the loading screen and notes in
 * m_PendingRequest what it asked for, and the reply handler chooses its branch from that note
 * alone. Replies can arrive only as long as the panel is registered with the connector, from
 * onEnter to onExit.
 */
#include "Scene/ClimbTower/TowerNodeDetail.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/RecordList.h"
#include "Data/TowerUnit.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ClimbTower/TowerFight.h"
#include "Scene/ClimbTower/TowerPictures.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Rank/RankOpening.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "ClimbTowerService.pb.h"
#include "RankService.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

DataInfoFile& texts()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

TowerNodeDetail* TowerNodeDetail::create()
{
    return engine::createAutoreleased<TowerNodeDetail>();
}

bool TowerNodeDetail::init()
{
    if (!engine::Layer::init()) return false;
    m_TowerData = GameDataManager::shareManager()->getClimbTowerDataManager();
    return true;
}

// The token count is written outside the branch, so it is refreshed even when the index has no
// floor. In that case the other widgets and m_CurrentFloor keep the values of the floor shown
// before.
void TowerNodeDetail::updateView(int index)
{
    if (const TowerUnit* floor = m_TowerData->getTowerUnitAt(index)) {
        // Kept as an index and not as a pointer, so onSureButton reads the floor's state at the
        // time of the press.
        m_CurrentFloor = index;
        const std::pair<engine::Sprite*, int> awards[] = {
            {m_Goods[0], floor->awardSpriteId1}, {m_Goods[1], floor->awardSpriteId2}, {m_Goods[2], floor->awardSpriteId3}};
        // Ids of 12, 0 and 7 show the first and third pictures and hide the second. Visibility is
        // set both ways, so a sprite hidden for one floor comes back for the next.
        for (const auto& [sprite, spriteId] : awards) {
            if (!sprite) continue;
            if (spriteId >= 1) showPicture(sprite, spriteId);
            sprite->setVisible(spriteId >= 1);
        }
        setText(m_NodeName, floor->monsterName);
        setText(m_CombatPower, floor->detail);
        setText(m_UseCount, std::to_string(floor->needTokenCount));
        setText(m_NodeIndex, floorNumberText(index));
        showActionButton(floor->isNeedFight != 0, floor->isPass != 0);
        showFloorPicture(m_NodeSprite, *floor);
    }
    setText(m_StoreGoodsCount, std::to_string(m_TowerData->tokenCount));
}

// With totalRecord 50, index 0 gives 50 and index 49 gives 1. The number stands between the texts
// of the keys di and ceng.
std::string TowerNodeDetail::floorNumberText(int index) const
{
    // List index 0 is the top floor, numbered with the total.
    return texts().copyChineseNameAtKey("di") + std::to_string(m_TowerData->totalRecord - index) +
           texts().copyChineseNameAtKey("ceng");
}

// A fight floor gets the fight title and an enabled button even when it is already passed. A box
// floor gets the draw title while unopened, and a disabled button with the third title once
// opened.
void TowerNodeDetail::showActionButton(bool fightFloor, bool opened)
{
    if (!m_Sure) return;
    if (fightFloor || !opened) {
        const std::string& title = fightFloor ? m_SureFightTitle : m_DrawAwardTitle;
        m_Sure->setEnabled(true);
        // Both the normal and the pressed state take the title, so the wording does not change
        // under the finger.
        m_Sure->setTitleForState(title.c_str(), engine::kControlStateHighlighted);
        m_Sure->setTitleForState(title.c_str(), engine::kControlStateNormal);
        return;
    }
    m_Sure->setEnabled(false);
    // The disabled state has a title of its own, so the other two can keep their old text until a
    // later floor sets them again.
    m_Sure->setTitleForState(m_HaveDrawTitle.c_str(), engine::kControlStateDisabled);
}

bool TowerNodeDetail::isTouchInside(engine::Touch* touch) const
{
    if (!touch) return false;
    const engine::Point point = convertToNodeSpace(touch->getLocation());
    // The areas are of different widget types, so each is cast to the shared base to fit in one
    // list.
    for (const engine::Node* area : {static_cast<const engine::Node*>(m_NodeBG.get()),
                                     static_cast<const engine::Node*>(m_Sure.get()),
                                     static_cast<const engine::Node*>(m_Rank.get())}) {
        if (area && area->getBoundingBox().containsPoint(point)) return true;
    }
    return false;
}

// Run after decodeTowerBox has accepted a reply, as the rows come from the tower data's
// boxGoodsList. If the box layout does not load, nothing is shown, though the reply has already
// been taken in.
void TowerNodeDetail::showBoxDetail()
{
    CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
    if (!box) return;
    for (int i = 0; i < recordCount(m_TowerData->boxGoodsList); ++i) {
        const GiftGoodItem* goods = recordAt<GiftGoodItem>(m_TowerData->boxGoodsList, i);
        box->addGoods("", goods->goodsName, goods->spriteId, goods->count);
    }
    box->setTile(m_GiftTitle, "", "");
    box->showGetGoodsTips();
    ScenesManager::shareManage()->addSubLayer(box);
}

void TowerNodeDetail::onSureButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const TowerUnit* floor = m_TowerData->getTowerUnitAt(m_CurrentFloor);
    if (!floor) return;
    // The same condition under which showActionButton disables the button, tested again on the
    // floor's present state so that an opened box sends no request. It comes before showLoading,
    // because without a request no reply would take the loading screen down.
    if (floor->isNeedFight == 0 && floor->isPass != 0) return;
    ScenesManager::shareManage()->showLoading("Loading...");
    ClimbTowerEnum_ClimbTowerRequestType type = ClimbTowerEnum_ClimbTowerRequestType_DRAW_GIFT;
    if (floor->isNeedFight != 0) {
        // Set before the request goes out, since the reply handler has nothing else to tell a
        // fight from a box or a ranking page.
        m_PendingRequest = kFight;
        // Only a fight moves the tower data's current node; opening a box leaves it as it was.
        m_TowerData->currentNodeIndex = m_CurrentFloor;
        type = ClimbTowerEnum_ClimbTowerRequestType_FIGHT;
    } else {
        m_PendingRequest = kBox;
    }
    // The request names the floor by its own id, not by its place in the list.
    HttpConnectManager::shareConnectManager()->sendClimbTowerRequest(this, type, floor->id, 0);
}

void TowerNodeDetail::onRankButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_PendingRequest = kRanking;
    RankOpening::askFirstPageOf(RankEnum_RankRequestType_CLIMBTOWER, this);
}

void TowerNodeDetail::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down first for every kind of reply, because each branch below may return early.
    ScenesManager::shareManage()->dimissLoading();
    if (m_PendingRequest == kFight) {
        handleTowerFightReply(content, this); // a good fight replaces the running scene
        return;
    }
    if (m_PendingRequest == kRanking) {
        RankOpening::openOnReply(header, content); // a good page replaces the map
        return;
    }
    // Only a box reply gets this far, as the other two kinds have returned. A reply that does not
    // decode shows the tower data's failReason and no goods.
    if (!m_TowerData->decodeTowerBox(content)) {
        PopTipsView::showPopMessage(this, m_TowerData->failReason.c_str());
        return;
    }
    showBoxDetail();
}

void TowerNodeDetail::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void TowerNodeDetail::onEnter()
{
    engine::Layer::onEnter();
    // The result is remembered so that onExit gives back only a load made here.
    m_LoadedTexts = texts().loadChineseInfoData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void TowerNodeDetail::onExit()
{
    // A table that was already loaded when the panel entered is left for whoever loaded it.
    // Clearing the flag afterwards keeps one load from being released twice.
    if (m_LoadedTexts) texts().releaseChineseInfoData();
    m_LoadedTexts = false;
    // Ends what onEnter began, so the connector does not go on holding a delegate that has left
    // the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& TowerNodeDetail::layoutBindings() const
{
    // Built once and shared by all panels, since it holds member pointers and not widgets. The row
    // entry starts its numbering at 1, so m_Goods1 lands in element 0 and m_Goods3 in element 2.
    static const auto table = engine::LayoutBindings<TowerNodeDetail>()
                                  .member("m_NodeBG", &TowerNodeDetail::m_NodeBG)
                                  .member("m_NodeSpriteBG", &TowerNodeDetail::m_NodeSpriteBG)
                                  .member("m_NodeSprite", &TowerNodeDetail::m_NodeSprite)
                                  .member("m_NodeName", &TowerNodeDetail::m_NodeName)
                                  .member("m_NodeIndex", &TowerNodeDetail::m_NodeIndex)
                                  .member("m_AwardDesc", &TowerNodeDetail::m_AwardDesc)
                                  .member("m_Sure", &TowerNodeDetail::m_Sure)
                                  .member("m_UseDesc", &TowerNodeDetail::m_UseDesc)
                                  .row("m_Goods", &TowerNodeDetail::m_Goods, 1)
                                  .member("m_UseSprite", &TowerNodeDetail::m_UseSprite)
                                  .member("m_Rank", &TowerNodeDetail::m_Rank)
                                  .member("m_StoreGoodsBG", &TowerNodeDetail::m_StoreGoodsBG)
                                  .member("m_StoreGoods", &TowerNodeDetail::m_StoreGoods)
                                  .member("m_StoreGoodsCount", &TowerNodeDetail::m_StoreGoodsCount)
                                  .member("m_CombatPower", &TowerNodeDetail::m_CombatPower)
                                  .member("m_UseCount", &TowerNodeDetail::m_UseCount)
                                  .control("onSureButton", &TowerNodeDetail::onSureButton)
                                  .control("onRankButton", &TowerNodeDetail::onRankButton);
    return table;
}

// Takes the four titles the layout file supplies as text properties. True means the name was one
// of them and its string is stored; an unknown name returns false and changes nothing.
bool TowerNodeDetail::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    const std::pair<const char*, std::string*> titles[] = {{"SURE_FIGHT_TITLE", &m_SureFightTitle},
                                                           {"DRAW_AWARD_TITLE", &m_DrawAwardTitle},
                                                           {"HAVE_DRAW_TITLE", &m_HaveDrawTitle},
                                                           {"GIFT_TITLE", &m_GiftTitle}};
    for (const auto& [property, title] : titles) {
        // Wrapping the property in a std::string makes this compare characters; two plain char
        // pointers would compare addresses.
        if (std::string(property) != name) continue;
        *title = value.stringValue();
        return true;
    }
    return false;
}

TowerNodeDetailLoader* TowerNodeDetailLoader::loader()
{
    return engine::createAutoreleased<TowerNodeDetailLoader>();
}

TowerNodeDetail* TowerNodeDetailLoader::load()
{
    return LayoutLoader::load<TowerNodeDetail>(loader());
}
