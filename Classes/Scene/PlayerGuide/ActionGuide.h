#pragma once

#include "Scene/CommonItem/SubLayer.h"
#include "Scene/PlayerGuide/GuideMaskLayer.h"

// The guide mask as a modal pop-up of its own: it covers the window and lets only touches in
// its hole through to the control beneath. Its priority is fixed when it is built, before it is
// listed. Shown by the guide manager with tag 100; main thread only.
class ActionGuide : public GuideMaskLayer<SubLayer> {
public:
    static ActionGuide* create();

    // The mask has no controls of its own to lift.
    void onSubItemsPriorityUpdate(float dt) override;

protected:
    ActionGuide() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
