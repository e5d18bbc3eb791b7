/*
 * Builds the spinner node and reads its layout through a loader asked for on each load.
 */
#include "Scene/CommonItem/FlowerNode.h"

#include "AppShell/LayoutLoader.h"

FlowerNode* FlowerNode::create()
{
    return engine::createAutoreleased<FlowerNode>();
}

FlowerNodeLoader* FlowerNodeLoader::loader()
{
    return engine::createAutoreleased<FlowerNodeLoader>();
}

FlowerNode* FlowerNodeLoader::load()
{
    return LayoutLoader::load<FlowerNode>(loader());
}
