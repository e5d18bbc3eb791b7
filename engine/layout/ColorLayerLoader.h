#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loader of the "ColorLayer" kind: a layer filled with a colour and an opacity (transparent
// black unless the file says otherwise). Main thread only.
class ColorLayerLoader : public LayerLoader {
public:
    ColorLayerLoader();
    static ColorLayerLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
