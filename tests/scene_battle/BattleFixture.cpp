/*
 * Builds battle reports as messages and plays them on a clock that moves one frame at a time. The
 * builders stack: fighter makes a camp, fight gathers camps into a report, and threeASide and
 * standingBattle start from those, while change and wait make the actions for the steps. play and
 * playBytes hand a report to the navigator with the finish recorder as target, then step one
 * frame. Time passes through stepFrame, which moves the engine and m_elapsed together; stepping
 * the engine by another way would leave the deadlines behind.
 */
#include "BattleFixture.h"

#include "engine/audio/AudioEngine.h"

namespace battletest {

CampSite fighter(SiteID site, std::int64_t hp, std::int32_t spriteId, bool boss)
{
    CampSite camp = campSite(site, spriteId);
    camp.mutable_unit()->set_name("unit-" + std::to_string(static_cast<int>(site)));
    camp.mutable_unit()->set_hp(hp);
    camp.mutable_unit()->set_maxhp(1000);
    camp.mutable_unit()->set_vp(50);
    if (boss) camp.set_isboss(true);
    return camp;
}

Action change(SiteID site, std::int32_t effect, PropertyEnum property, std::int32_t delta, bool shown)
{
    Action wire = action(site, effect);
    wire.mutable_propertychange()->set_property(property);
    wire.mutable_propertychange()->set_delta(delta);
    // Written for hidden changes only, so a shown change leaves the field unset in the message.
    if (!shown) wire.mutable_propertychange()->set_notshow(true);
    return wire;
}

Action wait(SiteID site, std::int32_t milliseconds)
{
    Action wire = action(site, BattleUnit::kWaitEffect);
    wire.set_delay(milliseconds);
    return wire;
}

Battle fight(std::initializer_list<CampSite> players, std::initializer_list<CampSite> enemies, int stars,
             BattleEnum_SkipType skip)
{
    Battle battle;
    battle.set_scenesid(1);
    battle.mutable_round()->set_maxround(5);
    for (const CampSite& camp : players) *battle.mutable_troop()->add_playercamp() = camp;
    for (const CampSite& camp : enemies) *battle.mutable_troop()->add_enemycamp() = camp;
    // The first camp of a side is copied as its starting unit. An empty side leaves the field
    // unset, since an empty list has no first element to read.
    if (players.size() > 0) *battle.mutable_troop()->mutable_vpstartplayer() = *players.begin();
    if (enemies.size() > 0) *battle.mutable_troop()->mutable_vpstartenemy() = *enemies.begin();
    battle.mutable_result()->set_resulttype(BattleEnum_BattleResultType_WIN);
    battle.mutable_result()->set_starlevel(stars);
    battle.mutable_result()->set_skiptype(skip);
    return battle;
}

Battle threeASide(int stars, BattleEnum_SkipType skip)
{
    return fight({fighter(PlayerSite_1), fighter(PlayerSite_2), fighter(PlayerSite_3)},
                 {fighter(EnemySite_1), fighter(EnemySite_2), fighter(EnemySite_3)}, stars, skip);
}

Battle standingBattle()
{
    Battle battle = threeASide();
    // 100 waits of 600 seconds make 60,000 seconds of play, so the report cannot run out under a
    // test.
    for (int step = 0; step < 100; ++step) addGroupStep(battle, {wait(EnemySite_3, 600000)});
    return battle;
}

void addRoundEnd(Battle& battle)
{
    battle.mutable_round()->add_step()->set_roundend(true);
}

BattleFixture::BattleFixture()
{
    m_finish = FinishRecorder::create();
    // create() hands out an autoreleased object; this reference keeps it past the next drain of
    // the pool, until the destructor gives it back.
    m_finish->retain();
    engine::AudioEngine::instance().setEffectsVolume(1.0f);
}

BattleFixture::~BattleFixture()
{
    m_finish->release();
}

bool BattleFixture::play(const std::vector<Battle>& reports)
{
    const bool shown = ScenesManager::shareManage()->showBattleScene(
        reports, m_finish, engine::callFuncSelector(&FinishRecorder::battleFinished), 0);
    stepFrame();
    return shown;
}

bool BattleFixture::playBytes(const std::string& bytes)
{
    const bool shown = ScenesManager::shareManage()->showBattleScene(
        bytes, m_finish, engine::callFuncSelector(&FinishRecorder::battleFinished), 0);
    stepFrame();
    return shown;
}

BattleScene* BattleFixture::battleScene() const
{
    return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene());
}

bool BattleFixture::playUntil(const std::function<bool()>& done, double seconds)
{
    const double until = m_elapsed + seconds;
    while (!done()) {
        // The condition is tested before the deadline, so one that comes true in the last frame
        // still counts.
        if (m_elapsed >= until) return false;
        stepFrame();
    }
    return true;
}

void BattleFixture::stepFrame()
{
    m_engine.stepFrame();
    m_elapsed += testsupport::EngineHarness::kFrameInterval;
}

void BattleFixture::stepFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) stepFrame();
}

void BattleFixture::stepSeconds(double seconds)
{
    // The small allowance absorbs rounding in the summed frame times, which could otherwise add
    // one frame too many.
    const double until = m_elapsed + seconds - 1e-6;
    while (m_elapsed < until) stepFrame();
}

} // namespace battletest
