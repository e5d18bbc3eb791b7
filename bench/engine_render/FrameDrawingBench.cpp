#include "FrameCounts.h"
#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/OffscreenDrawing.h"
#include "support/TempDir.h"

#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A frame stepped and drawn off-screen in each iteration, with a folder for the pictures; without
// a context the benchmark is skipped. The figure is the main thread's CPU of the frame: the visit,
// the batch and the driver's share of the draw calls; the rasterising that waiting for the frame
// does is paused out, as a phone's GPU does it.
class DrawnFrames {
public:
    explicit DrawnFrames(benchmark::State& state)
    {
        if (!m_drawing.isReady()) state.SkipWithError("no off-screen drawing context");
    }
    bool isReady() const { return m_drawing.isReady(); }
    std::string file(const std::string& name) { return m_folder.file(name); }
    // Steps and draws the scene's frames, then reports the last one's draw calls and quads.
    void run(engine::Scene* scene, benchmark::State& state)
    {
        m_engine.runScene(scene);
        for (auto _ : state) {
            m_engine.stepFrame();
            state.PauseTiming();
            m_drawing.finish();
            state.ResumeTiming();
        }
        renderbench::reportFrameCounts(state, renderer());
    }
    engine::GLRenderer& renderer() { return m_drawing.renderer(); }

private:
    testsupport::EngineHarness m_engine;
    testsupport::OffscreenDrawing m_drawing;
    testsupport::TempDir m_folder;
};

// One frame drawn off-screen of range(0) sprites, 16 x 16 points each, cut
// from four frames of one 32 x 32 sheet and spread over the window: the cost of 2,000 against
// 200 is the renderer's scaling, and the draw-call count shows the batching.
void BM_FrameOfSpritesFromOneSheet(benchmark::State& state)
{
    DrawnFrames frames(state);
    if (!frames.isReady()) return;
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 32 * 32; ++i) rgba.insert(rgba.end(), {std::uint8_t(i), std::uint8_t(i * 7), 200, 255});
    testsupport::ImageFiles::writePng(frames.file("sheet.png"), 32, 32, rgba);
    engine::Texture2D* sheet = engine::TextureCache::instance().addImage(frames.file("sheet.png"));

    engine::Scene* scene = engine::Scene::create();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const engine::Rect rect(float(i % 2) * 16.0f, float(i / 2 % 2) * 16.0f, 16.0f, 16.0f);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(sheet, rect));
        sprite->setPosition(float(i * 37 % 480), float(i * 53 % 720));
        sprite->setRotation(float(i % 360));
        scene->addChild(sprite);
    }
    frames.run(scene, state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One frame drawn off-screen of 100 sprites on screen and range(0) off-screen, all around the
// window: the cost of 10,000 off-screen against none is what culling saves. The target: at most
// 1.5 times the frame of the 100 alone.
void BM_FrameWithOffScreenSprites(benchmark::State& state)
{
    DrawnFrames frames(state);
    if (!frames.isReady()) return;
    const std::string picture = frames.file("picture.png");
    testsupport::ImageFiles::writePng(picture, 16, 16);

    engine::Scene* scene = engine::Scene::create();
    auto add = [scene, &picture](float x, float y) {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
    };
    for (int i = 0; i < 100; ++i) add(float(20 + i % 10 * 44), float(20 + i / 10 * 68));
    const int outside = static_cast<int>(state.range(0));
    for (int i = 0; i < outside; ++i) {
        // Left, right, below and above the 480 x 720 window in turn.
        const float along = float(i / 4 % 700);
        const float x[] = {-40.0f - along, 520.0f + along, along, along};
        const float y[] = {along, along, -40.0f - along, 760.0f + along};
        add(x[i % 4], y[i % 4]);
    }
    frames.run(scene, state);
}

} // namespace

BENCHMARK(BM_FrameOfSpritesFromOneSheet)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithOffScreenSprites)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
