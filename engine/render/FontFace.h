#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// One outline font read with FreeType: advances and line metrics at any size (cached), and
// glyph coverage bitmaps for the glyph atlas. Every font name of the game maps to this one
// face, which covers Simplified Chinese; a code point it lacks (emoji, symbols in players'
// text) is measured and drawn from the first fallback face that has it. Main thread only.
class FontFace {
public:
    // A glyph's coverage at one pixel size: `left` and `top` place it from the pen on the baseline.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    // Null (logged) when the file is missing or not a font.
    static std::unique_ptr<FontFace> open(const std::string& path);
    // The first Debian font covering Simplified Chinese that is installed, with the first
    // installed one covering emoji and symbols as its fallback; null (logged) when none.
    static std::unique_ptr<FontFace> openSystemFont();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Asked, after the faces before it, for the code points this face lacks.
    void addFallback(std::unique_ptr<FontFace> fallback);

    // Design metrics at `size` points; the line metrics are this face's own.
    float advance(float size, char32_t codepoint);
    float lineHeight(float size);
    // From the baseline up to the top of the tallest glyphs.
    float ascender(float size);
    float descender(float size);

    // The glyph rendered at `pixelSize`; false when the size is not positive or FreeType fails.
    bool render(float pixelSize, char32_t codepoint, Bitmap& bitmap);

private:
    // The line metrics of one size, in design points.
    struct LineMetrics {
        float height = 0.0f;
        float ascender = 0.0f;
        float descender = 0.0f;
    };

    FontFace() = default;
    bool hasGlyph(char32_t codepoint) const;
    // The face that draws the code point: this one, else the first fallback that has it, else
    // this one's missing-glyph box (such a code point is logged once).
    FontFace& faceFor(char32_t codepoint);
    bool setSize(float size);
    // Setting a size costs FreeType real work: each size's metrics are read once.
    const LineMetrics& lineMetrics(float size);

    void* m_library = nullptr;
    void* m_face = nullptr;
    std::unordered_map<std::uint64_t, float> m_advances;
    std::unordered_map<std::uint32_t, LineMetrics> m_lineMetrics;
    std::vector<std::unique_ptr<FontFace>> m_fallbacks;
    std::unordered_set<char32_t> m_missing;
};

} // namespace engine
