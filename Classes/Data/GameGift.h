#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// One gift of the gift list (also a prize of the login lottery). Created by the gift data
// manager from a gift reply and kept by its list. Main thread only.
class GameGift : public engine::Ref {
public:
    // GiftType BEGINNER and GiftStatus Completed: what a gift is until its reply says otherwise.
    static constexpr std::int32_t kBeginner = 0;
    static constexpr std::int32_t kCompleted = 1;

    static GameGift* create();
    bool init() { return true; }

    std::string id;
    std::int32_t count = 0;
    // GiftEnum.GiftType.
    std::int32_t giftType = kBeginner;
    // The condition line of the gift's cell.
    std::string content;
    std::string name;
    // GiftEnum.GiftStatus: Completed 1 (ready to take), Ongoing 2.
    std::int32_t status = kCompleted;
    std::string progress;
    std::int32_t spriteId = 0;

protected:
    GameGift() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
