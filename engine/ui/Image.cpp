#include "engine/ui/Image.h"

#include <climits>
#include <fstream>
#include <iterator>

#include <stb_image.h>

#include "engine/base/Log.h"

namespace engine {

bool Image::initWithFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log("Image: cannot open %s", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return initWithBytes(bytes.data(), bytes.size(), path);
}

bool Image::initWithBytes(const unsigned char* bytes, std::size_t length, const std::string& source)
{
    if (!bytes || length == 0 || length > std::size_t(INT_MAX)) {
        log("Image: %s is empty or too large", source.c_str());
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes, int(length), &width, &height, &channels, STBI_rgb_alpha);
    if (!decoded) {
        log("Image: %s is not a readable PNG or JPEG (%s)", source.c_str(), stbi_failure_reason());
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(decoded, decoded + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(decoded);
    return true;
}

} // namespace engine
