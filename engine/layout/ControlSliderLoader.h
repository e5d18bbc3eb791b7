#pragma once

#include "engine/layout/ControlLoader.h"

namespace engine {

// Loader of the "ControlSlider" kind: its three pictures (`track`, `progress`, `thumb` files,
// required) and its minimum, maximum and value. Main thread only.
class ControlSliderLoader : public ControlLoader {
public:
    ControlSliderLoader();
    static ControlSliderLoader* loader();

    // Null, with an error line, when a picture is missing.
    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
