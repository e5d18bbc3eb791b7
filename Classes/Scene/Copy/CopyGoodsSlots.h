#pragma once

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/base/RetainedRow.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

class CopyGetGoods;

namespace engine {
class Node;
} // namespace engine

// The reward goods slots and star rows the dungeon pop-ups and map nodes share: three arrays of pictures,
// frames and count labels in slot order. Main thread only.

// Every picture, frame and count label hidden.
void hideGoodsSlots(engine::Array* pictures, engine::Array* frames, engine::Array* counts);
// The goods in its slot: picture, frame and count shown, each while its array reaches the slot.
void showGoodsInSlot(const CopyGetGoods& goods, int slot, engine::Array* pictures, engine::Array* frames,
                     engine::Array* counts);
// A new array of the nodes the layout bound, in the given order, skipping the missing ones.
engine::Array* presentNodes(std::initializer_list<engine::Node*> nodes);
template <class M, std::size_t N>
engine::Array* presentNodes(const std::array<engine::Retained<M>, N>& row)
{
    engine::Array* list = engine::Array::create();
    if (list) engine::appendPresent(*list, row);
    return list;
}

// The fight results' six hero rows stand in two lines of three: a custom property of their file
// ("m_FirstX", "m_SecondX", "m_ThirdX" for the columns, "m_FirstLowY", "m_SecondLowY" for the
// lines) into the places; false for another name.
bool takeHeroRowPlace(std::array<engine::Point, 6>& places, const std::string& property, float value);
