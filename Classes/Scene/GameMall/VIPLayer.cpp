/*
 * Runs the VIP screen from entry to exit: onEnter builds the list and asks for the VIP data, the
 * reply is decoded into m_Rows, and the table draws one item per row from them. m_PendingRequest
 * tells the one reply handler which kind of reply to expect, so it is set before a request goes
 * out. A tap only changes m_ExpandedRow and m_Toggled; the end of the touch redraws the list and
 * moves its offset. Row items come back through updateIndex once a gift is drawn, which rebuilds
 * them from m_Rows. onExit takes the screen off the connector.
 */
#include "Scene/GameMall/VIPLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/VipInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/VipListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "VipService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kScreenZOrder = 102;
constexpr int kReturnMenuZOrder = 10;
constexpr int kExpTextZOrder = 2;
constexpr float kRowWidth = 444.0f;
constexpr float kRowHeight = 140.0f;
// An expanded row shows its extension below it.
constexpr float kExtensionHeight = 400.0f;
// Rows that fit in the list's frame, counted to put an expanded row's top at the frame's top.
constexpr float kRowsInFrame = 4.0f;
constexpr float kListRightShift = 10.0f;
// A bar at or below this share is hidden.
constexpr double kHiddenBarRatio = 0.01;
constexpr int kMallCategory = 0;
constexpr int kFirstPage = 1;

} // namespace

VIPLayer* VIPLayer::create()
{
    return engine::createAutoreleased<VIPLayer>();
}

bool VIPLayer::init()
{
    if (!engine::Layer::init()) return false;
    // The screen keeps its own reference to the array and gives it back in the destructor.
    // onVipListReply uses m_Rows without a null test, so a layer whose array could not be made has
    // to fail here.
    engine::assignRetained(m_Rows, engine::Array::create());
    if (!m_Rows) return false;
    setZOrder(kScreenZOrder);
    setTouchEnabled(true);
    return true;
}

VIPLayer::~VIPLayer()
{
    engine::assignRetained<engine::Array>(m_Rows, nullptr);
}

int VIPLayer::getRowCount() const
{
    return recordCount(m_Rows);
}

VipInfo* VIPLayer::getRowAt(int index) const
{
    return recordAt<VipInfo>(m_Rows, index);
}

void VIPLayer::updateIndex(int index)
{
    // The redraw reads its states from m_Rows, so the mark is set before updateData. An index
    // without a row skips the mark, but the list is still redrawn.
    if (VipInfo* row = getRowAt(index)) row->isCanDraw = VipEnum_IsCanDraw_HASDRAW;
    if (!m_List) return;
    // Read before the rebuild and put back after it without animation, so the same rows stay in
    // view.
    const engine::Point offset = m_List->getContentOffset();
    m_List->updateData(); // may free the row item that asked
    m_List->setContentOffset(offset, false);
}

void VIPLayer::onChargePressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->showLoading("...");
    // Set before sending, because the reply is routed by this value. A second request overwrites
    // it, and an earlier reply that still arrives is then handled as the newer kind.
    m_PendingRequest = kChargeList;
    HttpConnectManager::shareConnectManager()->sendChargeListRequest(this);
}

void VIPLayer::onMallPressed(engine::Ref*)
{
    ScenesManager::shareManage()->showLoading("...");
    m_PendingRequest = kShopList;
    HttpConnectManager::shareConnectManager()->sendShopListRequest(kMallCategory, this, kFirstPage);
}

unsigned int VIPLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(getRowCount());
}

// A collapsed row answers 140 and the expanded one 140 + 400 = 540. The test has to agree with the
// one in checkVipExtItem, or an extension would open in a cell without room for it.
engine::Size VIPLayer::tableCellSizeForIndex(CUITableView*, unsigned int idx)
{
    const bool expanded = m_ExpandedRow != kNoRow && static_cast<int>(idx) == m_ExpandedRow;
    return engine::Size(kRowWidth, expanded ? kRowHeight + kExtensionHeight : kRowHeight);
}

CUITableViewCell* VIPLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    VipListItem* item = VipListItemNodeLoader::load();
    // A row whose layout does not load still gets a cell, left empty, so the cells keep matching
    // the count given to the table.
    if (!item) return cell;
    // The screen is set before the fill, because updateItemInfo takes the player's level from it
    // and would otherwise compare the row with level 0.
    item->setVipSceneLayer(this);
    cell->addChild(item);
    checkVipExtItem(cell, item, idx);
    return cell;
}

void VIPLayer::checkVipExtItem(CUITableViewCell*, VipListItem* item, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    VipInfo* row = getRowAt(index);
    if (!row) return;
    item->updateItemInfo(row, index, m_ExpandedRow != kNoRow && index == m_ExpandedRow);
}

// Records the change without redrawing. With nothing open, a tap on row 2 gives previous -1 and
// expanded 2; a second tap on row 2 gives previous 2 and expanded -1; a tap on row 5 instead gives
// previous 2 and expanded 5. applyToggle reads the previous row to choose how to move the list.
void VIPLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!cell) return;
    const int tapped = static_cast<int>(cell->getIdx());
    m_PreviousExpandedRow = kNoRow;
    if (m_ExpandedRow == kNoRow) {
        m_ExpandedRow = tapped;
    } else {
        m_PreviousExpandedRow = m_ExpandedRow;
        m_ExpandedRow = tapped == m_ExpandedRow ? kNoRow : tapped;
    }
    m_Toggled = true;
}

void VIPLayer::scrollViewDidScroll(CUIScrollView* view)
{
    engine::log("y = %f", static_cast<double>(view->getContentOffset().y));
}

bool VIPLayer::touchBegan(engine::Touch*)
{
    return true;
}

// The flag has to be set by the table's tap before this runs; otherwise the change waits for the
// end of the next touch. A touch that toggled nothing costs no redraw.
void VIPLayer::touchEnded(engine::Touch*)
{
    if (m_Toggled) applyToggle();
}

void VIPLayer::applyToggle()
{
    m_Toggled = false;
    if (!m_List) return;
    engine::Point offset = m_List->getContentOffset();
    // The cells take their new heights first, so the offset and its limits below refer to the
    // changed content.
    m_List->updateData();
    // Nothing was open before, so a row has just been opened. With 10 rows and row 2 tapped, the
    // offset is 140 * (2 - 10) + 140 * 4 - 400 = -960. The content is then 1800 high and the row's
    // top lies at 1520, which puts it 560 above the frame's bottom, four rows up.
    if (m_PreviousExpandedRow == kNoRow) {
        const float rowsAbove = static_cast<float>(m_ExpandedRow - getRowCount());
        engine::log("contoffs = %f", static_cast<double>(kRowHeight * rowsAbove + kRowHeight * 3.0f));
        offset.y = kRowHeight * rowsAbove + kRowHeight * kRowsInFrame - kExtensionHeight;
    } else {
        // A row was open before. Closing it takes 400 off the content, and adding 400 to the
        // offset keeps the rows in place: -960 becomes -560. The limits stop the list from being
        // left scrolled past either end.
        offset.y = std::min(std::max(offset.y + kExtensionHeight, m_List->minContainerOffset().y),
                            m_List->maxContainerOffset().y);
    }
    m_List->setContentOffset(offset, false);
}

// The loading cover goes first, whatever the reply holds, so a refused or unreadable one cannot
// leave it standing.
void VIPLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_PendingRequest) {
    case kVipList:
        // A reply to another command is dropped without a word, and the rows and the header stay
        // as they are.
        if (connection->checkCommandForHeader(RequestEnum_Command_VipService, header)) onVipListReply(content);
        break;
    case kChargeList: ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content)); break;
    case kShopList:
        if (!connection->checkCommandForHeader(RequestEnum_Command_ShopService, header)) return;
        // The scene changes only after the shop data has been decoded; on failure the VIP screen
        // stays.
        if (GameDataManager::shareManager()->decodeShopListData(std::move(content))) {
            ScenesManager::shareManage()->showGameMallScene(); // replaces this scene
        }
        break;
    }
}

void VIPLayer::onVipListReply(const std::string& content)
{
    VipResponse reply;
    // The fields are copied only after the whole message has parsed. A broken reply therefore
    // keeps the earlier values, and showHeader below draws those again.
    if (reply.ParseFromString(content)) {
        m_UserLevel = reply.level();
        m_Exp = reply.exp();
        m_CurrentSpriteId = reply.currentvipspriteid();
        m_NextSpriteId = reply.nextvipspriteid();
        m_UpgradeExp = reply.upgradeexp();
        m_UpgradeDescriptionText = reply.upgradedescription();
        // The reply carries the whole list, so the old rows go first; otherwise every level would
        // be listed again after each reply.
        m_Rows->removeAllObjects();
        engine::log("Vip Item Size:%d", reply.vipitem_size());
        for (const VipItem& source : reply.vipitem()) {
            engine::log("Vip Gift Size:%d", source.vipgift_size());
            engine::log("SpriteId:%d", source.spriteid());
            if (VipInfo* row = VipInfo::create(source)) m_Rows->addObject(row);
        }
        // An empty list leaves the rows drawn as they were.
        if (getRowCount() > 0 && m_List) m_List->updateData();
    } else {
        engine::log("Get Vip list Error, decode fail!");
    }
    showHeader();
}

void VIPLayer::showHeader()
{
    if (m_ExpNeed) {
        m_ExpNeed->setString((std::to_string(m_Exp) + "/" + std::to_string(m_UpgradeExp)).c_str());
        m_ExpNeed->setZOrder(kExpTextZOrder);
    }
    if (m_UpgradeDescription) m_UpgradeDescription->setString(m_UpgradeDescriptionText.c_str());
    // With no experience to reach, any experience fills the bar and none hides it.
    double ratio = m_UpgradeExp != 0 ? static_cast<double>(m_Exp) / static_cast<double>(m_UpgradeExp)
                                     : (m_Exp > 0 ? 1.0 : 0.0);
    // Experience past the goal stops at a full bar: 250 of 200 is 1.25 and is cut to 1.0, while 50
    // of 200 scales the bar to 0.25. One of 100 equals the hidden share, so the bar is not shown.
    ratio = std::min(ratio, 1.0);
    if (m_ExpNeedImageTar) {
        const bool shown = ratio > kHiddenBarRatio;
        m_ExpNeedImageTar->setVisible(shown);
        if (shown) m_ExpNeedImageTar->setScaleX(static_cast<float>(ratio));
    }
    if (m_UserVipLevel) m_UserVipLevel->setDisplayFrame(ToolsUtil::createSpriteFromPng(m_CurrentSpriteId)->displayFrame());
    if (m_UserNextVipLevel) {
        // With no next level an empty sprite supplies the frame, so the picture from an earlier
        // reply does not stay.
        engine::Sprite* next = m_NextSpriteId != 0 ? ToolsUtil::createSpriteFromPng(m_NextSpriteId) : engine::Sprite::create();
        m_UserNextVipLevel->setDisplayFrame(next ? next->displayFrame() : nullptr);
    }
}

void VIPLayer::onExecuteHttpError(int code, const char* text)
{
    // The text can be null, which must not be passed to %s.
    engine::log("Get Vip list Error code:%d, Msg:%s", code, text ? text : "");
    WindowsTips::showTextAfterLoading(text);
}

void VIPLayer::onEnter()
{
    engine::Layer::onEnter();
    m_ExpandedRow = kNoRow;
    m_PreviousExpandedRow = kNoRow;
    // The list is made on the first entry and stays a child of the layer, so a later entry uses it
    // again. Without m_ListBg there is no list, and the methods that redraw test for that.
    if (!m_List && m_ListBg) {
        m_List = CUITableView::create(this, m_ListBg->getContentSize());
        if (m_List) {
            m_List->setDelegate(this);
            m_List->setDirection(kCUIScrollViewDirectionVertical);
            m_List->setAnchorPoint(engine::Point(0.5f, 0.5f));
            const engine::Point place = m_ListBg->getPosition();
            m_List->setPosition(engine::Point(place.x + kListRightShift, place.y));
            m_List->setVerticalFillOrder(kCUITableViewFillTopDown);
            m_List->setContentOffset(engine::Point(0.0f, 0.0f), false);
            addChild(m_List);
        }
    }
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_PendingRequest = kVipList;
    if (m_OnReturnMenu) m_OnReturnMenu->setZOrder(kReturnMenuZOrder);
    // Sent last, when the list and the pending kind are ready for the reply.
    HttpConnectManager::shareConnectManager()->sendVipListRequest(this, VipEnum_VipRequestType_INDEX, "");
}

void VIPLayer::onExit()
{
    // The requests were given this layer as their delegate, so it is withdrawn here; a late reply
    // would otherwise reach a screen that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

// The table is built on the first call and shared by every instance, which works because it holds
// member pointers and not widgets. The names have to match those in the layout. The layout's
// onReturnPressed handler is served by onMallPressed.
const engine::LayoutBindingTable& VIPLayer::layoutBindings() const
{
    using T = VIPLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ListBg", &T::m_ListBg)
                                  .member("m_ExpNeedImage", &T::m_ExpNeedImage)
                                  .member("m_ExpNeedImageTar", &T::m_ExpNeedImageTar)
                                  .member("m_OnReturnMenu", &T::m_OnReturnMenu)
                                  .member("m_OnReturnPressed", &T::m_OnReturnPressed)
                                  .member("m_ExpNeed", &T::m_ExpNeed)
                                  .member("m_UpgradeDescription", &T::m_UpgradeDescription)
                                  .member("m_UserVipLevel", &T::m_UserVipLevel)
                                  .member("m_UserNextVipLevel", &T::m_UserNextVipLevel)
                                  .menu("onReturnPressed", &T::onMallPressed)
                                  .control("onChargePressed", &T::onChargePressed);
    return table;
}

bool VIPLayer::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

VIPLayerLoader* VIPLayerLoader::loader()
{
    return engine::createAutoreleased<VIPLayerLoader>();
}

VIPLayer* VIPLayerLoader::load()
{
    return LayoutLoader::load<VIPLayer>(loader());
}
