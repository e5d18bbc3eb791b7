#pragma once

#include "Scene/Clique/CliqueMemberTabScreen.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class CliqueAppointPart;

// The guild's appointments tab: the position chart under the tab bar, built from the position
// list its opener decoded. Every change of the chart opens a fresh tab; main thread only.
class CliqueAppointScene : public CliqueMemberTabScreen {
public:
    static CliqueAppointScene* create();

    CliqueAppointPart* getChart() const { return m_Chart; }

    // Stage: the chart is added over the list area once.
    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueAppointScene() : CliqueMemberTabScreen(kAppointmentsTab) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the screen once added.
    CliqueAppointPart* m_Chart = nullptr;
};

class CliqueAppointSceneLoader : public engine::CustomNodeLoader<CliqueAppointScene, engine::LayerLoader> {
public:
    static CliqueAppointSceneLoader* loader();
    // The tab; null when the file does not read as one.
    static CliqueAppointScene* load();
};
