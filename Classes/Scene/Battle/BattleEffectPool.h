#pragma once

#include "engine/base/Retained.h"

#include <cstddef>

namespace engine {
class Array;
class Node;
} // namespace engine

// The battle's effect nodes by action type: pools of one node per key for the effects on or
// towards a site (types 2, 3, 4-5 and the statuses 11-12) and one node each for the screen
// effects (7-9 and 10). Nodes are made from their layout files on first use, hidden, and kept
// until the pool goes; the layers are the battle scene's. Owned by the battle scene; main thread only.
class BattleEffectPool {
public:
    BattleEffectPool() = default;
    BattleEffectPool(const BattleEffectPool&) = delete;
    BattleEffectPool& operator=(const BattleEffectPool&) = delete;

    // The layout file of an action type; null for a type without effect.
    static const char* getAnimationPath(int type);

    // Where new nodes go: statuses under the cards, the others over them. Borrowed.
    void setLayers(engine::Node* effectLayer, engine::Node* unitBgLayer);
    // The node of the key for the type (any key for the screen effects); null for a type without
    // effect or a file that does not load.
    engine::Node* getActionAniAt(int key, int type);
    // Takes the key's status node off its layer and out of the pool.
    void removeStatusEffect(int key);
    // Stops and hides every showing status node, or every showing flying-effect node.
    void disableLoopStatusEffect();
    void disableSTTEffect();
    // Empties the pools (the nodes stay on their layers).
    void clear();
    // Nodes made for the type so far, for tests and the benchmark.
    std::size_t nodeCount(int type) const;

private:
    // The holder of a pooled type's pool; null for the others.
    engine::Retained<engine::Array>* slotOf(int type);
    // The pool of a pooled type, created on first use; null for the others.
    engine::Array* poolOf(int type);
    engine::Node* loadNode(int type, engine::Node* parent) const;
    static void stopShowing(engine::Array* pool);

    engine::Retained<engine::Array> m_PoolA;
    engine::Retained<engine::Array> m_PoolB;
    engine::Retained<engine::Array> m_PoolC;
    engine::Retained<engine::Node> m_ScreenEffect1;
    engine::Retained<engine::Array> m_StatusPool;
    engine::Retained<engine::Node> m_ScreenEffect2;
    engine::Node* m_EffectLayer = nullptr;
    engine::Node* m_UnitBgLayer = nullptr;
};
