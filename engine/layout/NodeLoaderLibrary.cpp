#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/BitmapLabelLoader.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/ControlSliderLoader.h"
#include "engine/layout/LabelLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuItemLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/NineSliceSpriteLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ParticleSystemLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::create()
{
    return createAutoreleased<NodeLoaderLibrary>();
}

NodeLoaderLibrary* NodeLoaderLibrary::createDefault()
{
    NodeLoaderLibrary* library = create();
    if (library) library->registerDefaultNodeLoaders();
    return library;
}

NodeLoaderLibrary::~NodeLoaderLibrary()
{
    for (auto& entry : m_loaders) entry.second->release();
}

void NodeLoaderLibrary::registerDefaultNodeLoaders()
{
    registerNodeLoader("Node", NodeLoader::loader());
    registerNodeLoader("Layer", LayerLoader::loader());
    registerNodeLoader("ColorLayer", ColorLayerLoader::loader());
    registerNodeLoader("Sprite", SpriteLoader::loader());
    registerNodeLoader("NineSliceSprite", NineSliceSpriteLoader::loader());
    registerNodeLoader("Label", LabelLoader::loader());
    registerNodeLoader("BitmapLabel", BitmapLabelLoader::loader());
    registerNodeLoader("Menu", MenuLoader::loader());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
    registerNodeLoader("MenuItemSprite", MenuItemLoader::loader());
    registerNodeLoader("ControlButton", ControlButtonLoader::loader());
    registerNodeLoader("ControlSlider", ControlSliderLoader::loader());
    registerNodeLoader("ScrollView", ScrollViewLoader::loader());
    registerNodeLoader("ParticleSystem", ParticleSystemLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader)
{
    if (!loader) return;
    loader->retain();
    NodeLoader*& slot = m_loaders[className];
    if (slot) slot->release();
    slot = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className)
{
    const auto found = m_loaders.find(className);
    if (found == m_loaders.end()) return;
    found->second->release();
    m_loaders.erase(found);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const
{
    const auto found = m_loaders.find(className);
    return found == m_loaders.end() ? nullptr : found->second;
}

} // namespace engine
