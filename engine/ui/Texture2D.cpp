/*
 * Takes a texture's pixel size from an image header or from the caller, and remembers the path so
 * that reload() can run the same init again.
 */
#include "engine/ui/Texture2D.h"

#include "engine/ui/Image.h"

namespace engine {

Texture2D* Texture2D::createWithFile(const std::string& path)
{
    return createAutoreleased<Texture2D>(path);
}

Texture2D* Texture2D::createWithPixelSize(int width, int height)
{
    return createAutoreleased<Texture2D>(width, height);
}

Texture2D* Texture2D::createWhite()
{
    Texture2D* texture = createWithPixelSize(1, 1);
    if (texture) texture->m_white = true;
    return texture;
}

bool Texture2D::reload()
{
    // A texture with no path has nothing to read again, which counts as success.
    return m_path.empty() || init(m_path);
}

bool Texture2D::init(const std::string& path)
{
    Image header;
    // Returns before any member changes, so a failed header read keeps the old size.
    if (!header.initHeaderWithFile(path)) return false;
    m_path = path;
    return init(header.getWidth(), header.getHeight());
}

bool Texture2D::init(int width, int height)
{
    if (width < 0 || height < 0) return false;
    m_pixelsWide = width;
    m_pixelsHigh = height;
    return true;
}

} // namespace engine
