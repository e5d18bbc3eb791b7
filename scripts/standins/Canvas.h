#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace standins {

// Colours are straight-alpha bytes.
using Rgba = engine::Color4B;

// A picture being painted: straight-alpha RGBA rows from the top, drawn over with coverage in
// [0, 1] so edges are smooth and every run paints the same bytes. Written out as a PNG.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgba at(int x, int y) const;

    // Paints `colour` over the pixel with the given coverage (0 leaves it, 1 covers it).
    void blend(int x, int y, Rgba colour, float coverage);
    // A rectangle with corners of `radius`, edges smoothed over one pixel.
    void fillRoundedRect(float left, float top, float right, float bottom, float radius, Rgba colour);
    // The rectangle's edge, `width` wide inside it; the inside is left as it is.
    void strokeRoundedRect(float left, float top, float right, float bottom, float radius, float width, Rgba colour);
    void fillCircle(float centreX, float centreY, float radius, Rgba colour);
    // From `top` colour on the first row to `bottom` on the last, over the whole canvas.
    void fillVerticalGradient(Rgba top, Rgba bottom);
    // A disc whose alpha falls from `colour`'s at the centre to nothing at `radius`.
    void fillGlow(float centreX, float centreY, float radius, Rgba colour);
    // Copies `source` onto this canvas with its top-left at (x, y).
    void paste(const Canvas& source, int x, int y);

    // False when the file cannot be written.
    bool writePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace standins
