#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class TopMenuView;

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// The world boss's entry card under the activity bar: its picture and an enter button that asks
// for the boss's index. It follows every touch without taking it from others and tells a swipe
// along the strip from a tap. The content of the game main scene, opened by the bar's boss icon.
// Main thread only.
class BossIndexScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiJieBOSS.ccbi";
    static constexpr const char* kLayoutClass = "BossIndexScene";
    // What the request out asks for: the boss's index, or the level-rush neighbour's.
    enum PendingRequest : int { kBossIndex = 0, kRushLevelIndex = 2 };
    // What the last ended touch was: no swipe, or a swipe with the finger moving left or right.
    enum class Swipe { None, Left, Right };
    // A touch ending this high lies on the bar; a shorter move is a tap.
    static constexpr float kBarBottom = 565.0f;
    static constexpr float kSwipeDistance = 50.0f;

    static BossIndexScene* create();
    bool init() override;

    TopMenuView* getTopMenu() const { return m_TopMenu; }
    Swipe getLastSwipe() const { return m_LastSwipe; }
    // The gesture from where a touch began to where it ended.
    static Swipe swipeOf(const engine::Point& began, const engine::Point& ended);

    // The enter button asks for the boss's index.
    void onEnterPressed(engine::Ref* sender, unsigned int controlEvent);
    // The level-rush neighbour, which no touch opens: its index, whose reply opens it.
    void requestRushLevelNeighbour();

    // Every reply refreshes the bar. The index accepted opens the boss screen, the neighbour's
    // the level-rush gifts (each replacing this card); refused or unreadable, the reason is
    // toasted. A reply of another command is ignored; an error shows its text, or the time-out
    // text, in the message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touches: each is followed from its start, shared with whatever lies beneath.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Stage: the bar is added on the first entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    BossIndexScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the card once entered.
    TopMenuView* m_TopMenu = nullptr;
    PendingRequest m_PendingRequest = kBossIndex;
    engine::Point m_TouchBegan;
    Swipe m_LastSwipe = Swipe::None;

    engine::Retained<engine::Sprite> m_BG;
    engine::Retained<engine::ControlButton> m_Enter;
};

// Reads the card with a fresh loader registered under its class name.
class BossIndexSceneLoader : public engine::CustomNodeLoader<BossIndexScene, engine::LayerLoader> {
public:
    static BossIndexSceneLoader* loader();
    // The card; null when the file does not read as one.
    static BossIndexScene* load();
};
