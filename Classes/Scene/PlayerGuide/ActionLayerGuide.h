#pragma once

#include "Scene/PlayerGuide/GuideMaskLayer.h"

#include "engine/scene/Layer.h"

// The guide mask inside a tip bubble: the same looks and hole rule as ActionGuide, but it never
// registers for touches; the bubble hands it the touches it should judge. Main thread only.
class ActionLayerGuide : public GuideMaskLayer<engine::Layer> {
public:
    static ActionLayerGuide* create();

protected:
    ActionLayerGuide() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
