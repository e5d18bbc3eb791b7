#pragma once

#include "engine/scene/Layer.h"

// The hub's centre layer: when it is the content layer of the game main scene, the hub is shown
// (section 30). Main thread only.
class MainLayer : public engine::Layer {
public:
    static MainLayer* create();

protected:
    MainLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
