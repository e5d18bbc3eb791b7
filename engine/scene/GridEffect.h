#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"

#include <array>
#include <vector>

namespace engine {

// One corner of a grid tile: where it is drawn in the window and the point of the window's
// picture it shows (0 to 1 on both axes, from the bottom-left).
struct GridVertex {
    Point position;
    Point texCoord;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
using GridQuad = std::array<GridVertex, 4>;

// An effect that shows a node and its subtree through a grid of displaced tiles: the renderer
// draws the subtree into a picture of the window, then the tiles with that picture on them. The
// node tree itself never changes. Set on the node by the action that plays it; main thread.
class GridEffect {
public:
    virtual ~GridEffect() = default;
    // The tiles over a window of the size, as they are now.
    virtual std::vector<GridQuad> gridQuads(const Size& window) const = 0;
};

} // namespace engine
