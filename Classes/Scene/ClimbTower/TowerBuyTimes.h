#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

class ClimbTowerDataManager;

namespace engine {
class ControlButton;
class Label;
class Menu;
} // namespace engine

// The box that answers a tower fight refused for lack of attempts: the attempts bought today, the
// price of one more and the purchases left, as the refused fight brought them, and the purchase
// of one for the floor of the last fight request. Opened by the navigator over the running scene.
// Main thread only.
class TowerBuyTimes : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiLianChang_03";
    static constexpr const char* kLayoutClass = "TowerBuyTimes";

    static TowerBuyTimes* create();
    bool init() override;

    // Handlers. Buying sends nothing when the floor list no longer holds the floor; cancel closes
    // silently, close with the touch sound (both may free this at the end of the frame).
    void onBuyPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // Replies: an accepted purchase closes the box; a refusal is toasted and the box stays.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the figures are shown and the box pops up; nothing is asked.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TowerBuyTimes() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::ControlButton> m_Buy;
    engine::Retained<engine::ControlButton> m_Cancel;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_Consume;
    engine::Retained<engine::Label> m_Remain;
    ClimbTowerDataManager* m_TowerData = nullptr;
};

class TowerBuyTimesLoader : public engine::CustomNodeLoader<TowerBuyTimes, engine::LayerLoader> {
public:
    static TowerBuyTimesLoader* loader();
    // The box; null when the file does not read as one.
    static TowerBuyTimes* load();
};
