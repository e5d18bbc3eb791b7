#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class GoodsBuf;

// One item a partner wears, as the partner-list reply gives it. Created empty; the partner
// records own them in their worn list. Main thread only.
class EquimentItem : public engine::Ref {
public:
    static EquimentItem* create();
    bool init() { return true; }
    // A worn item of a partner-list reply: the texts only when the reply carries them.
    static EquimentItem* createFromGoods(const GoodsBuf& source);

    std::string id;
    std::string modelId;
    std::int32_t count = 0;
    std::int32_t state = 0;
    // The slot: HAND 0, HEAD 1, BODY 2, FOOT 3, WAIST 4, ADORN 5, SPELL_WEAPON 6.
    std::int32_t equipmentType = 0;
    std::string name;
    std::int32_t goodsType = 0;
    std::string description;
    std::int32_t spriteId = 0;

protected:
    EquimentItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
