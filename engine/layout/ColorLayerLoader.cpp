/*
 * Makes plain colour layers and adds the colour properties to what the layer loader it derives
 * from offers.
 */
#include "engine/layout/ColorLayerLoader.h"

#include "engine/ui/ColorLayer.h"

namespace engine {

ColorLayerLoader::ColorLayerLoader()
{
    addColorProperties<ColorLayer>();
}

ColorLayerLoader* ColorLayerLoader::loader()
{
    return createAutoreleased<ColorLayerLoader>();
}

Node* ColorLayerLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return ColorLayer::create();
}

} // namespace engine
