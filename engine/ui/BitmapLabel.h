#pragma once

#include <string>

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;

// A label drawn with the glyphs of a bitmap font (".fnt"): UTF-8 text, "\n" breaks lines,
// a code point the font lacks is skipped and logged. Content size: the widest line's sum of
// advances by the number of lines times the font's line height. Main thread only.
class BitmapLabel : public Node, public Colorable {
public:
    // Null when the font file is missing or unreadable.
    static BitmapLabel* create(const char* text, const std::string& fontFile);
    bool init(const char* text, const std::string& fontFile);
    ~BitmapLabel() override;

    // Null shows an empty label.
    void setString(const char* text);
    const std::string& getString() const { return m_text; }
    const std::string& getFontFile() const { return m_fontFile; }
    BitmapFont* getFont() const { return m_font; }

    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }

    void draw(Renderer& renderer) override;

protected:
    BitmapLabel() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    void measure();

    BitmapFont* m_font = nullptr;
    std::string m_text;
    std::string m_fontFile;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
};

} // namespace engine
