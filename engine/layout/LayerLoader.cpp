#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader::LayerLoader()
{
    addProperty<Layer>("touchEnabled", [](Layer& layer, const LayoutValue& value, LayoutReader&) {
        bool enabled = false;
        if (!value.toBool(enabled)) return false;
        layer.setTouchEnabled(enabled);
        return true;
    });
    addProperty<Layer>("keypadEnabled", [](Layer& layer, const LayoutValue& value, LayoutReader&) {
        bool enabled = false;
        if (!value.toBool(enabled)) return false;
        layer.setKeypadEnabled(enabled);
        return true;
    });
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
