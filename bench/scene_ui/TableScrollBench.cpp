#include <benchmark/benchmark.h>

#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

namespace {

// Rows of 60 points that reuse recycled cells, as list screens do.
class Rows : public CUITableViewDataSource {
public:
    explicit Rows(unsigned int count) : m_count(count) {}

    engine::Size tableCellSizeForIndex(CUITableView*, unsigned int) override { return engine::Size(480, 60); }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override
    {
        CUITableViewCell* cell = table->dequeueCell();
        if (!cell) cell = CUITableViewCell::create();
        benchmark::DoNotOptimize(idx);
        return cell;
    }
    unsigned int numberOfCellsInTableView(CUITableView*) override { return m_count; }

private:
    unsigned int m_count;
};

// A 480 x 720 top-down table on a running scene, loaded once.
struct Stage {
    explicit Stage(unsigned int rows) : source(rows)
    {
        engine::Scene* scene = engine::Scene::create();
        harness.runScene(scene);
        table = CUITableView::create(&source, engine::Size(480, 720));
        table->setVerticalFillOrder(kCUITableViewFillTopDown);
        scene->addChild(table);
        table->reloadData();
    }

    testsupport::EngineHarness harness;
    Rows source;
    CUITableView* table = nullptr;
};

// One frame of scrolling by 45 points, from the top of the list to its bottom; at the bottom
// the list is reloaded, which brings it back to the top. Items are frames.
void BM_TableScrollEndToEnd(benchmark::State& state)
{
    Stage stage(static_cast<unsigned int>(state.range(0)));
    const float top = stage.table->minContainerOffset().y;
    float offset = top;
    for (auto _ : state) {
        offset += 45.0f;
        if (offset > 0.0f) {
            stage.table->reloadData();
            offset = top;
        } else {
            stage.table->setContentOffset(engine::Point(0.0f, offset), false);
        }
        stage.harness.stepFrame();
    }
    state.SetItemsProcessed(state.iterations());
}

// One reload and one frame: every row's size is asked again, the live rows are rebuilt.
void BM_TableReload(benchmark::State& state)
{
    Stage stage(static_cast<unsigned int>(state.range(0)));
    for (auto _ : state) {
        stage.table->reloadData();
        stage.harness.stepFrame();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_TableScrollEndToEnd)->Arg(100)->Arg(10000);
BENCHMARK(BM_TableReload)->Arg(100)->Arg(10000);
