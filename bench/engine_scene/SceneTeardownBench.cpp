#include "support/EngineHarness.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

// A running scene of `count` nodes, each moving with an action of its own.
engine::Scene* runAnimatedScene(testsupport::EngineHarness& engine, int count)
{
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < count; ++i) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        node->runAction(engine::RepeatForever::create(engine::MoveBy::create(2.0f, engine::Point(10.0f, 5.0f))));
    }
    return engine.runScene(scene);
}

// Writes over a buffer larger than the processor's caches, so what a scene left there is gone.
void evictCaches()
{
    static std::vector<char> buffer(64 << 20);
    static char round = 0;
    ++round;
    for (std::size_t index = 0; index < buffer.size(); index += 64) buffer[index] = round;
    benchmark::DoNotOptimize(buffer.data());
}

// Leaving a scene of range(0) animated nodes: the frame that replaces it with an empty one (every
// node exits, is cleaned up and freed). The target: 10,000 nodes cost at most 11 times 1,000.
// range(1) = 1 starts each teardown with cold caches, so both sizes meet memory alike and the
// ratio shows how the work grows; with warm caches the small scene alone fits the second-level
// cache.
void BM_LeaveSceneOfAnimatedNodes(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        runAnimatedScene(engine, count);
        engine::Director::instance().replaceScene(engine::Scene::create());
        if (state.range(1)) evictCaches();
        state.ResumeTiming();
        engine.stepFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Emptying a running node of range(0) plain children at once, up to the drain of the pool that
// frees them: the target is at most 11 times the cost of 1,000 for 10,000.
void BM_RemoveAllChildren(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    engine::Scene* scene = engine.runScene(engine::Scene::create());
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) scene->addChild(engine::Node::create());
        // The new children's own autoreleases are not the removal's.
        engine::AutoreleasePool::current().drain();
        state.ResumeTiming();
        scene->removeAllChildren();
        engine::AutoreleasePool::current().drain();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Removing one animated node among range(0): the cost per node a screen pays to close a pop-up.
void BM_RemoveOneAnimatedNodeAmong(benchmark::State& state)
{
    testsupport::EngineHarness engine;
    engine::Scene* scene = runAnimatedScene(engine, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        node->runAction(engine::MoveBy::create(2.0f, engine::Point(10.0f, 5.0f)));
        node->removeFromParent();
    }
}

} // namespace

BENCHMARK(BM_LeaveSceneOfAnimatedNodes)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"nodes", "cold"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveOneAnimatedNodeAmong)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RemoveAllChildren)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
