#pragma once

#include "engine/base/Point.h"

class CUITableView;
class CUITableViewCell;
class CUITableViewDataSource;
class CUITableViewDelegate;
class HeroPartner;
class HeroPartnerHead;

namespace engine {
class Node;
}

// The horizontal strip of partner heads the partner feature's screens share: heads 104 points
// wide in a window 420 points wide, which opens with the selected head fourth at most. Main
// thread only.
class PartnerHeadStrip {
public:
    static constexpr float kHeadWidth = 104.0f;
    static constexpr float kWindowWidth = 420.0f;

    // The strip of the attribute and training pages, at the placeholder's position moved by
    // `shift`, as high as the placeholder; its first layout is 400 points wide for up to three
    // partners and 100 a partner beyond. Null without a placeholder.
    static CUITableView* create(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                const engine::Node* placeholder, int partnerCount, const engine::Point& shift);
    // Where the strip opens for the selected partner: at its start up to partner 3, else with the
    // selected head fourth in the window.
    static engine::Point openingOffset(int selected);
    // The head of a cell for the strip: the recycled cell's head when it has one, else a new head
    // in a cell of its own.
    static HeroPartnerHead* headCell(CUITableView* table, CUITableViewCell*& cell);
    // A cell whose head shows the partner's highlighted head when selected and its plain head
    // otherwise; without a partner the head is left as it was.
    static CUITableViewCell* partnerCell(CUITableView* table, HeroPartner* partner, bool selected);
};
