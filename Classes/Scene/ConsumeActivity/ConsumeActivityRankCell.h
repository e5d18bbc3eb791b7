#pragma once

#include "Scene/ChargeActivity/ActivityRankCell.h"

// One row of the consume ranking, filled by the open ranking dialog's logic. Main thread only.
class ConsumeActivityRankCell : public ActivityRankCell {
public:
    static ConsumeActivityRankCell* create();

    // The entry at the position, through the navigator's ranking dialog; nothing without one.
    void updateMessage(int position);

protected:
    ConsumeActivityRankCell() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
