#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Colorable.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one RGBA colour: backdrops, dimmers and bound colour frames. Its size is
// the window's unless given; its bounding box is its size whatever its opacity (0 included).
// Main thread only.
class ColorLayer : public Layer, public Colorable {
public:
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color, float width, float height);

    // The alpha byte is the opacity.
    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }
    Color4B getColor4B() const { return Color4B(m_color.r, m_color.g, m_color.b, m_opacity); }

    // The content rectangle.
    std::optional<Rect> getDrawnBox() const override;
    void draw(Renderer& renderer) override;

protected:
    ColorLayer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Color3B m_color = Color3B(0, 0, 0);
    std::uint8_t m_opacity = 0;
};

} // namespace engine
