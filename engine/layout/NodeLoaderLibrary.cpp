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

NodeLoaderLibrary::~NodeLoaderLibrary() = default;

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
    m_loaders.add(className, loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className)
{
    m_loaders.remove(className);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const
{
    return m_loaders.find(className);
}

} // namespace engine
