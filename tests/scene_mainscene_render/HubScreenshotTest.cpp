#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/OffscreenDrawing.h"

#include "engine/render/FramePixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class HubScreenshotTest : public HubFixture {
protected:
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(HubScreenshotTest, TheHubWithItsLineUpDrawsAndItsScreenshotIsNotBlank)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    HeroResponse reply = lineUp({"A", "B"});
    for (BattleForceBuf& partner : *reply.mutable_battleforcebuf()) partner.set_spriteid(10001);
    ASSERT_TRUE(GameDataManager::shareManager()->decodeMainScenePartnerData(testsupport::contentOf(reply)));
    player().name = "Mo";
    player().level = 12;
    ASSERT_NE(nullptr, showHub());
    m_engine.stepFrames(2);

    const engine::FramePixels frame = m_drawing.readFrame();
    std::filesystem::create_directories(SCREENSHOT_DIR);
    const std::string path = std::string(SCREENSHOT_DIR) + "/MainLayer.png";
    EXPECT_TRUE(frame.writePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    int lit = 0;
    for (int y = 0; y < 720; y += 8) {
        for (int x = 0; x < 480; x += 8) {
            const auto pixel = frame.pixel(x, y);
            lit += pixel.r + pixel.g + pixel.b > 30 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 300);
}

} // namespace
