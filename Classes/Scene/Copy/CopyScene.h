#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <string>

class CopyDataManager;
class CopySceneBLL;
struct CopySceneProObj;

namespace engine {
class MenuItemImage;
} // namespace engine

// The dungeon hub: the frame with the normal and elite tabs that holds the map of the list the
// dungeon data holds as its child, with a return and a practice tab. Shown as the game main
// scene's content by CopySceneManager; it keeps the reply slot it takes. Main thread only.
class CopyScene : public engine::Layer,
                  public engine::LayoutBound,
                  public engine::LayoutMemberAssigner,
                  public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_01";
    static constexpr const char* kLayoutClass = "CopyScene";
    enum TabMode : int { kNormalTab = 0, kEliteTab = 1 };

    static CopyScene* create();
    bool init() override;

    TabMode getTabMode() const { return m_TabMode; }
    engine::Node* getNormalMap() const { return m_NormalMap; }
    engine::Node* getEliteMap() const { return m_EliteMap; }

    // Handlers: each plays the touch sound.
    // The normal map of the player's last map, unless it is shown.
    void onCommonPressed(engine::Ref* sender);
    // The elite maps, unless they are shown.
    void onElitePressed(engine::Ref* sender);
    void onPracticePressed(engine::Ref* sender);
    // The hub's home action: the main screen unless it is shown.
    void onReturnItemPressed(engine::Ref* sender);

    // Replies: the map of the tab's reply replaces the child; a refusal or a transport error
    // shows its text in a toast.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the child of the held list; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout binding; custom properties are accepted and ignored.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    CopyScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Each takes the place of the map shown.
    void showNormalMap();
    void showEliteMap();
    void removeMaps();
    void selectTab(engine::MenuItemImage* tab);

    engine::Retained<CopySceneProObj> m_ProObj;
    engine::Retained<CopySceneBLL> m_SceneLogic;
    engine::Retained<engine::Node> m_NormalMap;
    engine::Retained<engine::Node> m_EliteMap;
    CopyDataManager* m_CopyData = nullptr;
    TabMode m_TabMode = kNormalTab;
};

class CopySceneLoader : public engine::CustomNodeLoader<CopyScene, engine::LayerLoader> {
public:
    static CopySceneLoader* loader();
    // The hub; null when the file does not read as one.
    static CopyScene* load();
};
