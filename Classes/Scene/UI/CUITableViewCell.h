#pragma once

#include "Scene/UI/CUISortableObject.h"
#include "engine/scene/Node.h"

// One row of a table view; screens put the row's content into it as children. Its index is
// also its object ID in the table's sorted arrays. Made by data sources, placed and recycled
// by the table. Main thread only.
class CUITableViewCell : public engine::Node, public CUISortableObject {
public:
    static CUITableViewCell* create();

    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    // Back to the invalid index.
    void reset() { m_idx = kCUIInvalidIndex; }

    void setObjectID(unsigned int objectID) override { m_idx = objectID; }
    unsigned int getObjectID() override { return m_idx; }

protected:
    CUITableViewCell() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    unsigned int m_idx = kCUIInvalidIndex;
};
