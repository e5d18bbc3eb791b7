#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

enum HeroPracticeEnum_HeroPracticeVacancyStateType : int;

namespace engine {
class Array;
}

// One practice place as the index reply left it; the practice screen counts its cool-down down
// and opens it in place.
class HeroPracticeIndexPartData : public engine::Ref {
public:
    static HeroPracticeIndexPartData* create();
    bool init() { return true; }

    // Milliseconds of cool-down left.
    std::int64_t cd = 0;
    // Picture of the partner practising there.
    std::int32_t spriteId = 0;
    std::int32_t cost = 0;
    // Player level at which a locked place opens.
    std::int32_t unlockLevel = 0;
    HeroPracticeEnum_HeroPracticeVacancyStateType state;

protected:
    HeroPracticeIndexPartData();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What clearing a place's cool-down costs.
struct HeroPracticeClearCooldownTips {
    // The place number, from 1.
    std::int32_t order = 0;
    // Milliseconds of cool-down left.
    std::int64_t countdown = 0;
    std::int32_t cost = 0;
};

// What unlocking a place costs.
struct HeroPracticeUnlockVacancyTips {
    // The place number, from 1.
    std::int32_t order = 0;
    std::int32_t cost = 0;
};

// The practice places of the last index reply with the cool-down and unlock tips.
class HeroPracticeIndexData : public engine::Ref {
public:
    static HeroPracticeIndexData* create();
    bool init();
    ~HeroPracticeIndexData() override;

    void cleanPartData();
    void cleanCooldownData();
    void cleanUnLockData();

    // Retained HeroPracticeIndexPartData records; element i is place number i + 1.
    engine::Array* places = nullptr;
    HeroPracticeClearCooldownTips cooldownTips;
    HeroPracticeUnlockVacancyTips unlockTips;

protected:
    HeroPracticeIndexData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
