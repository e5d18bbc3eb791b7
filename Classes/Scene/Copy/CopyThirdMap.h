#pragma once

#include "Scene/Copy/CopyWorldMapPage.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// Page 3 of the world map: passes 12 to 16, a swipe or arrow back to page 2.
// The game main scene's content, shown by CopySceneManager; main thread only.
class CopyThirdMap : public CopyWorldMapPage {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_09";
    static constexpr const char* kLayoutClass = "CopyThirdMap";

    static CopyThirdMap* create();

    // Pass buttons 1 to 5.
    void onCopyTwelvePassMenu(engine::Ref* sender);
    void onCopyThirteenPassMenu(engine::Ref* sender);
    void onCopyFourteenPassMenu(engine::Ref* sender);
    void onCopyFifteenPassMenu(engine::Ref* sender);
    void onCopySixteenPassMenu(engine::Ref* sender);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyThirdMap();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void scheduleSwitch(Neighbour neighbour) override;

private:
    // The switch steps, run on the frame after the swipe or arrow; each replaces this page.
    void showSecondCopyMapScene(float dt);
};

class CopyThirdMapLoader : public engine::CustomNodeLoader<CopyThirdMap, engine::LayerLoader> {
public:
    static CopyThirdMapLoader* loader();
    // The page; null when the file does not read as one.
    static CopyThirdMap* load();
};
