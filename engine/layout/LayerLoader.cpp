#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader::LayerLoader()
{
    addValueProperty<Layer>("touchEnabled", &LayoutValue::toBool, &Layer::setTouchEnabled);
    addValueProperty<Layer>("keypadEnabled", &LayoutValue::toBool, &Layer::setKeypadEnabled);
}

LayerLoader* LayerLoader::loader()
{
    return createAutoreleased<LayerLoader>();
}

Node* LayerLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return Layer::create();
}

} // namespace engine
