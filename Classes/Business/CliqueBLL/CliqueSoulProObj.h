#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ControlButton;
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

// A soul row's widgets, bound from the row's layout and written by the soul logic: one of the
// three buttons shows by the soul's state. Created empty by the row. Main thread only.
class CliqueSoulItemProObj : public engine::Ref {
public:
    CliqueSoulItemProObj() = default;

    engine::Retained<engine::ControlButton> m_OnSoulButton;
    engine::Retained<engine::ControlButton> m_OnNotOpenButton;
    engine::Retained<engine::ControlButton> m_OnFullButton;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_TypeName;
    engine::Retained<engine::Label> m_CurrentAdd;
    engine::Retained<engine::Label> m_NextAdd;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Contribution;
};

// The soul detail dialog's widgets, as the row's with the contribution the player can use; the
// description is bound and left as laid out. Created empty by the dialog.
class CliqueSoulPartProObj : public engine::Ref {
public:
    CliqueSoulPartProObj() = default;

    engine::Retained<engine::ControlButton> m_OnSoulButton;
    engine::Retained<engine::ControlButton> m_OnNotOpenButton;
    engine::Retained<engine::ControlButton> m_OnFullButton;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_TypeName;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_CurrentAdd;
    engine::Retained<engine::Label> m_NextAdd;
    engine::Retained<engine::Label> m_NeedContribution;
    engine::Retained<engine::Label> m_CanUseContribution;
    engine::Retained<engine::Label> m_Desc;
};

// The soul screen's two tabs. Created empty by the screen.
class CliqueSoulMenuObj : public engine::Ref {
public:
    CliqueSoulMenuObj() = default;

    engine::Retained<engine::MenuItemImage> m_OnKnackMenu;
    engine::Retained<engine::MenuItemImage> m_OnMagicMenu;
};
