/*
 * Computes, without keeping state, the black rectangles that hide a scene change: coverage rises
 * while the outgoing scene shows and falls afterwards. at() lays out the rectangles, coverage()
 * gives their strength, and opacityOf() turns that into alpha.
 */
#include "engine/scene/TransitionCover.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t opacityOf(float coverage)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::vector<TransitionCover::Piece> TransitionCover::at(SceneTransition::Kind kind, float progress, const Size& window)
{
    std::vector<Piece> pieces;
    const auto add = [&pieces](const Rect& rect, float coverage) {
        const std::uint8_t opacity = opacityOf(coverage);
        // A piece whose opacity rounds to zero is left out, so the list may be empty.
        if (opacity > 0) pieces.push_back(Piece{rect, Color4B(0, 0, 0, opacity)});
    };
    switch (kind) {
    case SceneTransition::Kind::None:
        break;
    case SceneTransition::Kind::Fade:
        add(Rect(0, 0, window.width, window.height), coverage(progress, 0.0f, 1.0f));
        break;
    case SceneTransition::Kind::TiledFade: {
        const int columns = std::max(1, int(std::ceil(window.width / kTileSize)));
        const int rows = std::max(1, int(std::ceil(window.height / kTileSize)));
        // Steps to the bottom-left tile: 3 columns and 2 rows give 3, so order runs from 0 to 1. A
        // single tile would give 0, hence the floor of 1 for the division.
        const float last = float(std::max(1, columns + rows - 2));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Steps from the top-right tile.
                const float order = float((columns - 1 - column) + (rows - 1 - row)) / last;
                const float left = float(column) * kTileSize;
                const float bottom = float(row) * kTileSize;
                const Rect tile(left, bottom, std::min(kTileSize, window.width - left),
                                std::min(kTileSize, window.height - bottom));
                add(tile, coverage(progress, order, kTileTurnShare));
            }
        }
        break;
    }
    }
    return pieces;
}

float TransitionCover::coverage(float progress, float order, float share)
{
    // The tile starts turning when the half has come `order` of the way to its last start.
    const auto turned = [order, share](float half) {
        // Order 1 starts at 1 - share and ends at 1, so the last tile still finishes within the
        // half.
        return std::clamp((half - order * (1.0f - share)) / share, 0.0f, 1.0f);
    };
    if (showsOutgoing(progress)) return turned(std::max(0.0f, progress) * 2.0f);
    // The order is the same here, so tiles covered first clear first; a fade at 0.75 has coverage
    // 0.5.
    return 1.0f - turned((std::min(1.0f, progress) - 0.5f) * 2.0f);
}

} // namespace engine
