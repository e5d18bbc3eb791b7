#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class Texture2D;

// The context's copies of the engine's textures: each file is decoded and uploaded the first time
// its texture is drawn, its pixels freed once uploaded, and the copy kept while anything else
// still holds the texture (a purged, unused texture loses its copy at the end of the frame).
// Pixels go up with premultiplied alpha, as the renderer blends them. A texture that cannot be
// uploaded (its file does not decode, or it is larger than the context allows) is logged once and
// draws nothing. Owned by the renderer; main thread, on its context.
class DeviceTextures {
public:
    DeviceTextures() = default;
    ~DeviceTextures();
    DeviceTextures(const DeviceTextures&) = delete;
    DeviceTextures& operator=(const DeviceTextures&) = delete;

    // The context's name for the texture; 0 when it cannot be drawn.
    GLuint nameOf(Texture2D& texture);
    // One opaque white texel: colour layers and stand-ins are drawn with it.
    GLuint white();
    // An RGBA texture of the given size, filled from `pixels` when not null (top row first).
    static GLuint create(int width, int height, const void* pixels);

    // End of a frame: drops the copies of textures only this store still holds.
    void dropUnused();
    // A scene went: a cached texture that only the cache and this store still hold belongs to no
    // live node, so the cache lets go of it (and of every unused one); its copy goes at dropUnused.
    void releaseCachedUnused();
    // The textures that have a copy on the context.
    std::size_t count() const { return m_names.size(); }
    // Grows with every texture put on the context: a frame can tell no picture changed.
    std::uint64_t uploadCount() const { return m_uploads; }
    // Whether every pixel of the named texture is opaque.
    bool isOpaque(GLuint name) const { return name && m_opaque.count(name) > 0; }
    // Deletes every copy: only while the context is current.
    void deleteAll();
    // The context is gone with its textures: forgets every name without deleting it, so each
    // texture is uploaded again on its next use.
    void forgetAll();

private:
    GLuint upload(const Texture2D& texture);
    // A texture on the context, noted as opaque when it is.
    GLuint put(int width, int height, const void* pixels, bool opaque);
    void forget(GLuint name);
    void clear(bool deleteNames);

    // The name of each texture drawn (0 for one that cannot be); each texture is retained.
    std::unordered_map<Texture2D*, GLuint> m_names;
    std::unordered_set<GLuint> m_opaque;
    GLuint m_white = 0;
    std::uint64_t m_uploads = 0;
};

} // namespace engine
