#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>

namespace engine {
class Array;
}

// One quality row of a drug page: drugs of this quality used so far and at most.
class HeroDrugConsume : public engine::Ref {
public:
    static HeroDrugConsume* create();
    bool init() { return true; }

    // 1 to 7.
    std::int32_t qualityLevel = 0;
    std::int32_t consumeCount = 0;
    std::int32_t maxConsumeCount = 0;
    std::int32_t canConsume = 0;

protected:
    HeroDrugConsume() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The drug data of one partner for one drug kind, owned by the drug page that shows it and
// filled by the partner holder's drug-list decoder. Main thread only.
class HeroDrug : public engine::Ref {
public:
    static HeroDrug* create();
    bool init();

    std::int32_t forceAdd = 0;
    std::int32_t trickAdd = 0;
    std::int32_t spellAdd = 0;
    // HeroDrugConsume rows in reply order.
    engine::Retained<engine::Array> consumeList;

protected:
    HeroDrug() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
