#pragma once

#include "Scene/ChargeActivity/ActivityRankCell.h"

// One row of the recharge ranking, filled by the open ranking dialog's logic. Main thread only.
class ChargeActivityRankCell : public ActivityRankCell {
public:
    static ChargeActivityRankCell* create();

    // The entry at the position, through the navigator's ranking dialog; nothing without one.
    void updateMessage(int position);

protected:
    ChargeActivityRankCell() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
