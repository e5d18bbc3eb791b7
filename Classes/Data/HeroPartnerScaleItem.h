#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// A price in god coins and coupons.
class PriceType {
public:
    std::int32_t shenbi = 0;
    std::int32_t coupon = 0;
};

// The sales item the buy-equipment prompt offers, kept by the partner holder and refilled from
// each offer. Main thread only.
class HeroPartnerScaleItem : public engine::Ref {
public:
    static HeroPartnerScaleItem* create();
    bool init() { return true; }
    // Both prices, the texts, the count and the picture back to nothing.
    void clearData();

    PriceType basePrice;
    PriceType currentPrice;
    std::string id;
    std::string title;
    std::string name;
    std::int32_t count = 0;
    std::int32_t spriteId = 0;

protected:
    HeroPartnerScaleItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
