#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

// A handler that looks at the touch and lets it go on, so every handler is visited.
class Passer : public engine::TouchDelegate {
public:
    bool touchBegan(engine::Touch* touch) override
    {
        benchmark::DoNotOptimize(touch->getLocation().x);
        return false;
    }
};

// One tap (began and ended) offered to N registered handlers, none of which claims it.
void BM_TapThroughHandlers(benchmark::State& state)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    std::vector<std::unique_ptr<Passer>> handlers;
    for (int i = 0; i < state.range(0); ++i) {
        handlers.push_back(std::make_unique<Passer>());
        dispatcher.addTargetedDelegate(handlers.back().get(), i % 7 - 3, false);
    }
    const std::vector<engine::TouchDispatcher::TouchInput> tap{{0, engine::Point(240, 360)}};
    for (auto _ : state) {
        dispatcher.touchesBegan(tap);
        dispatcher.touchesEnded(tap);
    }
    dispatcher.removeAllDelegates();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_TapThroughHandlers)->Arg(100)->Arg(1000);
