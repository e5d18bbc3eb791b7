#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

namespace engine {
class ControlButton;
class Menu;
} // namespace engine

// The tip that answers a tower fight refused until the player recharges: it offers the recharge
// list. Opened by the navigator over the running scene. Main thread only.
class TowerTimesTips : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiLianChang_02";
    static constexpr const char* kLayoutClass = "TowerTimesTips";

    static TowerTimesTips* create();

    // Handlers. Recharge asks for the charge list; cancel closes silently, close with the touch
    // sound (both may free this at the end of the frame).
    void onRechargePressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // Replies: a charge list that decodes opens the recharge screen, which replaces the running
    // scene and this box with it (this may be freed at the end of the frame); anything else
    // changes nothing.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the box pops up.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TowerTimesTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::ControlButton> m_Recharge;
    engine::Retained<engine::ControlButton> m_Cancel;
    engine::Retained<engine::Menu> m_CloseMenu;
};

class TowerTimesTipsLoader : public engine::CustomNodeLoader<TowerTimesTips, engine::LayerLoader> {
public:
    static TowerTimesTipsLoader* loader();
    // The box; null when the file does not read as one.
    static TowerTimesTips* load();
};
