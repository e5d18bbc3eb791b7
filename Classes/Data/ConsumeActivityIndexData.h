#pragma once

#include "Data/ChargeActivityIndexData.h"

// The consume activity's index: the recharge index's shape, its tiers carrying their goods and
// consume thresholds and its own standing the consume total. Main thread only.
class ConsumeActivityIndexData : public ChargeActivityIndexData {
public:
    static ConsumeActivityIndexData* create();

protected:
    ConsumeActivityIndexData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
