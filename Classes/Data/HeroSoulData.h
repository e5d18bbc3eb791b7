#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One soul of the draw; a drawn soul is matched to a roulette place by its id.
class HeroSoulIndex : public engine::Ref {
public:
    static HeroSoulIndex* create();
    bool init() { return true; }

    std::string id;
    // Star souls it gives.
    std::int32_t lowerAmount = 0;
    // God souls it gives.
    std::int32_t higherAmount = 0;
    // LOWERGODSOUL 0 (a star soul) or HIGERGODSOUL 1 (a god soul).
    std::int32_t soulType = 1;

protected:
    HeroSoulIndex() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The soul draw: the player's souls and draw counters, the roulette's souls and what was drawn.
class HeroSoulData : public engine::Ref {
public:
    static HeroSoulData* create();
    bool init();
    ~HeroSoulData() override;

    // Replaces the single draw's soul.
    void setDrawnSoul(HeroSoulIndex* soul);

    // Retained HeroSoulIndex records: the results of a ten-draw, in reply order.
    engine::Array* drawnSouls = nullptr;
    // Retained HeroSoulIndex records: the roulette places, in reply order.
    engine::Array* placeSouls = nullptr;
    // Retained; the result of a single draw, null before one.
    HeroSoulIndex* drawnSoul = nullptr;
    std::int32_t starSoul = 0;
    std::int32_t godSoul = 0;
    std::int32_t lowerFreeCount = 0;
    std::int32_t lowerTotalCount = 0;
    std::int32_t higherFreeCount = 0;
    std::int32_t higherTotalCount = 0;

protected:
    HeroSoulData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
