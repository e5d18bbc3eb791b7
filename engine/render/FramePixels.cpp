/*
 * Copies the framebuffer into memory and turns it into window pixels or a PNG. The stored rows
 * keep the context's bottom-up order, and both exports walk them from the last to the first to put
 * the top row first. Rows follow each other without padding, which the offsets here rely on.
 */
#include "engine/render/FramePixels.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"

namespace engine {

FramePixels FramePixels::readFramebuffer(int width, int height)
{
    FramePixels frame;
    // A size that is not positive gives an empty frame, which writePng() refuses.
    if (width <= 0 || height <= 0) return frame;
    frame.m_width = width;
    frame.m_height = height;
    frame.m_pixels.resize(std::size_t(width) * std::size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.m_pixels.data());
    return frame;
}

Color4B FramePixels::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    // Four bytes a pixel: in a frame 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* at = &m_pixels[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    return Color4B(at[0], at[1], at[2], at[3]);
}

std::vector<std::int32_t> FramePixels::toArgbTopDown() const
{
    std::vector<std::int32_t> argb;
    argb.reserve(std::size_t(m_width) * std::size_t(m_height));
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const Color4B c = pixel(x, y);
            // Shifted as unsigned, since an alpha of 255 would not fit a signed int; opaque red
            // becomes 0xFFFF0000.
            argb.push_back(std::int32_t(std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8
                                        | std::uint32_t(c.b)));
        }
    }
    return argb;
}

bool FramePixels::writePng(const std::string& path) const
{
    if (empty()) {
        log("FramePixels: no frame to write to \"%s\"", path.c_str());
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        log("FramePixels: cannot write \"%s\"", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here. Create nothing with a destructor below this
    // point, as the jump would skip it; the file is opened above and closes on return.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        log("FramePixels: writing \"%s\" failed", path.c_str());
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(m_width), png_uint_32(m_height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Shots are read back and compared far more than they are kept: the quickest compression,
    // without the filter chosen row by row, which cost more than compressing.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = m_height - 1; y >= 0; --y) {
        png_write_row(png, &m_pixels[std::size_t(y) * std::size_t(m_width) * 4]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace engine
