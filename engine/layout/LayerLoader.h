#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loader of the "Layer" kind: a full-window layer with its touch and keypad switches. Screens
// and pop-ups derived from the layer take it as their loader's base. Main thread only.
class LayerLoader : public NodeLoader {
public:
    LayerLoader();
    static LayerLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
