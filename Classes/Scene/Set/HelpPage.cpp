#include "Scene/Set/HelpPage.h"

#include "AppShell/LayoutLoader.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

HelpPage* HelpPage::create()
{
    return engine::createAutoreleased<HelpPage>();
}

std::vector<engine::TouchDelegate*> HelpPage::raisedItems() const
{
    return {m_ReturnMenu.get()};
}

const engine::LayoutBindingTable& HelpPage::layoutBindings() const
{
    using T = HelpPage;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed);
    return table;
}

HelpPageLoader* HelpPageLoader::loader()
{
    return engine::createAutoreleased<HelpPageLoader>();
}

HelpPage* HelpPageLoader::load()
{
    return LayoutLoader::load<HelpPage>(loader());
}
