/*
 * Maps resolved file paths to shared textures, loading each on its first request. Adding and
 * looking up resolve the path the same way, so different spellings that resolve to one file share
 * one entry. The white texel lives outside the map, which is why removal, purge, reload and the
 * count pass it by.
 */
#include "engine/ui/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Texture2D.h"

namespace engine {

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    const std::string fullPath = path.empty() ? std::string() : FileUtils::instance().fullPathForFilename(path);
    if (Texture2D* cached = m_textures.find(fullPath)) return cached;
    Texture2D* texture = fullPath.empty() ? nullptr : Texture2D::createWithFile(fullPath);
    if (!texture) {
        // A failure stores nothing, so the next request for the path tries again.
        log("TextureCache: no image at \"%s\"", path.c_str());
        return nullptr;
    }
    m_textures.add(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const
{
    return path.empty() ? nullptr : m_textures.find(FileUtils::instance().fullPathForFilename(path));
}

Texture2D* TextureCache::getWhiteTexture()
{
    // Made on first use and retained, since the factory hands back an autoreleased object.
    if (!m_white) assignRetained(m_white, Texture2D::createWhite());
    return m_white;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    m_textures.removeObject(texture);
}

void TextureCache::removeAllTextures()
{
    m_textures.removeAll();
}

void TextureCache::removeUnusedTextures()
{
    m_textures.removeUnused();
}

void TextureCache::reloadAllTextures()
{
    for (auto& entry : m_textures.entries()) {
        // Textures are reloaded in place, so nodes holding one see its new size; a failure is
        // logged and the loop goes on.
        if (!entry.second->reload()) log("TextureCache: could not reload \"%s\"", entry.first.c_str());
    }
}

void TextureCache::dumpCachedTextureInfo() const
{
    for (const auto& entry : m_textures.entries()) {
        log("TextureCache: \"%s\" %d x %d", entry.first.c_str(), entry.second->getPixelsWide(),
            entry.second->getPixelsHigh());
    }
    log("TextureCache: %zu textures", m_textures.count());
}

} // namespace engine
