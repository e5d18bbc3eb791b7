/*
 * Renders each glyph on its first request and keeps it by codepoint and size, so later lookups
 * only read the map. Pixels go to the shared page while it has room, then to the atlas's own page.
 * When both refuse, the lookup returns null and stores nothing, so the same glyph can be asked for
 * again after clear().
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/FontFace.h"

namespace engine {

const GlyphAtlas::Glyph* GlyphAtlas::find(char32_t codepoint, float pixelSize)
{
    // Sizes are told apart in quarter pixels.
    const std::uint64_t key = std::uint64_t(std::lround(pixelSize * 4.0f)) << 32 | std::uint64_t(codepoint);
    // Sizes that round to the same quarter share the bitmap rendered for whichever came first:
    // 12.0 and 12.1 both give 48.
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end()) return &found->second;

    // A glyph the face cannot render, or too big for any page, is kept as an empty one.
    FontFace::Bitmap bitmap;
    constexpr int kLargest = PicturePage::kSize - 2 * PicturePage::kBorder;
    if (!m_face.render(pixelSize, codepoint, bitmap) || bitmap.width > kLargest || bitmap.height > kLargest) {
        return &m_glyphs.emplace(key, Glyph()).first->second;
    }
    Glyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    // A bitmap without pixels keeps its metrics but takes no place on a page and does not count as
    // a change.
    if (bitmap.width > 0 && bitmap.height > 0) {
        // White with premultiplied alpha: every channel is the coverage.
        std::vector<std::uint8_t> texels(bitmap.coverage.size() * 4);
        for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
            std::fill_n(texels.begin() + std::ptrdiff_t(i * 4), 4, bitmap.coverage[i]);
        }
        const auto border = PicturePage::Border::Clear;
        std::optional<PicturePage::Place> place = m_shared.put(bitmap.width, bitmap.height, texels.data(), border);
        PicturePage* page = &m_shared;
        if (place) {
            m_sharedPlaces.push_back(*place);
        } else {
            page = &m_own;
            place = m_own.put(bitmap.width, bitmap.height, texels.data(), border);
            if (!place) return nullptr;
        }
        ++m_changes;
        const Rect area = PicturePage::areaOf(*place, bitmap.width, bitmap.height);
        glyph.texture = page->texture();
        glyph.u0 = area.getMinX();
        glyph.v0 = area.getMinY();
        glyph.u1 = area.getMaxX();
        glyph.v1 = area.getMaxY();
    }
    return &m_glyphs.emplace(key, glyph).first->second;
}

void GlyphAtlas::clear()
{
    ++m_changes;
    // The places go back one by one, before forget() empties the list that names them; the shared
    // page itself stays.
    for (const PicturePage::Place& place : m_sharedPlaces) m_shared.free(place);
    m_own.destroy();
    forget();
}

void GlyphAtlas::destroy()
{
    m_own.destroy();
}

void GlyphAtlas::forget()
{
    // Reached from clear() too, so the generation moves whenever glyphs found earlier stop being
    // valid.
    ++m_generation;
    m_glyphs.clear();
    m_sharedPlaces.clear();
    m_own.forget();
}

} // namespace engine
