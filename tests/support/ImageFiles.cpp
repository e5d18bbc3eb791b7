/*
 * Writes small single-colour image files for tests, PNG and baseline JPEG through stb and
 * progressive JPEG through libjpeg with its own scan list. Each writer reports failure to write as
 * false.
 */
#include "support/ImageFiles.h"

#include <cstdint>
#include <vector>

#include <stb_image_write.h>

#include <cstdio>

#include <jpeglib.h>

namespace testsupport {

namespace {

std::vector<std::uint8_t> pixels(int width, int height)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4, 0);
    // Steps one RGBA pixel at a time, setting red to 200 and alpha to 255 for an opaque red.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 200;
        rgba[i + 3] = 255;
    }
    return rgba;
}

} // namespace

bool ImageFiles::writePng(const std::string& path, int width, int height)
{
    return stbi_write_png(path.c_str(), width, height, 4, pixels(width, height).data(), width * 4) != 0;
}

bool ImageFiles::writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    // The writer reads width x height x 4 bytes unchecked, so a 2x2 image needs exactly 16.
    if (rgba.size() != std::size_t(width) * std::size_t(height) * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

bool ImageFiles::writeJpeg(const std::string& path, int width, int height)
{
    return stbi_write_jpg(path.c_str(), width, height, 4, pixels(width, height).data(), 90) != 0;
}

bool ImageFiles::writeProgressiveJpeg(const std::string& path, int width, int height, int acBands)
{
    // First passes (the coefficients halved), then the refinements of the same scans.
    std::vector<jpeg_scan_info> scans;
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 sends the DC coefficient without its lowest bit (0, 1), and pass 1 adds that bit
        // (1, 0).
        scans.push_back(jpeg_scan_info{1, {0}, 0, 0, pass, 1 - pass});
        for (int band = 0; band < acBands; ++band) {
            // Splits AC coefficients 1 to 63 without gaps: 2 bands give 1-31 and 32-63. Above 63
            // bands some would be empty; 0 leaves just the DC scans.
            const int first = 1 + band * 63 / acBands;
            const int last = (band + 1) * 63 / acBands;
            scans.push_back(jpeg_scan_info{1, {0}, first, last, pass, 1 - pass});
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // Only the pointer is stored, so the list must live until compression finishes.
    info.scan_info = scans.data();
    info.num_scans = int(scans.size());
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width), 200);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes buffered bytes, so a late write error shows up here.
    return std::fclose(file) == 0;
}

} // namespace testsupport
