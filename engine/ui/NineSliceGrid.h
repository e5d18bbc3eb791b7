#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {

// Where a nine-slice's parts lie: the edges of its three columns (x) and rows (y), in the
// frame's pixels and in node space at the node's size. Cap insets of zero size cut the frame
// in thirds; insets are clamped to the frame. The caps keep their size, and where the size is
// below both caps together, both shrink in proportion, so nothing falls outside the node's box.
// Plain value.
struct NineSliceGrid {
    NineSliceGrid(const Rect& capInsets, const Size& original, const Size& size);

    // The centre part's rectangle in node space.
    Rect centre() const;

    float sourceX[4];
    float sourceY[4];
    float targetX[4];
    float targetY[4];
};

} // namespace engine
