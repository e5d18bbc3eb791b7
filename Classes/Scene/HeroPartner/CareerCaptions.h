#pragma once

#include "engine/layout/LayoutPropertyValue.h"

#include <array>
#include <string>

// The career captions a layout gives an equipment screen as custom properties, and the careers
// part of an item's wearing condition built from them. Career 4 has no caption of its own: its
// slot adds only the separating blank. Kept by the screen that reads them. Main thread only.
class CareerCaptions {
public:
    // Takes "wuzunName", "jianxianName", "yushengName", "hanjiangName" or "tianmingName";
    // false for any other property.
    bool assign(const char* name, const engine::LayoutPropertyValue& value);
    // " " and the caption for each slot holding a career 0 to 5, in slot order; other slots
    // (-1 an empty one) add nothing.
    std::string describe(const std::array<int, 6>& careers) const;

private:
    // By career value: WU_ZUN 0, JIAN_XIAN 1, YU_SHENG 2, 3, 4 (no caption), 5.
    std::array<std::string, 6> m_Captions;
};
