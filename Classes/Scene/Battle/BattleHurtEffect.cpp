/*
 * Reads the hurt animation's layout file into a node, passing the reader a newly made loader along
 * with the class name and path.
 */
#include "Scene/Battle/BattleHurtEffect.h"

#include "AppShell/LayoutLoader.h"

BattleHurtEffect* BattleHurtEffect::create()
{
    return engine::createAutoreleased<BattleHurtEffect>();
}

BattleHurtEffectNodeLoader* BattleHurtEffectNodeLoader::loader()
{
    return engine::createAutoreleased<BattleHurtEffectNodeLoader>();
}

engine::Node* BattleHurtEffectNodeLoader::load()
{
    return LayoutLoader::loadLayoutToNode(BattleHurtEffect::kLayoutClass, BattleHurtEffect::kLayoutPath, loader());
}
