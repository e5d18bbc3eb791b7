#pragma once

#include "support/BattleReports.h"
#include "support/LogCapture.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/BattleField.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleStatusBar.h"
#include "Scene/Battle/BattleUnit.h"

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace battletest {

// The finish call-back's target (later the hub): counts its calls and notes the scene running
// at each.
class FinishRecorder : public engine::Ref {
public:
    static FinishRecorder* create() { return engine::createAutoreleased<FinishRecorder>(); }
    bool init() { return true; }

    void battleFinished()
    {
        ++m_calls;
        m_sceneAtCall = engine::Director::instance().getRunningScene();
    }

    int m_calls = 0;
    engine::Scene* m_sceneAtCall = nullptr;

private:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    FinishRecorder() = default;
};

// A unit of a camp with full hit points and the picture of a 200-pixel hero.
CampSite fighter(SiteID site, std::int64_t hp = 1000, std::int32_t spriteId = 10001, bool boss = false);
// A wire action with a property change.
Action change(SiteID site, std::int32_t effect, PropertyEnum property, std::int32_t delta, bool shown = true);
// A wire wait of the site for the milliseconds.
Action wait(SiteID site, std::int32_t milliseconds);
// A report with the camps, no steps, a win of the stars and the skip type, on scene 1.
Battle fight(std::initializer_list<CampSite> players, std::initializer_list<CampSite> enemies, int stars = 3,
             BattleEnum_SkipType skip = BattleEnum_SkipType_NO_SKIP);
// Three a side on sites 1-3 and 7-9.
Battle threeASide(int stars = 3, BattleEnum_SkipType skip = BattleEnum_SkipType_NO_SKIP);
// Three a side whose 100 steps are each a long wait of the enemy on site 9.
Battle standingBattle();
// A round-end marker step.
void addRoundEnd(Battle& battle);

// The screen fixture with the log lines and a recording finish target; fights are started through
// the navigator and played on the fake clock alone.
class BattleFixture : public testsupport::ScreenFixture {
protected:
    BattleFixture();
    ~BattleFixture() override;

    // Starts the fight through the list form and steps one frame.
    bool play(const std::vector<Battle>& reports);
    bool playBytes(const std::string& bytes);
    // The battle scene running, or null.
    BattleScene* battleScene() const;
    // Steps frames until the condition holds or the seconds of play pass; whether it held.
    bool playUntil(const std::function<bool()>& done, double seconds = 30.0);
    // Steps until the first step of the current battle has started.
    bool playUntilRunning()
    {
        return playUntil([this] { return battleScene() && battleScene()->isRunningBattle(); });
    }
    double elapsed() const { return m_elapsed; }
    void stepFrame();
    void stepFrames(int count);
    void stepSeconds(double seconds);

    BattleUnit* card(SiteID site) const { return battleScene()->getBattleUnitAtSiteID(site); }
    BattleStatusBar* bar() const { return battleScene()->getStatusBar(); }
    static GameDataManager* hub() { return GameDataManager::shareManager(); }
    static BattleField* field() { return hub()->getBattleField(); }

    testsupport::LogCapture m_log;
    FinishRecorder* m_finish = nullptr;

private:
    double m_elapsed = 0.0;
};

} // namespace battletest
