#include "engine/layout/MenuItemImageLoader.h"

#include "engine/ui/MenuItemImage.h"

namespace engine {

MenuItemImageLoader* MenuItemImageLoader::loader()
{
    return createAutoreleased<MenuItemImageLoader>();
}

MenuItemSprite* MenuItemImageLoader::makeItem(Node* normal, Node* selected, Node* disabled) const
{
    return createAutoreleased<MenuItemImage>(normal, selected, disabled, nullptr, nullptr);
}

} // namespace engine
