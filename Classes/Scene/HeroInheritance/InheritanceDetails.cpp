/*
 * Shows an inheritance record as a grid of six values, each followed by its change. The table
 * kCells ties every cell to a row header, a column header and two fields of the record, and
 * setMessage walks it to fill the labels made in onNodeLoaded. Each cell takes its x from the
 * column header and its y from the row header, so moving a header in the layout moves its cells
 * too. Values are placed first, then changes, and last a change that would overlap its value is
 * pushed right.
 */
#include "Scene/HeroInheritance/InheritanceDetails.h"

#include "AppShell/LayoutLoader.h"
#include "Data/InheritanceInfo.h"

#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <cstdint>
#include <cstdlib>

namespace {

const engine::Color3B kRiseColor(0, 255, 0);
const engine::Color3B kFallColor(255, 0, 0);

enum class Column { Culture, Drug };
enum class Row { Power, Stunt, Spell };

// Where each cell stands and which values of the record it shows, in cell order.
struct Cell {
    Row row;
    Column column;
    // Pointers to members, so that one loop can read any field from whichever record it is given.
    std::int32_t InheritanceInfo::*value;
    std::int32_t InheritanceInfo::*change;
};

// The position in this table is also the index into both label arrays and the one the getters
// take, so reordering it changes what callers get. Index 3, for example, is the Stunt row in the
// Drug column. The table must have kCellCount entries: one left out would hold null member
// pointers, which setMessage would then read through.
constexpr Cell kCells[InheritanceDetails::kCellCount] = {
    {Row::Power, Column::Culture, &InheritanceInfo::heroTrainOfForce, &InheritanceInfo::changeTrainOfForce},
    {Row::Power, Column::Drug, &InheritanceInfo::heroDrugOfForce, &InheritanceInfo::changeDrugOfForce},
    {Row::Stunt, Column::Culture, &InheritanceInfo::heroTrainOfTrick, &InheritanceInfo::changeTrainOfTrick},
    {Row::Stunt, Column::Drug, &InheritanceInfo::heroDrugOfTrick, &InheritanceInfo::changeDrugOfTrick},
    {Row::Spell, Column::Culture, &InheritanceInfo::heroTrainOfSpell, &InheritanceInfo::changeTrainOfSpell},
    {Row::Spell, Column::Drug, &InheritanceInfo::heroDrugOfSpell, &InheritanceInfo::changeDrugOfSpell},
};

// Starts empty; the text, colour and place come with the first setMessage.
engine::Label* makeCellLabel()
{
    return engine::Label::create("", InheritanceDetails::kCellFont, InheritanceDetails::kCellFontSize);
}

} // namespace

InheritanceDetails* InheritanceDetails::create()
{
    return engine::createAutoreleased<InheritanceDetails>();
}

void InheritanceDetails::setMessage(InheritanceInfo* info)
{
    if (!info) {
        if (m_Name) m_Name->setVisible(false);
        return;
    }
    if (m_Name) {
        m_Name->setVisible(true);
        m_Name->setString(info->heroName.c_str());
    }
    for (int i = 0; i < kCellCount; ++i) {
        const Cell& cell = kCells[i];
        engine::Label* rowHeader = cell.row == Row::Power ? m_Power.get() : cell.row == Row::Stunt ? m_Stunt.get() : m_Spell.get();
        engine::Label* columnHeader = cell.column == Column::Culture ? m_Culture.get() : m_Drug.get();
        // A cell without both headers has no position, so it is skipped and its labels keep what
        // they showed before.
        if (!rowHeader || !columnHeader) continue;
        // With the column header at x 200 and the row header at y 150, the cell's point is (200,
        // 150).
        const engine::Point point(columnHeader->getPosition().x, rowHeader->getPosition().y);
        resetLabel(m_ValueLabels[i], rowHeader->getColor(), std::to_string(info->*cell.value), point);
        resetChangeLabel(m_ChangeLabels[i], info->*cell.change, point);
        // Needs both labels already in place, as it compares their final positions.
        keepChangeRightOfValue(i);
    }
}

void InheritanceDetails::resetLabel(engine::Label* label, const engine::Color3B& color, const std::string& text,
                                    const engine::Point& point)
{
    if (!label) return;
    label->setString(text.c_str());
    label->setColor(color);
    label->setAnchorPoint(engine::Point(1.0f, 0.5f));
    // The width is read after setString, so it is that of the new text. At point x 200 a text 40
    // wide gets its right edge at 220 and covers 180 to 220, centred on the column.
    label->setPosition(point.x + label->getContentSize().width / 2, point.y);
}

void InheritanceDetails::resetChangeLabel(engine::Label* label, int change, const engine::Point& point)
{
    if (!label) return;
    if (change > 0) {
        label->setString(("+" + std::to_string(change)).c_str());
        label->setColor(kRiseColor);
    } else {
        // In 64 bits: the magnitude of the most negative int does not fit in an int. A zero
        // change reads "-0", as the game has always shown it.
        label->setString(("-" + std::to_string(std::llabs(static_cast<long long>(change)))).c_str());
        label->setColor(kFallColor);
    }
    label->setAnchorPoint(engine::Point(0.0f, 0.5f));
    // With the left edge as anchor, a change 30 wide at point x 200 starts at 215.
    label->setPosition(point.x + label->getContentSize().width / 2, point.y);
}

void InheritanceDetails::keepChangeRightOfValue(int cell)
{
    engine::Label* value = m_ValueLabels[cell];
    engine::Label* change = m_ChangeLabels[cell];
    if (!value || !change) return;
    // Both sit by half their own widths from the column: a change narrower than its value would
    // start inside it.
    const float valueRight = value->getPosition().x;
    // The anchors make the value's x its right edge and the change's x its left edge, so the two
    // compare directly. A value ending at 220 moves a change starting at 215 to 220, while one
    // starting at 225 stays where it is.
    if (change->getPosition().x < valueRight) change->setPosition(valueRight, change->getPosition().y);
}

engine::Label* InheritanceDetails::getValueLabel(int cell) const
{
    return cell >= 0 && cell < kCellCount ? m_ValueLabels[cell] : nullptr;
}

engine::Label* InheritanceDetails::getChangeLabel(int cell) const
{
    return cell >= 0 && cell < kCellCount ? m_ChangeLabels[cell] : nullptr;
}

const engine::LayoutBindingTable& InheritanceDetails::layoutBindings() const
{
    using T = InheritanceDetails;
    // Built on the first call and shared by all panels, which works because it stores member
    // pointers and not the labels of one panel. The strings are the names the layout file uses for
    // its nodes.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Stunt", &T::m_Stunt)
                                  .member("m_Spell", &T::m_Spell)
                                  .member("m_Culture", &T::m_Culture)
                                  .member("m_Drug", &T::m_Drug)
                                  .member("m_ContentBG", &T::m_ContentBG);
    return table;
}

void InheritanceDetails::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The loop variable is a reference to the array's slot, so the assignment stores the new label
    // there. The arrays do not own the labels; addChild is what keeps them alive. This is to run
    // once per panel, as a second run would add twelve more children and lose track of the first
    // twelve.
    for (engine::Label*& label : m_ValueLabels) {
        label = makeCellLabel();
        addChild(label);
    }
    for (engine::Label*& label : m_ChangeLabels) {
        label = makeCellLabel();
        addChild(label);
    }
}

InheritanceDetailsNodeLoader* InheritanceDetailsNodeLoader::loader()
{
    return engine::createAutoreleased<InheritanceDetailsNodeLoader>();
}

InheritanceDetails* InheritanceDetailsNodeLoader::load()
{
    return LayoutLoader::load<InheritanceDetails>(loader());
}
