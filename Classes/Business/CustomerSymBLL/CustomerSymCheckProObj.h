#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ColorLayer;
class Menu;
class MenuItemImage;
} // namespace engine

// The bound widgets of the question list: the two tabs, their menus and the frame the table
// takes. Created empty by the screen, which binds its layout into it. Main thread only.
class CustomerSymCheckProObj : public engine::Ref {
public:
    static CustomerSymCheckProObj* create();
    bool init() { return true; }

    engine::Retained<engine::MenuItemImage> m_OnSubmitMenu;
    engine::Retained<engine::MenuItemImage> m_OnCheckMenu;
    engine::Retained<engine::Menu> m_SelectMenu;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ColorLayer> m_ContentBG;

protected:
    CustomerSymCheckProObj() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
