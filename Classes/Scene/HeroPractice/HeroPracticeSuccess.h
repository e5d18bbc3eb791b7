#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

namespace engine {
class ControlButton;
class Menu;
} // namespace engine

// The practice result pop-up: one row of what the last practice earned, experience with the
// levels or money or spirit. Shown by HeroPracticeSceneManager over the practice places after a
// practice; its destruction lets the result go. It asks the server nothing. Main thread only.
class HeroPracticeSuccess : public SubLayer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/DongFu_05";
    static constexpr const char* kLayoutClass = "HeroPracticeSuccess";
    static constexpr float kRowX = 80.0f;
    static constexpr float kRowY = 319.0f;

    static HeroPracticeSuccess* create();
    ~HeroPracticeSuccess() override;

    // Handlers: both close the pop-up.
    void onCloseMenu(engine::Ref* sender);
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);

    // Stage: the row of the result's kind is added and the pop-up pops in.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSuccess() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void close(const char* logLine);
    void addResultRow();

    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnSureButton;
    bool m_RowAdded = false;
};

class HeroPracticeSuccessLoader : public engine::CustomNodeLoader<HeroPracticeSuccess, engine::LayerLoader> {
public:
    static HeroPracticeSuccessLoader* loader();
    // The pop-up; null when the file does not read as one.
    static HeroPracticeSuccess* load();
};
