#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class GodHeadSubScene;

// The upgrade confirmation of one stone devouring another, with sure, cancel and close. Shown as
// a child of the backpack screen that opens it and fills it; sure sends the Upgrade on that
// screen's behalf, whose reply the screen handles. Main thread only.
class GodHeadUpgradeLayer : public SubLayer,
                            public engine::LayoutBound,
                            public engine::LayoutMemberAssigner,
                            public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/GodHeadUpgradeLayer";
    static constexpr const char* kLayoutClass = "GodHeadUpgradeLayer";

    static GodHeadUpgradeLayer* create();

    // The opener, whose child the dialog is (so it outlives the dialog), and the request's ids.
    void setUpgrade(GodHeadSubScene* owner, std::string wearerId, std::string sourceUuid, std::string targetUuid);

    // Handlers: each takes the dialog off its parent (it lives on until the handler returns).
    void onSureButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // The reply of its request goes to the backpack screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Stage: the reply slot while shown, the pop-in; the buttons go ahead of the dialog.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding; custom properties are accepted and ignored.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    GodHeadUpgradeLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GodHeadSubScene* m_Owner = nullptr;
    std::string m_WearerId;
    std::string m_SourceUuid;
    std::string m_TargetUuid;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::ControlButton> m_SureButton;
    engine::Retained<engine::ControlButton> m_CancelButton;
    engine::Retained<engine::Label> m_Content;
};

class GodHeadUpgradeLayerLoader : public engine::CustomNodeLoader<GodHeadUpgradeLayer, engine::LayerLoader> {
public:
    static GodHeadUpgradeLayerLoader* loader();
    // The dialog; null when the file does not read as one.
    static GodHeadUpgradeLayer* load();
};
