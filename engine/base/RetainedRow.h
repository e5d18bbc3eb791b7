#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <array>
#include <cstddef>

namespace engine {

// A row of like members, as a layout numbers them (m_Star1, m_Star2, ...).

// What each member of the row holds, in order; null for an empty one.
template <class T, std::size_t N>
std::array<T*, N> pointersOf(const std::array<Retained<T>, N>& row)
{
    std::array<T*, N> pointers{};
    for (std::size_t i = 0; i < N; ++i) pointers[i] = row[i].get();
    return pointers;
}

// Adds what each member of the row holds to the list, in order, skipping the empty ones.
template <class T, std::size_t N>
void appendPresent(Array& list, const std::array<Retained<T>, N>& row)
{
    for (const auto& member : row) {
        if (member) list.addObject(member.get());
    }
}

} // namespace engine
