#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loader of the "Sprite" kind: an image file or a sheet frame, flips, colour and opacity.
// Main thread only.
class SpriteLoader : public NodeLoader {
public:
    SpriteLoader();
    static SpriteLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
