#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

class GodHead;
class GodHeadScene;

// The hunted god-head dialog: one stone of the temporary package with its description, and take,
// cancel and close. Taking is the hunting screen's request; the dialog sends nothing itself. A
// pop-up over the hunting screen, which opens it and outlives it. Main thread only.
class GodHeadDetailSubLayer : public SubLayer,
                              public engine::LayoutBound,
                              public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Part/GodHeadDealSelector";
    static constexpr const char* kLayoutClass = "GodHeadDealSelector";

    static GodHeadDetailSubLayer* create();
    bool init() override;
    ~GodHeadDetailSubLayer() override;

    // Handlers: each removes the dialog (it lives on until the end of the frame).
    void onGetButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // Stage: no take for a stone that cannot be taken; the description; the pop-in.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding; custom properties are accepted and ignored.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

    // Set by the opener before the dialog enters; neither is held.
    GodHead* godHead = nullptr;
    GodHeadScene* godHeadScene = nullptr;

protected:
    GodHeadDetailSubLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void close();

    engine::Retained<engine::Label> m_Details;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::ControlButton> m_GetButton;
    engine::Retained<engine::ControlButton> m_CancelButton;
};

class GodHeadDetailSubLayerLoader : public engine::CustomNodeLoader<GodHeadDetailSubLayer, engine::LayerLoader> {
public:
    static GodHeadDetailSubLayerLoader* loader();
    // The dialog; null when the file does not read as one.
    static GodHeadDetailSubLayer* load();
};
