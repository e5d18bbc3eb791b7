/*
 * Paints anti-aliased shapes into a byte buffer and writes it out as a PNG. The rectangle and
 * circle painters measure how far each pixel centre lies inside the shape, turn that into a
 * coverage and hand it to blend, which clips to the canvas and composes the colour over what is
 * there. Gradient and glow go through blend too, so the order of calls decides what ends up on
 * top. Pasting instead replaces pixels outright.
 */
#include "Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace standins {
namespace {

// Coverage of a pixel whose centre lies `distance` inside an edge (negative: outside).
float edgeCoverage(float distance)
{
    // The half-pixel shift centres the ramp on the edge: distance 0 gives 0.5, 0.25 gives 0.75,
    // and half a pixel or more either way gives 1 or 0.
    return std::clamp(distance + 0.5f, 0.0f, 1.0f);
}

// How far a point lies inside a rectangle with rounded corners (negative: outside).
float roundedRectDistance(float px, float py, float left, float top, float right, float bottom, float radius)
{
    // Opposite corners must not overlap, so a 20 x 10 rectangle asked for radius 8 gets 5.
    radius = std::min({radius, (right - left) / 2.0f, (bottom - top) / 2.0f});
    // dx and dy measure how far the point lies beyond the straight part of the sides; both are
    // positive only in a corner square, where the arc decides.
    const float dx = std::max({left + radius - px, px - (right - radius), 0.0f});
    const float dy = std::max({top + radius - py, py - (bottom - radius), 0.0f});
    const float inside = std::min({px - left, right - px, py - top, bottom - py});
    // For a 10 x 10 rectangle at the origin with radius 4, the point (0.5, 0.5) has dx = dy = 3.5,
    // so the distance is 4 - 4.95 = -0.95: outside, though the square corner would contain it.
    if (dx > 0.0f && dy > 0.0f) return std::min(radius - std::hypot(dx, dy), inside);
    return inside;
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float share)
{
    // With a share in [0, 1] the result stays between the two bytes, so the cast cannot wrap.
    // Halfway from 0 to 255 is 127.5, rounded to 128.
    return std::uint8_t(std::lround(float(from) + (float(to) - float(from)) * share));
}

} // namespace

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(std::size_t(width) * std::size_t(height) * 4, 0)
{
}

Rgba Canvas::at(int x, int y) const
{
    // Outside the canvas reads as fully transparent.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    const std::uint8_t* p = &m_pixels[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::blend(int x, int y, Rgba colour, float coverage)
{
    // The painters do no clipping of their own and rely on this test for shapes that reach past
    // the canvas.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0.0f) return;
    std::uint8_t* p = &m_pixels[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    const float source = float(colour.a) / 255.0f * std::min(coverage, 1.0f);
    const float below = float(p[3]) / 255.0f;
    const float out = source + below * (1.0f - source);
    // Nothing visible here or below; returning also avoids dividing by zero for the share.
    if (out <= 0.0f) return;
    // Straight alpha: the colour is the coverage-weighted mean of what is painted and what was there.
    const float share = source / out;
    // White at half coverage over opaque black has share 0.5 and gives an opaque 128 grey; over an
    // empty pixel the share is 1, so the colour stays pure white and only alpha drops to 128.
    p[0] = mix(p[0], colour.r, share);
    p[1] = mix(p[1], colour.g, share);
    p[2] = mix(p[2], colour.b, share);
    p[3] = std::uint8_t(std::lround(out * 255.0f));
}

void Canvas::fillRoundedRect(float left, float top, float right, float bottom, float radius, Rgba colour)
{
    // Rounding outwards visits every partly covered pixel; the next ones out have centres at least
    // half a pixel past the edge, where coverage is 0.
    for (int y = int(std::floor(top)); y < int(std::ceil(bottom)); ++y) {
        for (int x = int(std::floor(left)); x < int(std::ceil(right)); ++x) {
            const float distance =
                roundedRectDistance(float(x) + 0.5f, float(y) + 0.5f, left, top, right, bottom, radius);
            blend(x, y, colour, edgeCoverage(distance));
        }
    }
}

void Canvas::strokeRoundedRect(float left, float top, float right, float bottom, float radius, float width,
                               Rgba colour)
{
    for (int y = int(std::floor(top)); y < int(std::ceil(bottom)); ++y) {
        for (int x = int(std::floor(left)); x < int(std::ceil(right)); ++x) {
            const float distance =
                roundedRectDistance(float(x) + 0.5f, float(y) + 0.5f, left, top, right, bottom, radius);
            // The second term fades the stroke out at its inner edge. With width 2 on whole-pixel
            // edges, distances 0.5 and 1.5 get full coverage and 2.5 gets none.
            blend(x, y, colour, std::min(edgeCoverage(distance), edgeCoverage(width - distance)));
        }
    }
}

void Canvas::fillCircle(float centreX, float centreY, float radius, Rgba colour)
{
    for (int y = int(std::floor(centreY - radius)); y < int(std::ceil(centreY + radius)); ++y) {
        for (int x = int(std::floor(centreX - radius)); x < int(std::ceil(centreX + radius)); ++x) {
            const float distance = radius - std::hypot(float(x) + 0.5f - centreX, float(y) + 0.5f - centreY);
            blend(x, y, colour, edgeCoverage(distance));
        }
    }
}

void Canvas::fillVerticalGradient(Rgba top, Rgba bottom)
{
    for (int y = 0; y < m_height; ++y) {
        // A single row would divide by zero, so it takes the top colour.
        const float share = m_height > 1 ? float(y) / float(m_height - 1) : 0.0f;
        const Rgba row{mix(top.r, bottom.r, share), mix(top.g, bottom.g, share), mix(top.b, bottom.b, share),
                       mix(top.a, bottom.a, share)};
        // Blended, not stored: a translucent gradient lets earlier painting show through.
        for (int x = 0; x < m_width; ++x) blend(x, y, row, 1.0f);
    }
}

void Canvas::fillGlow(float centreX, float centreY, float radius, Rgba colour)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const float distance = std::hypot(float(x) + 0.5f - centreX, float(y) + 0.5f - centreY);
            // Squaring the falloff softens the rim: halfway out, coverage is 0.25. Pixels at or
            // beyond the radius are skipped, as squaring a negative fall would light them again.
            const float fall = 1.0f - distance / radius;
            if (fall > 0.0f) blend(x, y, colour, fall * fall);
        }
    }
}

void Canvas::paste(const Canvas& source, int x, int y)
{
    for (int row = 0; row < source.m_height; ++row) {
        for (int column = 0; column < source.m_width; ++column) {
            const int tx = x + column;
            const int ty = y + row;
            if (tx < 0 || ty < 0 || tx >= m_width || ty >= m_height) continue;
            const Rgba p = source.at(column, row);
            std::uint8_t* target = &m_pixels[(std::size_t(ty) * std::size_t(m_width) + std::size_t(tx)) * 4];
            // Alpha is copied as well, so transparent source pixels erase what was under them.
            target[0] = p.r;
            target[1] = p.g;
            target[2] = p.b;
            target[3] = p.a;
        }
    }
}

bool Canvas::writePng(const std::string& path) const
{
    // The owner closes the file on every return path below.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Handles failed allocation and, later, any libpng error, which jumps back here with a nonzero
    // value. It must therefore come before the first call that writes.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(m_width), png_uint_32(m_height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < m_height; ++y) {
        // Rows lie in memory as 8-bit RGBA from the top, just as the header declares, so they are
        // passed on without conversion.
        png_write_row(png, &m_pixels[std::size_t(y) * std::size_t(m_width) * 4]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace standins
