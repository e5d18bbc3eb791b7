#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// The glyph table of a bitmap font read from a text ".fnt" file: line height and, per code
// point, its advance and box. Fonts are read once per path and shared by bitmap-font labels.
// Main thread only.
class BitmapFont : public Ref {
public:
    ~BitmapFont() override;
    struct Glyph {
        // The glyph's box in the page image, top-left origin.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
    };

    // The cached font of the path, or a new one read from the file; null (logged) when the
    // file is missing or has no common line or no glyph.
    static BitmapFont* fontForFile(const std::string& path);
    // Drops the fonts no label holds.
    static void purgeUnusedFonts();

    float getLineHeight() const { return m_lineHeight; }
    // Null for a code point the font lacks.
    const Glyph* findGlyph(char32_t codepoint) const;
    // The first page's image file, relative to the font file as written in it.
    const std::string& getPageFile() const { return m_pageFile; }
    // The page image through the texture cache, read on first use (drawing only); null (logged
    // once) when it is missing.
    Texture2D* getPageTexture();

    bool init(const std::string& text, const std::string& path);

protected:
    BitmapFont() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    float m_lineHeight = 0.0f;
    std::string m_path;
    std::string m_pageFile;
    Texture2D* m_pageTexture = nullptr;
    bool m_pageLooked = false;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace engine
