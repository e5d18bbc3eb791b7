#pragma once

#include "Scene/UI/WidgetHolder.h"

#include "engine/layout/LayoutBindings.h"

// What a soul's row and its detail dialog both show, bound from either layout under the same
// names and written by the soul logic: one of the three buttons shows by the soul's state. A part
// of each one's holder. Main thread only.
struct CliqueSoulWidgets {
    engine::Retained<engine::ControlButton> m_OnSoulButton;
    engine::Retained<engine::ControlButton> m_OnNotOpenButton;
    engine::Retained<engine::ControlButton> m_OnFullButton;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_TypeName;
    engine::Retained<engine::Label> m_CurrentAdd;
    engine::Retained<engine::Label> m_NextAdd;
    engine::Retained<engine::Label> m_Level;
};

// The shared widgets of a screen that holds them through `holder`, added to its table.
template <class Screen, class Holder>
engine::LayoutBindings<Screen> bindCliqueSoulWidgets(engine::LayoutBindings<Screen> table, Holder Screen::*holder)
{
    using W = CliqueSoulWidgets;
    table.member("m_OnSoulButton", holder, &W::m_OnSoulButton)
        .member("m_OnNotOpenButton", holder, &W::m_OnNotOpenButton)
        .member("m_OnFullButton", holder, &W::m_OnFullButton)
        .member("m_Image", holder, &W::m_Image)
        .member("m_TypeName", holder, &W::m_TypeName)
        .member("m_CurrentAdd", holder, &W::m_CurrentAdd)
        .member("m_NextAdd", holder, &W::m_NextAdd)
        .member("m_Level", holder, &W::m_Level);
    return table;
}
