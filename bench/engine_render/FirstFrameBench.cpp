#include "FrameCounts.h"
#include "support/EngineHarness.h"
#include "support/PackageRoot.h"

#include "Scene/Login/ChannelLogo.h"

#include "engine/io/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureCache.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// From a context made current to the first frame drawn on it, as a launch meets it: the renderer
// started (font face, shader), the channel logo of the package shown and its first frame drawn
// and waited for. Each iteration has a context, a texture cache and a font of its own. The
// target: at most 0.2 s.
void BM_FirstFrameOnANewContext(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setResourceRoot(testsupport::packageRoot());
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::OffscreenSurface> surface = engine::OffscreenSurface::create(480, 720);
        if (!surface) {
            state.SkipWithError("no off-screen drawing context");
            break;
        }
        state.ResumeTiming();
        std::unique_ptr<engine::RenderSystem> drawing = engine::RenderSystem::startOnCurrentContext();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(VantorLogo::create());
        engine.runScene(scene);
        glFinish();
        state.PauseTiming();
        renderbench::reportFrameCounts(state, drawing->renderer());
        engine.runScene(engine::Scene::create());
        drawing.reset();
        surface.reset();
        engine::TextureCache::instance().removeAllTextures();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_FirstFrameOnANewContext)->Unit(benchmark::kMillisecond)->Iterations(5);
