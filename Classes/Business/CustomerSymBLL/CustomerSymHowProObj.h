#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <array>

namespace engine {
class ControlButton;
class Menu;
class Sprite;
} // namespace engine

// The bound widgets of the evaluation screen: the selection mark and the three verdicts, the
// close menu and the send button. Created empty by the screen, which binds its layout into it
// and hands it to the shared logic. Main thread only.
class CustomerSymHowProObj : public engine::Ref {
public:
    static CustomerSymHowProObj* create();
    bool init() { return true; }

    engine::Retained<engine::Sprite> m_Selected;
    // The options of SATISFACTION, GENERAL and NOTSATISFIED, in that order.
    std::array<engine::Retained<engine::Sprite>, 3> m_SelectedBG;
    engine::Retained<engine::Menu> m_OnClosemenu;
    engine::Retained<engine::ControlButton> m_OnSubmitButton;

protected:
    CustomerSymHowProObj() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
