#pragma once

#include "Data/ChargeActivityGiftData.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>

// What an activity's index reply said: its reward tiers, the player's own standing and the time
// left. The activity screen counts the time down in place and marks drawn tiers in it. Created by
// the index decoders, owned by the index list. Main thread only.
class ChargeActivityIndexData : public engine::Ref {
public:
    static ChargeActivityIndexData* create();
    bool init();

    // The tier at a position; null outside the list.
    ChargeActivityGiftData* getTierAt(int position) const;
    int getTierCount() const;

    // Retained ChargeActivityGiftData in reply order: a tier's position is its place on the screen.
    engine::Retained<engine::Array> tierList;
    engine::Retained<ChargeActivityUserMsgData> ownStanding;
    // Milliseconds left.
    std::int64_t countdown = 0;

protected:
    ChargeActivityIndexData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
