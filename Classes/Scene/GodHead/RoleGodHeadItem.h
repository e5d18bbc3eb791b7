#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

class CUITableView;
class CUITableViewCell;
class CUITableViewDataSource;
class CUITableViewDelegate;
class GodHeadData;

namespace engine {
class Sprite;
}

// One hero's picture, 200 points high, centred in a 200 x 200 cell: the content of a cell of the
// hero strips of the backpack screen and the hero-info viewer, which both page by one hero.
// Main thread only.
class RoleGodHeadItem : public engine::Node {
public:
    static constexpr float kPictureHeight = 200.0f;

    static RoleGodHeadItem* create();
    bool init() override;

    // A hero strip: a 200 x 200 window centred on the frame's position, paging horizontally, its
    // cells filled from the right so that hero 0 lies at the left end (the content offset x of
    // -200 k shows hero k). Autoreleased; null when it cannot be made.
    static CUITableView* createStrip(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                     const engine::Node* frame);
    // Cell `idx` of such a strip, showing hero (count - 1 - idx): the recycled cell's item
    // redrawn, or a new cell with a new item.
    static CUITableViewCell* stripCell(CUITableView* strip, unsigned int idx);

    // Shows the hero at that place of the list; past its end the picture stays as it was.
    void updateRoleGodHeadAtIndex(int index);
    engine::Sprite* getPicture() const { return m_Picture; }

protected:
    RoleGodHeadItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GodHeadData* m_Data = nullptr;
    engine::Retained<engine::Sprite> m_Picture;
};
