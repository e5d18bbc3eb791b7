/*
 * Runs a paged goods list against the server, with one request type remembered at a time. Each
 * send method shows the loading overlay and records the type in m_PendingType before sending; the
 * reply handler accepts only a matching answer and branches on that type. Decoding writes into the
 * shared goods data, which the table callbacks read directly, so a page becomes visible through
 * updateData. The global eCleanStoresEmpty tells the decoder to replace the lists and, afterwards,
 * tells this screen whether a page was taken.
 */
#include "Scene/NewStore/TempStoreLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/NewStore/ExpandLayer.h"
#include "Scene/NewStore/StoreDialogSupport.h"
#include "Scene/NewStore/StoreManager.h"
#include "Scene/NewStore/TGoodsItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

// The return menu must stay above its background, and both above the screen's own order, so these
// three values keep their ranking.
constexpr int kScreenZOrder = 99;
constexpr int kReturnBGZOrder = 100;
constexpr int kReturnMenuZOrder = 101;
// The list sits a little right of and below its frame's centre-anchored box.
constexpr float kListOffsetX = 12.0f;
constexpr float kListOffsetY = -5.0f;

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

TempStoreLayer* TempStoreLayer::create()
{
    return engine::createAutoreleased<TempStoreLayer>();
}

bool TempStoreLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_GoodsData = GameDataManager::shareManager()->getGoodsData();
    eCleanStoresEmpty = false;
    m_Manager = StoreManager::create(nullptr);
    // The table callbacks use both pointers without a check, so the screen must not come up
    // without them.
    return m_GoodsData != nullptr && m_Manager;
}

void TempStoreLayer::sendExpandRequest()
{
    ScenesManager::shareManage()->showLoading(kLoadingText);
    // Set before sending, because the reply is judged and dispatched by this value. A newer
    // request overwrites it, so a late answer of another type is discarded.
    m_PendingType = StoreEnum_StoreRequestType_ExtendIndex;
    connection()->sendGoodsExtendRequest(StoreEnum_StoreRequestType_ExtendIndex, 0, this);
}

void TempStoreLayer::sendAddToPakageRequest(const std::string& goodsId)
{
    ScenesManager::shareManage()->showLoading(kLoadingText);
    m_PendingType = StoreEnum_StoreRequestType_AddToStore;
    connection()->sendStoreWithIDRequest(StoreEnum_StoreRequestType_AddToStore, goodsId, 0, this);
}

void TempStoreLayer::kipStep(float)
{
    unschedule(engine::scheduleSelector(&TempStoreLayer::kipStep));
    eCleanStoresEmpty = true;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    // Page 1 read again: the counter is 1 once that page comes back full.
    m_PageCounter = 0;
    m_PendingType = StoreEnum_StoreRequestType_TempStoreIndex;
    // The pending type is the one sendPageRequest uses, so this answer also ends in
    // handlePageReply.
    connection()->sendTempStoreRequest(1, this);
}

void TempStoreLayer::showExpandSelector()
{
    ExpandLayer* dialog = ExpandLayerLoader::load();
    if (!dialog) return;
    dialog->openType = ExpandLayer::kOpenedByTempStore;
    addChild(dialog);
}

void TempStoreLayer::showTips(const char* text)
{
    showStoreTips(text);
}

void TempStoreLayer::onReturnItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    m_GoodsData->backFromTempStore = true;
    m_GoodsData->storeGoodsType = StoreEnum_StoreGoodsType_ALL_TYPE;
    // The reply branch for this type decodes the bag's list and opens the bag scene; if decoding
    // fails, this screen stays.
    m_PendingType = StoreEnum_StoreRequestType_List;
    // The bag's page 1 replaces every list, the temporary store's records too: the flag stays set
    // until that page is decoded.
    eCleanStoresEmpty = true;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    connection()->sendGoodsListRequest(StoreEnum_StoreRequestType_List, StoreEnum_StoreGoodsType_ALL_TYPE, 1, this);
}

bool TempStoreLayer::showsTipRow() const
{
    // A list shorter than a page cannot have a successor, so it counts as complete even if
    // tempNoMore is not set.
    return m_GoodsData->tempNoMore || m_GoodsData->getGoodsSize() < GoodsData::kPageSize;
}

unsigned int TempStoreLayer::numberOfCellsInTableView(CUITableView*)
{
    // Seven records give 8 cells, the tip included; a full page of ten gives 10 while more may
    // follow and 11 once tempNoMore is set.
    return static_cast<unsigned int>(m_GoodsData->getGoodsSize() + (showsTipRow() ? 1 : 0));
}

engine::Size TempStoreLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(m_CellWidth, m_CellHeight);
}

CUITableViewCell* TempStoreLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    if (!showsTipRow()) return tableGoodsCellAtIndex(table, idx, m_GoodsData->goodsBuf);
    if (idx == 0) return m_Manager->createExtendTipsCell(table, kTipsKey);
    // The tip occupies index 0, so records shift by one: with seven records, cell 7 shows record
    // 6. tableCellTouched must undo the same shift.
    return tableGoodsCellAtIndex(table, idx - 1, m_GoodsData->goodsBuf);
}

CUITableViewCell* TempStoreLayer::tableGoodsCellAtIndex(CUITableView* table, unsigned int index, engine::Array* list)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    // A fresh row is loaded for every request, as the cell comes back empty. If loading fails the
    // table still gets a cell, only a blank one.
    if (TGoodsItem* row = TGoodsItemNodeLoader::load()) {
        row->updateItemAtIndex(static_cast<int>(index), list);
        row->setPosition(engine::Point(0.0f, 0.0f));
        row->setOwner(this);
        cell->addChild(row);
    }
    return cell;
}

void TempStoreLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const int row = static_cast<int>(cell->getIdx());
    const GameGoods* goods = m_GoodsData->getGoodsAtIndex(showsTipRow() ? row - 1 : row);
    // The tip cell does not hold a TGoodsItem as its first child, so the cast also filters out
    // touches on it.
    auto* item = dynamic_cast<TGoodsItem*>(cell->getFirstChild());
    if (!goods || !item) return;
    item->setOwner(this);
    item->setGoodsId(goods->id);
}

void TempStoreLayer::scrollViewDidScroll(CUIScrollView* view)
{
    // m_List is null until onNodeLoaded has created the table, and paging is unarmed until
    // onEnter, so scroll callbacks during set-up request nothing.
    if (!m_List || view != m_List || !m_PagingArmed) return;
    // A positive offset means the content has been pulled up past its bottom edge.
    if (m_List->getContentOffset().y <= 0.0f || m_GoodsData->tempNoMore) return;
    // One drag reports many scroll steps; disarming on the first keeps it to one request. The next
    // reply or error arms paging again. With the counter at 1, the request is for page 2.
    m_PagingArmed = false;
    sendPageRequest(m_PageCounter + 1);
}

void TempStoreLayer::sendPageRequest(int pageNo)
{
    ScenesManager::shareManage()->showLoading(kLoadingText);
    m_PendingType = StoreEnum_StoreRequestType_TempStoreIndex;
    connection()->sendGoodsListRequest(StoreEnum_StoreRequestType_TempStoreIndex, StoreEnum_StoreGoodsType_ALL_TYPE,
                                       pageNo, this);
}

void TempStoreLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Arming and closing the overlay come before the reply is judged, so even a rejected reply
    // cannot leave the list locked.
    m_PagingArmed = true;
    ScenesManager::shareManage()->dimissLoading();
    // All bag requests share the Store command: only the echoed request type tells a late page
    // from the answer to an add.
    if (storeReplyKind(header, content, m_PendingType) != StoreReplyKind::kOwn) {
        engine::log("[TempStoreLayer] a reply that is not the answer to request type %d", static_cast<int>(m_PendingType));
        return;
    }
    GameDataManager* hub = GameDataManager::shareManager();
    switch (m_PendingType) {
    case StoreEnum_StoreRequestType_List:
        if (hub->decodeGoodsProtoData(content)) ScenesManager::shareManage()->showNewStoreScene(); // replaces this screen
        break;
    case StoreEnum_StoreRequestType_TempStoreIndex: handlePageReply(content); break;
    case StoreEnum_StoreRequestType_ExtendIndex:
        if (hub->decodeStoreExpandData(content)) showExpandSelector();
        break;
    case StoreEnum_StoreRequestType_AddToStore: handleAddReply(content); break;
    default: break;
    }
}

void TempStoreLayer::handlePageReply(const std::string& content)
{
    // The page replaces the list, so the All list holds exactly this page.
    eCleanStoresEmpty = true;
    // Cleared first so that toastResult can show only a text brought by this reply, not one left
    // from an earlier request.
    m_GoodsData->resultContent.clear();
    if (!GameDataManager::shareManager()->decodeGoodsProtoData(content)) return;
    toastResult();
    // A refused page leaves the list and the flag as they were: nothing was added to show, and
    // the page counter stays so the same page is asked again.
    if (eCleanStoresEmpty) return;
    // The counter names the last full page shown: after page 2 arrives with more to come it goes
    // from 1 to 2. On the final page it stays, which does no harm because tempNoMore stops further
    // paging.
    if (!m_GoodsData->tempNoMore) ++m_PageCounter;
    // Each page replaces the list, so the table shows it from its top; moving the offset by the
    // page's rows, as for a list that grows by pages, would leave the view past the rows' end.
    if (m_List) m_List->updateData();
}

void TempStoreLayer::handleAddReply(const std::string& content)
{
    m_GoodsData->resultContent.clear();
    if (!GameDataManager::shareManager()->decodeStoreResultData(content)) return;
    toastResult();
    if (m_GoodsData->result == StoreEnum_StoreResulttType_Success) {
        // The reload waits for the scheduler instead of starting a new request inside the reply
        // callback. Leaving the screen first cancels it, as onExit unschedules everything.
        scheduleOnce(engine::scheduleSelector(&TempStoreLayer::kipStep), 0.0f);
    }
}

void TempStoreLayer::toastResult()
{
    if (!m_GoodsData->resultContent.empty()) PopTipsView::showPopMessage(this, m_GoodsData->resultContent.c_str());
}

void TempStoreLayer::onExecuteHttpError(int, const char* text)
{
    // The page counter is untouched, so the next pull asks for the failed page again; after a
    // failed reload it is 0 and the pull asks for page 1.
    m_PagingArmed = true;
    WindowsTips::showRequestError(text);
}

bool TempStoreLayer::touchBegan(engine::Touch*)
{
    return true;
}

void TempStoreLayer::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    if (m_TReturnMenu) m_TReturnMenu->setZOrder(kReturnMenuZOrder);
    if (m_ReturnBG) m_ReturnBG->setZOrder(kReturnBGZOrder);
    m_PagingArmed = true;
    // The opener has already decoded page 1, so the first pull must ask for page 2.
    m_PageCounter = 1;
    setTouchEnabled(true);
}

void TempStoreLayer::onExit()
{
    eCleanStoresEmpty = true;
    unscheduleAllSelectors();
    // The connector must forget this screen before it goes away, or a late reply would be
    // delivered to a delegate that may no longer exist.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& TempStoreLayer::layoutBindings() const
{
    // Built once and shared by all instances; the names must match those in the layout file.
    static const auto table = engine::LayoutBindings<TempStoreLayer>()
                                  .member("m_TReturnMenu", &TempStoreLayer::m_TReturnMenu)
                                  .member("m_TReturnItem", &TempStoreLayer::m_TReturnItem)
                                  .member("m_TContentBG", &TempStoreLayer::m_TContentBG)
                                  .member("m_ReturnBG", &TempStoreLayer::m_ReturnBG)
                                  .menu("onReturnItemPressed", &TempStoreLayer::onReturnItemPressed);
    return table;
}

bool TempStoreLayer::assignCustomProperty(engine::Ref*, const char* propertyName,
                                          const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    if (name == "maxCellWidth") {
        // Both sizes are zero until the file supplies them, and tableCellSizeForIndex returns them
        // as they are, so they must be read before the list is loaded.
        m_CellWidth = value.floatValue();
    } else if (name == "maxCellHeight") {
        m_CellHeight = value.floatValue();
    } else if (name != "TCapacity") {
        // "TCapacity" is the file's, and never shown.
        return false;
    }
    return true;
}

void TempStoreLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The list is made once, and only when the background that gives its size and place has been
    // bound.
    if (m_List || !m_TContentBG) return;
    const engine::Size size = m_TContentBG->getContentSize();
    const engine::Point centre = m_TContentBG->getPosition();
    m_List = CUITableView::create(this, size);
    if (!m_List) return;
    m_List->setDelegate(this);
    m_List->setDirection(kCUIScrollViewDirectionVertical);
    m_List->setTouchEnabled(true);
    // The background's position is its centre, while the list is placed by its lower left corner.
    // For a centre of (480, 320) and a size of 800 by 500 this gives (92, 65), offsets included.
    m_List->setPosition(engine::Point(centre.x - size.width / 2 + kListOffsetX, centre.y - size.height / 2 + kListOffsetY));
    // The child list keeps the table alive; m_List is a plain pointer that owns nothing.
    addChild(m_List);
    m_List->setVerticalShowInAnimation(true);
    m_List->enableScrollBar();
    // Loading comes last because it calls back for counts, sizes and cells, which need the
    // delegate and direction set above.
    m_List->reloadData();
}

TempStoreLayerLoader* TempStoreLayerLoader::loader()
{
    return engine::createAutoreleased<TempStoreLayerLoader>();
}

TempStoreLayer* TempStoreLayerLoader::load()
{
    return LayoutLoader::load<TempStoreLayer>(loader());
}
