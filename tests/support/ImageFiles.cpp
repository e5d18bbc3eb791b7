#include "support/ImageFiles.h"

#include <cstdint>
#include <vector>

#include <stb_image_write.h>

namespace testsupport {

namespace {

std::vector<std::uint8_t> pixels(int width, int height)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4, 0);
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
    if (rgba.size() != std::size_t(width) * std::size_t(height) * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

bool ImageFiles::writeJpeg(const std::string& path, int width, int height)
{
    return stbi_write_jpg(path.c_str(), width, height, 4, pixels(width, height).data(), 90) != 0;
}

} // namespace testsupport
