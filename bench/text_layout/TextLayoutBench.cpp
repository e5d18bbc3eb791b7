#include "AppShell/ToolsUtil.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FontFace.h"
#include "engine/render/FreeTypeFontProvider.h"
#include "engine/ui/Label.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A long server text (tips, reasons, chat) of at least `bytes` bytes: Chinese and Latin words.
std::string serverText(std::size_t bytes)
{
    const std::string piece = "恭喜你获得了ABC装备x10，请到背包查看！Level 30 opens a new feature. ";
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

// The face the game draws with measures the labels, as on a phone; installed for the life of
// the object.
class RealFontMetrics {
public:
    RealFontMetrics() : m_face(engine::FontFace::openSystemFont())
    {
        if (!m_face) return;
        m_provider = std::make_unique<engine::FreeTypeFontProvider>(*m_face);
        engine::FontProvider::setCurrent(m_provider.get());
    }
    ~RealFontMetrics()
    {
        if (m_provider) engine::FontProvider::setCurrent(nullptr);
    }
    RealFontMetrics(const RealFontMetrics&) = delete;
    RealFontMetrics& operator=(const RealFontMetrics&) = delete;
    bool isReady() const { return m_provider != nullptr; }

private:
    std::unique_ptr<engine::FontFace> m_face;
    std::unique_ptr<engine::FreeTypeFontProvider> m_provider;
};

// A label given the text again and again, as a screen shows one server text after another; it
// keeps its layout, so what it laid out before is freed as the new one is made.
void setTextOfLabel(benchmark::State& state, const engine::Size& dimensions)
{
    const RealFontMetrics metrics;
    if (!metrics.isReady()) {
        state.SkipWithError("no font covering Simplified Chinese is installed");
        return;
    }
    const std::string text = serverText(std::size_t(state.range(0)) * 1024);
    engine::Label* label = engine::Label::create("", "helvetica", 18.0f, dimensions, engine::TextAlignment::Left);
    label->retain();
    for (auto _ : state) {
        label->setString(text.c_str());
        benchmark::DoNotOptimize(label->getContentSize());
        engine::AutoreleasePool::current().drain();
    }
    label->release();
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// Without a width, as the multi-part label makes them: one line of it all.
void BM_LabelWithoutWidth(benchmark::State& state)
{
    setTextOfLabel(state, engine::Size());
}

// 300 points wide: the text wraps into many lines.
void BM_LabelInAWidth(benchmark::State& state)
{
    setTextOfLabel(state, engine::Size(300, 0));
}

// Wrapping by hand to a width the text never reaches: one line of everything.
void BM_ConvertStringBySpecialLength(benchmark::State& state)
{
    const std::string text = serverText(std::size_t(state.range(0)) * 1024);
    std::string out;
    for (auto _ : state) {
        ToolsUtil::convertStringBySpecialLength(text, out, 1e9f, 20);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

double fastest(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

} // namespace

// Sizes in KB; the ratio of 100 to 10 is the figure (at most 11). The machine is shared: the
// fastest of several runs is the one to compare.
BENCHMARK(BM_LabelWithoutWidth)->Arg(10)->Arg(100)->Repetitions(5)->ComputeStatistics("min", fastest);
BENCHMARK(BM_LabelInAWidth)->Arg(10)->Arg(100)->Repetitions(5)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ConvertStringBySpecialLength)->Arg(10)->Arg(100)->Repetitions(5)->ComputeStatistics("min", fastest);
