/*
 * Runs the bag screen: tabs, a paged table of goods rows, and the buttons for sorting, expanding
 * and the temp store. A press records what is awaited in m_PendingRequest (or
 * m_EnhanceListPending) and sends a request with this layer as receiver; onExecuteHttpReceiveData
 * then picks the handler from those members. The records live in the shared goods data, and
 * m_StoreManager gives access to the current tab's list. m_PagingArmed keeps table updates and
 * waiting requests from asking for another page. init must succeed before the layout is read,
 * because bindings and properties reach into m_StoreManager.
 */
#include "Scene/NewStore/NewStoreLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroSoulDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPartner/HeroCardScene.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/NewStore/EquipmentItem.h"
#include "Scene/NewStore/GoodsItem.h"
#include "Scene/NewStore/HeroItem.h"
#include "Scene/NewStore/StoreItem.h"
#include "Scene/NewStore/StoreDialogSupport.h"
#include "Scene/NewStore/StoreManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "EquipmentEnhanceService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

#include <cstring>
#include <type_traits>

namespace {

constexpr int kScreenZOrder = 99;
// The capacity label is drawn above its own background.
constexpr int kCapacityZOrder = 2;
constexpr int kCapacityBGZOrder = 1;
// The table's frame: what the content frame leaves under the capacity label and the buttons.
constexpr float kTableHeightMargin = 160.0f;
// Added to the table's computed position in makeTable.
constexpr float kTableOffsetX = 16.0f;
constexpr float kTableOffsetY = 55.0f;
constexpr float kSortTickSeconds = 1.0f;
// After the table's own priority: a row button never hides a touch from the table.
constexpr int kRowButtonPriority = 1;
// Where the equipment popup is placed before its data is requested.
const engine::Point kEquipmentDetailPosition(0.0f, 82.0f);
constexpr const char* kPageLoading = "Loading ... ";
constexpr const char* kDetailLoading = "loading...";
constexpr const char* kHeroTipsKey = "Store_CallPartner_Tips";
constexpr const char* kExtendTipsKey = "Store_Extend_Tips";
// Text shown when a failed request brings no message of its own.
constexpr const char* kTimeOutKey = "NetWork_TimeOut";

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

NewStoreLayer* NewStoreLayer::create()
{
    return engine::createAutoreleased<NewStoreLayer>();
}

// Fails when either data object or the store manager is missing. The other methods use all three
// without a null check, so a layer whose init failed must not be used.
bool NewStoreLayer::init()
{
    if (!engine::Layer::init()) return false;
    GameDataManager* hub = GameDataManager::shareManager();
    m_GoodsData = hub->getGoodsData();
    m_EquipmentData = hub->getEquipmentData();
    m_StoreManager = StoreManager::create(this);
    return m_GoodsData && m_EquipmentData && m_StoreManager;
}

// Refreshes the rows without correcting the scroll offset. Paging is off meanwhile, so a scroll
// callback raised by the update cannot request a page.
void NewStoreLayer::reloadListData()
{
    m_PagingArmed = false;
    if (m_Table) m_Table->updateData();
    m_PagingArmed = true;
}

// Rebuilds the table after its list changed and then places the scroll offset as
// m_ReloadScrollMode asks. Whoever changes the list has to set that mode beforehand, since it
// keeps its last value.
void NewStoreLayer::reloadStoreListView()
{
    m_PagingArmed = false;
    if (m_Table) {
        engine::Array* list = currentList();
        // Estimates how many rows the last page brought. With a page size of 10, 23 records give 3
        // and then 4, the extra one being for the tips row. 20 records give 0, which becomes a
        // full page of 10 while more may follow, or 1 once noMore is set.
        int added = list ? static_cast<int>(list->count()) % GoodsData::kPageSize : 0;
        if (added == 0 && !m_GoodsData->noMore) {
            added = GoodsData::kPageSize;
        } else {
            ++added;
        }
        // Read before updateData, because the corrections below start from the offset the user was
        // at.
        const engine::Point offset = m_Table->getContentOffset();
        m_Table->updateData();
        // With a cell height of 100 and an old y of -600, a removed row gives -500, a kept offset
        // -600, and four added rows -1000. kAsRefreshed accepts whatever offset updateData leaves.
        switch (m_ReloadScrollMode) {
        case kRowRemoved: m_Table->setContentOffset(engine::Point(offset.x, offset.y + m_CellHeight), false); break;
        case kKeepOffset: m_Table->setContentOffset(offset, false); break;
        case kPageAdded:
            m_Table->setContentOffset(engine::Point(offset.x, offset.y - static_cast<float>(added) * m_CellHeight),
                                      false);
            break;
        case kAsRefreshed: break;
        }
    }
    m_PagingArmed = true;
}

// Puts the list request off to the scheduler through kipCleanStep, so it is not sent from within
// the sort reply that leads here.
void NewStoreLayer::sendStoreSortRequest()
{
    m_ReloadScrollMode = kAsRefreshed;
    scheduleOnce(engine::scheduleSelector(&NewStoreLayer::kipCleanStep), 0.0f);
}

// Starts the current tab again from page 1. The page count goes back to 0 because handleList adds
// one when the page arrives.
void NewStoreLayer::kipCleanStep(float)
{
    unschedule(engine::scheduleSelector(&NewStoreLayer::kipCleanStep));
    eCleanStoresEmpty = true;
    m_PendingRequest = StoreEnum_StoreRequestType_List;
    const int tab = m_GoodsData->storeGoodsType;
    if (tab < 0 || tab >= kTabCount) return;
    m_PageCounts[static_cast<std::size_t>(tab)] = 0;
    sendListRequestByTypeAndPage(tab, 1);
}

// Runs once per tick while the sort button is locked. From a count of 3 the ticks write 2, 1 and
// 0, and the fourth tick stops the timer and unlocks the button. The label therefore shows 0 for
// one full tick.
void NewStoreLayer::recoverCleanButton(float)
{
    if (m_SortCountdown > 0) {
        --m_SortCountdown;
        if (m_CleanTitle) m_CleanTitle->setString(std::to_string(m_SortCountdown).c_str());
        return;
    }
    unschedule(engine::scheduleSelector(&NewStoreLayer::recoverCleanButton));
    if (!m_Clean) return;
    // Enabled again, the button lays its normal title out in the label once more.
    m_Clean->setEnabled(true);
    if (m_CleanTitle) m_Clean->setTitleLabelForState(m_CleanTitle, engine::kControlStateNormal);
}

// Only moves the highlight and resets the scroll mode; the tab in the goods data is not touched.
// Channels 2 to 5 map to entries 1 to 4, and any other value falls back to the first entry, so 3
// marks m_Hero and 9 marks m_All.
void NewStoreLayer::setChanel(int channel)
{
    initMenuItems();
    engine::MenuItemImage* items[] = {m_All, m_Equipment, m_Hero, m_Goods, m_Other};
    const int shown = channel >= 2 && channel <= 5 ? channel - 1 : 0;
    if (items[shown]) items[shown]->selected();
    m_ReloadScrollMode = kAsRefreshed;
}

void NewStoreLayer::initMenuItems()
{
    for (engine::MenuItemImage* item : {m_All.get(), m_Equipment.get(), m_Hero.get(), m_Goods.get(), m_Other.get()}) {
        if (item) item->unselected();
    }
}

void NewStoreLayer::onReturnItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    if (GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene()) {
        frame->onMainMenuItemPressed(nullptr); // its reply replaces this screen
    }
}

void NewStoreLayer::onAllPressed(engine::Ref*)
{
    selectTab(StoreEnum_StoreGoodsType_ALL_TYPE, 1);
}

void NewStoreLayer::onEquipmentPressed(engine::Ref*)
{
    selectTab(StoreEnum_StoreGoodsType_EQUIPMENT_Type, 2);
}

void NewStoreLayer::onHeroPressed(engine::Ref*)
{
    selectTab(StoreEnum_StoreGoodsType_HERO_Type, 3);
}

void NewStoreLayer::onGoodsPressed(engine::Ref*)
{
    selectTab(StoreEnum_StoreGoodsType_TOOL_Type, 4);
}

void NewStoreLayer::onOtherPressed(engine::Ref*)
{
    selectTab(StoreEnum_StoreGoodsType_OTHERS_Type, 5);
}

// Switches the list to another tab and asks for its first page. `tab` indexes the per-tab arrays
// unchecked, so callers must pass a valid goods type.
void NewStoreLayer::selectTab(int tab, int channel)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Pressing the tab already shown sends nothing, but the highlight is set again.
    if (m_GoodsData->storeGoodsType == tab) {
        setChanel(channel);
        return;
    }
    if (tab == StoreEnum_StoreGoodsType_ALL_TYPE && m_Table) {
        m_Table->stopAllActions();
        m_Table->unscheduleAllSelectors();
    }
    const auto index = static_cast<std::size_t>(tab);
    m_PageCounts[index] = 0;
    setChanel(channel);
    // Has to change before the reply arrives: handleList counts the page for whichever tab is
    // current at that time.
    m_GoodsData->storeGoodsType = tab;
    m_GoodsData->cleanFlags[index] = true;
    m_GoodsData->noMoreByType[index] = false;
    m_PendingRequest = StoreEnum_StoreRequestType_List;
    ScenesManager::shareManage()->showLoading("");
    sendListRequestByTypeAndPage(tab, 1);
}

// Pages count from 1. Callers set m_PendingRequest themselves, as the reply is sorted by it.
void NewStoreLayer::sendListRequestByTypeAndPage(int tab, int page)
{
    connection()->sendGoodsListRequest(StoreEnum_StoreRequestType_List, static_cast<StoreEnum_StoreGoodsType>(tab),
                                       page, this);
}

void NewStoreLayer::onCleanPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_ReloadScrollMode = kAsRefreshed;
    m_PendingRequest = StoreEnum_StoreRequestType_Sort;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendGoodsCleanRequest(this);
}

// The flag is raised before asking, and handleTempStore takes a flag still raised after decoding
// as a refusal.
void NewStoreLayer::onTempStorePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    eCleanStoresEmpty = true;
    m_PendingRequest = StoreEnum_StoreRequestType_TempStoreIndex;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendTempStoreRequest(1, this);
}

// Asks for the expansion choices first; the selector opens when the reply has been decoded.
void NewStoreLayer::onExpandPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    m_PendingRequest = StoreEnum_StoreRequestType_ExtendIndex;
    connection()->sendGoodsExtendRequest(StoreEnum_StoreRequestType_ExtendIndex, 0, this);
}

// A completed tab has one row more than it has records, for the tips cell. 12 records make 12 rows
// while pages remain and 13 at the end.
unsigned int NewStoreLayer::numberOfCellsInTableView(CUITableView*)
{
    engine::Array* list = currentList();
    if (!list) return 0;
    const bool complete = m_GoodsData->noMoreByType[static_cast<std::size_t>(m_GoodsData->storeGoodsType)];
    return static_cast<unsigned int>(list->count()) + (complete ? 1u : 0u);
}

engine::Size NewStoreLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(m_CellWidth, m_CellHeight);
}

CUITableViewCell* NewStoreLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    auto index = static_cast<int>(idx);
    if (m_GoodsData->noMore) {
        // The tips cell sits at the top, so records move down by one: cell 0 is the tip and cell 3
        // shows record 2.
        if (index == 0) {
            const bool heroTab = m_GoodsData->storeGoodsType == StoreEnum_StoreGoodsType_HERO_Type;
            return m_StoreManager->createExtendTipsCell(table, heroTab ? kHeroTipsKey : kExtendTipsKey);
        }
        --index;
    }
    return getCurrentCellCreated(table, index);
}

// Loads a row of the kind that suits the record and lets StoreItem fill it into a cell.
// `recordIndex` is the index in the list, with the tips row already taken off. A missing list,
// record or row layout yields an empty cell, so the table still gets one.
CUITableViewCell* NewStoreLayer::getCurrentCellCreated(CUITableView* table, int recordIndex)
{
    engine::Array* list = currentList();
    GameGoods* goods = m_StoreManager->getGoodsAtTouchCellIndex(recordIndex);
    if (!list || !goods) return table->dequeueEmptyCell();
    // Shared by the three row kinds: `button` is the getter of the row's own button, passed as a
    // member pointer because the row classes name it differently.
    auto filled = [&](auto* row, engine::ControlButton* (std::remove_pointer_t<decltype(row)>::*button)() const) {
        if (!row) return table->dequeueEmptyCell();
        // The table is served first, so it sees every touch on the row, its button's too.
        if (engine::ControlButton* shown = (row->*button)()) shown->setTouchPriority(kRowButtonPriority);
        return StoreItem::updateCellForTableAtIndex(row, row, table, list, recordIndex);
    };
    // Wrapped in lambdas so that a layout is loaded just for the kind chosen below.
    auto equipmentRow = [&] { return filled(EquipmentItemNodeLoader::load(), &EquipmentItem::getStrengthButton); };
    auto heroRow = [&] { return filled(HeroItemNodeLoader::load(), &HeroItem::getCallButton); };
    auto goodsRow = [&] { return filled(GoodsItemNodeLoader::load(), &GoodsItem::getBuildButton); };
    // The single-kind tabs decide by tab. In the mixed tab the record's own type decides, and
    // whatever is neither equipment nor hero gets a goods row.
    switch (m_GoodsData->storeGoodsType) {
    case StoreEnum_StoreGoodsType_EQUIPMENT_Type: return equipmentRow();
    case StoreEnum_StoreGoodsType_HERO_Type: return heroRow();
    case StoreEnum_StoreGoodsType_TOOL_Type:
    case StoreEnum_StoreGoodsType_OTHERS_Type: return goodsRow();
    default: break;
    }
    if (goods->goodsTypeBuf == StoreEnum_GoodsTypeBuf_EQUIPMENT) return equipmentRow();
    if (goods->goodsTypeBuf == StoreEnum_GoodsTypeBuf_HERO) return heroRow();
    return goodsRow();
}

// Undoes the shift made by the tips row and returns null for that row itself. On success it also
// remembers the record index, not the cell index, which handleDetail needs when the detail reply
// arrives.
GameGoods* NewStoreLayer::getGoodsbyTableCell(CUITableViewCell* cell)
{
    int index = static_cast<int>(cell->getIdx());
    if (m_GoodsData->noMore) {
        if (index == 0) return nullptr;
        --index;
    }
    GameGoods* goods = m_StoreManager->getGoodsAtTouchCellIndex(index);
    if (goods) m_TouchedCellIndex = index;
    return goods;
}

// Uses the touch kept by touchBegan, since the table's callback passes only the cell.
bool NewStoreLayer::touchIsOn(engine::ControlButton* button) const
{
    return button && m_Touch && button->isTouchInside(m_Touch);
}

void NewStoreLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    m_PagingArmed = false;
    // Both sides are in this layer's coordinates: touchBegan converts the location, and the table
    // is a direct child. A cell reaching beyond the table's frame thus cannot be opened from
    // outside it.
    if (!cell || !m_Table || !m_Touch || !m_Table->getBoundingBox().containsPoint(m_TouchLocation)) return;
    GameGoods* goods = getGoodsbyTableCell(cell);
    if (!goods) {
        m_PagingArmed = true;
        return;
    }
    // The row's class tells what was touched, which also works in the mixed tab.
    engine::Node* row = cell->getFirstChild();
    if (auto* equipment = dynamic_cast<EquipmentItem*>(row)) {
        if (touchIsOn(equipment->getStrengthButton())) {
            // This reply is awaited through its own flag and not through m_PendingRequest, so the
            // receiver has to check the flag first.
            m_EnhanceListPending = true;
            ScenesManager::shareManage()->showLoading(kDetailLoading);
            connection()->sendEquipmentEnhanceListRequest(goods->id, this);
        } else {
            openEquipmentDetail(goods);
        }
    } else if (dynamic_cast<HeroItem*>(row)) {
        requestDetail(kHeroCard, "", StoreEnum_GoodsTypeBuf_HERO, goods->id);
    } else if (auto* goodsRow = dynamic_cast<GoodsItem*>(row)) {
        if (touchIsOn(goodsRow->getBuildButton())) {
            m_StoreManager->cellButtonTouched(goods, m_TouchedCellIndex);
        } else {
            requestDetail(kGoodsDetail, "...", goods->goodsTypeBuf, goods->id);
        }
    }
    m_PagingArmed = true;
}

// The popup is loaded before the request but not yet shown. It waits in m_EquipmentDetail until
// handleDetail has decoded the reply into its equip index. If its layout cannot be loaded, no
// request is sent.
void NewStoreLayer::openEquipmentDetail(GameGoods* goods)
{
    HeroPartnerEquitment* popup = HeroPartnerEquitmentLoader::load();
    if (!popup) return;
    popup->setSelectModeType(0);
    popup->setPosition(kEquipmentDetailPosition);
    popup->setNewStoreLayer(this);
    m_EquipmentDetail = popup;
    requestDetail(kEquipmentDetail, kDetailLoading, StoreEnum_GoodsTypeBuf_EQUIPMENT, goods->id);
}

// Hero cards, equipment and other goods share one pending type, so `kind` is stored to tell
// handleDetail how to read the reply. Goods use their own request; the other two go through the
// equip index request.
void NewStoreLayer::requestDetail(DetailKind kind, const char* loadingText, int goodsType, const std::string& goodsId)
{
    m_DetailKind = kind;
    m_PendingRequest = StoreEnum_StoreRequestType_GetDetail;
    ScenesManager::shareManage()->showLoading(loadingText);
    const auto type = static_cast<StoreEnum_GoodsTypeBuf>(goodsType);
    if (kind == kGoodsDetail) {
        connection()->sendGoodsRequest(StoreEnum_StoreRequestType_GetDetail, type, goodsId, 0, this);
    } else {
        connection()->sendHeroPartnerEquipIndexRequest(this, StoreEnum_StoreRequestType_GetDetail, type, goodsId);
    }
}

// Asks for the next page once the table is pulled to an offset above zero. With two pages counted
// it asks for page 3, and the count moves on only in handleList, so a failed request is repeated
// for the same page.
void NewStoreLayer::scrollViewDidScroll(CUIScrollView* view)
{
    if (!m_PagingArmed || !m_Table || view != m_Table || m_Table->getContentOffset().y <= 0.0f) return;
    // Disarmed before sending, as the callback can come many times during one pull; a reply or an
    // error arms it again.
    m_PagingArmed = false;
    m_ReloadScrollMode = kPageAdded;
    const int tab = m_GoodsData->storeGoodsType;
    if (tab < 0 || tab >= kTabCount || m_GoodsData->noMoreByType[static_cast<std::size_t>(tab)]) return;
    m_PendingRequest = StoreEnum_StoreRequestType_List;
    ScenesManager::shareManage()->showLoading(kPageLoading);
    sendListRequestByTypeAndPage(tab, m_PageCounts[static_cast<std::size_t>(tab)] + 1);
}

// Notes the touch for tableCellTouched and returns false, leaving the touch to others.
bool NewStoreLayer::touchBegan(engine::Touch* touch)
{
    m_Touch = touch;
    m_TouchLocation = convertToNodeSpace(touch->getLocation());
    return false;
}

// Entry point for replies. The loading display goes away and paging is armed again whatever the
// reply holds, so a bad one cannot lock the screen.
void NewStoreLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    m_PagingArmed = true;
    if (m_EnhanceListPending) {
        handleEnhanceList(header, content); // may replace this screen
        return;
    }
    // Continues only with a reply judged to be this screen's own for the pending request.
    if (storeReplyKind(header, content, m_PendingRequest) != StoreReplyKind::kOwn) return;
    // Nothing of this object is used after the switch, which matters because a handler may replace
    // the screen.
    switch (m_PendingRequest) {
    case StoreEnum_StoreRequestType_GetDetail: handleDetail(content); break;
    case StoreEnum_StoreRequestType_ExtendIndex:
        if (GameDataManager::shareManager()->decodeStoreExpandData(content)) m_StoreManager->showExpandSelector();
        break;
    case StoreEnum_StoreRequestType_Sort: handleSort(content); break;
    case StoreEnum_StoreRequestType_List: handleList(content); break;
    case StoreEnum_StoreRequestType_TempStoreIndex: handleTempStore(content); break; // may replace this screen
    default: break;
    }
}

// Opens enhancement for the touched item if the reply matches the command, decodes, and reports
// success. A refusal shows the text filled in by the decoder.
void NewStoreLayer::handleEnhanceList(const ResponseHeader& header, const std::string& content)
{
    // Whatever comes back ends the wait: a lost reply must not take every later one for it.
    m_EnhanceListPending = false;
    if (!connection()->checkCommandForHeader(RequestEnum_Command_EquipmentEnhance, header)) return;
    std::string text;
    if (!m_EquipmentData->decodeEquipmentEnhanceListProtoData(content, text)) return;
    // A refused index opens nothing: the container would show steps the item does not have.
    if (m_EquipmentData->enhanceResultType != EquipmentEnhanceEnum_ResulttType_Success) {
        PopTipsView::showPopMessage(this, text.c_str());
        return;
    }
    if (m_Table) m_Table->updateData();
    m_StoreManager->enterEquipmentAnhance(); // replaces this screen
}

void NewStoreLayer::handleTempStore(const std::string& content)
{
    if (!GameDataManager::shareManager()->decodeGoodsProtoData(content)) return;
    // A refused page leaves the bag's records in the lists and the flag set: the store does not
    // open over them.
    if (eCleanStoresEmpty) {
        if (!m_GoodsData->resultContent.empty()) PopTipsView::showPopMessage(this, m_GoodsData->resultContent.c_str());
        return;
    }
    ScenesManager::shareManage()->showTempStore(); // replaces this screen
}

// Shows the detail for whatever requestDetail recorded. A popup is added to the scene after its
// data has been decoded, so a reply that does not decode shows nothing.
void NewStoreLayer::handleDetail(const std::string& content)
{
    GameDataManager* hub = GameDataManager::shareManager();
    switch (m_DetailKind) {
    case kHeroCard: {
        HeroCardScene* card = HeroCardSceneLoader::load();
        if (!card) return;
        card->setNewStoreLayer(this);
        // The reply is decoded straight into the card's own index, so the card has to be loaded
        // first.
        if (!hub->getHeroSoulDataManager()->decodeHeroGetHeroCardMessage(content, card->getCardIndex())) return;
        ToolsUtil::setScaleAction(card, 0.0f, true);
        ScenesManager::shareManage()->addSubLayer(card);
        return;
    }
    case kEquipmentDetail: {
        HeroPartnerEquitment* popup = m_EquipmentDetail;
        if (!popup || !hub->getHeroPartnerDataManager()->decodeGetHeroGetEquitIndex(content, popup->getEquipIndex())) {
            return;
        }
        ToolsUtil::setScaleAction(popup, 0.0f, true);
        ScenesManager::shareManage()->addSubLayer(popup);
        return;
    }
    case kGoodsDetail:
        if (!hub->decodeGoodsGetDetailsProtoData(content)) return;
        // The record is looked up again by index instead of being held as a pointer while the
        // reply was under way.
        m_StoreManager->showGoodsDetails(m_StoreManager->getGoodsAtTouchCellIndex(m_TouchedCellIndex));
        return;
    }
}

// The server's message is shown for success and refusal alike; only success reloads the list and
// locks the button.
void NewStoreLayer::handleSort(const std::string& content)
{
    if (!GameDataManager::shareManager()->decodeStoreResultData(content)) return;
    PopTipsView::showPopMessage(this, m_GoodsData->resultContent.c_str());
    if (m_GoodsData->result != StoreEnum_StoreResulttType_Success) return;
    sendStoreSortRequest();
    startSortCountdown();
}

// Writes the starting number at once, as the first tick comes a second later.
void NewStoreLayer::startSortCountdown()
{
    m_SortCountdown = kSortSeconds;
    if (m_Clean) m_Clean->setEnabled(false);
    if (m_CleanTitle) m_CleanTitle->setString(std::to_string(m_SortCountdown).c_str());
    schedule(engine::scheduleSelector(&NewStoreLayer::recoverCleanButton), kSortTickSeconds);
}

// Decoding comes first because the completion flag and the result tested below belong to the new
// page. Once the tab is complete its count stays put, which does no harm since scrolling then
// sends no further request.
void NewStoreLayer::handleList(const std::string& content)
{
    if (!GameDataManager::shareManager()->decodeGoodsProtoData(content)) return;
    const int tab = m_GoodsData->storeGoodsType;
    // A refused page adds nothing, so the next pull asks for the same page again.
    if (tab >= 0 && tab < kTabCount && !m_GoodsData->noMoreByType[static_cast<std::size_t>(tab)] &&
        m_GoodsData->result != StoreEnum_StoreResulttType_Fail) {
        ++m_PageCounts[static_cast<std::size_t>(tab)];
    }
    reloadStoreListView();
    m_StoreManager->updateCapacity();
}

void NewStoreLayer::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    m_PagingArmed = true;
    // Cleared here too, otherwise the next reply of any kind would be read as an enhancement list.
    m_EnhanceListPending = false;
    if (text && *text) {
        PopTipsView::showPopMessage(this, text);
        return;
    }
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    texts->loadChineseInfoData();
    PopTipsView::showPopMessage(this, texts->copyChineseNameAtKey(kTimeOutKey).c_str());
}

engine::Array* NewStoreLayer::currentList() const
{
    return m_StoreManager->currentList();
}

void NewStoreLayer::onEnter()
{
    // The countdown writes into the button's own title label. If the title is not a Label the
    // pointer is null and the numbers are simply not shown.
    if (m_Clean) m_CleanTitle = dynamic_cast<engine::Label*>(m_Clean->getTitleLabel());
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    setZOrder(kScreenZOrder);
    setTouchEnabled(true);
    m_StoreManager->updateCapacity();
    // Drops the touch of an earlier stay, so touchIsOn cannot test a button against it.
    m_Touch = nullptr;
    m_EnhanceListPending = false;
    eCleanStoresEmpty = false;
    m_PagingArmed = true;
    // Every tab starts as if page 1 were loaded, so the first pull asks for page 2. selectTab sets
    // its tab back to 0 before loading it anew.
    m_PageCounts.fill(1);
    setChanel(1);
    // The base call comes last, so the state above is ready before the children enter.
    engine::Layer::onEnter();
}

void NewStoreLayer::onExit()
{
    // m_KeepListsOnLeaving keeps the records for a following screen; otherwise they are released
    // here.
    if (!m_KeepListsOnLeaving) {
        m_GoodsData->releaseStoreBuf();
        eCleanStoresEmpty = true;
    }
    m_StoreManager->releaseImageResources();
    // Ends the sort countdown and a list request still waiting in the scheduler.
    unscheduleAllSelectors();
    engine::Layer::onExit();
    // Unregisters this layer, so a late reply is not delivered to a screen that has left.
    connection()->getHttpConnector()->removeHttpDelegate(this);
}

// Builds the table once; without the content frame there is nothing to measure and no table. It
// needs the bound frame and capacity label, hence the call from onNodeLoaded.
void NewStoreLayer::makeTable()
{
    if (m_Table || !m_ContentBG) return;
    const engine::Size& frame = m_ContentBG->getContentSize();
    const engine::Point& place = m_ContentBG->getPosition();
    engine::Label* capacity = m_StoreManager->getCapacityLabel();
    const float labelHeight = capacity ? capacity->getContentSize().height : 0.0f;
    // A frame 800 high with a label of 30 leaves 800 - 30 - 160 = 610.
    const float viewHeight = frame.height - labelHeight - kTableHeightMargin;
    m_Table = CUITableView::create(this, engine::Size(frame.width, viewHeight));
    if (!m_Table) return;
    m_Table->setDelegate(this);
    m_Table->setDirection(kCUIScrollViewDirectionVertical);
    m_Table->setTouchEnabled(true);
    m_Table->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // For a 600 by 800 frame and that label of 30, x is place.x - 300 + 16 and y is place.y + 30 -
    // 305 + 55, that is 284 to the left of the frame's position and 220 below it.
    m_Table->setPosition(engine::Point(place.x - frame.width / 2 + kTableOffsetX,
                                       place.y + labelHeight - viewHeight / 2 + kTableOffsetY));
    m_Table->setVerticalShowInAnimation(true);
    m_Table->enableScrollBar();
    addChild(m_Table);
    m_Table->reloadData();
}

void NewStoreLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    makeTable();
    if (engine::Label* capacity = m_StoreManager->getCapacityLabel()) capacity->setZOrder(kCapacityZOrder);
    if (m_capacityBG) m_capacityBG->setZOrder(kCapacityBGZOrder);
}

const engine::LayoutBindingTable& NewStoreLayer::layoutBindings() const
{
    using S = NewStoreLayer;
    // Built once and shared. The m_capacity entry goes through m_StoreManager into the manager's
    // own label, so the manager must exist when the layout is bound.
    static const auto table = engine::LayoutBindings<S>()
                                  .member("m_ReturnMenu", &S::m_ReturnMenu)
                                  .member("m_ReturnItem", &S::m_ReturnItem)
                                  .member("m_ReturnSprite", &S::m_ReturnSprite)
                                  .member("m_SelectMenu", &S::m_SelectMenu)
                                  .member("m_All", &S::m_All)
                                  .member("m_Equipment", &S::m_Equipment)
                                  .member("m_Hero", &S::m_Hero)
                                  .member("m_Goods", &S::m_Goods)
                                  .member("m_Other", &S::m_Other)
                                  .member("m_Expand", &S::m_Expand)
                                  .member("m_TempStore", &S::m_TempStore)
                                  .member("m_Clean", &S::m_Clean)
                                  .member("m_capacityBG", &S::m_capacityBG)
                                  .member("m_ContentBG", &S::m_ContentBG)
                                  .member("m_capacity", &S::m_StoreManager, &StoreManager::m_capacity)
                                  .menu("onReturnItemPressed", &S::onReturnItemPressed)
                                  .menu("onAllPressed", &S::onAllPressed)
                                  .menu("onEquipmentPressed", &S::onEquipmentPressed)
                                  .menu("onHeroPressed", &S::onHeroPressed)
                                  .menu("onGoodsPressed", &S::onGoodsPressed)
                                  .menu("onOtherPressed", &S::onOtherPressed)
                                  .control("onCleanPressed", &S::onCleanPressed)
                                  .control("onTempStorePressed", &S::onTempStorePressed)
                                  .control("onExpandPressed", &S::onExpandPressed);
    return table;
}

// Takes the capacity prefix as a string and the cell sizes as numbers; a known name with the wrong
// type is refused like an unknown one. The sizes feed tableCellSizeForIndex and the offset steps
// in reloadStoreListView.
bool NewStoreLayer::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    using Type = engine::LayoutPropertyValue::Type;
    if (std::strcmp(name, "Capacity") == 0 && value.getType() == Type::String) {
        m_StoreManager->setCapacityPrefix(value.stringValue());
    } else if (std::strcmp(name, "maxCellWidth") == 0 && value.getType() != Type::String) {
        m_CellWidth = value.floatValue();
    } else if (std::strcmp(name, "maxCellHeight") == 0 && value.getType() != Type::String) {
        m_CellHeight = value.floatValue();
    } else {
        return false;
    }
    return true;
}

NewStoreLayerLoader* NewStoreLayerLoader::loader()
{
    return engine::createAutoreleased<NewStoreLayerLoader>();
}

NewStoreLayer* NewStoreLayerLoader::load()
{
    return LayoutLoader::load<NewStoreLayer>(loader());
}
