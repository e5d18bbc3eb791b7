#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

// The training data of one partner, owned by the training screen and filled by the partner
// holder's training decoders. Main thread only.
class HeroTrain : public engine::Ref {
public:
    static HeroTrain* create();
    bool init() { return true; }

    std::int64_t userCoupon = 0;
    std::int32_t vipLevel = 0;
    std::int32_t level = 0;
    std::int32_t careerType = 0;
    std::int32_t forceTrainValue = 0;
    std::int32_t forceTrainMaxValue = 0;
    std::int32_t trickTrainValue = 0;
    std::int32_t trickTrainMaxValue = 0;
    std::int32_t spellTrainValue = 0;
    std::int32_t spellTrainMaxValue = 0;
    std::int32_t normalTrainCost = 0;
    std::int32_t strengthenTrainCost = 0;
    std::int32_t platinumTrainCost = 0;
    std::int32_t diamondTrainCost = 0;
    std::int32_t userPurseSum = 0;
    // The changes of the last roll, waiting to be saved or cancelled.
    std::int32_t forceTrainAdd = 0;
    std::int32_t trickTrainAdd = 0;
    std::int32_t spellTrainAdd = 0;
    // The result of the last list-type reply (InTrain 5: a roll waits).
    std::int32_t resultType = 0;

protected:
    HeroTrain() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
