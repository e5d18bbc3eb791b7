#pragma once

#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class CUITableView;

// A consume tier's goods in a horizontal strip of 80 x 60 cells (ConsumePartItem), laid over the
// row's goods frame. A child of its tier row; refreshed for the row's tier. Main thread only.
class ConsumeActivityScenePart : public engine::Node, public CUITableViewDataSource, public CUITableViewDelegate {
public:
    static ConsumeActivityScenePart* create();

    // The strip's table of the frame's size and anchor at (0, 0), made once; nothing without a frame.
    void initTableView(engine::Node* frame);
    // Shows the tier's goods from the strip's start.
    void updateMessage(int tierIndex);
    CUITableView* getGoodsTable() const { return m_Table; }
    int getTierIndex() const { return m_TierIndex; }

    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

protected:
    ConsumeActivityScenePart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the strip.
    CUITableView* m_Table = nullptr;
    int m_TierIndex = 0;
};
