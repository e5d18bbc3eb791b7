/*
 * Holds a text with its font and layout settings and keeps a sprite texture sized to fit it. Each
 * setter stores its value and calls relayout(), so several changes in a row cost one layout and
 * one texture each. Drawing hands the label itself to the renderer.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Renderer.h"

#include <cmath>

#include "engine/ui/Texture2D.h"

namespace engine {

Label* Label::create(const char* text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextAlignment::Center);
}

Label* Label::create(const char* text, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
}

bool Label::init(const char* text, const std::string& fontName, float fontSize, const Size& dimensions,
                 TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    // The sprite must be set up first, because relayout() sets its texture and content size.
    if (!Sprite::init()) return false;
    m_text = text ? text : "";
    m_fontName = fontName;
    m_face = FontNames::faceOf(fontName);
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_alignment = alignment;
    m_verticalAlignment = verticalAlignment;
    relayout();
    return true;
}

void Label::setString(const char* text)
{
    // A std::string must not be built from null, so null becomes the empty text.
    m_text = text ? text : "";
    relayout();
}

void Label::setFontName(const std::string& fontName)
{
    m_fontName = fontName;
    // Looked up on each name change, not on each layout, so an unknown name is not logged again
    // when the text changes.
    m_face = FontNames::faceOf(fontName);
    relayout();
}

void Label::setFontSize(float fontSize)
{
    m_fontSize = fontSize;
    relayout();
}

void Label::setDimensions(const Size& dimensions)
{
    m_dimensions = dimensions;
    relayout();
}

void Label::setHorizontalAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    relayout();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment)
{
    m_verticalAlignment = alignment;
    relayout();
}

void Label::relayout()
{
    m_layout = TextLayout::layout(m_text, m_fontName, m_fontSize, m_dimensions, m_alignment, m_verticalAlignment);
    const Size& size = m_layout.getSize();
    // Textures have whole pixels, so sizes round up: a layout of 7.5 x 18.75 gets 8 x 19, while
    // the content size stays exact.
    setTexture(Texture2D::createWithPixelSize(int(std::ceil(size.width)), int(std::ceil(size.height))));
    setContentSize(size);
}

void Label::draw(Renderer& renderer)
{
    renderer.drawLabel(*this);
}

} // namespace engine
