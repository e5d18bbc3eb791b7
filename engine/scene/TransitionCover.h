#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/scene/SceneTransition.h"

#include <vector>

namespace engine {

// What a scene transition lays over the window at a point of its course: in the first half the
// outgoing scene goes to black, in the second the incoming one comes out of it. A fade covers the
// whole window evenly; a tiled fade covers it by square tiles in order from the top-right corner,
// each tile turning over a share of the half, and uncovers them in the same order. Value type.
class TransitionCover {
public:
    // The tiled fade's tiles, in window points.
    static constexpr float kTileSize = 40.0f;
    // The part of a half over which one tile turns.
    static constexpr float kTileTurnShare = 0.25f;

    struct Piece {
        Rect rect;
        Color4B color;
    };

    // `progress` runs from 0 (the switch) to 1 (the end); pieces of no opacity are left out.
    static std::vector<Piece> at(SceneTransition::Kind kind, float progress, const Size& window);
    // True while the outgoing scene is the one shown.
    static bool showsOutgoing(float progress) { return progress < 0.5f; }

private:
    // How covered a tile is at `progress`, 0 to 1, when its place in the order is `order` (0
    // first, 1 last) and it turns over `share` of each half (a fade: one tile turning all of it).
    static float coverage(float progress, float order, float share);
};

} // namespace engine
