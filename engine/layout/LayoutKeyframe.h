#pragma once

#include <string>

namespace engine {

// One key frame: its time in the timeline and its value (up to three numbers, or a frame name).
struct LayoutKeyframe {
    float time = 0.0f;
    float values[3] = {0.0f, 0.0f, 0.0f};
    std::string frameName;
};

} // namespace engine
