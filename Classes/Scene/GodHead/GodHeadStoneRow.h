#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/base/RetainedRow.h"
#include "engine/layout/LayoutBindings.h"

#include <array>
#include <cstddef>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// A row of N stone slots as a god-head layout numbers them: each slot's turning stone picture,
// its name and name background, bound under PREFIX "Sprite", "Name" and "NameBG" and the slot
// number ("m_Sprite0", "m_RoleNameBG7"). The backpack, the temporary package and the hero slots
// each hold one.
template <std::size_t N>
struct GodHeadStoneRow {
    std::array<engine::Retained<engine::Sprite>, N> pictures;
    std::array<engine::Retained<engine::Label>, N> names;
    std::array<engine::Retained<engine::Sprite>, N> nameBackgrounds;

    // Binds the row into the holder a screen keeps in `part`; Holder derives from this row.
    template <class Screen, class HolderPointer>
    static engine::LayoutBindings<Screen>& bindRow(engine::LayoutBindings<Screen>& table, const std::string& prefix,
                                                   HolderPointer Screen::*part)
    {
        return table.row(prefix + "Sprite", part, &GodHeadStoneRow::pictures)
            .row(prefix + "Name", part, &GodHeadStoneRow::names)
            .row(prefix + "NameBG", part, &GodHeadStoneRow::nameBackgrounds);
    }

    // Appends the bound widgets to the lists in slot order, skipping the ones the layout lacks.
    void collectRow(engine::Array* pictureList, engine::Array* nameList, engine::Array* nameBackgroundList) const
    {
        engine::appendPresent(*pictureList, pictures);
        engine::appendPresent(*nameList, names);
        engine::appendPresent(*nameBackgroundList, nameBackgrounds);
    }
};
