#pragma once

#include "engine/layout/CustomNodeLoader.h"
#include "engine/scene/Node.h"

// The pointer of the clear and pointer-only guide masks: a node whose looping animation comes
// from its layout file, drawn above its siblings. Main thread only.
class PlayerGuideAnimation : public engine::Node {
public:
    static constexpr int kZOrder = 999;

    static PlayerGuideAnimation* create();

    // Takes the z-order above the mask's other children.
    void onEnter() override;

protected:
    PlayerGuideAnimation() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Reads "Animation/YinDao_Ani_02.ccbi" with a fresh loader registered under "PlayerGuideAnimation".
class PlayerGuideAnimationLoader : public engine::CustomNodeLoader<PlayerGuideAnimation> {
public:
    static PlayerGuideAnimationLoader* loader();
    // The file's root, or null when the file cannot be read.
    static engine::Node* load();
};
