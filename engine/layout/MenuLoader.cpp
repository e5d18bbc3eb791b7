#include "engine/layout/MenuLoader.h"

#include "engine/ui/Menu.h"

namespace engine {

MenuLoader::MenuLoader()
{
    addValueProperty<Menu>("enabled", &LayoutValue::toBool, &Menu::setEnabled);
}

MenuLoader* MenuLoader::loader()
{
    return createAutoreleased<MenuLoader>();
}

Node* MenuLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return Menu::create();
}

} // namespace engine
