#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class FontFace;

// The glyphs labels have drawn, packed in rows into one texture (white, the coverage as
// alpha), so a screen's text goes out in few draw calls whatever its labels. When the texture
// is full the caller sends what it batched and clears the atlas. Owned by the renderer; main
// thread, on its context.
class GlyphAtlas {
public:
    // Where one glyph lies in the texture, and its box in pixels from the pen on the baseline.
    struct Glyph {
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 0.0f;
        float v1 = 0.0f;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    explicit GlyphAtlas(FontFace& face) : m_face(face) {}

    // The glyph at the pixel size, rasterised on first use (an empty one when the face cannot
    // render it at that size); null when the atlas is full: clear it and ask again.
    const Glyph* find(char32_t codepoint, float pixelSize);
    // Empties the atlas: the glyphs found before are no longer valid.
    void clear();
    GLuint texture();
    // Grows with every change to the texture's pixels: a frame can tell the atlas is as it was.
    std::uint64_t changeCount() const { return m_changes; }
    // Grows each time the atlas is emptied: glyphs found in another generation are not valid.
    std::uint64_t generation() const { return m_generation; }

    // Deletes the texture: only while the context is current.
    void destroy();
    // The context is gone: forgets the texture without deleting it.
    void forget();

private:
    static constexpr int kSize = 1024;
    static constexpr int kPadding = 1;

    FontFace& m_face;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    GLuint m_texture = 0;
    int m_penX = 0;
    int m_penY = 0;
    int m_rowHeight = 0;
    std::uint64_t m_changes = 0;
    std::uint64_t m_generation = 0;
};

} // namespace engine
