#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

class HeroSoulPartnerIndex;

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

// The small pop-up that shows a hero just recruited from a card: its picture, name, life,
// force, spell and trick over a dark backdrop. Shown over the summon animation once the bag
// has removed the card. Main thread only.
class HeroCardMsg : public SubLayer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBanXinXi_03.ccbi";
    static constexpr const char* kLayoutClass = "HeroCardMsg";
    static constexpr const char* kSummonAnimation = "Animation/ZhaoHuan";
    // The pop-up grows from nothing over the animation after this delay, in this time.
    static constexpr float kGrowDelay = 1.7f;
    static constexpr float kGrowTime = 0.1f;

    static HeroCardMsg* create();

    // The summon animation at the centre of the running scene, then this pop-up for the
    // recruited card growing over it; nothing when the pop-up does not load.
    static HeroCardMsg* showSummoned(HeroSoulPartnerIndex* card);
    // The widgets from the card; nothing for none.
    void updateMessage(HeroSoulPartnerIndex* card);

    // Close removes the pop-up (this is freed at the end of the frame), without a sound.
    void onCloseMenu(engine::Ref* sender);

    // Stage: the backdrop goes below the content on entering.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroCardMsg() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Life;
    engine::Retained<engine::Label> m_Force;
    engine::Retained<engine::Label> m_Spell;
    engine::Retained<engine::Label> m_Trick;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    bool m_BackdropAdded = false;
};

// Reads the recruited-hero pop-up with a fresh loader registered under its class name.
class HeroCardMsgLoader : public engine::CustomNodeLoader<HeroCardMsg, engine::LayerLoader> {
public:
    static HeroCardMsgLoader* loader();
    static HeroCardMsg* load();
};
