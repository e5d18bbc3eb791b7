#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/base/Point.h"
#include "engine/render/PicturePage.h"

namespace engine {

class Texture2D;

// A texture's copy on the context: the texture it lies in, where in that texture (a small
// picture fills only its part of a shared page), and whether every pixel is opaque.
struct DeviceTexture {
    GLuint name = 0;
    float left = 0.0f;
    float top = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    bool opaque = false;

    // A texture the quads sample whole.
    static DeviceTexture whole(GLuint name, bool opaque = false)
    {
        return DeviceTexture{name, 0.0f, 0.0f, 1.0f, 1.0f, opaque};
    }
    // A texture coordinate of the picture in those of the texture it lies in.
    Point place(const Point& uv) const { return Point(left + uv.x * width, top + uv.y * height); }
};

// The context's copies of the engine's textures: each file is decoded and uploaded the first time
// its texture is drawn, its pixels freed once uploaded, and the copy kept while anything else
// still holds the texture (a purged, unused texture loses its copy at the end of the frame).
// Small pictures share a page while it has room. Pixels go up with premultiplied alpha, as the
// renderer blends them. A texture that cannot be uploaded (its file does not decode, or it is
// larger than the context allows) is logged once and draws nothing. Owned by the renderer; main
// thread, on its context.
class DeviceTextures {
public:
    DeviceTextures() = default;
    ~DeviceTextures();
    DeviceTextures(const DeviceTextures&) = delete;
    DeviceTextures& operator=(const DeviceTextures&) = delete;

    // The texture's copy; its name is 0 when it cannot be drawn.
    DeviceTexture copyOf(Texture2D& texture);
    // The texture's copy in a texture of its own, for quads that reach past the picture's edges
    // and show its edge pixels there: a picture on the page gets one besides.
    DeviceTexture ownCopyOf(Texture2D& texture);
    // One opaque white texel: colour layers and stand-ins are drawn with it.
    DeviceTexture white();
    // An RGBA texture of the given size, filled from `pixels` when not null (top row first).
    static GLuint create(int width, int height, const void* pixels);

    // End of a frame: drops the copies of textures only this store still holds.
    void dropUnused();
    // A scene went: a cached texture that only the cache and this store still hold belongs to no
    // live node, so the cache lets go of it (and of every unused one); its copy goes at dropUnused.
    void releaseCachedUnused();
    // The page the small pictures share, for the glyphs to share too.
    PicturePage& page() { return m_page; }
    // The textures that have a copy on the context.
    std::size_t count() const { return m_copies.size(); }
    // Grows with every texture put on the context: a frame can tell no picture changed.
    std::uint64_t uploadCount() const { return m_uploads; }
    // Deletes every copy: only while the context is current.
    void deleteAll();
    // The context is gone with its textures: forgets every name without deleting it, so each
    // texture is uploaded again on its next use.
    void forgetAll();

private:
    // A copy, and its place when it lies on the page, with the name of its copy of its own once
    // one was asked for (0 when it could not be made).
    struct Copy {
        DeviceTexture texture;
        std::optional<PicturePage::Place> onPage;
        std::optional<GLuint> ownName;
    };
    enum class Where { PageIfSmall, OwnTexture };

    // The texture's copy, uploaded (the texture retained) on first use.
    Copy& entryOf(Texture2D& texture);
    Copy upload(const Texture2D& texture, Where where);
    // The picture on the page while it has room (small pictures asked there), else in a texture
    // of its own.
    Copy put(int width, int height, const std::uint8_t* pixels, bool opaque, Where where);
    // Gives back what a copy holds on the context.
    void drop(const Copy& copy);
    void clear(bool deleteNames);

    // The copy of each texture drawn (named 0 for one that cannot be); each texture is retained.
    std::unordered_map<Texture2D*, Copy> m_copies;
    PicturePage m_page;
    std::optional<Copy> m_white;
    std::uint64_t m_uploads = 0;
};

} // namespace engine
