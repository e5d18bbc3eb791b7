#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// A frame read back from the framebuffer: 8-bit RGBA, rows from the bottom up as the context
// keeps them, so (x, y) counts pixels from the bottom-left like design points. Screenshots,
// the desktop window and pixel tests. Plain value; the thread of the context.
class FramePixels {
public:
    // What the currently bound framebuffer holds in the rectangle from the origin.
    static FramePixels readFramebuffer(int width, int height);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    // Transparent black outside the frame.
    Color4B pixel(int x, int y) const;
    // Rows top first, each pixel 0xAARRGGBB: what a window toolkit's image takes.
    std::vector<std::int32_t> toArgbTopDown() const;

    // Writes a PNG (top row first, compressed for speed rather than size); false (logged) when the file cannot be written.
    bool writePng(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace engine
