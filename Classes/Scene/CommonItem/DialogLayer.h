#pragma once

#include "engine/scene/Node.h"

// A dialog that slides in from one window height above its place and out downwards, removing
// itself at the end. Main thread only.
class DialogLayer : public engine::Node {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kEaseRate = 2.0f;

    static DialogLayer* create();

    // Down by the window's height, easing out.
    void showIn();
    // Down by the window's height, easing in, then showOver.
    void showOut();
    // Off its parent, with its actions and schedules.
    void showOver();

protected:
    DialogLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
