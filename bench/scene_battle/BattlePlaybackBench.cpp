#include "support/BattleReports.h"
#include "support/EngineHarness.h"
#include "support/PackageRoot.h"
#include "support/TempDir.h"

#include "AppShell/ScenesManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleUnit.h"

#include "engine/base/Log.h"
#include "engine/base/Retained.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// The finish call-back's target: notes that the fight has been played.
class FinishFlag : public engine::Ref {
public:
    static FinishFlag* create() { return engine::createAutoreleased<FinishFlag>(); }
    bool init() { return true; }
    void finished() { m_finished = true; }
    bool m_finished = false;

private:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    FinishFlag() = default;
};

// No log output while it lives: the playback logs every step.
class QuietLog {
public:
    QuietLog() : m_previous(engine::setLogSink([](engine::LogPriority, const std::string&, const std::string&) {})) {}
    ~QuietLog() { engine::setLogSink(m_previous); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::LogSink m_previous;
};

CampSite sturdy(SiteID site)
{
    CampSite camp = battletest::campSite(site, 10001);
    camp.mutable_unit()->set_hp(100000000);
    camp.mutable_unit()->set_maxhp(100000000);
    camp.mutable_unit()->set_vp(10);
    return camp;
}

Action withChange(Action wire, PropertyEnum property, std::int32_t delta)
{
    wire.mutable_propertychange()->set_property(property);
    wire.mutable_propertychange()->set_delta(delta);
    return wire;
}

// Three a side and `steps` steps, each the same: an attack on a target, its HP loss, a sound and a
// vigour change; a round ends every ten steps.
Battle reportOf(int steps)
{
    Battle battle;
    battle.set_scenesid(1);
    battle.mutable_round()->set_maxround(steps / 10 + 1);
    for (SiteID site : {PlayerSite_1, PlayerSite_2, PlayerSite_3}) *battle.mutable_troop()->add_playercamp() = sturdy(site);
    for (SiteID site : {EnemySite_1, EnemySite_2, EnemySite_3}) *battle.mutable_troop()->add_enemycamp() = sturdy(site);
    battle.mutable_result()->set_resulttype(BattleEnum_BattleResultType_WIN);
    battle.mutable_result()->set_starlevel(3);
    battle.mutable_result()->set_skiptype(BattleEnum_SkipType_NO_SKIP);
    for (int step = 0; step < steps; ++step) {
        battletest::addGroupStep(battle, {battletest::action(PlayerSite_1, 43001, {EnemySite_2}),
                                          withChange(battletest::action(EnemySite_2, BattleUnit::kHpChangeEffect), HP, -1),
                                          battletest::action(PlayerSite_2, 100001),
                                          withChange(battletest::action(PlayerSite_1, BattleUnit::kVigourChangeEffect), VIGOUR, 1)});
        if (step % 10 == 9) battle.mutable_round()->add_step()->set_roundend(true);
    }
    return battle;
}

// One whole playback of a report of range(0) steps on the fake clock, from the navigator's entry
// to the finish call-back: loading, entrance, the steps and the result. The target: 1,000 steps
// cost at most 11 times 100. The effect nodes and the frames of the last run are reported.
void BM_BattlePlayback(benchmark::State& state)
{
    QuietLog quiet;
    testsupport::TempDir writable;
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(testsupport::packageRoot());
    files.setSearchPaths({});
    files.setWritablePath(writable.path());
    testsupport::EngineHarness engine;
    engine.runScene(engine::Scene::create());
    engine::Retained<FinishFlag> flag;
    flag = FinishFlag::create();
    const std::vector<Battle> reports{reportOf(static_cast<int>(state.range(0)))};
    std::int64_t frames = 0;
    std::size_t effectNodes = 0;
    for (auto _ : state) {
        flag->m_finished = false;
        frames = 0;
        ScenesManager::shareManage()->showBattleScene(reports, flag, engine::callFuncSelector(&FinishFlag::finished), 0);
        while (!flag->m_finished) {
            engine.stepFrame();
            ++frames;
        }
        auto* scene = dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene());
        effectNodes = 0;
        for (int type = BattleUnit::kEffectOnSelf; type <= BattleUnit::kStatusLasting; ++type) {
            effectNodes += scene ? scene->getEffects().nodeCount(type) : 0;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["effect_nodes"] = static_cast<double>(effectNodes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_BattlePlayback)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
