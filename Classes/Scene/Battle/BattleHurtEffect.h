#pragma once

#include "engine/layout/CustomNodeLoader.h"
#include "engine/scene/Node.h"

// The hurt animation a fighter card plays at a point of the battle scene; its timelines are in its
// layout file. Made by a card on first use and kept by it; main thread only.
class BattleHurtEffect : public engine::Node {
public:
    static constexpr const char* kLayoutPath = "Animation/BattleHurtEffect.ccbi";
    static constexpr const char* kLayoutClass = "BattleHurtEffect";

    static BattleHurtEffect* create();

protected:
    BattleHurtEffect() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Reads the hurt effect with a fresh loader registered under the class name its file records.
class BattleHurtEffectNodeLoader : public engine::CustomNodeLoader<BattleHurtEffect> {
public:
    static BattleHurtEffectNodeLoader* loader();
    // The file's root; null when it cannot be read.
    static engine::Node* load();
};
