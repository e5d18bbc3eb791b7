#include "engine/ui/Image.h"

#include <climits>
#include <vector>

#include <stb_image.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

bool Image::initWithFile(const std::string& path)
{
    std::vector<char> bytes;
    if (!FileUtils::instance().getFileData(path, bytes)) return false;
    return initWithBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path);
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
