#pragma once

#include "Scene/Boss/BossResultScreen.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The end of a world boss fight: the player's damage place, total damage and attacks and up to
// five goods won, from the boss data's fight result. Close and continue go back to the boss
// screen; replay plays the same battles into a new result. The finish of every boss playback,
// the content of a new game main scene. Main thread only.
class BossFightResultScene : public BossResultScreen {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiJieBOSS_04.ccbi";
    static constexpr const char* kLayoutClass = "BossFightResultScene";

    static BossFightResultScene* create();

    // Handlers. Close and continue ask for the index; replay replaces the running scene (this is
    // freed at the end of the frame).
    void onContinuePressed(engine::Ref* sender, unsigned int controlEvent);
    void onReplayPressed(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    BossFightResultScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void fillViews() override;
    void onBossReply(std::string content) override;

private:
    engine::Retained<engine::ControlButton> m_ContinueButton;
    engine::Retained<engine::ControlButton> m_ReplayButton;
    engine::Retained<engine::Label> m_CurrentRank;
    engine::Retained<engine::Label> m_CurrentHarm;
};

// Reads the fight result with a fresh loader registered under its class name.
class BossFightResultSceneLoader : public engine::CustomNodeLoader<BossFightResultScene, engine::LayerLoader> {
public:
    static BossFightResultSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static BossFightResultScene* load();
};
