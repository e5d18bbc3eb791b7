#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// One goods entry of the goods-received box: what a row shows of it. Made by the box's
// addGoods, which keeps the only reference. Main thread only.
class CommonGoods : public engine::Ref {
public:
    static CommonGoods* create(std::string description, std::string name, std::int32_t imageId, std::int32_t count);
    bool init() { return true; }

    std::string description;
    std::string name;
    // The picture's sprite id.
    std::int32_t imageId = 0;
    std::int32_t count = 0;

protected:
    CommonGoods() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
