#pragma once

#include <string>

#include "engine/ui/FontNames.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text label in a system font: UTF-8 text laid out with the current font provider, shown as
// a sprite whose texture is the rendered text. Dimensions (w, 0) wrap at w and grow to fit;
// (w, h) keep h and cut the lines that do not fit; (0, 0) measure the text. The content size is
// the layout's after every change. Font names are looked up in FontNames: an unknown name
// measures and shows with the default face; getFontName() gives the name as set. Main thread only.
class Label : public Sprite {
public:
    static Label* create(const char* text, const std::string& fontName, float fontSize);
    static Label* create(const char* text, const std::string& fontName, float fontSize, const Size& dimensions,
                         TextAlignment alignment,
                         VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    bool init(const char* text, const std::string& fontName, float fontSize, const Size& dimensions,
              TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    // Text. Null shows an empty label (table look-ups give null for missing keys).
    virtual void setString(const char* text);
    virtual const std::string& getString() const { return m_text; }

    // Font and layout
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    // The face the name stands for.
    FontNames::Face getFontFace() const { return m_face; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_alignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return m_verticalAlignment; }
    // The lines as laid out, for renderers and tests.
    const TextLayout& getLayout() const { return m_layout; }

    void draw(Renderer& renderer) override;

protected:
    Label() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    // Lays the text out again and renders it into a texture of the measured size.
    void relayout();

    std::string m_text;
    std::string m_fontName;
    FontNames::Face m_face = FontNames::Face::Default;
    float m_fontSize = 12.0f;
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::Left;
    VerticalTextAlignment m_verticalAlignment = VerticalTextAlignment::Top;
    TextLayout m_layout;
};

} // namespace engine
