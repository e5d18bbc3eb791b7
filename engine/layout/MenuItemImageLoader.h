#pragma once

#include "engine/layout/MenuItemLoader.h"

namespace engine {

// Loader of the "MenuItemImage" kind: the image menu item, with the pictures and handler of
// MenuItemLoader. Main thread only.
class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* loader();

protected:
    MenuItemSprite* makeItem(Node* normal, Node* selected, Node* disabled) const override;
};

} // namespace engine
