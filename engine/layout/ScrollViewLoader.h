#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loader of the "ScrollView" kind: the view size, the scrolled area (the container's size), the
// direction and the bounce and deceleration switches; child entries go into the container.
// Main thread only.
class ScrollViewLoader : public LayerLoader {
public:
    ScrollViewLoader();
    static ScrollViewLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
