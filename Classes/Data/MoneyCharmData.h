#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class MoneyCharmResponse;

// The money tree as the server last reported it.
struct MoneyCharm {
    // Shakes used and allowed.
    std::int32_t times = 0;
    std::int32_t maxCount = 0;
    // The coupons a shake yields.
    std::int32_t coupon = 0;
    // What the next shake costs.
    std::int32_t needPurse = 0;
};

// The money-tree record and the last reply's result, read by the money-tree screen and box.
// Owned by the game-data hub, which binds every money-tree reply into it. Main thread only.
class MoneyCharmData : public engine::Ref {
public:
    static MoneyCharmData* create();
    bool init() { return true; }

    // A refusal keeps its code and text and gives false, the record unchanged; an accepted reply
    // takes its text and every field of the tree it carries.
    bool bindingGameData(const MoneyCharmResponse& response);
    // Emptied by the hub's decode before it reads a reply.
    void clearResultContent() { resultContent.clear(); }
    // The player's god coins and coupons, from the player record.
    std::int32_t getPlayerShenBi() const;
    std::int64_t getPlayerCoupon() const;

    MoneyCharm moneyCharm;
    // MoneyCharmResulttType of the last refusal (0 until one).
    std::int32_t result = 0;
    std::string resultContent;

protected:
    MoneyCharmData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
