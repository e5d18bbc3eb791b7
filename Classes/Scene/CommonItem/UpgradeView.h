#pragma once

#include "engine/scene/Node.h"

// The level-up effect: the animation layout over the upper middle of the screen for three
// seconds, after which the view removes itself. The reply-header tip player shows it when the
// role level rises; each call plays its own, so two in a row overlap. Main thread only.
class UpgradeView : public engine::Node {
public:
    static constexpr float kShowSeconds = 3.0f;

    // The argument has no effect; callers pass 0.
    static UpgradeView* create(int unused);
    bool init(int unused);

    // Over the parent (the running scene when null); nothing without either.
    static void showUpgradeEffect(engine::Node* parent);
    // Removes the view; this lives on until the end of the frame.
    void showUpgadeEnd(float dt);

protected:
    UpgradeView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
