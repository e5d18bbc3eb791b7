#include "engine/layout/MenuLoader.h"

#include "engine/ui/Menu.h"

namespace engine {

MenuLoader::MenuLoader()
{
    addProperty<Menu>("enabled", [](Menu& menu, const LayoutValue& value, LayoutReader&) {
        bool enabled = true;
        if (!value.toBool(enabled)) return false;
        menu.setEnabled(enabled);
        return true;
    });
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
