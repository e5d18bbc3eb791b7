/*
 * Runs the mall screen: a horizontal strip of categories above a vertical list of the items on
 * sale, both read from MallData. One object is data source and delegate for both tables and tells
 * them apart by comparing with m_ShopTable. Touching a category asks for its first page, and
 * pulling the list past its end asks for the next one; the decoded reply goes into MallData and
 * the tables are then redrawn from it. m_PendingRequest tells the reply handler what was asked,
 * while m_Busy holds back paging until an answer or an error arrives.
 */
#include "Scene/GameMall/GameMallLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/MallData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/MallListItem.h"
#include "Scene/GameMall/ShopListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kReturnMenuZOrder = 10;
const engine::Size kShopCellSize(85.0f, 75.0f);
const engine::Size kSalesCellSize(444.0f, 150.0f);
// A pull this far past the list's end asks for the next page.
constexpr float kPagingPull = 10.0f;
// A page of more items than this moves the list back by their height.
constexpr int kOffsetMovingPage = 4;
constexpr int kFirstPage = 1;

UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

} // namespace

GameMallLayer* GameMallLayer::create()
{
    return engine::createAutoreleased<GameMallLayer>();
}

// Fails without mall data; the table callbacks and showPlayer rely on m_Mall being set.
bool GameMallLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_Mall = GameDataManager::shareManager()->getMallData();
    return m_Mall != nullptr;
}

// Reads the balances from the player record, so the record must already hold the new amounts. The
// second one is written in full digits here, while showPlayer shortens both.
void GameMallLayer::showCurrenciesAfterPurchase()
{
    if (m_Coupon) m_Coupon->setString(ToolsUtil::convertNumberToUnit(player().coupon).c_str());
    if (m_ShenBi) m_ShenBi->setString(std::to_string(player().shenbi).c_str());
}

void GameMallLayer::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showLoading("Loading...");
    // Noted before sending, since replies to the three kinds of request arrive at the same
    // handler.
    m_PendingRequest = kRoleInfo;
    HttpConnectManager::shareConnectManager()->sendHeroPartnerIndexRequest(this, HeroEnum_HeroRequestType_GetRoleInfo,
                                                                           player().userId);
}

void GameMallLayer::onChargePressed(engine::Ref*, unsigned int)
{
    m_PendingRequest = kChargeList;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendChargeListRequest(this);
}

void GameMallLayer::onVipPressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->showVIPScene(); // replaces this scene
}

// A table other than m_ShopTable counts as the sales list, so m_ShopTable has to be assigned
// before the strip is loaded.
unsigned int GameMallLayer::numberOfCellsInTableView(CUITableView* table)
{
    const int count = table == m_ShopTable ? m_Mall->getShopItemListSize() : m_Mall->getSalesItemListSize();
    return static_cast<unsigned int>(count);
}

engine::Size GameMallLayer::cellSizeForTable(CUITableView* table)
{
    return table == m_ShopTable ? kShopCellSize : kSalesCellSize;
}

CUITableViewCell* GameMallLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return table == m_ShopTable ? shopCellAtIndex(table, idx) : salesCellAtIndex(table, idx);
}

// The highlight is not stored in the tab: it is worked out from m_HightLightIndex whenever the
// cell is made, so changing the highlight means remaking the cells concerned.
CUITableViewCell* GameMallLayer::shopCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    if (ShopListItem* tab = ShopListItem::create()) {
        tab->updateItemInfo(static_cast<int>(idx));
        tab->setButtonHightLight(static_cast<int>(idx) == m_HightLightIndex);
        cell->addChild(tab);
    }
    return cell;
}

// If the item cannot be loaded the cell is returned empty, which keeps the row count true; null is
// returned just when the table gives no cell.
CUITableViewCell* GameMallLayer::salesCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    if (MallListItem* item = MallListItemNodeLoader::load()) {
        item->updateItemInfo(static_cast<int>(idx));
        // Gives the item a way back to this layer, whose public showCurrenciesAfterPurchase
        // redraws the balances.
        item->setMallLayer(this);
        cell->addChild(item);
    }
    return cell;
}

// Touches on the sales list, on the category already chosen or on an index without a category
// change nothing and send nothing.
void GameMallLayer::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    if (table != m_ShopTable || !cell) return;
    const int index = static_cast<int>(cell->getIdx());
    const GameShopItem* category = m_Mall->getShopItemAt(index);
    if (index == m_HightLightIndex || !category) return;
    const int previous = m_HightLightIndex;
    // Must change before the two updates, because shopCellAtIndex reads it while remaking them.
    // Going from 0 to 2 redraws cell 0 plain and cell 2 highlighted.
    m_HightLightIndex = index;
    m_ShopTable->updateCellAtIndex(static_cast<unsigned int>(previous));
    m_ShopTable->updateCellAtIndex(static_cast<unsigned int>(index));
    sendShopListRequest(category->type, kFirstPage, false, "...");
}

// Called repeatedly during one pull, so m_Busy, set by the first request, stops the rest from
// asking for the same page again. With page 3 loaded, an offset above 10 asks for page 4, to be
// appended.
void GameMallLayer::scrollViewDidScroll(CUIScrollView* view)
{
    if (m_Busy) return;
    // The strip's position stands for the category's type here, as the openers pair them.
    if (m_Mall->getShopItemType() == m_HightLightIndex && m_Mall->getNoMore()) return;
    if (view->getContentOffset().y <= kPagingPull) return;
    sendShopListRequest(m_HightLightIndex, m_Mall->getPageNo() + 1, true, "loading...");
}

// The single way to ask for a page. The append flag is kept until the reply, where it decides
// between redrawing the list from its start and extending it in place.
void GameMallLayer::sendShopListRequest(int shopItemType, int pageNo, bool append, const char* loadingText)
{
    m_PendingRequest = kShopList;
    m_Busy = true;
    m_Append = append;
    HttpConnectManager::shareConnectManager()->sendShopListRequest(shopItemType, this, pageNo);
    ScenesManager::shareManage()->showLoading(loadingText);
}

void GameMallLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    switch (m_PendingRequest) {
    case kShopList: handleShopList(header, content); break;
    // The header goes along unchecked by this layer, as the charge scene's opener takes the whole
    // reply; content is moved and must not be used afterwards.
    case kChargeList: ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content)); break;
    case kRoleInfo:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerIndex(content)) {
            ScenesManager::shareManage()->showGameMainScene(); // replaces this scene
        }
        break;
    case kNoRequest: break;
    }
}

// A reply that fails its check or does not decode leaves both tables as they are.
void GameMallLayer::handleShopList(const ResponseHeader& header, const std::string& content)
{
    if (HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ShopService, header) &&
        GameDataManager::shareManager()->decodeShopListData(content)) {
        showDecodedPage();
    }
    // Whatever came back, the list may ask again.
    m_Busy = false;
    // Cleared after the drawing, since showDecodedPage reads it. m_Busy is likewise still set
    // during the redraw, so scroll notices raised by the tables then ask for no further page.
    m_Append = false;
}

// Redraws from MallData after a decode. A first page reloads the sales list whole; a further page
// keeps the player's place in it, and one that added nothing leaves the sales list alone.
void GameMallLayer::showDecodedPage()
{
    if (!m_ShopTable || !m_SalesTable) return;
    m_ShopTable->reloadData();
    if (!m_Append) {
        m_SalesTable->reloadData();
        return;
    }
    const int added = m_Mall->getAddedCount();
    if (added > 0) {
        // Saved before updateData and put back without animation, so the update itself cannot
        // shift the list.
        const engine::Point offset = m_SalesTable->getContentOffset();
        m_SalesTable->updateData();
        m_SalesTable->setContentOffset(offset, false);
    }
    // A page of 6 sets the offset to -150 * 6 = -900, leaving the new items just below the visible
    // part. A page of 4 or fewer keeps the offset restored above.
    if (added > kOffsetMovingPage) {
        m_SalesTable->setContentOffset(engine::Point(0.0f, -kSalesCellSize.height * static_cast<float>(added)), false);
    }
}

void GameMallLayer::onExecuteHttpError(int, const char* text)
{
    // A failed page must free the list too, or no later pull could ask again.
    m_Busy = false;
    m_Append = false;
    WindowsTips::showRequestError(text);
}

void GameMallLayer::onEnter()
{
    engine::Layer::onEnter();
    // The tables are added later at the default order; the higher one keeps the return menu above
    // them.
    if (m_ReturnMenu) m_ReturnMenu->setZOrder(kReturnMenuZOrder);
    // Each table is built once, and just when the layout supplied its frame; a later entering
    // keeps the tables and refreshes the player's figures.
    if (!m_ShopTable && m_ShopItemBG) {
        m_ShopTable = makeTable(m_ShopItemBG, kCUIScrollViewDirectionHorizontal, m_ShopItemBG->getAnchorPoint());
        showTable(m_ShopTable);
    }
    if (!m_SalesTable && m_SalesItemBG) {
        m_SalesTable = makeTable(m_SalesItemBG, kCUIScrollViewDirectionVertical, engine::Point(0.5f, 0.5f));
        showTable(m_SalesTable);
    }
    showPlayer();
    // The tables' own scroll notices while they were built asked for nothing.
    m_Busy = false;
    // The flag is read inverted: the mark is visible while the player's isFirstCharge is false.
    if (m_IsFirstCharge) m_IsFirstCharge->setVisible(!player().isFirstCharge);
}

// Prepares a table over its frame but neither adds nor loads it, so the caller can store the
// pointer first.
CUITableView* GameMallLayer::makeTable(engine::Node* frame, CUIScrollViewDirection direction, const engine::Point& anchor)
{
    CUITableView* table = CUITableView::create(this, frame->getContentSize());
    if (!table) return nullptr;
    table->setDelegate(this);
    table->setDirection(direction);
    table->setVerticalFillOrder(kCUITableViewFillTopDown);
    table->setTouchEnabled(true);
    table->setAnchorPoint(anchor);
    table->setPosition(frame->getPosition());
    return table;
}

// Kept apart from makeTable because reloadData calls straight back for counts and cells: were the
// strip loaded before m_ShopTable is assigned, it would be filled with sales items.
void GameMallLayer::showTable(CUITableView* table)
{
    if (!table) return;
    addChild(table);
    table->reloadData();
}

void GameMallLayer::showPlayer()
{
    if (m_VIP) {
        // Without a badge picture the sprite keeps the frame it has.
        if (engine::Sprite* badge = ToolsUtil::createSpriteFromPng(m_Mall->userVipSpriteId)) {
            m_VIP->setDisplayFrame(badge->displayFrame());
        }
    }
    if (m_ShenBi) m_ShenBi->setString(ToolsUtil::convertNumberToUnit(player().shenbi).c_str());
    if (m_Coupon) m_Coupon->setString(ToolsUtil::convertNumberToUnit(player().coupon).c_str());
}

void GameMallLayer::onExit()
{
    // Replies still on their way must not reach a layer that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& GameMallLayer::layoutBindings() const
{
    using T = GameMallLayer;
    // Binds the layout file's names to members and handlers; a name changed on one side has to
    // change on the other. Built once, on the first call.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ShenBi", &T::m_ShenBi)
                                  .member("m_Coupon", &T::m_Coupon)
                                  .member("m_IsFirstCharge", &T::m_IsFirstCharge)
                                  .member("m_SalesItemBG", &T::m_SalesItemBG)
                                  .member("m_ShopItemBG", &T::m_ShopItemBG)
                                  .member("m_VIP", &T::m_VIP)
                                  .member("m_Return", &T::m_Return)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .menu("onReturnPressed", &T::onReturnPressed)
                                  .control("onChargePressed", &T::onChargePressed)
                                  .control("onVipPressed", &T::onVipPressed);
    return table;
}

GameMallLayerLoader* GameMallLayerLoader::loader()
{
    return engine::createAutoreleased<GameMallLayerLoader>();
}

GameMallLayer* GameMallLayerLoader::load()
{
    return LayoutLoader::load<GameMallLayer>(loader());
}
