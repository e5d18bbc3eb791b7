#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Common/FightResultPanel.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class ClimbTowerDataManager;
class TowerFightResult;
class TowerFightResultHeroMessagePart;

// The pop-up that ends every tower battle: the outcome picture and stars, up to five goods won and
// a row per hero (six at most), with confirm (back to a freshly loaded map), fight the same floor
// again and replay. Shown by the navigator as the battle's finish; reads the tower data's fight
// result. Main thread only.
class TowerFightResultScene : public SubLayer,
                              public engine::LayoutBound,
                              public engine::LayoutMemberAssigner,
                              public engine::LayoutNodeLoadedListener,
                              public HttpDelegate,
                              public FightResultPanel {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhanDouJieSu_SLC";
    static constexpr const char* kLayoutClass = "TowerFightResultScene";
    static constexpr int kHeroRows = 6;
    static constexpr int kGoodsSlots = 5;
    static constexpr int kStars = 3;

    // What the reply in flight answers.
    enum PendingRequest : int { kFightAgain = 0, kBackToMap = 1, kReplay = 2 };

    static TowerFightResultScene* create();

    // Content
    void setMessage(TowerFightResult* result, const std::array<engine::Point, kHeroRows>& positions, engine::Array* rows);
    TowerFightResultHeroMessagePart* createHeroMessagePart(const engine::Point& position, int index);
    void setGoodsForIndex(TowerFightResult* result, int index, engine::Array* pictures, engine::Array* backgrounds,
                          engine::Array* counts);
    void hideGoods(engine::Array* pictures, engine::Array* backgrounds, engine::Array* counts);
    void hideStar(engine::Array* stars);
    void showStar(engine::Array* stars, int index);
    // Takes every listed row off the panel and empties the list.
    void cleanArray(engine::Array* rows);
    engine::Array* getHeroRows() const { return m_HeroRows; }

    // Handlers: each plays the touch sound. A good fight or a replay replaces the running scene,
    // and a good map page closes every pop-up: this may be freed at the end of the frame.
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);
    void onBattleAgainButton(engine::Ref* sender, unsigned int controlEvent);
    void onSeeAgainButton(engine::Ref* sender, unsigned int controlEvent);

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the fight result is shown on entering; leaving lets the lists go.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding: the members, the hero rows' places and the lists made once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TowerFightResultScene();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showStrengthenTips(float dt);

    std::array<engine::Point, kHeroRows> m_RowPositions;
    engine::Retained<engine::Array> m_GoodsPictures;
    engine::Retained<engine::Array> m_GoodsBackgrounds;
    engine::Retained<engine::Array> m_GoodsCounts;
    engine::Retained<engine::Array> m_StarSprites;
    engine::Retained<engine::Array> m_HeroRows;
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
