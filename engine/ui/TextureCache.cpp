#include "engine/ui/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture2D.h"

namespace engine {

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (Texture2D* cached = textureForKey(path)) return cached;
    Image image;
    if (path.empty() || !image.initWithFile(path)) {
        log("TextureCache: no image at \"%s\"", path.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImage(image, path);
    texture->retain();
    m_textures[path] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const
{
    auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry) {
        if (entry->second == texture) {
            entry->second->release();
            m_textures.erase(entry);
            return;
        }
    }
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : m_textures) entry.second->release();
    m_textures.clear();
}

void TextureCache::removeUnusedTextures()
{
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        if (entry->second->getReferenceCount() == 1) {
            entry->second->release();
            entry = m_textures.erase(entry);
        } else {
            ++entry;
        }
    }
}

void TextureCache::reloadAllTextures()
{
    for (auto& entry : m_textures) {
        if (!entry.second->reload()) log("TextureCache: could not reload \"%s\"", entry.first.c_str());
    }
}

void TextureCache::dumpCachedTextureInfo() const
{
    for (const auto& entry : m_textures) {
        log("TextureCache: \"%s\" %d x %d", entry.first.c_str(), entry.second->getPixelsWide(),
            entry.second->getPixelsHigh());
    }
    log("TextureCache: %zu textures", m_textures.size());
}

TextureCache::~TextureCache()
{
    removeAllTextures();
}

} // namespace engine
