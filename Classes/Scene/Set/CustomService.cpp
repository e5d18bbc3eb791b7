#include "Scene/Set/CustomService.h"

#include "AppShell/LayoutLoader.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

CustomService* CustomService::create()
{
    return engine::createAutoreleased<CustomService>();
}

std::vector<engine::TouchDelegate*> CustomService::raisedItems() const
{
    return {m_ReturnMenu.get()};
}

const engine::LayoutBindingTable& CustomService::layoutBindings() const
{
    using T = CustomService;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_LOGO", &T::m_LOGO)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed);
    return table;
}

CustomServiceLoader* CustomServiceLoader::loader()
{
    return engine::createAutoreleased<CustomServiceLoader>();
}

CustomService* CustomServiceLoader::load()
{
    return LayoutLoader::load<CustomService>(loader());
}
