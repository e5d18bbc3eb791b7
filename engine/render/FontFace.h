#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One outline font read with FreeType: advances and line metrics at any size (cached), and
// glyph coverage bitmaps for the glyph atlas. Every font name of the game maps to this one
// face, which covers Simplified Chinese. Main thread only.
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
    // The first Debian font covering Simplified Chinese that is installed; null (logged) when none.
    static std::unique_ptr<FontFace> openSystemFont();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Design metrics at `size` points.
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
    bool setSize(float size);
    // Setting a size costs FreeType real work: each size's metrics are read once.
    const LineMetrics& lineMetrics(float size);

    void* m_library = nullptr;
    void* m_face = nullptr;
    std::unordered_map<std::uint64_t, float> m_advances;
    std::unordered_map<std::uint32_t, LineMetrics> m_lineMetrics;
};

} // namespace engine
