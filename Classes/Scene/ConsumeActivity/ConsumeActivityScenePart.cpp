/*
 * Lays one tier's goods out in a horizontal table. The row makes the table once and then refreshes
 * it for each tier it shows. The strip keeps its own tier index and writes it back to the shared
 * cursor before a cell is filled, because the cells read their tier from there.
 */
#include "Scene/ConsumeActivity/ConsumeActivityScenePart.h"

#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/ChargeActivity/ChargeActivityShared.h"
#include "Scene/ConsumeActivity/ConsumePartItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

namespace {

const engine::Size kGoodsSize(80, 60);

ConsumeActivityDataManager& consume()
{
    return *GameDataManager::shareManager()->getConsumeActivityDataManager();
}

} // namespace

ConsumeActivityScenePart* ConsumeActivityScenePart::create()
{
    return engine::createAutoreleased<ConsumeActivityScenePart>();
}

void ConsumeActivityScenePart::initTableView(engine::Node* frame)
{
    // A second call changes nothing, so the existing table is never doubled.
    if (m_Table || !frame) return;
    // The negated frame position cancels the offset the row gives the strip itself.
    m_Table = createTableOverFrame(frame, this, this, kCUIScrollViewDirectionHorizontal, engine::Point(0, 0) - frame->getPosition());
    if (m_Table) addChild(m_Table);
}

void ConsumeActivityScenePart::updateMessage(int tierIndex)
{
    m_TierIndex = tierIndex;
    consume().setSelectItem(tierIndex);
    if (!m_Table) return;
    // Scrolled back before the reload; otherwise a recycled strip would open where the previous
    // tier was left.
    m_Table->setContentOffset(engine::Point(0, 0), false);
    m_Table->updateData();
}

unsigned int ConsumeActivityScenePart::numberOfCellsInTableView(CUITableView*)
{
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    // No index or no such tier gives an empty strip.
    ChargeActivityGiftData* tier = index ? index->getTierAt(m_TierIndex) : nullptr;
    return tier ? static_cast<unsigned int>(tier->goodsList->count()) : 0u;
}

engine::Size ConsumeActivityScenePart::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kGoodsSize;
}

CUITableViewCell* ConsumeActivityScenePart::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // Cells are also asked for while scrolling, when another row may have moved the cursor.
    consume().setSelectItem(m_TierIndex);
    const int position = static_cast<int>(idx);
    const auto make = [] {
        ConsumePartItem* goods = ConsumePartItem::create();
        if (!goods) return goods;
        goods->setAnchorPoint(engine::Point(0, 0));
        // Fitting belongs to the making of a cell; a reused cell keeps its scale and just gets new
        // goods.
        goods->fitInto(kGoodsSize);
        return goods;
    };
    return table->dequeueRowCell(make, [position](ConsumePartItem* goods) { goods->updateMessage(position); });
}

void ConsumeActivityScenePart::tableCellTouched(CUITableView*, CUITableViewCell*) {}
