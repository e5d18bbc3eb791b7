#pragma once

#include "engine/layout/ControlLoader.h"

namespace engine {

// Loader of the "ControlButton" kind: per state (normal, Highlighted, Disabled, Selected) a
// title, a title colour and a nine-slice background (a file or a sheet frame, with shared cap
// insets); the title font and size, the preferred size and the zoom and adjust switches.
// Main thread only.
class ControlButtonLoader : public ControlLoader {
public:
    ControlButtonLoader();
    static ControlButtonLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
