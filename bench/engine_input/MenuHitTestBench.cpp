#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

// Hit-testing a touch against a menu of N items laid out in rows of ten, the touch on the item
// searched last (the first added), so every item is tested.
void BM_MenuHitTest(benchmark::State& state)
{
    engine::Menu* menu = engine::Menu::create();
    menu->retain();
    for (int i = 0; i < state.range(0); ++i) {
        engine::MenuItem* item = engine::MenuItem::create();
        item->setContentSize(engine::Size(40, 20));
        item->setPosition(engine::Point(float(i % 10) * 44.0f, float(i / 10) * 24.0f));
        menu->addChild(item);
    }
    engine::Touch* touch = engine::Touch::create(0, menu->convertToWorldSpace(engine::Point(0, 0)));
    touch->retain();
    engine::AutoreleasePool::current().drain();
    for (auto _ : state) benchmark::DoNotOptimize(menu->itemForTouch(touch));
    touch->release();
    menu->release();
    engine::Director::destroyInstance();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_MenuHitTest)->Arg(20)->Arg(200);
