#pragma once

#include "Scene/HeroPractice/HeroPracticeTipsDialog.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The cool-down dialog: the cool-down left on the selected place and what clearing it costs, as
// they were when the dialog opened; sure clears it. Main thread only.
class HeroPracticeCleanTime : public HeroPracticeTipsDialog {
public:
    static constexpr const char* kLayoutPath = "Layer/DongFu_03";
    static constexpr const char* kLayoutClass = "HeroPracticeCleanTime";

    static HeroPracticeCleanTime* create();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeCleanTime();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void showTips(const HeroPracticeIndexData& index) override;

private:
    engine::Retained<engine::Label> m_Time;
};

class HeroPracticeCleanTimeLoader : public engine::CustomNodeLoader<HeroPracticeCleanTime, engine::LayerLoader> {
public:
    static HeroPracticeCleanTimeLoader* loader();
    // The dialog; null when the file does not read as one.
    static HeroPracticeCleanTime* load();
};
