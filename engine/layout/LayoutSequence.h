#pragma once

#include <string>

namespace engine {

// One named timeline of a layout file: its id, its length in seconds and the id of the timeline
// that follows it when it ends (-1 for none, its own id for a loop). Value type.
struct LayoutSequence {
    std::string name;
    int id = -1;
    float duration = 0.0f;
    int nextId = -1;
};

} // namespace engine
