/*
 * Builds a bar with one icon per channel in a horizontal table and opens a channel's screen when
 * its cell is touched. init makes the icons first and then the table, which asks this same object
 * for its cells and reports touches to it. A host calls showOn, which places the bar, lights one
 * icon and adds the bar; onEnter makes the ornament and the return menu, which showOn then adds to
 * the host beside the bar. The icons stay in m_Icons throughout and only move between table cells.
 */
#include "Scene/Common/ArenaTopView.h"

#include "AppShell/ScenesManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnItem.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

#include <cmath>

namespace {

constexpr int kTouchPriority = 1;
const engine::Size kTableSize(430.0f, 130.0f);
const engine::Point kTablePlace(25.0f, -5.0f);
constexpr int kTableZOrder = 99;
const engine::Size kCellSize(100.0f, 100.0f);
// With the icon's anchor at its left middle, its centre line lies at 60 of the cell's 100 points,
// 10 above the middle.
const engine::Point kIconPlace(0.0f, 60.0f);
constexpr const char* kBackground = "Texture/NEW/UI_back_02.jpg";
constexpr const char* kOrnament = "Texture/NEW/UI_0007.png";
// The bar's place on its host: its top left corner.
const engine::Point kHostPlace(0.0f, 575.0f);
// A swipe released above this belongs to the bar; a shorter one is no swipe.
constexpr float kSwipeEdge = 565.0f;
constexpr float kSwipeLength = 50.0f;
// Screen places in the 480 x 720 design space: the host adds both to itself.
const engine::Point kOrnamentPlace(480.0f, 720.0f);
// The return stands clear of the window frame's right edge.
const engine::Point kReturnMenuPlace(445.0f, 664.0f);

struct ChannelIcon {
    const char* normal;
    const char* chosen;
};
// Indexed by channel number, so the order of the rows must follow kDuelChannel and kArenaChannel.
constexpr ChannelIcon kChannelIcons[ArenaTopView::kChannelCount] = {
    {"Texture/NEW/button_icon_DouFa.PNG", "Texture/NEW/button_icon_DouFa_GL.PNG"},
    {"Texture/NEW/button_icon_JingJi.PNG", "Texture/NEW/button_icon_JingJi_GL.PNG"},
};

} // namespace

ArenaTopView* ArenaTopView::create()
{
    return engine::createAutoreleased<ArenaTopView>();
}

bool ArenaTopView::init()
{
    if (!engine::Layer::init()) return false;
    if (engine::NineSliceSprite* background = engine::NineSliceSprite::create(kBackground)) {
        background->setAnchorPoint(engine::Point(0.0f, 0.0f));
        background->setPosition(engine::Point(0.0f, 0.0f));
        addChild(background, 0);
    }
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // Must come before the table is loaded, because tableCellAtIndex takes its icons from m_Icons.
    initButtons();
    m_ChannelTable = CUITableView::create(this, kTableSize);
    if (!m_ChannelTable) return false;
    m_ChannelTable->setDelegate(this);
    m_ChannelTable->setDirection(kCUIScrollViewDirectionHorizontal);
    m_ChannelTable->setTouchEnabled(true);
    m_ChannelTable->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_ChannelTable->setPosition(kTablePlace);
    m_ChannelTable->reloadData();
    addChild(m_ChannelTable, kTableZOrder);
    return true;
}

void ArenaTopView::resetChannel(int channel)
{
    // Clearing every icon first leaves at most one lit, whatever was chosen before.
    for (const auto& icon : m_Icons) {
        if (icon) icon->unselected();
    }
    if (engine::MenuItemImage* chosen = getChannelIcon(channel)) chosen->selected();
}

void ArenaTopView::showOn(engine::Node* host, int channel)
{
    setAnchorPoint(engine::Point(0.0f, 1.0f));
    setPosition(kHostPlace);
    resetChannel(channel);
    // The bar goes in before the two extras because its onEnter makes them; while no entry has
    // happened both are null and are skipped.
    if (!getParent()) host->addChild(this);
    if (m_CornerOrnament) host->addChild(m_CornerOrnament);
    if (m_ReturnMenu) host->addChild(m_ReturnMenu);
}

bool ArenaTopView::isChannelSwipe(const engine::Point& begin, const engine::Point& end)
{
    // The start height plays no part, and the direction is left to the caller. From x 300 to (240,
    // 400) is a swipe, 60 across and released below 565; 40 across, or a release at y 570, is not.
    return end.y <= kSwipeEdge && std::fabs(end.x - begin.x) >= kSwipeLength;
}

void ArenaTopView::initButtons()
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        m_Icons[channel] = engine::MenuItemImage::create(kChannelIcons[channel].normal, kChannelIcons[channel].chosen);
    }
}

engine::MenuItemImage* ArenaTopView::getChannelIcon(int channel) const
{
    // Guards the array: -1 or 2 gives null, which resetChannel and tableCellAtIndex both accept.
    return channel >= 0 && channel < kChannelCount ? m_Icons[channel].get() : nullptr;
}

void ArenaTopView::onReturnPressed(engine::Ref*)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces the host, and with it this bar
}

void ArenaTopView::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!cell) return;
    // Each opens afresh, the current channel too; the host is replaced.
    if (cell->getIdx() == kDuelChannel) ScenesManager::shareManage()->showMatchMagicalMainScene();
    if (cell->getIdx() == kArenaChannel) ScenesManager::shareManage()->showArenaMainScene();
}

// The icons are shared, not made per cell: m_Icons keeps one alive between leaving its old cell
// and joining this one. An index without an icon gets its cell back empty.
CUITableViewCell* ArenaTopView::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    engine::MenuItemImage* icon = getChannelIcon(static_cast<int>(idx));
    if (!cell || !icon) return cell;
    // An icon stands in one cell only.
    icon->removeFromParent(engine::Cleanup::No);
    icon->setAnchorPoint(engine::Point(0.0f, 0.5f));
    icon->setPosition(kIconPlace);
    cell->addChild(icon);
    return cell;
}

engine::Size ArenaTopView::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kCellSize;
}

unsigned int ArenaTopView::numberOfCellsInTableView(CUITableView*)
{
    return kChannelCount;
}

void ArenaTopView::onExecuteHttpReceiveData(ResponseHeader, std::string) {}

void ArenaTopView::onExecuteHttpError(int, const char*) {}

void ArenaTopView::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, false);
}

void ArenaTopView::onEnter()
{
    engine::Layer::onEnter();
    // Made anew at each entry; assigning drops the bar's hold on the previous ornament, and the
    // same goes for the menu below.
    m_CornerOrnament = engine::Sprite::create(kOrnament);
    if (m_CornerOrnament) {
        m_CornerOrnament->setAnchorPoint(engine::Point(1.0f, 1.0f));
        m_CornerOrnament->setPosition(kOrnamentPlace);
    }
    m_ReturnMenu =
        engine::Menu::createWithItems({createReturnItem(this, engine::objectSelector(&ArenaTopView::onReturnPressed))});
    m_ReturnMenu->setPosition(kReturnMenuPlace);
}

void ArenaTopView::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}
