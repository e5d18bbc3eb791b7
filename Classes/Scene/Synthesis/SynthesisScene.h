#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class SynthesisCardScene;
class SynthesisDataManager;
class SynthesisDrugScene;

namespace engine {
class MenuItemImage;
}

// The synthesis screen: the drug and card tabs and a return item over one content child, the
// drug screen or the card screen, which it replaces with a fresh one when a tab's lists decode.
// The game main scene's content, shown by the navigator; its children answer their own
// requests. Main thread only.
class SynthesisScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HeCheng_01";
    static constexpr const char* kLayoutClass = "SynthesisScene";
    // What the screen waits for.
    enum TabState : int {
        kDrugTab = 0,
        // The card tab asked for the first card kind's recipes, then for the card kinds.
        kCardRecipes = 1,
        kCardKinds = 2,
        // The last request failed or was refused: either tab asks again.
        kFailed = 3,
    };

    static SynthesisScene* create();
    bool init() override;

    TabState getTabState() const { return m_TabState; }
    SynthesisDrugScene* getDrugScene() const { return m_DrugScene; }
    SynthesisCardScene* getCardScene() const { return m_CardScene; }

    // Tabs: each plays the touch sound and shows its item chosen; one that is not already
    // waiting for or showing its lists asks for them. The card tab is also the navigator's
    // way to open the screen on it. Return goes back to the more menu (this is freed at the
    // end of the frame).
    void onDrugMenu(engine::Ref* sender);
    void onCardMenu(engine::Ref* sender);
    void onReturnMenu(engine::Ref* sender);
    // The card tab's second request, the card kinds, on the frame after its recipes came.
    void sendSynthesisCardPartRequest(float dt);

    // Replies by the tab state: a decoded list replaces the content child; a refused one leaves
    // it (a refused card recipe list lets either tab ask again).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering puts a new drug screen in as the child, whatever the state, and shows
    // the tab of the state chosen; leaving releases the recipe pages as the store's mark says.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    SynthesisScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showTab(TabState state);
    void sendIndexRequest(TabState state, int synthetizeType);
    // Removes the shown content and adds the new one; without one the hub comes back (which
    // frees this at the end of the frame).
    void showContent(engine::Layer* content);
    void showDrugScene();
    void showCardScene();

    SynthesisDataManager* m_Data = nullptr;
    SynthesisDrugScene* m_DrugScene = nullptr;
    SynthesisCardScene* m_CardScene = nullptr;
    TabState m_TabState = kDrugTab;

    engine::Retained<engine::MenuItemImage> m_OnDrugMenu;
    engine::Retained<engine::MenuItemImage> m_OnCardMenu;
};

class SynthesisSceneLoader : public engine::CustomNodeLoader<SynthesisScene, engine::LayerLoader> {
public:
    static SynthesisSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static SynthesisScene* load();
};
