#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class MysteriousShopResponse;

namespace engine {
class Array;
}

// One offer of the mystery shop: what one purchase gives and its price in each currency; a price
// counts only above 0.
class MysterySalesItem : public engine::Ref {
public:
    static MysterySalesItem* create();
    bool init() { return true; }

    // Sent back as the purchase's salesItemId.
    std::string id;
    std::string desc;
    std::int32_t icon = 0;
    std::string name;
    // Pieces received for one purchase.
    std::int32_t count = 0;
    bool isNewest = true;
    std::int32_t shenbi = 0;
    std::int32_t coupon = 0;

protected:
    MysterySalesItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The mystery shop's offers, their remaining time and the result and reason of the last reply.
// One instance, owned by the game-data hub, which parses every mystery-shop reply and binds it
// here; the shop screen, the tavern frame and the jump box read it. Main thread only.
class MysteryMallData {
public:
    MysteryMallData();
    ~MysteryMallData();
    MysteryMallData(const MysteryMallData&) = delete;
    MysteryMallData& operator=(const MysteryMallData&) = delete;

    // A refused reply (result not SUCCESS) gives false and changes only reason and result; any
    // other reply replaces the offers, the reply's last one first. A field the reply lacks keeps
    // its value.
    bool bindingMysteryMallProtoData(const MysteriousShopResponse& reply);
    // Empties the offers, which frees them.
    void cleanSalesItems();
    // The offer at the index in stored order; null outside 0 .. count - 1.
    MysterySalesItem* getSalesItemAtIndex(int index) const;
    int getSalesItemsCount() const;

    // The reason of the last reply that carried one.
    std::string reason;
    // MysteriousShopResultTypeBuf of the last reply that carried one.
    std::int32_t result = 0;
    // Milliseconds the current offers remain, as the server last reported them.
    std::int64_t countdown = 0;

private:
    engine::Retained<engine::Array> salesItems;
};
