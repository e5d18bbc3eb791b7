/*
 * Drives the pop-up in which several items are marked and sold with one request. Touches on rows
 * keep the selection and the running total in step, and the sale button sends a copy of that
 * selection. Each request notes its kind in m_Pending before it goes out, and
 * onExecuteHttpReceiveData routes the reply by that note. A confirmed sale clears the selection
 * and, a frame later, loads page 1 of the ONSOLD list again; pulling the table past its end adds
 * further pages. m_PageLoading and m_NextPage describe a list request under way, so both its reply
 * and a transport error reset them.
 */
#include "Scene/Equipment/EquipmentSaleLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentListTable.h"
#include "Scene/Equipment/EquipmentSelectListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

// The list stands this far right of its frame.
constexpr float kListShift = 10.0f;

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

EquipmentSaleLayer* EquipmentSaleLayer::create()
{
    return engine::createAutoreleased<EquipmentSaleLayer>();
}

bool EquipmentSaleLayer::init()
{
    if (!SubLayer::init()) return false;
    // The table callbacks use m_Data without checking it, so a null holder has to fail init below.
    m_Data = GameDataManager::shareManager()->getEquipmentData();
    m_Selection = engine::Array::create();
    return m_Data != nullptr;
}

void EquipmentSaleLayer::onSalePressed(engine::Ref*, unsigned int)
{
    // The empty case leaves before m_Pending changes, so a reply still awaited keeps its kind.
    if (m_Selection->count() == 0) {
        PopTipsView::showPopMessage(this, m_NotSelected.c_str());
        return;
    }
    m_Pending = kSale;
    // Sending empties the array it is given: the selection itself stays until the sale is confirmed.
    engine::Array* sold = engine::Array::create();
    for (engine::Ref* record : *m_Selection) sold->addObject(record);
    connection()->sendEquipmentSaleRequest(sold, this);
}

void EquipmentSaleLayer::onReturnPressed(engine::Ref*)
{
    // This reply and an ONSOLD page both come under the Equipment command, so the header cannot
    // tell them apart. m_Pending does, and has to be set before the request is sent.
    m_Pending = kReturn;
    ScenesManager::shareManage()->showLoading(EquipmentListTable::kLoadingText);
    connection()->sendEquipmentListRequest(this, true, EquipmentEnum_EquipmentListType_NORMAL, 1);
}

void EquipmentSaleLayer::requestMain(float)
{
    // Marks the coming reply as a fresh list, so that handleOnSoldListReply reloads the table
    // instead of adding rows.
    m_NextPage = false;
    sendOnSoldList(1);
}

void EquipmentSaleLayer::sendOnSoldList(int page)
{
    m_Pending = kOnSoldList;
    // Stays set while the request is out. One pull can report many scroll steps, and without the
    // flag each of them could ask for the page again.
    m_PageLoading = true;
    ScenesManager::shareManage()->showLoading(EquipmentListTable::kLoadingText);
    connection()->sendEquipmentListRequest(this, true, EquipmentEnum_EquipmentListType_ONSOLD, page);
}

unsigned int EquipmentSaleLayer::numberOfCellsInTableView(CUITableView*)
{
    // Read from the holder at each call: after a list is decoded, the table has to be told through
    // reloadData or showAddedRows before the two agree again.
    return static_cast<unsigned int>(m_Data->getEquipmentListSize());
}

engine::Size EquipmentSaleLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* EquipmentSaleLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    return EquipmentSelectListItem::cellShowing(
        table, index < m_Data->getEquipmentListSize() ? m_Data->getEquipmentAt(index) : nullptr);
}

void EquipmentSaleLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const int index = static_cast<int>(cell->getIdx());
    EquipmentSelectListItem* row = EquipmentSelectListItem::ofCell(cell);
    // Covers a cell that holds no row, and an index beyond a list that has become shorter.
    if (!row || index >= m_Data->getEquipmentListSize()) return;
    Equipment* record = m_Data->getEquipmentAt(index);
    if (!record->reason.empty()) {
        PopTipsView::showPopMessage(this, record->reason.c_str());
        return;
    }
    // The mark on the row decides the direction, the selection decides the money. With records of
    // 300 and 500 picked the total is 800; unpicking the first leaves 500.
    if (row->isSelected()) {
        row->unSelect();
        if (m_Selection->containsObject(record)) {
            m_Selection->removeObject(record);
            m_Total -= record->recyclePrice;
        }
    } else {
        row->select();
        // A row filled again after scrolling shows no mark, although its record may still be
        // picked. Touching it then just restores the mark: this test keeps the record from being
        // listed, and its price from being added, twice.
        if (!m_Selection->containsObject(record)) {
            m_Selection->addObject(record);
            m_Total += record->recyclePrice;
        }
    }
    showTotal();
}

void EquipmentSaleLayer::scrollViewDidScroll(CUIScrollView* view)
{
    // m_List is null until makeList has returned, so scrolling reported while the table is being
    // built ends here.
    if (!m_List || view != m_List || m_PageLoading) return;
    // The no-more flag belongs to whatever list the holder has, so it stops the paging only if
    // that is the ONSOLD list.
    if (m_Data->getListType() == EquipmentEnum_EquipmentListType_ONSOLD && m_Data->getNoMore()) return;
    if (!EquipmentListTable::isPulledPastEnd(m_List)) return;
    // Makes the reply add its rows to the table. With page 2 held, the request below is for page
    // 3.
    m_NextPage = true;
    sendOnSoldList(m_Data->getPageNo() + 1);
}

void EquipmentSaleLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    switch (m_Pending) {
    case kSale:
        if (connection()->checkCommandForHeader(RequestEnum_Command_Store, header)) handleSaleReply(content);
        break;
    case kReturn:
        if (connection()->checkCommandForHeader(RequestEnum_Command_Equipment, header) &&
            m_Data->decodeEquipmentListProtoData(content)) {
            ScenesManager::shareManage()->showEquipmentMainLayer(); // closes this pop-up
        }
        break;
    case kOnSoldList:
        if (connection()->checkCommandForHeader(RequestEnum_Command_Equipment, header)) handleOnSoldListReply(content);
        // Whatever came, the list may ask again: a lost page must not end the paging.
        m_PageLoading = false;
        // Cleared after the handler, which reads it to choose between adding rows and reloading.
        m_NextPage = false;
        break;
    }
}

void EquipmentSaleLayer::handleSaleReply(const std::string& content)
{
    // Starts as a failure, so a reply whose decoding leaves the result untouched does not count as
    // a sale.
    StoreEnum_StoreResulttType result = StoreEnum_StoreResulttType_Fail;
    if (!m_Data->decodeEquipmentSaleProtoData(content, result, m_ResultText)) return;
    if (result != StoreEnum_StoreResulttType_Success) {
        // A refusal keeps selection and total as they are, so the same sale can be sent again.
        PopTipsView::showPopMessage(this, m_ResultText.c_str());
        return;
    }
    m_Selection->removeAllObjects();
    m_Total = 0;
    if (m_List) {
        for (int i = 0; i < m_Data->getEquipmentListSize(); ++i) {
            // An index without a cell gives null and is skipped; its row loses the mark when it is
            // next filled.
            if (EquipmentSelectListItem* row =
                    EquipmentSelectListItem::ofCell(m_List->cellAtIndex(static_cast<unsigned int>(i))))
                row->unSelect();
        }
    }
    showTotal();
    // A zero delay runs requestMain on the next frame, after this reply has been dealt with.
    // m_ResultText waits until the new list has arrived.
    scheduleOnce(engine::scheduleSelector(&EquipmentSaleLayer::requestMain), 0.0f);
}

void EquipmentSaleLayer::handleOnSoldListReply(const std::string& content)
{
    if (!m_Data->decodeEquipmentListProtoData(content)) return;
    if (m_NextPage) {
        EquipmentListTable::showAddedRows(m_List, m_Data->getAddedCount(), kRowHeight);
        return;
    }
    // Reached by way of requestMain, so the text is the one the confirmed sale left behind.
    WindowsTips::showMessageBox(m_ResultText.c_str());
    if (m_List) m_List->reloadData();
    showTotal();
}

void EquipmentSaleLayer::onExecuteHttpError(int, const char* text)
{
    // A sale lost in transit ends here too; selection and total are not touched, so it can be
    // pressed again.
    m_PageLoading = false;
    m_NextPage = false;
    WindowsTips::showTextAfterLoading(text);
}

void EquipmentSaleLayer::showTotal()
{
    if (m_Money) m_Money->setString(std::to_string(m_Total).c_str());
}

void EquipmentSaleLayer::onEnter()
{
    SubLayer::onEnter();
    makeList();
    // Lowered only once the table exists: the flag starts out true, which holds back page requests
    // during the first build.
    m_PageLoading = false;
    showTotal();
}

void EquipmentSaleLayer::onExit()
{
    // Comes off the connector on leaving, so that a late reply is not delivered to a layer no
    // longer on stage.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void EquipmentSaleLayer::makeList()
{
    // Entering again keeps the existing table. Without a bound frame there is no table at all,
    // which is why other methods test m_List.
    if (m_List || !m_ContentBG) return;
    const engine::Point& frame = m_ContentBG->getPosition();
    // A frame positioned at (100, 50) puts the list at (110, 50).
    m_List = EquipmentListTable::makeList(this, this, this, m_ContentBG->getContentSize(), engine::Point(0.0f, 0.0f),
                                          engine::Point(frame.x + kListShift, frame.y));
}

void EquipmentSaleLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One below the layer's own value: a layer at -128 gives its controls -129, so the two never
    // share a priority.
    const int priority = getTouchPriority() - 1;
    if (m_Sale) dispatcher.setPriority(priority, m_Sale);
    if (m_ReturnMenu) dispatcher.setPriority(priority, m_ReturnMenu);
    if (m_List) dispatcher.setPriority(priority, m_List);
}

const engine::LayoutBindingTable& EquipmentSaleLayer::layoutBindings() const
{
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers, not objects. The strings have to match the names in the layout.
    static const auto table = engine::LayoutBindings<EquipmentSaleLayer>()
                                  .member("m_ContentBG", &EquipmentSaleLayer::m_ContentBG)
                                  .member("m_ReturnMenu", &EquipmentSaleLayer::m_ReturnMenu)
                                  .member("m_Return", &EquipmentSaleLayer::m_Return)
                                  .member("m_Sale", &EquipmentSaleLayer::m_Sale)
                                  .member("m_Money", &EquipmentSaleLayer::m_Money)
                                  .menu("onReturnPressed", &EquipmentSaleLayer::onReturnPressed)
                                  .control("onSalePressed", &EquipmentSaleLayer::onSalePressed);
    return table;
}

bool EquipmentSaleLayer::assignCustomProperty(engine::Ref*, const char* propertyName,
                                              const engine::LayoutPropertyValue& value)
{
    // propertyName must not be null, since a std::string is built from it.
    if (std::string(propertyName) != "NotSelected") return false;
    m_NotSelected = value.stringValue();
    return true;
}

EquipmentSaleLayerLoader* EquipmentSaleLayerLoader::loader()
{
    return engine::createAutoreleased<EquipmentSaleLayerLoader>();
}

EquipmentSaleLayer* EquipmentSaleLayerLoader::load()
{
    return LayoutLoader::load<EquipmentSaleLayer>(loader());
}
