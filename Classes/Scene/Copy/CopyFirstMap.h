#pragma once

#include "Scene/Copy/CopyWorldMapPage.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// Page 1 of the world map: passes 1 to 6, the guide hand on the current pass, a swipe or arrow to page 2.
// The game main scene's content, shown by CopySceneManager; main thread only.
class CopyFirstMap : public CopyWorldMapPage {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_06";
    static constexpr const char* kLayoutClass = "CopyFirstMap";

    static CopyFirstMap* create();

    // Pass buttons 1 to 6.
    void onCopyFirstPassMenu(engine::Ref* sender);
    void onCopySecondPassMenu(engine::Ref* sender);
    void onCopyThirdPassMenu(engine::Ref* sender);
    void onCopyFourthPassMenu(engine::Ref* sender);
    void onCopyFifthPassMenu(engine::Ref* sender);
    void onCopySixthPassMenu(engine::Ref* sender);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyFirstMap();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void scheduleSwitch(Neighbour neighbour) override;

private:
    // The switch steps, run on the frame after the swipe or arrow; each replaces this page.
    void showCopyMapScene(float dt);
};

class CopyFirstMapLoader : public engine::CustomNodeLoader<CopyFirstMap, engine::LayerLoader> {
public:
    static CopyFirstMapLoader* loader();
    // The page; null when the file does not read as one.
    static CopyFirstMap* load();
};
