#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/PicturePage.h"

namespace engine {

class FontFace;

// The glyphs labels have drawn (white, the coverage as alpha), each put on the page the small
// pictures share, so that a screen's text and pictures go out in few draw calls; when the page
// has no room, on a page of the atlas's own. When that is full too the caller sends what it
// batched and clears the atlas. Owned by the renderer; main thread, on its context.
class GlyphAtlas {
public:
    // Where one glyph lies, in which texture, and its box in pixels from the pen on the baseline.
    struct Glyph {
        GLuint texture = 0;
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 0.0f;
        float v1 = 0.0f;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    // Borrows the shared page, which lives as long as the atlas.
    GlyphAtlas(FontFace& face, PicturePage& shared) : m_face(face), m_shared(shared) {}

    // The glyph at the pixel size, rasterised on first use (an empty one when the face cannot
    // render it at that size); null when the atlas is full: clear it and ask again.
    const Glyph* find(char32_t codepoint, float pixelSize);
    // Empties the atlas: the glyphs found before are no longer valid.
    void clear();
    // Grows with every change to the glyphs' pixels: a frame can tell the atlas is as it was.
    std::uint64_t changeCount() const { return m_changes; }
    // Grows each time the atlas is emptied: glyphs found in another generation are not valid.
    std::uint64_t generation() const { return m_generation; }

    // Deletes the atlas's own page: only while the context is current.
    void destroy();
    // The context is gone, the shared page with it: forgets every glyph without deleting a texture.
    void forget();

private:
    FontFace& m_face;
    PicturePage& m_shared;
    PicturePage m_own;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    // The places the glyphs took on the shared page.
    std::vector<PicturePage::Place> m_sharedPlaces;
    std::uint64_t m_changes = 0;
    std::uint64_t m_generation = 0;
};

} // namespace engine
