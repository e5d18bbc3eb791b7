/*
 * Keeps one copy in the graphics context for each texture that is drawn, made on first request by
 * decoding the texture's file. Small pictures are placed on a shared page when it has room, others
 * get a GL texture of their own. The table holds one reference to each texture it lists, and the
 * reference count tells when nobody else needs it. Calls that create or delete names need the
 * context to be current; forgetAll and the destructor drop the records without touching GL names.
 */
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
    // Both bounds are inclusive: with a largest size of 4096, 4096 x 4096 fits and 4097 x 10 does
    // not. A zero or negative side is refused too.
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

DeviceTexture DeviceTextures::copyOf(Texture2D& texture)
{
    return entryOf(texture).texture;
}

// For a caller that needs the picture alone in a texture. One on the page is uploaded a second
// time, once, and that name is kept beside the page copy; one already alone is returned as it is.
DeviceTexture DeviceTextures::ownCopyOf(Texture2D& texture)
{
    Copy& copy = entryOf(texture);
    if (!copy.onPage) return copy.texture;
    if (!copy.ownName) copy.ownName = upload(texture, Where::OwnTexture).texture.name;
    return DeviceTexture::whole(*copy.ownName, copy.texture.opaque);
}

DeviceTextures::Copy& DeviceTextures::entryOf(Texture2D& texture)
{
    auto found = m_copies.find(&texture);
    if (found != m_copies.end()) return found->second;
    texture.retain();
    // A failed upload is stored as well, as an empty copy, so a broken picture is not decoded and
    // logged again on each draw.
    return m_copies.emplace(&texture, upload(texture, Where::PageIfSmall)).first->second;
}

DeviceTexture DeviceTextures::white()
{
    if (!m_white) {
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        m_white = put(1, 1, texel, true, Where::PageIfSmall);
    }
    return m_white->texture;
}

DeviceTextures::Copy DeviceTextures::put(int width, int height, const std::uint8_t* pixels, bool opaque, Where where)
{
    ++m_uploads;
    if (where == Where::PageIfSmall && PicturePage::holds(width, height)) {
        // A page without room gives no place, and the picture falls through to a texture of its
        // own.
        if (const std::optional<PicturePage::Place> place = m_page.put(width, height, pixels, PicturePage::Border::Edge)) {
            const Rect area = PicturePage::areaOf(*place, width, height);
            const DeviceTexture onPage{m_page.texture(), area.getMinX(), area.getMinY(), area.size.width, area.size.height,
                                       opaque};
            return Copy{onPage, place, std::nullopt};
        }
    }
    return Copy{DeviceTexture::whole(create(width, height, pixels), opaque), std::nullopt, std::nullopt};
}

void DeviceTextures::drop(const Copy& copy)
{
    // A copy on the page carries the page's texture name, which other pictures share, so its place
    // is freed and the name is not deleted.
    if (copy.onPage) {
        m_page.free(*copy.onPage);
    } else if (copy.texture.name) {
        glDeleteTextures(1, &copy.texture.name);
    }
    if (copy.ownName && *copy.ownName) glDeleteTextures(1, &*copy.ownName);
}

GLuint DeviceTextures::create(int width, int height, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are read as tightly packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

void DeviceTextures::dropUnused()
{
    for (auto entry = m_copies.begin(); entry != m_copies.end();) {
        Texture2D* texture = entry->first;
        // A count of 1 is the table's own reference, so nobody else can ask for the texture any
        // more.
        if (texture->getReferenceCount() > 1) {
            ++entry;
            continue;
        }
        drop(entry->second);
        entry = m_copies.erase(entry);
        // Released last, since this may destroy the texture: its entry, keyed by the pointer, must
        // be gone by then.
        texture->release();
    }
}

void DeviceTextures::releaseCachedUnused()
{
    TextureCache& cache = TextureCache::instance();
    for (const auto& entry : m_copies) {
        Texture2D* texture = entry.first;
        // Two references can be the table's and the cache's; the lookup confirms that the second
        // holder is the cache and not some other object. The table is left unchanged here, and the
        // copies go with a later dropUnused.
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

DeviceTextures::Copy DeviceTextures::upload(const Texture2D& texture, Where where)
{
    // Tested before the path, so a white texture needs no file and costs one texel.
    if (texture.isWhite()) {
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        return put(1, 1, texel, true, where);
    }
    const std::string& path = texture.getPath();
    if (path.empty()) {
        log("DeviceTextures: a texture without a file has no pixels to draw");
        return Copy{};
    }
    // A picture the context cannot hold is refused before it is decoded; its file may have
    // changed since its header was read, so the decoded size is held to the same bound.
    if (!fitsContext(path, texture.getPixelsWide(), texture.getPixelsHigh())) return Copy{};
    Image image;
    if (!image.initWithFile(path)) {
        log("DeviceTextures: \"%s\" no longer decodes and is not drawn", path.c_str());
        return Copy{};
    }
    if (!fitsContext(path, image.getWidth(), image.getHeight())) return Copy{};
    // Blended with premultiplied alpha: a transparent pixel adds nothing of its colour at edges.
    // The decoded pixels go with `image` once the context holds its copy.
    const bool opaque = image.premultiplyAlpha();
    return put(image.getWidth(), image.getHeight(), image.getPixels().data(), opaque, where);
}

// Gives back every texture reference in both modes. With deleteNames false no GL call is made for
// the copies, because names of a lost context could belong to other textures in a new one. The
// white texel is reset either way and made afresh by the next white().
void DeviceTextures::clear(bool deleteNames)
{
    for (auto& [texture, copy] : m_copies) {
        if (deleteNames) drop(copy);
        texture->release();
    }
    m_copies.clear();
    if (deleteNames && m_white) drop(*m_white);
    m_white.reset();
    if (deleteNames) {
        m_page.destroy();
    } else {
        m_page.forget();
    }
}

} // namespace engine
