#include "engine/ui/ColorLayer.h"

#include "engine/scene/Renderer.h"

#include "engine/scene/Director.h"

namespace engine {

ColorLayer* ColorLayer::create()
{
    return createAutoreleased<ColorLayer>();
}

ColorLayer* ColorLayer::create(const Color4B& color)
{
    const Size window = Director::instance().getWinSize();
    return create(color, window.width, window.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height)
{
    return createAutoreleased<ColorLayer>(color, width, height);
}

bool ColorLayer::init()
{
    const Size window = Director::instance().getWinSize();
    return init(Color4B(0, 0, 0, 0), window.width, window.height);
}

bool ColorLayer::init(const Color4B& color, float width, float height)
{
    if (!Layer::init()) return false;
    m_color = Color3B(color.r, color.g, color.b);
    m_opacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

std::optional<Rect> ColorLayer::getDrawnBox() const
{
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height);
}

void ColorLayer::draw(Renderer& renderer)
{
    renderer.drawColorLayer(*this);
}

} // namespace engine
