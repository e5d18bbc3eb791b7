/*
 * Runs the choice of a helper for a crossing as a series of requests to the realm service.
 * Entering schedules the request for candidates, whose reply builds the table; choosing a row, the
 * sure button and the return menu send their own. Every send first stores its kind in
 * m_PendingKind, and the reply handler picks its decoder by that value. Decoded records live in
 * the shared RealmDataManager, while this screen keeps row numbers and the row items.
 */
#include "Scene/Realm/RealmSelectPartner.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Realm/RealmPartnerItem.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "RealmService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kCandidatesInView = 4;
constexpr float kShortListHeight = 340.0f;
const engine::Point kItemPlace(8.0f, 5.0f);

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

RealmSelectPartner* RealmSelectPartner::create()
{
    return engine::createAutoreleased<RealmSelectPartner>();
}

// Failing here when the realm data is missing lets the other methods use m_Data without a null
// check.
bool RealmSelectPartner::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getRealmDataManager();
    return m_Data != nullptr;
}

// Must be called before the screen enters the stage: onEnter() fills the labels from this record,
// and the candidate request returns without sending when it is null. The member retains the record
// until onExit().
void RealmSelectPartner::setRealmCross(RealmSelectHero* crossing)
{
    m_Crossing = crossing;
}

void RealmSelectPartner::sendHeroListRequest(float)
{
    // Without the hero about to cross there is nobody to find helpers for.
    if (!m_Crossing) return;
    m_PendingKind = RealmEnum_RealmRequestType_HEROLIST;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendRealmTypeRequest(this, RealmEnum_RealmRequestType_HEROLIST,
                                                                    m_Crossing->roleId, "");
}

// A null record leaves the labels as they are. Name, level and head come from the record, but the
// two realm names come from the hero selected in the data manager, so both must mean the same
// hero.
void RealmSelectPartner::updateCrossHero(RealmSelectHero* crossing)
{
    if (!crossing) return;
    setText(m_UserName, crossing->name);
    setText(m_UserLevel, "LV." + ToolsUtil::intToString(crossing->level));
    if (m_UserHeadImage) {
        m_UserHeadImage->setDisplayFrame(ToolsUtil::createSpriteFromPng(crossing->headSpriteId)->displayFrame());
    }
    setText(m_UserNowRealm, m_Data->getSelectHeroCurRealmName());
    setText(m_UserNextRealm, m_Data->getSelectHeroNextRealmName());
}

// Null for a row that has no item, which covers the -1 that both row members hold before the first
// touch.
RealmPartnerItem* RealmSelectPartner::getItemAt(int row) const
{
    const auto item = m_Items.find(row);
    return item == m_Items.end() ? nullptr : item->second.get();
}

void RealmSelectPartner::setItemAt(int row, RealmPartnerItem* item)
{
    m_Items[row] = item;
}

void RealmSelectPartner::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    m_PendingKind = RealmEnum_RealmRequestType_REALMINDEX;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendRealmRequest(this);
}

void RealmSelectPartner::onSureButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Crossing) return;
    m_PendingKind = RealmEnum_RealmRequestType_CROSSINGDISASTER;
    std::string helperId;
    if (m_HelperChosen) {
        const RealmSelectHero* helper = m_Data->getRealmDataHeroIndexAt(m_TouchedRow);
        if (!helper) return;
        helperId = helper->roleId;
    }
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendRealmTypeRequest(this, RealmEnum_RealmRequestType_CROSSINGDISASTER,
                                                                    m_Crossing->roleId, helperId);
}

unsigned int RealmSelectPartner::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_Data->getRealmHeroDataSize());
}

engine::Size RealmSelectPartner::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* RealmSelectPartner::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int row = static_cast<int>(idx);
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    if (row >= m_Data->getRealmHeroDataSize()) return cell;
    RealmPartnerItem* item = RealmPartnerItemNodeLoader::load();
    if (!item) return cell;
    item->setPartnerMessageAt(row);
    item->setPosition(kItemPlace);
    cell->addChild(item);
    // A row drawn again keeps showing the chosen helper.
    if (m_HelperChosen && row == m_TouchedRow) item->changeBG(true);
    // Replaces and releases the item of an earlier draw, so that later background changes reach
    // the one now in the cell.
    setItemAt(row, item);
    return cell;
}

// Both row numbers move before any check, so the reply can tell the old row from the new. Touching
// row 2 and then row 5 gives previous 2 and touched 5; the first touch leaves previous at -1.
void RealmSelectPartner::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    m_PreviousRow = m_TouchedRow;
    m_TouchedRow = static_cast<int>(cell->getIdx());
    RealmPartnerItem* item = getItemAt(m_TouchedRow);
    const RealmSelectHero* candidate = m_Data->getRealmDataHeroIndexAt(m_TouchedRow);
    if (!item || !candidate || !m_Crossing) return;
    // A cleared helper gets no request of its own: the background changes at once, and a sure
    // press then sends an empty helper id. A newly chosen one gets its background only when the
    // server's reply has been decoded.
    m_HelperChosen = item->selectHero();
    if (!m_HelperChosen) {
        item->changeBG(false);
        return;
    }
    m_PendingKind = RealmEnum_RealmRequestType_SELECTHELPER;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendRealmTypeRequest(this, RealmEnum_RealmRequestType_SELECTHELPER,
                                                                    m_Crossing->roleId, candidate->roleId);
}

// The loading display goes before the header check, so it also goes for a reply that is then
// refused. The kind comes from the last request sent, not from the reply itself.
void RealmSelectPartner::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_RealmService, header)) return;
    switch (m_PendingKind) {
    case RealmEnum_RealmRequestType_SELECTHELPER:
        if (!m_Data->decodeGetRealmSelectHelperData(content)) return;
        // Clearing must come before marking, because both may be the same row: choosing row 3,
        // clearing it and choosing it again ends with previous 3 and touched 3, and the other
        // order would leave it unmarked.
        if (RealmPartnerItem* previous = getItemAt(m_PreviousRow)) previous->changeBG(false);
        if (RealmPartnerItem* touched = getItemAt(m_TouchedRow)) touched->changeBG(true);
        return;
    case RealmEnum_RealmRequestType_CROSSINGDISASTER:
        if (!m_Data->decodeGetRealmCrossingdisasterData(content)) return;
        RealmSceneManager::shareManager()->showRealmBattleScene(m_Data->getRealmDataFightResultIndexAt(0),
                                                                m_SelectHero); // replaces this screen
        return;
    case RealmEnum_RealmRequestType_HEROLIST:
        if (m_Data->decodeGetRealmHerolistData(content)) createTable();
        return;
    case RealmEnum_RealmRequestType_REALMINDEX:
        if (!m_Data->decodeGetRealmListData(content)) return;
        RealmSceneManager::shareManager()->showRealmSceneBySelectHero(m_SelectHero); // replaces this screen
        return;
    default: return;
    }
}

void RealmSelectPartner::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

// Does nothing once a table exists. Four candidates or fewer, zero included, give a content height
// of 340; five give 5 x 110 = 550. The visible part takes the size of m_ContentBG in both cases.
void RealmSelectPartner::createTable()
{
    if (m_Table || !m_ContentBG) return;
    const int candidates = m_Data->getRealmHeroDataSize();
    const engine::Size size = candidates <= kCandidatesInView ? engine::Size(kRowWidth, kShortListHeight)
                                                              : engine::Size(kRowWidth, kRowHeight * candidates);
    m_Table = CUITableView::create(this, size);
    if (!m_Table) return;
    m_Table->setViewSize(m_ContentBG->getContentSize());
    m_Table->setDelegate(this);
    m_Table->setDirection(kCUIScrollViewDirectionVertical);
    m_Table->setTouchEnabled(true);
    m_Table->reloadData();
    m_Table->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_Table->setPosition(m_ContentBG->getPosition());
    addChild(m_Table);
}

void RealmSelectPartner::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_Items.clear();
    // With a delay of zero the request goes out on a later update, after the delegate is
    // registered below, so its reply has a receiver.
    scheduleOnce(engine::scheduleSelector(&RealmSelectPartner::sendHeroListRequest), 0.0f);
    updateCrossHero(m_Crossing);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

// Gives back the image data and the delegate slot taken in onEnter() and drops the record, so
// entering again needs a new setRealmCross(). Unscheduling stops a candidate request still waiting
// when the screen leaves at once.
void RealmSelectPartner::onExit()
{
    m_Items.clear();
    m_Data->releaseRealmHeroData();
    m_Crossing = nullptr;
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& RealmSelectPartner::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<RealmSelectPartner>()
                                  .member("m_UserHeadImage", &RealmSelectPartner::m_UserHeadImage)
                                  .member("m_UserName", &RealmSelectPartner::m_UserName)
                                  .member("m_UserLevel", &RealmSelectPartner::m_UserLevel)
                                  .member("m_UserNowRealm", &RealmSelectPartner::m_UserNowRealm)
                                  .member("m_UserNextRealm", &RealmSelectPartner::m_UserNextRealm)
                                  .member("m_ContentBG", &RealmSelectPartner::m_ContentBG)
                                  .menu("onReturnMenu", &RealmSelectPartner::onReturnMenu)
                                  .control("onSureButton", &RealmSelectPartner::onSureButton);
    return table;
}

RealmSelectPartnerLoader* RealmSelectPartnerLoader::loader()
{
    return engine::createAutoreleased<RealmSelectPartnerLoader>();
}

RealmSelectPartner* RealmSelectPartnerLoader::load()
{
    return LayoutLoader::load<RealmSelectPartner>(loader());
}
