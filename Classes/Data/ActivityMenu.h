#pragma once

#include <cstdint>

// One activity-menu entry of the latest reply header: the ActivityTypeBuf, a badge count and
// whether the entry is enabled. Kept by value in the reply-header state's list.
class ActivityMenu {
public:
    std::int32_t type = 0;
    std::int32_t count = 0;
    bool enabled = false;
};
