#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/LayoutFiles.h"
#include "support/OffscreenDrawing.h"
#include "support/TempDir.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureCache.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The screen class of the file: it takes every member it is offered.
class BenchScreen : public engine::Layer, public engine::LayoutMemberAssigner {
public:
    static BenchScreen* create() { return engine::createAutoreleased<BenchScreen>(); }
    bool assignMember(engine::Ref* target, const char*, engine::Node*) override { return target == this; }
};

class BenchScreenLoader : public engine::CustomNodeLoader<BenchScreen, engine::LayerLoader> {};

// A screen-like file of `count` nodes: ten panels of rows (plain nodes, pictures and texts in
// turn), every row with its geometry, every tenth named as a member and every twentieth moved
// by the file's timeline.
std::string screenOf(int count)
{
    std::string body = "<timeline name=\"Open\" duration=\"1\" autoplay=\"true\"/>\n<node kind=\"Layer\" class=\"BenchScreen\" size=\"480,720\">\n";
    const int perPanel = count / 10 - 1;
    for (int panel = 0; panel < 10; ++panel) {
        body += "  <node kind=\"Layer\" position=\"0," + std::to_string(panel * 70) + "\" size=\"480,70\">\n";
        for (int row = 0; row < perPanel; ++row) {
            const int index = panel * perPanel + row;
            static const char* const kKinds[] = {"kind=\"Node\"", "kind=\"Sprite\" image=\"UI/row.png\"",
                                                 "kind=\"Label\" text=\"行\" fontSize=\"16\""};
            body += std::string("    <node ") + kKinds[index % 3] + " tag=\"" + std::to_string(index) + "\" position=\"" + std::to_string(row * 4) +
                    ",10\" anchor=\"0.5,0.5\" size=\"40,20\" scale=\"1.5\" z=\"" + std::to_string(row % 3) + "\"";
            if (index % 10 == 0) body += " member=\"m_Row" + std::to_string(index) + "\"";
            if (index % 20 == 0) {
                body += "><animate timeline=\"Open\" property=\"position\"><key time=\"0\" value=\"0,0\"/>"
                        "<key time=\"1\" value=\"100,0\"/></animate></node>\n";
            } else {
                body += "/>\n";
            }
        }
        body += "  </node>\n";
    }
    return body + "</node>";
}

// One read of the file with a fresh default library, as every screen reads: the screen, or null.
engine::Node* readScreen(const std::string& file)
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("BenchScreen", engine::createAutoreleased<BenchScreenLoader>());
    engine::LayoutReader* reader = new engine::LayoutReader(library);
    engine::Node* screen = reader->readNodeGraphFromFile(file);
    reader->release();
    return screen;
}

// One read of a file of range(0) nodes.
void BM_ReadLayoutFile(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    testsupport::TempDir package;
    testsupport::writeLayoutFile(package.file("Layer/Screen.layout"), screenOf(static_cast<int>(state.range(0))));
    std::filesystem::create_directories(package.file("UI"));
    testsupport::ImageFiles::writePng(package.file("UI/row.png"), 40, 20);
    engine::FileUtils::instance().setResourceRoot(package.path());
    const engine::LogSink previous = engine::setLogSink([](engine::LogPriority, const std::string&, const std::string&) {});
    for (auto _ : state) {
        benchmark::DoNotOptimize(readScreen("Layer/Screen"));
        engine::AutoreleasePool::current().drain();
    }
    engine::setLogSink(previous);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A screen of `count` pictures, each its own file of 128 x 128 shaded pixels, as a screen of
// icons and panels is.
std::string picturesScreenOf(const testsupport::TempDir& package, int count)
{
    std::filesystem::create_directories(package.file("UI"));
    std::vector<std::uint8_t> rgba(128 * 128 * 4);
    std::string body = "<node kind=\"Layer\" class=\"BenchScreen\" size=\"480,720\">\n";
    for (int picture = 0; picture < count; ++picture) {
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 512 + picture);
        const std::string name = "UI/icon" + std::to_string(picture) + ".png";
        testsupport::ImageFiles::writePng(package.file(name), 128, 128, rgba);
        body += "  <node kind=\"Sprite\" image=\"" + name + "\" position=\"" + std::to_string(picture % 6 * 80) + "," +
                std::to_string(picture / 6 * 80) + "\"/>\n";
    }
    return body + "</node>";
}

// Opening a screen of range(0) pictures, drawn off-screen and waited for. With `cold` each
// iteration is the screen's first frame: the texture cache emptied, as the navigator does before
// most screens, the file read and every picture decoded and uploaded as the frame draws it;
// without, it is a second frame of the screen already shown.
void BM_OpenScreenOfPictures(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    testsupport::OffscreenDrawing drawing;
    if (!drawing.isReady()) {
        state.SkipWithError("no off-screen drawing context");
        return;
    }
    testsupport::TempDir package;
    const std::string screen = picturesScreenOf(package, static_cast<int>(state.range(0)));
    testsupport::writeLayoutFile(package.file("Layer/Pictures.layout"), screen);
    engine::FileUtils::instance().setResourceRoot(package.path());
    const bool cold = state.range(1) != 0;
    auto show = [&engine]() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(readScreen("Layer/Pictures"));
        engine.runScene(scene);
    };
    if (!cold) show();
    for (auto _ : state) {
        if (cold) {
            // The screen left behind frees its pictures, as leaving one does.
            state.PauseTiming();
            engine.runScene(engine::Scene::create());
            engine::TextureCache::instance().removeAllTextures();
            drawing.finish();
            state.ResumeTiming();
            show();
        } else {
            engine.stepFrame();
        }
        drawing.finish();
    }
    engine.runScene(engine::Scene::create());
    engine::TextureCache::instance().removeAllTextures();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The machine is shared: the fastest of several runs is the figure to compare.
BENCHMARK(BM_ReadLayoutFile)->Arg(500)->Arg(2000)->Repetitions(5)->ComputeStatistics("min", [](const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
});
// The first frame against a second: what reading, decoding and uploading the pictures adds.
BENCHMARK(BM_OpenScreenOfPictures)
    ->ArgsProduct({{50}, {0, 1}})
    ->ArgNames({"pictures", "cold"})
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); });
