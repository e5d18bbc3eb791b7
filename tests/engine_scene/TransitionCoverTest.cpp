#include "engine/scene/TransitionCover.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::SceneTransition;
using engine::TransitionCover;

const engine::Size kWindow(480, 720);

// The opacity of the cover over a window point; 0 where nothing covers it.
int coverAt(const std::vector<TransitionCover::Piece>& pieces, float x, float y)
{
    for (const TransitionCover::Piece& piece : pieces) {
        if (piece.rect.containsPoint(engine::Point(x, y))) return piece.color.a;
    }
    return 0;
}

TEST(TransitionCoverTest, AFadeCoversTheWholeWindowToBlackAtTheMiddleAndUncoversItAfter)
{
    struct Moment {
        float progress;
        int opacity;
    };
    for (const Moment& moment : {Moment{0.0f, 0}, Moment{0.25f, 128}, Moment{0.5f, 255}, Moment{0.75f, 128},
                                 Moment{1.0f, 0}}) {
        SCOPED_TRACE(moment.progress);
        const auto pieces = TransitionCover::at(SceneTransition::Kind::Fade, moment.progress, kWindow);
        ASSERT_EQ(pieces.size(), moment.opacity > 0 ? 1u : 0u);
        if (pieces.empty()) continue;
        EXPECT_EQ(pieces[0].rect, engine::Rect(0, 0, 480, 720));
        EXPECT_EQ(pieces[0].color, engine::Color4B(0, 0, 0, std::uint8_t(moment.opacity)));
    }
    EXPECT_TRUE(TransitionCover::showsOutgoing(0.49f));
    EXPECT_FALSE(TransitionCover::showsOutgoing(0.5f));
}

TEST(TransitionCoverTest, ATiledFadeTurnsItsTilesInOrderFromTheTopRightCorner)
{
    // 40-point tiles: 12 columns and 18 rows over the window.
    const auto middle = TransitionCover::at(SceneTransition::Kind::TiledFade, 0.5f, kWindow);
    ASSERT_EQ(middle.size(), 12u * 18u);
    for (const TransitionCover::Piece& tile : middle) {
        EXPECT_EQ(tile.color.a, 255);
        EXPECT_EQ(tile.rect.size, engine::Size(40, 40));
    }
    // A quarter in, the top-right corner is black and the bottom-left still shows the old scene;
    // three quarters in, the new scene shows at the top right first.
    const auto quarter = TransitionCover::at(SceneTransition::Kind::TiledFade, 0.25f, kWindow);
    EXPECT_EQ(coverAt(quarter, 470, 710), 255);
    EXPECT_EQ(coverAt(quarter, 10, 10), 0);
    EXPECT_GT(coverAt(quarter, 400, 500), coverAt(quarter, 200, 300));
    const auto threeQuarters = TransitionCover::at(SceneTransition::Kind::TiledFade, 0.75f, kWindow);
    EXPECT_EQ(coverAt(threeQuarters, 470, 710), 0);
    EXPECT_EQ(coverAt(threeQuarters, 10, 10), 255);
    EXPECT_TRUE(TransitionCover::at(SceneTransition::Kind::TiledFade, 1.0f, kWindow).empty());
    EXPECT_TRUE(TransitionCover::at(SceneTransition::Kind::None, 0.5f, kWindow).empty());
}

} // namespace
