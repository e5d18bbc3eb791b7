/*
 * A panel that lists comparison items in a vertical table, two to a row. Loading the layout
 * creates the table inside the background's frame, and entering the stage reloads it, upon which
 * the table asks this class for the row count, size and cells. While on stage the panel also
 * receives HTTP replies: an arena reply that decodes leads to the arena scene. The confirm button
 * removes the panel from its parent by tag.
 */
#include "Scene/Arena/StrengthCompareLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Arena/StrengthCompareItem.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kRowSize(500.0f, 200.0f);
// Where each item of a row stands, from its layout place.
const engine::Point kFirstItemShift(120.0f, 100.0f);
// Both items stand at the same height, the second 230 points to the right of the first.
const engine::Point kSecondItemShift(350.0f, 100.0f);

// Null when the cell has too few children or the child there is of another type, so callers have
// to check the result.
StrengthCompareItem* itemAt(CUITableViewCell* cell, std::size_t child)
{
    const auto& children = cell->getChildren();
    return child < children.size() ? dynamic_cast<StrengthCompareItem*>(children[child]) : nullptr;
}

} // namespace

StrengthCompareLayer* StrengthCompareLayer::create()
{
    return engine::createAutoreleased<StrengthCompareLayer>();
}

void StrengthCompareLayer::onSureButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    if (engine::Node* parent = getParent()) parent->removeChildByTag(m_RemovalTag); // this lives on until the end of the frame
}

unsigned int StrengthCompareLayer::numberOfCellsInTableView(CUITableView*)
{
    return kRows;
}

engine::Size StrengthCompareLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* StrengthCompareLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // Row 0 holds items 0 and 1, row 3 holds items 6 and 7.
    const int first = 2 * static_cast<int>(idx);
    // A recycled cell already has its items in place, so they are only refilled. Adding the shift
    // again here would move them further at each reuse.
    if (CUITableViewCell* cell = table->dequeueCell()) {
        StrengthCompareItem* left = itemAt(cell, 0);
        StrengthCompareItem* right = itemAt(cell, 1);
        if (left) left->updateArenaUserAtIndex(first);
        if (right) right->updateArenaUserAtIndex(first + 1);
        return cell;
    }
    CUITableViewCell* cell = CUITableViewCell::create();
    if (!cell) return nullptr;
    const std::pair<int, engine::Point> items[] = {{first, kFirstItemShift}, {first + 1, kSecondItemShift}};
    for (const auto& [index, shift] : items) {
        StrengthCompareItem* item = StrengthCompareItemNodeLoader::load();
        // An item whose layout does not load is left out, and the row is still returned with
        // whatever did load.
        if (!item) continue;
        item->updateArenaUserAtIndex(index);
        // The shift is added to the place the layout gave the item, not set in its stead.
        item->setPosition(item->getPosition() + shift);
        cell->addChild(item);
    }
    return cell;
}

void StrengthCompareLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before any check, so the loading display also ends for a reply that is refused or does
    // not decode.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ArenaService, header)) return;
    // The content is moved into the decoder and must not be read afterwards. If decoding fails,
    // the panel stays open.
    if (GameDataManager::shareManager()->decodeArenaData(std::move(content))) {
        ScenesManager::shareManage()->showArenaScene(); // closes this panel
    }
}

void StrengthCompareLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void StrengthCompareLayer::onEnter()
{
    setTouchEnabled(true);
    SubLayer::onEnter();
    // The table exists since the layout was loaded; reloading on each entry has its rows built
    // anew through the data source methods above.
    if (m_Table) m_Table->reloadData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void StrengthCompareLayer::onExit()
{
    // Pairs with the registration in onEnter, so replies stop coming here once the panel leaves
    // the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void StrengthCompareLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The button and the table go one step ahead of the panel itself: with the panel at -10 they
    // get -11, so the panel does not take their touches first.
    const int priority = getTouchPriority() - 1;
    if (m_SureButton) dispatcher.setPriority(priority, m_SureButton);
    if (m_Table) dispatcher.setPriority(priority, m_Table);
}

const engine::LayoutBindingTable& StrengthCompareLayer::layoutBindings() const
{
    using T = StrengthCompareLayer;
    // Each row binding ties a layout name to an indexed set of labels, while member binds a single
    // widget.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_SureButton", &T::m_SureButton)
                                  .member("m_BG", &T::m_BG)
                                  .row("m_Name", &T::m_Name, 1)
                                  .row("m_Level", &T::m_Level, 1)
                                  .row("m_Power", &T::m_Power, 1)
                                  .control("onSureButtonPressed", &T::onSureButtonPressed);
    return table;
}

void StrengthCompareLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Creates the table once: a further call finds m_Table set and returns, and without the
    // background there is no frame to size it by.
    if (m_Table || !m_BG) return;
    // This panel serves as both the data source, given here, and the delegate, set below.
    m_Table = CUITableView::create(this, m_BG->getContentSize());
    if (!m_Table) return;
    m_Table->setDelegate(this);
    m_Table->setDirection(kCUIScrollViewDirectionVertical);
    m_Table->setTouchEnabled(true);
    // Takes the background's size and position, so the rows scroll within the frame drawn by the
    // layout.
    m_Table->setPosition(m_BG->getPosition());
    addChild(m_Table);
}

StrengthCompareLayerLoader* StrengthCompareLayerLoader::loader()
{
    return engine::createAutoreleased<StrengthCompareLayerLoader>();
}

StrengthCompareLayer* StrengthCompareLayerLoader::load()
{
    return LayoutLoader::load<StrengthCompareLayer>(loader());
}
