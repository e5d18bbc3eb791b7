#include "Scene/Set/BindingMicroBlog.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

namespace {

const engine::Size kBoxSize(200.0f, 40.0f);

} // namespace

BindingMicroBlog* BindingMicroBlog::create()
{
    return engine::createAutoreleased<BindingMicroBlog>();
}

void BindingMicroBlog::onBindingPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
}

std::vector<engine::TouchDelegate*> BindingMicroBlog::raisedItems() const
{
    return {m_ReturnMenu.get(), m_Binding.get(), m_AccountBox, m_PasswordBox};
}

const engine::LayoutBindingTable& BindingMicroBlog::layoutBindings() const
{
    using T = BindingMicroBlog;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_MicroBlogName", &T::m_MicroBlogName)
                                  .member("m_MicroBlogIcon", &T::m_MicroBlogIcon)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .member("m_Account", &T::m_Account)
                                  .member("m_Password", &T::m_Password)
                                  .member("m_Binding", &T::m_Binding)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed)
                                  .control("onBindingPressed", &T::onBindingPressed);
    return table;
}

void BindingMicroBlog::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (!m_AccountBox) m_AccountBox = addEditBox(kBoxSize, m_Account, Masking::Plain);
    if (!m_PasswordBox) m_PasswordBox = addEditBox(kBoxSize, m_Password, Masking::Masked);
}

BindingMicroBlogLoader* BindingMicroBlogLoader::loader()
{
    return engine::createAutoreleased<BindingMicroBlogLoader>();
}

BindingMicroBlog* BindingMicroBlogLoader::load()
{
    return LayoutLoader::load<BindingMicroBlog>(loader());
}
