#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loader of the "Menu" kind: the holder of menu items, with its enabled switch. Main thread only.
class MenuLoader : public LayerLoader {
public:
    MenuLoader();
    static MenuLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
