#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

class GodHead;

// The description pop-up of one god-head stone: its text with a close and a cancel button that
// both take it away. The opener fills m_Des and shows it through the navigator; it computes and
// sends nothing. Main thread only.
class GodHeadDetails : public SubLayer, public engine::LayoutBound, public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Part/GodHeadDetails";
    static constexpr const char* kLayoutClass = "GodHeadDetails";

    static GodHeadDetails* create();
    // Opens the pop-up with the stone's description over the running scene; nothing without a stone.
    static void showFor(const GodHead* stone);

    // Handlers: each removes the pop-up (it lives on until the end of the frame).
    void onClosePressed(engine::Ref* sender);
    void onCancelButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Stage: the pop-in; the buttons go ahead of the pop-up's own touch handling.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding; custom properties are accepted and ignored.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

    // The description; the opener sets its text.
    engine::Retained<engine::Label> m_Des;

protected:
    GodHeadDetails() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::ControlButton> m_CancelButton;
};

class GodHeadDetailsLoader : public engine::CustomNodeLoader<GodHeadDetails, engine::LayerLoader> {
public:
    static GodHeadDetailsLoader* loader();
    // The pop-up; null when the file does not read as one.
    static GodHeadDetails* load();
};
