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
#include <vector>

namespace {

// One frame drawn off-screen (and waited for) of range(0) sprites, 16 x 16 points each, cut
// from four frames of one 32 x 32 sheet and spread over the window: the cost of 2,000 against
// 200 is the renderer's scaling, and the draw-call count shows the batching.
void BM_FrameOfSpritesFromOneSheet(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    testsupport::OffscreenDrawing drawing;
    if (!drawing.isReady()) {
        state.SkipWithError("no off-screen drawing context");
        return;
    }
    testsupport::TempDir folder;
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 32 * 32; ++i) rgba.insert(rgba.end(), {std::uint8_t(i), std::uint8_t(i * 7), 200, 255});
    testsupport::ImageFiles::writePng(folder.file("sheet.png"), 32, 32, rgba);
    engine::Texture2D* sheet = engine::TextureCache::instance().addImage(folder.file("sheet.png"));

    engine::Scene* scene = engine::Scene::create();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const engine::Rect rect(float(i % 2) * 16.0f, float(i / 2 % 2) * 16.0f, 16.0f, 16.0f);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(sheet, rect));
        sprite->setPosition(float(i * 37 % 480), float(i * 53 % 720));
        sprite->setRotation(float(i % 360));
        scene->addChild(sprite);
    }
    engine.runScene(scene);
    for (auto _ : state) {
        engine.stepFrame();
        drawing.finish();
    }
    state.counters["drawCalls"] = double(drawing.renderer().getDrawCallCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_FrameOfSpritesFromOneSheet)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
