#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

class GameAOPTips;

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The VIP level-up box: the role name, the VIP levels before and after and what the new level
// brings, from a queued VIP_UPGRADE tip, with one confirm button that closes it. Opened by the
// tips dialog manager; read from its layout file (kLayoutPath). Main thread only.
class VipUpgradeTips : public SubLayer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ShengJiPart_02.ccbi";
    static constexpr const char* kLayoutClass = "VipUpgradeTips";

    static VipUpgradeTips* create();

    // The tip is kept while the box lives: the tip player drops it from the queue meanwhile.
    void setTips(GameAOPTips* tip);

    // Return sound, then the box closes (this is freed at the end of the frame).
    void onConfirmPressed(engine::Ref* sender, unsigned int controlEvent);

    // Stage: the labels are filled on entering.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    VipUpgradeTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<GameAOPTips> m_tip;
    engine::Retained<engine::ControlButton> m_Confirm;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_BeforeVip;
    engine::Retained<engine::Label> m_AfterVip;
    engine::Retained<engine::Label> m_Desc;
};

// Reads the VIP level-up box with a fresh loader registered under its class name.
class VipUpgradeTipsLoader : public engine::CustomNodeLoader<VipUpgradeTips, engine::LayerLoader> {
public:
    static VipUpgradeTipsLoader* loader();
    // The box; null when the file does not read as one.
    static VipUpgradeTips* load();
};
