#pragma once

#include "Scene/Boss/BossResultScreen.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The world boss's damage award: the player's damage, share, place and attacks, up to five award
// goods, the deadline and the button that takes the award once. Opened by the boss screen over
// the award detail it decoded; close goes back to the boss screen. The content of the game main
// scene. Main thread only.
class BossHarmAwardScene : public BossResultScreen {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiJieBOSS_03.ccbi";
    static constexpr const char* kLayoutClass = "BossHarmAwardScene";

    static BossHarmAwardScene* create();

    // Handlers: close asks for the index; the button asks to take the award.
    void onDrawAwardPressed(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    BossHarmAwardScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void fillViews() override;
    // A taken award disables the button and hides the deadline; the server's words are toasted
    // whether it was taken or not.
    void onBossReply(std::string content) override;

private:
    engine::Retained<engine::ControlButton> m_DrawAwardButton;
    engine::Retained<engine::Label> m_TotalHarm;
    engine::Retained<engine::Label> m_HarmPerent;
    engine::Retained<engine::Label> m_HarmPlace;
    engine::Retained<engine::Label> m_DrawDeadLineTips;
};

// Reads the award screen with a fresh loader registered under its class name.
class BossHarmAwardSceneLoader : public engine::CustomNodeLoader<BossHarmAwardScene, engine::LayerLoader> {
public:
    static BossHarmAwardSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static BossHarmAwardScene* load();
};
