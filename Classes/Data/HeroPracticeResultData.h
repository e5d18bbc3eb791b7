#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

enum HeroPracticeEnum_HeroPracticeType : int;

// The experience a practice earned a partner.
struct GetExpType {
    std::int32_t spriteId = 0;
    std::int32_t exp = 0;
    std::int32_t oldLevel = 0;
    std::int32_t newLevel = 0;
};

struct GetMoneyType {
    std::int32_t money = 0;
};

struct GetSpiritType {
    std::int32_t spirit = 0;
};

// The gain of the last practice; the kind says which of the three the reply carried.
class HeroPracticeResultData : public engine::Ref {
public:
    static HeroPracticeResultData* create();
    bool init() { return true; }

    // Zeroes the three gains and leaves the kind.
    void cleanData();

    GetExpType expResult;
    GetMoneyType moneyResult;
    GetSpiritType spiritResult;
    HeroPracticeEnum_HeroPracticeType kind;

protected:
    HeroPracticeResultData();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
