#include "RenderFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <filesystem>

namespace rendertest {
namespace {

class LayoutScreenshotTest : public RenderFixture {};

// The message box's layout as the package has it: its frame, title, text and button show.
TEST_F(LayoutScreenshotTest, ALayoutOfThePackageDrawsAndItsScreenshotIsNotBlank)
{
    engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    engine::LayoutReader* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::createDefault());
    engine::Node* root = reader->readNodeGraphFromFile("Layer/Common/TongYongTiShi");
    reader->release();
    ASSERT_NE(root, nullptr);
    scene()->addChild(root);

    const engine::FramePixels frame = drawFrame();
    std::filesystem::create_directories(SCREENSHOT_DIR);
    const std::string path = std::string(SCREENSHOT_DIR) + "/TongYongTiShi.png";
    EXPECT_TRUE(frame.writePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // The box covers the middle of the window and nothing lies outside it.
    int shown = 0;
    for (int y = 240; y < 480; y += 4) {
        for (int x = 60; x < 420; x += 4) {
            const Color4B c = frame.pixel(x, y);
            shown += c.r + c.g + c.b > 30 ? 1 : 0;
        }
    }
    EXPECT_GT(shown, 3000);
    EXPECT_TRUE(near(kBlack, frame.pixel(20, 20)));
    EXPECT_TRUE(near(kBlack, frame.pixel(460, 700)));
}

} // namespace
} // namespace rendertest
