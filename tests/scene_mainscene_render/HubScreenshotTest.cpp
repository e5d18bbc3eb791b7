/*
 * Draws the hub with two partners off screen, saves the picture and fails if it is nearly blank.
 */
#include "HubFixture.h"
#include "ScreenshotCheck.h"

#include "support/GameReplies.h"
#include "support/OffscreenDrawing.h"

#include <gtest/gtest.h>

namespace {

class HubScreenshotTest : public HubFixture {
protected:
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(HubScreenshotTest, TheHubWithItsLineUpDrawsAndItsScreenshotIsNotBlank)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    HeroResponse reply = lineUp({"A", "B"});
    // The loop variable is a reference, so the sprite id lands in the reply itself; this must
    // happen before the reply is serialised for decoding.
    for (BattleForceBuf& partner : *reply.mutable_battleforcebuf()) partner.set_spriteid(10001);
    ASSERT_TRUE(GameDataManager::shareManager()->decodeMainScenePartnerData(testsupport::contentOf(reply)));
    player().name = "Mo";
    player().level = 12;
    ASSERT_NE(nullptr, showHub());
    // The hub gets two frames to settle before its pixels are read.
    m_engine.stepFrames(2);

    const engine::FramePixels frame = m_drawing.readFrame();
    EXPECT_TRUE(writeScreenshot(frame, "MainLayer"));
    EXPECT_GT(litSamples(frame), 300);
}

} // namespace
