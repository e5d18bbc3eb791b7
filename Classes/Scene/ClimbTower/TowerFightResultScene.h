#pragma once

#include "Scene/Common/FightResultScreen.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <array>
#include <string>

class ClimbTowerDataManager;
class TowerFightResult;
class TowerFightResultHeroMessagePart;

// The pop-up that ends every tower battle: the outcome picture and stars, up to five goods won and
// a row per hero (six at most), with confirm (back to a freshly loaded map), fight the same floor
// again and replay. Shown by the navigator as the battle's finish; reads the tower data's fight
// result. Main thread only.
class TowerFightResultScene : public FightResultScreen {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhanDouJieSu_SLC";
    static constexpr const char* kLayoutClass = "TowerFightResultScene";

    // What the reply in flight answers.
    enum PendingRequest : int { kFightAgain = 0, kBackToMap = 1, kReplay = 2 };

    static TowerFightResultScene* create();

    // Content
    void setMessage(TowerFightResult* result, const std::array<engine::Point, kHeroRows>& positions, engine::Array* rows);
    TowerFightResultHeroMessagePart* createHeroMessagePart(const engine::Point& position, int index);
    void setGoodsForIndex(TowerFightResult* result, int index, engine::Array* pictures, engine::Array* backgrounds,
                          engine::Array* counts);
    void hideGoods(engine::Array* pictures, engine::Array* backgrounds, engine::Array* counts);
    // Takes every listed row off the panel and empties the list.
    void cleanArray(engine::Array* rows);

    // Handlers: each plays the touch sound. A good fight or a replay replaces the running scene,
    // and a good map page closes every pop-up: this may be freed at the end of the frame.
    void onSureButton(engine::Ref* sender, unsigned int controlEvent) override;
    void onBattleAgainButton(engine::Ref* sender, unsigned int controlEvent) override;
    void onSeeAgainButton(engine::Ref* sender, unsigned int controlEvent) override;

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Stage: the fight result is shown on entering.
    void onEnter() override;

protected:
    TowerFightResultScene();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The image table goes if this loaded it, and the box waiting for the next frame with it.
    void leaveResult() override;

    ClimbTowerDataManager* m_TowerData = nullptr;
    PendingRequest m_PendingRequest = kBackToMap;
    // The image table was loaded on entering by this panel.
    bool m_LoadedImages = false;
};

class TowerFightResultSceneNodeLoader : public engine::CustomNodeLoader<TowerFightResultScene, engine::LayerLoader> {
public:
    static TowerFightResultSceneNodeLoader* loader();
    // The panel; null when the file does not read as one.
    static TowerFightResultScene* load();
};
