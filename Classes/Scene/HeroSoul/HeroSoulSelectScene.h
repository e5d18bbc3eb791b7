#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class HeroSoulDataManager;
class UserInfo;

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// The tavern's soul panel: one enter button that asks for the soul shop's first page and opens
// the shop when the page is accepted. A child of the tavern frame, which makes it on its tavern
// tab. Main thread only.
class HeroSoulSelectScene : public engine::Layer,
                            public engine::LayoutBound,
                            public HttpDelegate,
                            public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JiuGuan_01.ccbi";
    static constexpr const char* kLayoutClass = "HeroSoulSelectScene";

    static HeroSoulSelectScene* create();
    bool init() override;

    void onEnterButton(engine::Ref* sender, unsigned int controlEvent);

    // The shop's first page: an accepted one replaces the tavern with the shop.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 6, step 2.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroSoulSelectScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_OnEnterButton;
    HeroSoulDataManager* m_Data = nullptr;
    UserInfo* m_Player = nullptr;
};

class HeroSoulSelectSceneLoader : public engine::CustomNodeLoader<HeroSoulSelectScene, engine::LayerLoader> {
public:
    static HeroSoulSelectSceneLoader* loader();
    // The soul panel; null when the file does not read as one.
    static HeroSoulSelectScene* load();
};
