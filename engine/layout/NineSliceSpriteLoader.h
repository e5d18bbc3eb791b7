#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loader of the "NineSliceSprite" kind: an image file or a sheet frame, cap insets, a preferred
// size, colour and opacity. Main thread only.
class NineSliceSpriteLoader : public NodeLoader {
public:
    NineSliceSpriteLoader();
    static NineSliceSpriteLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
