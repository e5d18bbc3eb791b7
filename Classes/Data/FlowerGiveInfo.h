#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One flower kind on offer: its name and icon, the flowers and reputation one gift brings, and
// its price in coupons, or from the purse when the coupon price is not above 0.
class FlowerInfo : public engine::Ref {
public:
    static FlowerInfo* create();
    bool init() { return true; }

    std::string name = "Flower";
    // Sent with the before-give and give requests.
    std::string flowerId;
    std::int32_t count = 0;
    std::int32_t reputation = 0;
    std::int32_t coupon = 0;
    std::int32_t purse = 0;
    std::int32_t spriteId = 0;

protected:
    FlowerInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the flower-giving screen shows of one receiver: his nickname, head and flower count, the
// three players who gave him most, the kinds on offer, the gives already made, and the result
// and reason of the last flower reply. Owned by the game-data hub as a plain member, overwritten
// field by field by its flower decoder; never cleared between receivers. Main thread only.
class FlowerGiveInfo {
public:
    FlowerGiveInfo();
    ~FlowerGiveInfo();
    FlowerGiveInfo(const FlowerGiveInfo&) = delete;
    FlowerGiveInfo& operator=(const FlowerGiveInfo&) = delete;

    // Empties the kinds, freeing them.
    void cleanFlowerInfo();
    // The kind at the index, or null outside the list.
    FlowerInfo* getFlowerInfoAt(int index) const;
    int getFlowerListSize() const;
    engine::Array* getFlowerList() const { return flowerList; }

    std::int32_t firstSpriteId = 0;
    std::int32_t secondSpriteId = 0;
    std::int32_t thirdSpriteId = 0;
    std::int32_t friendHeadSpriteId = 0;
    std::int64_t firstCount = 0;
    std::int64_t secondCount = 0;
    std::int64_t thirdCount = 0;
    std::string firstNick = "No.1";
    std::string secondNick = "No.2";
    std::string thirdNick = "No.3";
    std::string friendNick = "MainRole";
    std::string reason;
    // FriendResultTypeBuf of the last flower reply.
    std::int32_t resultType = 0;

private:
    // Retained kinds in reply order.
    engine::Array* flowerList = nullptr;

public:
    std::int32_t flowerCount = 180;
    // Above 0 the give buttons are off.
    std::int32_t giveCount = 0;
};
