#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/FramePixels.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scissor.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"
#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/OffscreenDrawing.h"
#include "support/TempDir.h"

namespace rendertest {

using engine::Color4B;

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

// A scene on the harness's 480 x 720 view, drawn by the real renderer off-screen: nodes are
// added to scene(), a frame is stepped and read back, and pixels are checked at design points
// (one pixel each on this view).
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_drawing.isReady()) << "no off-screen drawing context";
        m_scene = m_harness.runScene(engine::Scene::create());
    }
    void TearDown() override { engine::Scissor::instance().reset(); }

    engine::Scene* scene() { return m_scene; }
    // Steps one frame and reads it back.
    engine::FramePixels drawFrame()
    {
        m_harness.stepFrame();
        return m_drawing.readFrame();
    }
    int drawCalls() { return m_drawing.renderer().getDrawCallCount(); }

    // A picture of 2 x 2 quadrants, each `quadrant` pixels square: red top-left, green
    // top-right, blue bottom-left, white bottom-right.
    std::string writeQuadrants(const std::string& name, int quadrant = 2)
    {
        const int size = quadrant * 2;
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool top = y < quadrant;
                const bool left = x < quadrant;
                const Color4B c = top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        const std::string path = m_files.file(name);
        EXPECT_TRUE(testsupport::ImageFiles::writePng(path, size, size, rgba));
        return path;
    }
    // A picture of one colour.
    std::string writeFilled(const std::string& name, int width, int height, const Color4B& c)
    {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        const std::string path = m_files.file(name);
        EXPECT_TRUE(testsupport::ImageFiles::writePng(path, width, height, rgba));
        return path;
    }
    // A sprite of the file placed by its centre, magnified so each source pixel covers many, added
    // to the parent (the scene when none is given).
    engine::Sprite* addSprite(const std::string& path, float x, float y, float scale = 10.0f, engine::Node* parent = nullptr)
    {
        engine::Sprite* sprite = engine::Sprite::create(path);
        EXPECT_NE(sprite, nullptr) << path;
        if (!sprite) return nullptr;
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        (parent ? parent : m_scene)->addChild(sprite);
        return sprite;
    }

    testsupport::EngineHarness m_harness;
    testsupport::OffscreenDrawing m_drawing;
    testsupport::TempDir m_files;
    engine::Scene* m_scene = nullptr;
};

// Colours compare within a small tolerance: blending rounds.
inline ::testing::AssertionResult near(const Color4B& expected, const Color4B& actual, int tolerance = 3)
{
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(expected.r, actual.r) && close(expected.g, actual.g) && close(expected.b, actual.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ") but the pixel is (" << int(actual.r) << ", "
                                         << int(actual.g) << ", " << int(actual.b) << ")";
}

} // namespace rendertest
