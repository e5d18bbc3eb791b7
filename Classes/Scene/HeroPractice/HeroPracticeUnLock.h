#pragma once

#include "Scene/HeroPractice/HeroPracticeTipsDialog.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The unlock dialog: the number of the selected place and what unlocking it costs, as they
// were when the dialog opened; sure unlocks it. Main thread only.
class HeroPracticeUnLock : public HeroPracticeTipsDialog {
public:
    static constexpr const char* kLayoutPath = "Layer/DongFu_02";
    static constexpr const char* kLayoutClass = "HeroPracticeUnLock";

    static HeroPracticeUnLock* create();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeUnLock();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void showTips(const HeroPracticeIndexData& index) override;

private:
    engine::Retained<engine::Label> m_Place;
};

class HeroPracticeUnLockLoader : public engine::CustomNodeLoader<HeroPracticeUnLock, engine::LayerLoader> {
public:
    static HeroPracticeUnLockLoader* loader();
    // The dialog; null when the file does not read as one.
    static HeroPracticeUnLock* load();
};
