#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

class InheritanceDetails;
class InheritanceInfo;

// The inheritance confirm pop-up: the receiver's head, name, level and base force over a detail
// panel of its own. Its challenge button has the inheritance screen send the inheritance; its
// close item closes it. Opened by HeroInheritManager before anything is sent. Main thread only.
class InheritanceResult : public SubLayer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_08.ccbi";
    static constexpr const char* kLayoutClass = "InheritanceResult";
    static constexpr float kDetailsY = 260.0f;

    static InheritanceResult* create();
    // Loads the detail panel as well.
    bool init() override;

    // Content: the record on the pop-up and its panel; nothing for null.
    void setMessage(InheritanceInfo* info);
    InheritanceDetails* getDetails() const { return m_Details; }

    // Handlers; both close this pop-up (it is freed at the end of the frame).
    void onChallengePressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // Stage: the panel is placed under the background's centre and added, then the pop-in runs.
    // Leaving lets the inheritance manager forget this pop-up.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    InheritanceResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::ControlButton> m_Challenge;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Sprite> m_Head;
    engine::Retained<engine::NineSliceSprite> m_BG;
    engine::Retained<engine::ColorLayer> m_ColorBG;
    engine::Retained<InheritanceDetails> m_Details;
};

// Reads the confirm pop-up with a fresh loader registered under its class name.
class InheritanceResultNodeLoader : public engine::CustomNodeLoader<InheritanceResult, engine::LayerLoader> {
public:
    static InheritanceResultNodeLoader* loader();
    // The pop-up; null when the file does not read as one.
    static InheritanceResult* load();
};
