#include "support/EngineHarness.h"
#include "support/OffscreenDrawing.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// A node that runs a repeating selector, as the game's busy screens do.
class Ticker : public engine::Node {
public:
    static Ticker* create() { return engine::createAutoreleased<Ticker>(); }
    void tick(float dt) { m_elapsed += dt; }

private:
    float m_elapsed = 0.0f;
};

void addActiveNodes(engine::Node* parent, int count)
{
    for (int i = 0; i < count; ++i) {
        Ticker* node = Ticker::create();
        parent->addChild(node);
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
        node->schedule(engine::scheduleSelector(&Ticker::tick), 0.1f);
    }
}

// Idle nodes in a tree of ten branches, none with an action or a schedule.
void addIdleNodes(engine::Node* parent, int count)
{
    const int perBranch = count / 10;
    for (int branch = 0; branch < 10 && perBranch > 0; ++branch) {
        engine::Node* holder = engine::Node::create();
        parent->addChild(holder);
        for (int i = 0; i < perBranch; ++i) holder->addChild(engine::Node::create());
    }
}

// One frame over range(0) idle nodes plus 100 nodes with a running action and a schedule, drawn
// off-screen (and waited for), so the visit walks the whole tree.
void BM_FrameOverIdleAndActiveNodes(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    testsupport::OffscreenDrawing drawing;
    if (!drawing.isReady()) {
        state.SkipWithError("no off-screen drawing context");
        return;
    }
    engine::Scene* scene = engine::Scene::create();
    addIdleNodes(scene, static_cast<int>(state.range(0)));
    addActiveNodes(scene, 100);
    engine.runScene(scene);
    for (auto _ : state) {
        engine.stepFrame();
        drawing.finish();
    }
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

BENCHMARK(BM_FrameOverIdleAndActiveNodes)->Arg(0)->Arg(10000);
BENCHMARK(BM_FrameOverRunningActions)->Arg(1000)->Arg(10000);
