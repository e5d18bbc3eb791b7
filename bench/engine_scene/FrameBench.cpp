#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/OffscreenDrawing.h"
#include "support/TempDir.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A sprite that runs a repeating selector, as the game's busy screens do.
class Ticker : public engine::Sprite {
public:
    static Ticker* create(engine::Texture2D* texture)
    {
        Ticker* ticker = engine::createAutoreleased<Ticker>();
        ticker->setDisplayFrame(engine::SpriteFrame::create(texture, engine::Rect(0.0f, 0.0f, 16.0f, 16.0f)));
        return ticker;
    }
    void tick(float dt) { m_elapsed += dt; }

private:
    float m_elapsed = 0.0f;
};

// 100 sprites in the 480 x 720 window, each turning with an action and running a schedule.
void addActiveSprites(engine::Node* parent, engine::Texture2D* texture)
{
    for (int i = 0; i < 100; ++i) {
        Ticker* sprite = Ticker::create(texture);
        sprite->setPosition(float(20 + i % 10 * 44), float(20 + i / 10 * 68));
        parent->addChild(sprite);
        sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
        sprite->schedule(engine::scheduleSelector(&Ticker::tick), 0.1f);
    }
}

// Still sprites in a tree of ten branches, none with an action or a schedule: every other one
// hidden in the window, the rest outside it, left, right, below and above in turn.
void addIdleSprites(engine::Node* parent, engine::Texture2D* texture, int count)
{
    const int perBranch = count / 10;
    for (int branch = 0; branch < 10 && perBranch > 0; ++branch) {
        engine::Node* holder = engine::Node::create();
        parent->addChild(holder);
        for (int i = 0; i < perBranch; ++i) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
            const float along = float(i / 8 % 700);
            if (i % 2 == 0) {
                sprite->setPosition(20.0f + along / 2.0f, 20.0f + along);
                sprite->setVisible(false);
            } else {
                const float x[] = {-40.0f - along, 520.0f + along, along, along};
                const float y[] = {along, along, -40.0f - along, 760.0f + along};
                sprite->setPosition(x[i / 2 % 4], y[i / 2 % 4]);
            }
            holder->addChild(sprite);
        }
    }
}

// One frame over range(0) idle sprites (hidden or off-screen) plus 100 turning ones on screen,
// drawn off-screen. The figure is the main thread's CPU of the frame: the visit, the batch and
// the driver's share of the draw calls; the rasterising that waiting for the frame does is
// paused out, as a phone's GPU does it. The target: 10,000 at most 1.5 times none.
void BM_FrameOverIdleAndActiveSprites(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    testsupport::OffscreenDrawing drawing;
    if (!drawing.isReady()) {
        state.SkipWithError("no off-screen drawing context");
        return;
    }
    testsupport::TempDir folder;
    testsupport::ImageFiles::writePng(folder.file("picture.png"), 16, 16);
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(folder.file("picture.png"));
    engine::Scene* scene = engine::Scene::create();
    addIdleSprites(scene, texture, static_cast<int>(state.range(0)));
    addActiveSprites(scene, texture);
    engine.runScene(scene);
    for (auto _ : state) {
        engine.stepFrame();
        state.PauseTiming();
        drawing.finish();
        state.ResumeTiming();
    }
    engine.runScene(engine::Scene::create());
    engine::TextureCache::instance().removeAllTextures();
}

// One frame over range(0) nodes, each moving with an action of its own.
void BM_FrameOverRunningActions(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < state.range(0); ++i) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        node->runAction(engine::RepeatForever::create(engine::MoveBy::create(2.0f, engine::Point(10.0f, 5.0f))));
    }
    engine.runScene(scene);
    for (auto _ : state) engine.stepFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_FrameOverIdleAndActiveSprites)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOverRunningActions)->Arg(1000)->Arg(10000);
