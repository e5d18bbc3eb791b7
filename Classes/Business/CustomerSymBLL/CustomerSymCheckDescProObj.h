#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ColorLayer;
class ControlButton;
class Label;
class Menu;
} // namespace engine

// The bound widgets of the question thread: the opened question's title and time, the frame the
// table takes, the back menu and the evaluate button. Created empty by the screen, which binds
// its layout into it. Main thread only.
class CustomerSymCheckDescProObj : public engine::Ref {
public:
    static CustomerSymCheckDescProObj* create();
    bool init() { return true; }

    engine::Retained<engine::Label> m_Title;
    engine::Retained<engine::Label> m_Time;
    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnHowButton;

protected:
    CustomerSymCheckDescProObj() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
