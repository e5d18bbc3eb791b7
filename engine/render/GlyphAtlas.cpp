#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DeviceTextures.h"
#include "engine/render/FontFace.h"

namespace engine {

const GlyphAtlas::Glyph* GlyphAtlas::find(char32_t codepoint, float pixelSize)
{
    // Sizes are told apart in quarter pixels.
    const std::uint64_t key = std::uint64_t(std::lround(pixelSize * 4.0f)) << 32 | std::uint64_t(codepoint);
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end()) return &found->second;

    // A glyph the face cannot render, or too big for any atlas, is kept as an empty one.
    FontFace::Bitmap bitmap;
    if (!m_face.render(pixelSize, codepoint, bitmap) || bitmap.width + kPadding > kSize
        || bitmap.height + kPadding > kSize) {
        return &m_glyphs.emplace(key, Glyph()).first->second;
    }
    if (m_penX + bitmap.width + kPadding > kSize) {
        m_penX = 0;
        m_penY += m_rowHeight;
        m_rowHeight = 0;
    }
    if (m_penY + bitmap.height + kPadding > kSize) return nullptr;

    Glyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    glyph.u0 = float(m_penX) / float(kSize);
    glyph.v0 = float(m_penY) / float(kSize);
    glyph.u1 = float(m_penX + bitmap.width) / float(kSize);
    glyph.v1 = float(m_penY + bitmap.height) / float(kSize);
    if (bitmap.width > 0 && bitmap.height > 0) {
        // White with premultiplied alpha: every channel is the coverage.
        std::vector<std::uint8_t> texels(bitmap.coverage.size() * 4);
        for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
            std::fill_n(texels.begin() + std::ptrdiff_t(i * 4), 4, bitmap.coverage[i]);
        }
        glBindTexture(GL_TEXTURE_2D, texture());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, m_penX, m_penY, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels.data());
        ++m_changes;
    }
    m_penX += bitmap.width + kPadding;
    m_rowHeight = std::max(m_rowHeight, bitmap.height + kPadding);
    return &m_glyphs.emplace(key, glyph).first->second;
}

void GlyphAtlas::clear()
{
    ++m_changes;
    destroy();
    forget();
}

GLuint GlyphAtlas::texture()
{
    if (!m_texture) {
        // Transparent everywhere, so the padding between glyphs never shows.
        std::vector<std::uint8_t> empty(std::size_t(kSize) * kSize * 4, 0);
        m_texture = DeviceTextures::create(kSize, kSize, empty.data());
    }
    return m_texture;
}

void GlyphAtlas::destroy()
{
    if (m_texture) glDeleteTextures(1, &m_texture);
    m_texture = 0;
}

void GlyphAtlas::forget()
{
    ++m_generation;
    m_glyphs.clear();
    m_penX = 0;
    m_penY = 0;
    m_rowHeight = 0;
    m_texture = 0;
}

} // namespace engine
