#pragma once

#include "Scene/Copy/CopyWorldMapPage.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// Page 2 of the world map: passes 7 to 11, between pages 1 and 3.
// The game main scene's content, shown by CopySceneManager; main thread only.
class CopySecondMap : public CopyWorldMapPage {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_08";
    static constexpr const char* kLayoutClass = "CopySecondMap";

    static CopySecondMap* create();

    // Pass buttons 1 to 5.
    void onCopySevenPassMenu(engine::Ref* sender);
    void onCopyEightPassMenu(engine::Ref* sender);
    void onCopyNinePassMenu(engine::Ref* sender);
    void onCopyTenPassMenu(engine::Ref* sender);
    void onCopyElevenPassMenu(engine::Ref* sender);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopySecondMap();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void scheduleSwitch(Neighbour neighbour) override;

private:
    // The switch steps, run on the frame after the swipe or arrow; each replaces this page.
    void showFirstCopyScene(float dt);
    void showThirdCopyScene(float dt);
};

class CopySecondMapLoader : public engine::CustomNodeLoader<CopySecondMap, engine::LayerLoader> {
public:
    static CopySecondMapLoader* loader();
    // The page; null when the file does not read as one.
    static CopySecondMap* load();
};
