/*
 * Measures and rasterises glyphs through FreeType. advance() and render() first ask faceFor()
 * which face has the code point and hand the call over when it is a fallback. The FreeType face
 * holds one current size, shared by measuring and drawing, so setSize() must come before each load
 * or metrics read. Advances and line metrics are cached by the exact size, while bitmaps are
 * rendered anew on each call.
 */
#include "engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <iterator>
#include <cstring>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Debian's fonts that carry the Simplified Chinese the game shows, in order of preference
// (the set-up script installs the first).
const char* const kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};

// Debian's outline fonts for the emoji and symbols players type, in order of preference (the
// set-up script installs the first).
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
};

// The first of the fonts that is installed, or null.
const char* firstInstalled(const char* const* paths, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (access(paths[i], R_OK) == 0) return paths[i];
    }
    return nullptr;
}

FT_Face faceOf(void* face)
{
    return static_cast<FT_Face>(face);
}

// A size as a key of the caches: its bits.
std::uint32_t bitsOf(float size)
{
    // The exact bits are compared, with no rounding: sizes that differ in the last bit get entries
    // of their own.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &size, sizeof bits);
    return bits;
}

// 26.6 fixed point, as FreeType measures.
float fromFixed(FT_Pos value)
{
    // 64 units make one: 800 becomes 12.5.
    return float(value) / 64.0f;
}

} // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path)
{
    // The object takes the library and the face as soon as each exists, so its destructor releases
    // them on the early returns below.
    std::unique_ptr<FontFace> font(new FontFace());
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        log("FontFace: FreeType does not start");
        return nullptr;
    }
    font->m_library = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        log("FontFace: \"%s\" is missing or not a font", path.c_str());
        return nullptr;
    }
    font->m_face = face;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return font;
}

std::unique_ptr<FontFace> FontFace::openSystemFont()
{
    const char* path = firstInstalled(kSystemFonts, std::size(kSystemFonts));
    if (!path) {
        log("FontFace: no font covering Simplified Chinese is installed (fonts-wqy-microhei)");
        return nullptr;
    }
    std::unique_ptr<FontFace> font = open(path);
    const char* fallback = firstInstalled(kFallbackFonts, std::size(kFallbackFonts));
    if (!fallback) {
        log("FontFace: no font covering emoji and symbols is installed (fonts-symbola)");
    } else if (font) {
        // A fallback that does not open is left out, and the main font is still returned.
        if (std::unique_ptr<FontFace> face = open(fallback)) font->addFallback(std::move(face));
    }
    return font;
}

void FontFace::addFallback(std::unique_ptr<FontFace> fallback)
{
    m_fallbacks.push_back(std::move(fallback));
}

bool FontFace::hasGlyph(char32_t codepoint) const
{
    // FreeType gives index 0 to a character the font lacks.
    return FT_Get_Char_Index(faceOf(m_face), FT_ULong(codepoint)) != 0;
}

FontFace& FontFace::faceFor(char32_t codepoint)
{
    if (hasGlyph(codepoint)) return *this;
    // Fallbacks are asked only for their own glyphs, not for those of their fallbacks. The face
    // returned therefore picks itself when the call is handed on, which ends the recursion.
    for (const std::unique_ptr<FontFace>& fallback : m_fallbacks) {
        if (fallback->hasGlyph(codepoint)) return *fallback;
    }
    if (m_missing.insert(codepoint).second) {
        log("FontFace: no installed font has U+%04X", static_cast<unsigned>(codepoint));
    }
    return *this;
}

FontFace::~FontFace()
{
    // The face goes before its library: closing the library frees its faces too, and the handle
    // would then dangle.
    if (m_face) FT_Done_Face(faceOf(m_face));
    if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

float FontFace::advance(float size, char32_t codepoint)
{
    // Size bits in the upper half, code point in the lower: size 1.0 and "A" give
    // 0x3F80000000000041.
    const std::uint64_t key = std::uint64_t(bitsOf(size)) << 32 | std::uint64_t(codepoint);
    auto found = m_advances.find(key);
    if (found != m_advances.end()) return found->second;
    FontFace& drawing = faceFor(codepoint);
    float width = 0.0f;
    // A fallback keeps the width in its own cache as well. Without hinting, the advance is not
    // rounded to whole pixels.
    if (&drawing != this) {
        width = drawing.advance(size, codepoint);
    } else if (setSize(size)
               && FT_Load_Char(faceOf(m_face), FT_ULong(codepoint), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        width = fromFixed(faceOf(m_face)->glyph->advance.x);
    }
    // A failed load is cached too, as width 0, and is not tried again.
    m_advances.emplace(key, width);
    return width;
}

float FontFace::lineHeight(float size)
{
    return lineMetrics(size).height;
}

float FontFace::ascender(float size)
{
    return lineMetrics(size).ascender;
}

float FontFace::descender(float size)
{
    return lineMetrics(size).descender;
}

const FontFace::LineMetrics& FontFace::lineMetrics(float size)
{
    const std::uint32_t key = bitsOf(size);
    auto found = m_lineMetrics.find(key);
    if (found != m_lineMetrics.end()) return found->second;
    LineMetrics metrics;
    if (setSize(size)) {
        const FT_Size_Metrics& read = faceOf(m_face)->size->metrics;
        metrics = LineMetrics{fromFixed(read.height), fromFixed(read.ascender), fromFixed(read.descender)};
    }
    // References to elements of an unordered_map survive later insertions, so the one returned
    // stays good while the face lives. A size that was refused is stored with zero metrics.
    return m_lineMetrics.emplace(key, metrics).first->second;
}

bool FontFace::render(float pixelSize, char32_t codepoint, Bitmap& bitmap)
{
    FontFace& drawing = faceFor(codepoint);
    if (&drawing != this) return drawing.render(pixelSize, codepoint, bitmap);
    if (!setSize(pixelSize)) return false;
    FT_Face face = faceOf(m_face);
    // Outlines only: the embedded one-bit strikes of some CJK fonts would come out jagged.
    if (FT_Load_Char(face, FT_ULong(codepoint), FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) return false;
    const FT_Bitmap& source = face->glyph->bitmap;
    // The copy below needs one byte a pixel with rows running from the top down; other layouts are
    // refused.
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY || source.pitch < 0) return false;
    bitmap.width = int(source.width);
    bitmap.height = int(source.rows);
    bitmap.left = face->glyph->bitmap_left;
    bitmap.top = face->glyph->bitmap_top;
    // A glyph without ink leaves the coverage empty and still counts as rendered.
    bitmap.coverage.assign(std::size_t(bitmap.width) * std::size_t(bitmap.height), 0);
    for (int row = 0; row < bitmap.height; ++row) {
        // Source rows lie `pitch` bytes apart, the copy's rows `width` bytes: with pitch 8 and
        // width 5, row 2 is read at byte 16 and stored at byte 10.
        const unsigned char* from = source.buffer + std::ptrdiff_t(row) * source.pitch;
        std::memcpy(&bitmap.coverage[std::size_t(row) * std::size_t(bitmap.width)], from, std::size_t(bitmap.width));
    }
    return true;
}

bool FontFace::setSize(float size)
{
    // Written as a negation so that NaN is refused as well.
    if (!(size > 0.0f) || size > 4096.0f) return false;
    // At 72 dots an inch a point is one pixel, so the same call serves design sizes and pixel
    // sizes; 12.5 is passed as 800. The zero width means the same as the height.
    return FT_Set_Char_Size(faceOf(m_face), 0, FT_F26Dot6(std::lround(size * 64.0f)), 72, 72) == 0;
}

} // namespace engine
