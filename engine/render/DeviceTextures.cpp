#include "engine/render/DeviceTextures.h"

#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

namespace engine {

namespace {

// False (logged) when the context's textures cannot be that large.
bool fitsContext(const std::string& path, int width, int height)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > 0 && height > 0 && width <= largest && height <= largest) return true;
    log("DeviceTextures: \"%s\" (%d x %d) does not fit the context's largest texture (%d) and is not drawn",
        path.c_str(), width, height, int(largest));
    return false;
}

} // namespace

DeviceTextures::~DeviceTextures()
{
    // The names die with the context; only the references to the textures are given back here.
    clear(false);
}

GLuint DeviceTextures::nameOf(Texture2D& texture)
{
    auto found = m_names.find(&texture);
    if (found != m_names.end()) return found->second;
    texture.retain();
    GLuint name = upload(texture);
    m_names.emplace(&texture, name);
    return name;
}

GLuint DeviceTextures::white()
{
    if (!m_white) {
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        m_white = put(1, 1, texel, true);
    }
    return m_white;
}

GLuint DeviceTextures::put(int width, int height, const void* pixels, bool opaque)
{
    ++m_uploads;
    const GLuint name = create(width, height, pixels);
    if (opaque) m_opaque.insert(name);
    return name;
}

void DeviceTextures::forget(GLuint name)
{
    m_opaque.erase(name);
}

GLuint DeviceTextures::create(int width, int height, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

void DeviceTextures::dropUnused()
{
    for (auto entry = m_names.begin(); entry != m_names.end();) {
        Texture2D* texture = entry->first;
        if (texture->getReferenceCount() > 1) {
            ++entry;
            continue;
        }
        if (entry->second) glDeleteTextures(1, &entry->second);
        forget(entry->second);
        entry = m_names.erase(entry);
        texture->release();
    }
}

void DeviceTextures::releaseCachedUnused()
{
    TextureCache& cache = TextureCache::instance();
    for (const auto& entry : m_names) {
        Texture2D* texture = entry.first;
        if (texture->getReferenceCount() == 2 && cache.textureForKey(texture->getPath()) == texture) {
            cache.removeTexture(texture);
        }
    }
    cache.removeUnusedTextures();
}

void DeviceTextures::deleteAll()
{
    clear(true);
}

void DeviceTextures::forgetAll()
{
    clear(false);
}

GLuint DeviceTextures::upload(const Texture2D& texture)
{
    if (texture.isWhite()) {
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        return put(1, 1, texel, true);
    }
    const std::string& path = texture.getPath();
    if (path.empty()) {
        log("DeviceTextures: a texture without a file has no pixels to draw");
        return 0;
    }
    // A picture the context cannot hold is refused before it is decoded; its file may have
    // changed since its header was read, so the decoded size is held to the same bound.
    if (!fitsContext(path, texture.getPixelsWide(), texture.getPixelsHigh())) return 0;
    Image image;
    if (!image.initWithFile(path)) {
        log("DeviceTextures: \"%s\" no longer decodes and is not drawn", path.c_str());
        return 0;
    }
    if (!fitsContext(path, image.getWidth(), image.getHeight())) return 0;
    // Blended with premultiplied alpha: a transparent pixel adds nothing of its colour at edges.
    // The decoded pixels go with `image` once the context holds its copy.
    const bool opaque = image.premultiplyAlpha();
    return put(image.getWidth(), image.getHeight(), image.getPixels().data(), opaque);
}

void DeviceTextures::clear(bool deleteNames)
{
    for (auto& [texture, name] : m_names) {
        if (deleteNames && name) glDeleteTextures(1, &name);
        texture->release();
    }
    m_names.clear();
    m_opaque.clear();
    if (deleteNames && m_white) glDeleteTextures(1, &m_white);
    m_white = 0;
}

} // namespace engine
