/*
 * Hands out the battle's effect nodes, loading each from its layout file when first asked for and
 * reusing it afterwards. A request goes by type either to one of two single nodes or to a pool,
 * where the node's tag is its key. New nodes start hidden, on the layer given by setLayers, so the
 * layers have to be set before the first request. Showing and playing a node is left to the
 * caller; the disabling methods stop and hide nodes but keep them for reuse.
 */
#include "Scene/Battle/BattleEffectPool.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Battle/BattleUnit.h"

#include "engine/base/Array.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"

namespace {

// Relies on the top, centre and bottom types having consecutive values.
bool isScreenEffect1(int type)
{
    return type >= BattleUnit::kScreenEffectTop && type <= BattleUnit::kScreenEffectBottom;
}

bool isStatus(int type)
{
    return type == BattleUnit::kStatusOnce || type == BattleUnit::kStatusLasting;
}

// Scans in order and returns the first match. The cast is valid because getActionAniAt puts only
// nodes in the pools.
engine::Node* firstWithTag(const engine::Array* pool, int tag)
{
    if (!pool) return nullptr;
    for (engine::Ref* entry : *pool) {
        auto* node = static_cast<engine::Node*>(entry);
        if (node->getTag() == tag) return node;
    }
    return nullptr;
}

} // namespace

const char* BattleEffectPool::getAnimationPath(int type)
{
    switch (type) {
    case BattleUnit::kEffectOnSelf: return "Animation/Battle_Attack_Ani_1.ccbi";
    case BattleUnit::kEffectOnTargets: return "Animation/Battle_Attack_Ani_2.ccbi";
    case BattleUnit::kFlyingEffect:
    case BattleUnit::kFlyingEffect2: return "Animation/Battle_Attack_Ani_3.ccbi";
    case BattleUnit::kScreenEffectTop:
    case BattleUnit::kScreenEffectCentre:
    case BattleUnit::kScreenEffectBottom: return "Animation/Battle_Attack_Ani_4.ccbi";
    case BattleUnit::kPictureEffect: return "Animation/Battle_Attack_Ani_5.ccbi";
    case BattleUnit::kStatusOnce:
    case BattleUnit::kStatusLasting: return "Animation/BattleStatusEffect.ccbi";
    default: return nullptr;
    }
}

// Affects only nodes loaded later; those already made stay on their old parent.
void BattleEffectPool::setLayers(engine::Node* effectLayer, engine::Node* unitBgLayer)
{
    m_EffectLayer = effectLayer;
    m_UnitBgLayer = unitBgLayer;
}

engine::Node* BattleEffectPool::getActionAniAt(int key, int type)
{
    if (isScreenEffect1(type) || type == BattleUnit::kPictureEffect) {
        // The three screen positions share one node, so asking for the bottom effect after the top
        // one returns the same node. A failed load leaves the holder empty and the next request
        // tries again.
        engine::Retained<engine::Node>& single = isScreenEffect1(type) ? m_ScreenEffect1 : m_ScreenEffect2;
        if (!single) single = loadNode(type, m_EffectLayer);
        return single;
    }
    engine::Array* pool = poolOf(type);
    if (!pool) return nullptr;
    if (engine::Node* found = firstWithTag(pool, key)) return found;
    engine::Node* node = loadNode(type, isStatus(type) ? m_UnitBgLayer : m_EffectLayer);
    if (!node) return nullptr;
    // The tag is what later lookups compare, so changing it elsewhere would make the next request
    // load a second node.
    node->setTag(key);
    pool->addObject(node);
    return node;
}

// Does nothing when the key has no status node. After a removal, the next request for that key
// loads a new one.
void BattleEffectPool::removeStatusEffect(int key)
{
    engine::Node* node = firstWithTag(m_StatusPool, key);
    if (!node) return;
    node->removeFromParent();
    m_StatusPool->removeObject(node);
}

void BattleEffectPool::disableLoopStatusEffect()
{
    stopShowing(m_StatusPool);
}

void BattleEffectPool::disableSTTEffect()
{
    stopShowing(m_PoolC);
}

// The two single screen nodes are kept. A pooled key asked for afterwards gets a newly loaded
// node, since the old one is no longer found.
void BattleEffectPool::clear()
{
    for (engine::Array* pool : {m_PoolA.get(), m_PoolB.get(), m_PoolC.get(), m_StatusPool.get()}) {
        if (pool) pool->removeAllObjects();
    }
}

std::size_t BattleEffectPool::nodeCount(int type) const
{
    if (isScreenEffect1(type)) return m_ScreenEffect1 ? 1 : 0;
    if (type == BattleUnit::kPictureEffect) return m_ScreenEffect2 ? 1 : 0;
    // Goes through slotOf and not poolOf, so counting never creates a pool.
    const engine::Retained<engine::Array>* slot = const_cast<BattleEffectPool*>(this)->slotOf(type);
    return slot && *slot ? (*slot)->count() : 0;
}

// Gives the holder itself rather than the array, so that poolOf can fill it on first use.
engine::Retained<engine::Array>* BattleEffectPool::slotOf(int type)
{
    switch (type) {
    case BattleUnit::kEffectOnSelf: return &m_PoolA;
    case BattleUnit::kEffectOnTargets: return &m_PoolB;
    case BattleUnit::kFlyingEffect:
    case BattleUnit::kFlyingEffect2: return &m_PoolC;
    case BattleUnit::kStatusOnce:
    case BattleUnit::kStatusLasting: return &m_StatusPool;
    default: return nullptr;
    }
}

engine::Array* BattleEffectPool::poolOf(int type)
{
    engine::Retained<engine::Array>* slot = slotOf(type);
    if (!slot) return nullptr;
    if (!*slot) *slot = engine::Array::create();
    return *slot;
}

engine::Node* BattleEffectPool::loadNode(int type, engine::Node* parent) const
{
    const char* path = getAnimationPath(type);
    engine::Node* node = path ? LayoutLoader::loadLayoutToNode(path) : nullptr;
    // Covers both a type without a path and a file that could not be loaded.
    if (!node) return nullptr;
    node->setVisible(false);
    if (parent) parent->addChild(node);
    return node;
}

void BattleEffectPool::stopShowing(engine::Array* pool)
{
    if (!pool) return;
    for (engine::Ref* entry : *pool) {
        auto* node = static_cast<engine::Node*>(entry);
        if (!node->isVisible()) continue;
        // The sequence is stopped before hiding, so it does not run on in a hidden node.
        if (engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(node)) animations->stopSequence();
        node->setVisible(false);
    }
}
