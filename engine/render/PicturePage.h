#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {

// One texture that the context's small pictures and the labels' glyphs share, so that quads of
// different pictures and text go out in one draw call. Each picture is packed in rows of like
// height with a border around it: of its own edge pixels, so that filtered at its edge it samples
// as a texture of its own clamped to its edge would, or clear, as a glyph fades out at its edge.
// A freed place is taken again by a picture of about its size. Owned by the context's textures;
// main thread, on its context.
class PicturePage {
public:
    static constexpr int kSize = 1024;
    // Pictures up to this many pixels on each side share the page; larger ones have their own.
    static constexpr int kLargestPicture = 256;

    // The width of the border around each picture.
    static constexpr int kBorder = 1;

    // The page's pixels a picture took, its border included: the picture's own start kBorder
    // in from the place's corner at its first row and column.
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    PicturePage() = default;
    PicturePage(const PicturePage&) = delete;
    PicturePage& operator=(const PicturePage&) = delete;

    // What a picture's border repeats: its edge pixels, or transparent ones.
    enum class Border { Edge, Clear };

    // Whether a picture file of that size is one of those that share the page.
    static bool holds(int width, int height)
    {
        return width > 0 && height > 0 && width <= kLargestPicture && height <= kLargestPicture;
    }
    // Puts the picture (RGBA, top row first) on the page; none when it has no room left.
    std::optional<Place> put(int width, int height, const std::uint8_t* pixels, Border border);
    // Where a picture of that size put at the place lies on the page, in texture coordinates
    // (y from the first row).
    static Rect areaOf(const Place& place, int width, int height);
    // The picture at the place is gone: another may take its pixels.
    void free(const Place& place) { m_freed.push_back(place); }
    // The page's name on the context (0 before a picture is put on it).
    GLuint texture() const { return m_texture; }

    // Deletes the texture: only while the context is current.
    void destroy();
    // The context is gone: the page starts empty, its texture forgotten without being deleted.
    void forget();

private:
    // A row of places of one height, filled from the left.
    struct Row {
        int y = 0;
        int height = 0;
        int filled = 0;
    };

    // Where a picture of that size with its border goes, taken from the free pixels.
    std::optional<Place> take(int width, int height);
    std::optional<Place> takeFreed(int width, int height);
    std::optional<Place> takeInRow(int width, int height, bool anyHeight);

    GLuint m_texture = 0;
    std::vector<Row> m_rows;
    std::vector<Place> m_freed;
    // The height the rows so far take from the top.
    int m_rowsHeight = 0;
};

} // namespace engine
