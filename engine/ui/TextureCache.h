#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/NamedRefs.h"

namespace engine {

class Texture2D;

// Owns one texture per resolved image path (file search paths apply), so every sprite of a file shares it. Sprites, nine-slice
// sprites and the frame cache ask it for images; screens purge it when they change.
// Main thread only.
class TextureCache {
public:
    static TextureCache& instance();

    // The cached texture of the path, or a new one sized from the file's header (its pixels are
    // decoded only when first drawn); null (logged) when the file is missing or its header
    // unreadable, so callers can fall back.
    Texture2D* addImage(const std::string& path);
    // Null when the path has not been loaded.
    Texture2D* textureForKey(const std::string& path) const;
    std::size_t getTextureCount() const { return m_textures.count(); }
    // The shared white texel; it is no file's, so no purge or removal drops it.
    Texture2D* getWhiteTexture();

    // Releasing. Nodes that still hold a texture keep it alive; they just stop sharing it.
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // The purge: drops only the textures nobody but the cache holds.
    void removeUnusedTextures();

    // After the renderer lost its state: reads every cached file again.
    void reloadAllTextures();
    // Logs each texture's path and pixel size, then the count.
    void dumpCachedTextureInfo() const;

private:
    TextureCache() = default;

    NamedRefs<Texture2D> m_textures;
    Texture2D* m_white = nullptr;
};

} // namespace engine
