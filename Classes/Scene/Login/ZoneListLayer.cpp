/*
 * Lets the player pick a zone from the rows of last used zones or from a scrolling table of all
 * zones. The table is built once the layout has been read and asks this layer for its cells, while
 * the last used rows are widgets of the layout itself, filled on entering. Both ways of picking
 * end in selectZone, which sends the request. The reply is read like a login reply: a confirmed
 * one stores the account and moves on, a refused one goes to the manual login. Badge frames are
 * cached while the layer is on stage.
 */
#include "Scene/Login/ZoneListLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/LoginUtil.h"
#include "Scene/Login/ZoneBadge.h"
#include "Scene/Login/ZoneListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include "responseheader.pb.h"

namespace {

// The item inside each table cell.
constexpr int kItemTag = 1;

LoginInfo* loginInfo()
{
    return GameDataManager::shareManager()->loginInfo;
}

} // namespace

ZoneListLayer* ZoneListLayer::create()
{
    return engine::createAutoreleased<ZoneListLayer>();
}

bool ZoneListLayer::init()
{
    if (!SubLayer::init()) return false;
    // The navigator places it by its anchor, the bottom centre its file gives it.
    setAnchorCountsForPosition(true);
    return true;
}

// Fills the fixed rows in list order, row 0 from the first zone. A row without a zone has its
// name, badges and background hidden, so a short list leaves no stale text on screen.
void ZoneListLayer::UpdateZone(const engine::Array* lastZones)
{
    const auto rows = lastZoneRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LastZoneRow& row = rows[i];
        const Zone* zone = Zone::atIndex(lastZones, static_cast<int>(i));
        if (row.name) {
            if (zone) row.name->setString(zone->zoneName.c_str());
            row.name->setVisible(zone != nullptr);
        }
        const auto frameFor = [this](int status) { return badgeFrame(status); };
        ZoneBadge::showStatus(row.firstBadge, zone, 0, frameFor);
        ZoneBadge::showStatus(row.secondBadge, zone, 1, frameFor);
        if (row.background) row.background->setVisible(zone != nullptr);
    }
}

// Needs login data with its zone list in place, as the count is taken directly from it.
unsigned int ZoneListLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(loginInfo()->allZone->count());
}

engine::Size ZoneListLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* ZoneListLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueCell();
    // A recycled cell already carries its item under kItemTag, so the item is reused; a new cell
    // gets a new one, which the cell then owns as its child.
    ZoneListItem* item = cell ? dynamic_cast<ZoneListItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    if (!cell) cell = CUITableViewCell::create();
    if (!item) {
        item = ZoneListItem::create();
        cell->addChild(item, 0, kItemTag);
    }
    // Runs for recycled cells too, because they still show the zone of the row they served before.
    item->updateZoneListItemAtIndex(static_cast<int>(idx));
    return cell;
}

void ZoneListLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The cell's index counts in allZone, the same list that gave the table its length and its
    // rows their names.
    if (const Zone* zone = Zone::atIndex(loginInfo()->allZone, static_cast<int>(cell->getIdx()))) selectZone(zone);
}

bool ZoneListLayer::touchBegan(engine::Touch* touch)
{
    if (!isTouchInside(touch)) {
        ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
        return true;
    }
    const auto rows = lastZoneRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!ToolsUtil::isTouchInNode(touch, rows[i].background)) continue;
        // The row number is also the index in lastZone, matching the order in which UpdateZone
        // filled the rows.
        MusicUtil::shareManager()->playTouchEffect();
        // One selection per touch, should the rows ever overlap; a row without a zone does nothing.
        if (const Zone* zone = Zone::atIndex(loginInfo()->lastZone, static_cast<int>(i))) selectZone(zone);
        break;
    }
    return true;
}

void ZoneListLayer::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void ZoneListLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Table and menu are kept one below the layer's own value: a layer at -10 gives both -11. The
    // table is missing until onNodeLoaded has built it, hence the test.
    if (m_table) dispatcher.setPriority(getTouchPriority() - 1, m_table);
    if (m_Menu) dispatcher.setPriority(getTouchPriority() - 1, m_Menu);
}

void ZoneListLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Takes down the overlay that selectZone put up, whatever the answer turns out to be.
    ScenesManager::shareManage()->dimissLoading();
    switch (LoginUtil::readLoginReply(header, std::move(content))) {
    case LoginUtil::LoginAnswer::Confirmed: {
        const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
        // Saved before the scene changes, in the order account, token, userId, oid, sid, which is
        // also the order in which PreLoginCheckUpdate loads them for its token login.
        UserData::saveAccountData(player->account, player->token, player->userId, player->oid, player->sid);
        ScenesManager::shareManage()->showAutoLoginLayer(); // this pop-up goes with the replaced scene
        break;
    }
    case LoginUtil::LoginAnswer::Refused:
        LoginUtil::toManualLoginLayer();
        break;
    case LoginUtil::LoginAnswer::Ignored:
        break;
    }
}

void ZoneListLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showFailure(text);
}

void ZoneListLayer::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

void ZoneListLayer::onEnter()
{
    SubLayer::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    // The array index is the status value itself. A status without a picture stores null, which
    // later hides the badge.
    for (std::size_t status = 0; status < m_badgeFrames.size(); ++status) {
        m_badgeFrames[status] = ZoneBadge::frameOfFile(ZoneBadge::fileForStatus(static_cast<int>(status)));
    }
    // Has to come after the cache is filled, because UpdateZone takes its frames from badgeFrame.
    UpdateZone(loginInfo()->lastZone);
}

void ZoneListLayer::onExit()
{
    SubLayer::onExit();
    // Clears the cache on leaving; onEnter fills it again, so the layer can return to the stage.
    for (auto& frame : m_badgeFrames) frame = nullptr;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& ZoneListLayer::layoutBindings() const
{
    // In the badge names the first digit is the row and the second the badge: m_Status10 is row
    // 1's first badge, and m_Status01 is row 0's second.
    static const auto table = engine::LayoutBindings<ZoneListLayer>()
                                  .member("m_BG", &ZoneListLayer::m_BG)
                                  .row("m_BG", &ZoneListLayer::m_RowBackground)
                                  .row("m_Name", &ZoneListLayer::m_RowName)
                                  .member("m_Status00", &ZoneListLayer::m_RowFirstBadge, 0)
                                  .member("m_Status10", &ZoneListLayer::m_RowFirstBadge, 1)
                                  .member("m_Status01", &ZoneListLayer::m_RowSecondBadge, 0)
                                  .member("m_Status11", &ZoneListLayer::m_RowSecondBadge, 1)
                                  .member("m_Menu", &ZoneListLayer::m_Menu)
                                  .member("m_ReturnMenuItem", &ZoneListLayer::m_ReturnMenuItem)
                                  .menu("onReturnMenu", &ZoneListLayer::onReturnMenu);
    return table;
}

void ZoneListLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Does nothing when the table already exists, so a repeated call adds no second one, or when
    // the layout gave no m_BG to take the size and place from.
    if (m_table || !m_BG) return;
    m_table = CUITableView::create(this, m_BG->getContentSize());
    m_table->setVisible(true);
    m_table->setDelegate(this);
    m_table->setDirection(kCUIScrollViewDirectionVertical);
    m_table->setAnchorPoint(m_BG->getAnchorPoint());
    m_table->setPosition(m_BG->getPosition());
    m_table->reloadData();
    addChild(m_table);
}

std::array<ZoneListLayer::LastZoneRow, ZoneListLayer::kLastZoneRows> ZoneListLayer::lastZoneRows() const
{
    // Groups the separate widget arrays by row. The pointers are borrowed and may be null for a
    // widget that was not bound, so callers test them before use.
    std::array<LastZoneRow, kLastZoneRows> rows{};
    for (std::size_t row = 0; row < kLastZoneRows; ++row) {
        rows[row] = {m_RowName[row], m_RowFirstBadge[row], m_RowSecondBadge[row], m_RowBackground[row]};
    }
    return rows;
}

engine::SpriteFrame* ZoneListLayer::badgeFrame(int status) const
{
    // Rejects negative and too large values before indexing: with four slots, status 3 is the last
    // one served and 4 gives null, which hides the badge.
    if (status < 0 || static_cast<std::size_t>(status) >= m_badgeFrames.size()) return nullptr;
    return m_badgeFrames[static_cast<std::size_t>(status)];
}

// The zone must not be null; both callers test it first. The player's userId and token go along
// with the zone's id, so the player record has to hold a login already.
void ZoneListLayer::selectZone(const Zone* zone)
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendZoneSelectRequest(player->userId, player->token, zone->zoneId,
                                                                     LoginUtil::isIphone, this);
}

ZoneListLayerLoader* ZoneListLayerLoader::loader()
{
    return engine::createAutoreleased<ZoneListLayerLoader>();
}

ZoneListLayer* ZoneListLayerLoader::load()
{
    // The loader is created autoreleased, so the caller has only the returned layer to deal with.
    return LayoutLoader::load<ZoneListLayer>(loader());
}
