#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>

namespace engine {
class Array;
}

// One list of the wear-equipment chooser: the equipment of one slot that the selected partner
// could put on, paged in from the server. Kept by the partner holder. Main thread only.
class HeroPartnerWearEquitment : public engine::Ref {
public:
    static HeroPartnerWearEquitment* create();
    bool init();

    // 1 after a first page with items; the chooser raises it after each further page.
    std::int32_t pageNo = 0;
    // The server has no further page.
    bool noMore = true;
    // Equipment records; each page goes in at the front, in reverse reply order.
    engine::Retained<engine::Array> equipmentList;

protected:
    HeroPartnerWearEquitment() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
