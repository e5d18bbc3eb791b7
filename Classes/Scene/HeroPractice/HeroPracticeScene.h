#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <array>
#include <vector>

class HeroPracticeSceneItem;

namespace engine {
class Sprite;
}

// The practice screen: the five practice places in a row under three place animations, and the
// three menu items that ask for the partners who may practise for experience, money or spirit.
// A child of the tavern frame, made by HeroPracticeSceneManager after the places were decoded;
// its destruction lets the places go. Main thread only.
class HeroPracticeScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/DongFu_01";
    static constexpr const char* kLayoutClass = "HeroPracticeScene";
    static constexpr const char* kAnimationPath = "Animation/DongFu_Ani";
    static constexpr int kPlaceCount = 5;
    static constexpr float kPlaceX[kPlaceCount] = {3, 92, 180, 269, 358};

    static HeroPracticeScene* create();
    ~HeroPracticeScene() override;

    // Place items in place order; empty before the first entry.
    const std::vector<HeroPracticeSceneItem*>& getPlaceItems() const { return m_PlaceItems; }

    // Handlers: each stores its practice type and asks for the candidates.
    void onGetExpMenu(engine::Ref* sender);
    void onGetMoneyMenu(engine::Ref* sender);
    void onGetSoulMenu(engine::Ref* sender);
    void sendHeroPracticeHeroListRequest();

    // Replies go to the practice logic, whose success replaces the content with the picker.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the places are made on the first entry, the three animations on every entry.
    // Leaving lets the practice logic and the pressed place go and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void createPlaceItems();
    void addShowAnimations();

    std::array<engine::Retained<engine::Sprite>, 3> m_ShowAnim;
    // Children of this screen.
    std::vector<HeroPracticeSceneItem*> m_PlaceItems;
    bool m_PlacesMade = false;
};

class HeroPracticeSceneLoader : public engine::CustomNodeLoader<HeroPracticeScene, engine::LayerLoader> {
public:
    static HeroPracticeSceneLoader* loader();
    // The practice screen; null when the file does not read as one.
    static HeroPracticeScene* load();
};
