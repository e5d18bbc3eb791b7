/*
 * Lists the attribute gains of one realm configuration as rows of a name and an amount.
 * updateTableViewMessage picks the configuration into m_Config, and the table then asks this node
 * for the row count, size and cells, which are read from it. initTableView builds the table and
 * may come before or after that choice: without a configuration the table has no rows, and without
 * a table the choice is kept for its first load. Both read the shared realm data, which must be
 * filled beforehand.
 */
#include "Scene/Realm/RealmAddAttribute.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* kFont = "helvetica";
constexpr float kFontSize = 18.0f;
constexpr float kAmountX = 100.0f;
// What lifts a row's 22-point labels to the middle of its 37 points.
constexpr float kLabelRise = 7.5f;
const engine::Color3B kNameColour(254, 251, 0);
const engine::Color3B kAmountColour(0, 251, 0);

// Anchored at the bottom left, so x is the text's left edge and both labels of a row share one
// base line whatever their length.
engine::Label* rowLabel(const std::string& text, float x, const engine::Color3B& colour)
{
    engine::Label* label = engine::Label::create(text.c_str(), kFont, kFontSize);
    label->setAnchorPoint(engine::Point(0.0f, 0.0f));
    label->setPosition(engine::Point(x, 0.0f));
    label->setColor(colour);
    return label;
}

} // namespace

RealmAddAttribute* RealmAddAttribute::create()
{
    return engine::createAutoreleased<RealmAddAttribute>();
}

bool RealmAddAttribute::init()
{
    return engine::Node::init();
}

// An early return leaves m_TableView null, so a later call can still build the table once the area
// and realm data are there. A call after success changes nothing.
void RealmAddAttribute::initTableView(engine::ColorLayer* area)
{
    if (m_TableView || !area) return;
    if (GameDataManager::shareManager()->getRealmDataManager()->getRealmDataSize() < 1) return;
    m_TableView = CUITableView::create(this, area->getContentSize());
    if (!m_TableView) return;
    m_TableView->setContentSize(area->getContentSize());
    m_TableView->setAnchorPoint(area->getAnchorPoint());
    m_TableView->setPosition(engine::Point(30.0f, 0.0f));
    m_TableView->setDelegate(this);
    m_TableView->setDirection(kCUIScrollViewDirectionVertical);
    // The delegate and direction are set before this first load. It already shows rows if a
    // configuration was chosen earlier.
    m_TableView->reloadData();
    addChild(m_TableView);
}

void RealmAddAttribute::updateTableViewMessage(int index)
{
    m_ConfigIndex = index;
    const RealmMessage* realm = GameDataManager::shareManager()->getRealmDataManager()->getRealmDataIndexAt(0);
    // Configurations are taken from the first realm list. A missing list or index leaves m_Config
    // as it was, so the table update below repeats the same rows.
    if (RealmCfgList* config = realm ? realm->getConfigAt(index) : nullptr) m_Config = config;
    if (m_TableView) m_TableView->updateDataKeepingScroll();
}

// Expects a non-null gain. A gain of 120 gives its name at x 0 and "120" at x 100, halfway along
// the 200-point row.
engine::Node* RealmAddAttribute::createCellNode(RealmAddProperty* gain)
{
    engine::Node* row = engine::Node::create();
    row->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // The labels stand in the middle of their row: higher, the top row's would be cut by the list's clip.
    row->setPosition(engine::Point(0.0f, kLabelRise));
    row->setContentSize(engine::Size(kRowWidth, kRowHeight));
    row->addChild(rowLabel(gain->name, 0.0f, kNameColour));
    row->addChild(rowLabel(ToolsUtil::intToString(gain->addCount), kAmountX, kAmountColour));
    return row;
}

unsigned int RealmAddAttribute::numberOfCellsInTableView(CUITableView*)
{
    return m_Config ? static_cast<unsigned int>(m_Config->getAddPropertyCount()) : 0u;
}

engine::Size RealmAddAttribute::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* RealmAddAttribute::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // Content is added without removing any, so this relies on the cell coming back without
    // children; a reused one with its old row would show both texts on top of each other.
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    // An index without a gain yields a blank cell, which keeps the other rows in place.
    if (RealmAddProperty* gain = m_Config ? m_Config->getAddPropertyAt(static_cast<int>(idx)) : nullptr) {
        cell->addChild(createCellNode(gain));
    }
    return cell;
}
