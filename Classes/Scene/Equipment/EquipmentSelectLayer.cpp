/*
 * Runs the screen on which one item is marked as the source or the target of an inheritance. A
 * touch records the choice in m_ChosenIndex and the marked row in m_MarkedRow, and confirming acts
 * on the choice according to m_PickSide. Before each request m_Pending is set to the awaited
 * reply, and onExecuteHttpReceiveData dispatches on it. Page replies add rows to the table, while
 * decoded index and select replies hand over to the inheritance screen, after which nothing here
 * may touch the object. m_Busy limits the paging to one request at a time.
 */
#include "Scene/Equipment/EquipmentSelectLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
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

#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstring>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kRightUpZOrder = 9;
// One above kRightUpZOrder, so among siblings the return menu is drawn over m_RightUp where they
// overlap.
constexpr int kReturnMenuZOrder = 10;
constexpr const char* kSelectTargetLoading = "Loading";
constexpr const char* kKeptTexts[] = {"InheriteCount", "InheritedCount", "InheriteEnhanceLevel",
                                      "InheritedEnhanceLevel"};

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

EquipmentSelectLayer* EquipmentSelectLayer::create()
{
    return engine::createAutoreleased<EquipmentSelectLayer>();
}

bool EquipmentSelectLayer::init()
{
    if (!engine::Layer::init()) return false;
    // The handlers and table callbacks use m_Data unchecked, so init must fail without it.
    m_Data = GameDataManager::shareManager()->getEquipmentData();
    return m_Data != nullptr;
}

void EquipmentSelectLayer::onReturnPressed(engine::Ref*)
{
    engine::log("[EquipmentSelectLayer] onReturnPressed");
    MusicUtil::shareManager()->playReturnEffect();
    sendIndexRequest();
}

void EquipmentSelectLayer::onCancelPressed(engine::Ref*, unsigned int)
{
    engine::log("[EquipmentSelectLayer] onCancelPressed");
    MusicUtil::shareManager()->playTouchEffect();
    sendIndexRequest();
}

void EquipmentSelectLayer::onConfirmPressed(engine::Ref*, unsigned int)
{
    engine::log("[EquipmentSelectLayer] onConfirmPressed");
    MusicUtil::shareManager()->playTouchEffect();
    // Stops both the -1 of no choice and an index that no longer fits the list; getEquipmentAt is
    // not reached with either.
    if (m_ChosenIndex < 0 || m_ChosenIndex >= m_Data->getEquipmentListSize()) {
        PopTipsView::showPopMessage(this, kNothingChosen);
        return;
    }
    Equipment* chosen = m_Data->getEquipmentAt(m_ChosenIndex);
    // The sides differ in who decides. A source is written to the holder at once and followed by
    // the index request; a target first goes to the server as a pair of source id and target id,
    // and is written in handleSelectTargetReply.
    if (m_PickSide == kTargetSide) {
        // The target is taken over only once the server has accepted it.
        m_Pending = kSelectTarget;
        ScenesManager::shareManage()->showLoading(kSelectTargetLoading);
        connection()->sendEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType_SelectTarget,
                                                   m_Data->getInheriteSrcEquipment()->id, chosen->id, this);
        return;
    }
    // The fields are copied into the holder's own source record, so the source does not depend on
    // this list staying loaded. Record and index are set together and have to describe the same
    // entry.
    m_Data->getInheriteSrcEquipment()->copyAllFileds(chosen);
    m_Data->inheriteSrcIndex = m_ChosenIndex;
    sendIndexRequest();
}

void EquipmentSelectLayer::sendIndexRequest()
{
    // Return, cancel and a confirmed source all end here. The kind has to be set before sending,
    // because the select reply comes under the same EquipmentInherite command and the header
    // cannot tell the two apart.
    m_Pending = kIndex;
    ScenesManager::shareManage()->showLoading(EquipmentListTable::kLoadingText);
    connection()->sendEquipmentInheriteIndexRequest(this);
}

unsigned int EquipmentSelectLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_Data->getEquipmentListSize());
}

engine::Size EquipmentSelectLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* EquipmentSelectLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // An index past the end of the list gets a row for a null entry instead of an out-of-range
    // read.
    return EquipmentSelectListItem::cellShowing(
        table, index < m_Data->getEquipmentListSize() ? m_Data->getEquipmentAt(index) : nullptr);
}

void EquipmentSelectLayer::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    const int row = static_cast<int>(cell->getIdx());
    engine::log("[EquipmentSelectLayer] tableCellTouched index : %d", row);
    MusicUtil::shareManager()->playTouchEffect();
    EquipmentSelectListItem* item = EquipmentSelectListItem::ofCell(cell);
    if (!item || row >= m_Data->getEquipmentListSize()) return;
    Equipment* entry = m_Data->getEquipmentAt(row);
    // An entry with a reason cannot be chosen, and touching it leaves the earlier choice in place.
    if (!entry->reason.empty()) {
        PopTipsView::showPopMessage(this, entry->reason.c_str());
        return;
    }
    // A second touch on the marked row takes the choice back, so confirm will then find nothing
    // chosen.
    if (item->isSelected()) {
        item->unSelect();
        m_ChosenIndex = -1;
        m_MarkedRow = -1;
        return;
    }
    // Example: with row 2 marked, touching row 5 marks 5, clears the mark on 2 and makes 5 the
    // marked row. If row 2 was filled again while scrolling and lost its mark, touching it comes
    // here as well; the test for a different row below then keeps the new mark from being cleared
    // at once.
    item->select();
    // A marked row off screen needs nothing: a row is shown unmarked whenever it is filled again.
    if (m_MarkedRow >= 0 && m_MarkedRow != row) {
        if (EquipmentSelectListItem* marked =
                EquipmentSelectListItem::ofCell(table->cellAtIndex(static_cast<unsigned int>(m_MarkedRow)))) {
            marked->unSelect();
        }
    }
    m_MarkedRow = row;
    // The choice is looked up by id, and the loop runs to the end, so the last match wins. With
    // ids 5, 7, 5 a touch on row 0 chooses index 2, while m_MarkedRow stays 0 because the mark is
    // on the touched row.
    for (int i = 0; i < m_Data->getEquipmentListSize(); ++i) {
        if (m_Data->getEquipmentAt(i)->id == entry->id) m_ChosenIndex = i;
    }
}

void EquipmentSelectLayer::scrollViewDidScroll(CUIScrollView* view)
{
    // m_List is null until makeList has returned, and m_Busy is set while a page is on its way;
    // scrolling reported in either state asks for nothing.
    if (!m_List || view != m_List || m_Busy) return;
    const EquipmentEnum_EquipmentListType held = m_Data->getListType();
    const bool inheritanceList = held == EquipmentEnum_EquipmentListType_INHERITE_SOURCE ||
                                 held == EquipmentEnum_EquipmentListType_INHERITE_TARGET;
    // The no-more flag counts only while the holder has one of the two inheritance lists, since it
    // describes the list last held.
    if (inheritanceList && m_Data->getNoMore()) return;
    if (!EquipmentListTable::isPulledPastEnd(m_List)) return;
    m_Pending = kNextPage;
    m_Busy = true;
    ScenesManager::shareManage()->showLoading(EquipmentListTable::kLoadingText);
    // The holder keeps the page number: with page 1 loaded, this asks for page 2.
    const int page = m_Data->getPageNo() + 1;
    if (m_PickSide == kSourceSide) {
        connection()->sendEquipmentListRequest(this, true, EquipmentEnum_EquipmentListType_INHERITE_SOURCE, page);
    } else {
        // Targets depend on the source, so this request also carries the id of the source already
        // kept in the holder.
        connection()->sendEquipmentInheriteTargetListRequest(
            this, true, EquipmentEnum_EquipmentListType_INHERITE_TARGET, m_Data->getInheriteSrcEquipment()->id, page);
    }
}

void EquipmentSelectLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    engine::log("[EquipmentSelectLayer] onExecuteHttpReceiveData");
    ScenesManager::shareManage()->dimissLoading();
    switch (m_Pending) {
    case kNextPage:
        // Whatever came, the list may ask again: a lost page must not end the paging.
        m_Busy = false;
        if (connection()->checkCommandForHeader(RequestEnum_Command_Equipment, header)) handlePageReply(content);
        break;
    case kIndex:
        if (connection()->checkCommandForHeader(RequestEnum_Command_EquipmentInherite, header)) {
            handleIndexReply(content); // may replace this screen
        }
        break;
    case kSelectTarget:
        if (connection()->checkCommandForHeader(RequestEnum_Command_EquipmentInherite, header)) {
            handleSelectTargetReply(content); // may replace this screen
        }
        break;
    // Nothing has been asked for yet, so the reply is dropped.
    case kNoRequest: break;
    }
}

void EquipmentSelectLayer::handlePageReply(const std::string& content)
{
    // A page that cannot be decoded adds no rows; m_Busy is already down, so another pull can ask
    // for it again.
    if (!m_Data->decodeEquipmentListProtoData(content)) return;
    EquipmentListTable::showAddedRows(m_List, m_Data->getAddedCount(), kRowHeight);
}

void EquipmentSelectLayer::handleIndexReply(const std::string& content)
{
    // On a failed decode this screen stays, with its choice unchanged.
    if (!m_Data->decodeEquipmentInheriteProtoData(content)) return;
    ScenesManager::shareManage()->showEquipmentInheriteScene(); // replaces this screen
}

void EquipmentSelectLayer::handleSelectTargetReply(const std::string& content)
{
    if (!m_Data->decodeEquipmentInheriteProtoData(content)) return;
    // The result is read only after decoding. The index is tested again because it is used now,
    // not when the request was sent, and list or choice may have changed in between.
    if (m_Data->inheriteResultType == EquipmentInheriteEnum_ResultType_Success && m_ChosenIndex >= 0 &&
        m_ChosenIndex < m_Data->getEquipmentListSize()) {
        // The accepted target is copied field by field into the holder's target record, as the
        // source is in onConfirmPressed, with its index beside it.
        m_Data->getInheriteDesEquipment()->copyAllFileds(m_Data->getEquipmentAt(m_ChosenIndex));
        m_Data->inheriteDesIndex = m_ChosenIndex;
    }
    // A refused target goes back too, with the earlier target (if any) still chosen.
    ScenesManager::shareManage()->showEquipmentInheriteScene(); // replaces this screen
}

void EquipmentSelectLayer::onExecuteHttpError(int, const char* text)
{
    // Applies to each kind of request; the choice survives, so confirm can simply be pressed
    // again.
    m_Busy = false;
    WindowsTips::showTextAfterLoading(text);
}

void EquipmentSelectLayer::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    makeList();
    if (m_RightUp) m_RightUp->setZOrder(kRightUpZOrder);
    if (m_ReturnMenu) m_ReturnMenu->setZOrder(kReturnMenuZOrder);
    // Comes after makeList: m_Busy starts out true, so no page is requested while the table is
    // first being set up.
    m_Busy = false;
}

void EquipmentSelectLayer::onExit()
{
    // Without this a late reply could still be delivered here after the screen has left the stage.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

void EquipmentSelectLayer::makeList()
{
    // Coming back on stage keeps the existing table and its rows. If the layout bound no
    // m_ContentBG, m_List stays null, and scrollViewDidScroll returns early.
    if (m_List || !m_ContentBG) return;
    // The table takes size, anchor and position from m_ContentBG, so moving or resizing that layer
    // in the layout moves or resizes the list.
    m_List = EquipmentListTable::makeList(this, this, this, m_ContentBG->getContentSize(),
                                          m_ContentBG->getAnchorPoint(), m_ContentBG->getPosition());
}

const engine::LayoutBindingTable& EquipmentSelectLayer::layoutBindings() const
{
    // Built once and shared by all instances. The names have to match the layout, and handlers are
    // registered by signature: menu ones take the sender, control ones the sender and an event.
    static const auto table = engine::LayoutBindings<EquipmentSelectLayer>()
                                  .member("m_ContentBG", &EquipmentSelectLayer::m_ContentBG)
                                  .member("m_ReturnMenu", &EquipmentSelectLayer::m_ReturnMenu)
                                  .member("m_Return", &EquipmentSelectLayer::m_Return)
                                  .member("m_Cancel", &EquipmentSelectLayer::m_Cancel)
                                  .member("m_Confirm", &EquipmentSelectLayer::m_Confirm)
                                  .member("m_RightUp", &EquipmentSelectLayer::m_RightUp)
                                  .menu("onReturnPressed", &EquipmentSelectLayer::onReturnPressed)
                                  .control("onCancelPressed", &EquipmentSelectLayer::onCancelPressed)
                                  .control("onConfirmPressed", &EquipmentSelectLayer::onConfirmPressed);
    return table;
}

bool EquipmentSelectLayer::assignCustomProperty(engine::Ref*, const char* propertyName,
                                                const engine::LayoutPropertyValue&)
{
    // True reports the property as dealt with although its value goes unused. The comparison is
    // exact and needs a non-null name.
    for (const char* kept : kKeptTexts) {
        if (std::strcmp(kept, propertyName) == 0) return true;
    }
    return false;
}

EquipmentSelectLayerLoader* EquipmentSelectLayerLoader::loader()
{
    return engine::createAutoreleased<EquipmentSelectLayerLoader>();
}

EquipmentSelectLayer* EquipmentSelectLayerLoader::load()
{
    return LayoutLoader::load<EquipmentSelectLayer>(loader());
}
