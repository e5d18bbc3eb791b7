#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

// An image as the renderer would hold it: only its pixel size and the file it came from are kept
// (one texel is one design point). The size is read from the file's header; the renderer decodes
// the pixels when it first draws the texture. Made by the texture cache for files and by labels
// for their rendered text. Main thread only.
class Texture2D : public Ref {
public:
    // Null (logged) when the file is missing or its header is not a PNG's or JPEG's that fits.
    static Texture2D* createWithFile(const std::string& path);
    // A texture of the given pixel size with no file behind it (a label's rendered text).
    static Texture2D* createWithPixelSize(int width, int height);
    // One opaque white texel: scaled or stretched it shows a white block of any size (a text
    // input's cursor). TextureCache::getWhiteTexture() shares one.
    static Texture2D* createWhite();
    bool isWhite() const { return m_white; }

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSize() const { return Size(float(m_pixelsWide), float(m_pixelsHigh)); }
    // The file the texture was read from; empty for generated ones.
    const std::string& getPath() const { return m_path; }

    // Reads the file's header again (after the renderer lost its state); false keeps the old size.
    bool reload();

    bool init(const std::string& path);
    bool init(int width, int height);

protected:
    Texture2D() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    std::string m_path;
    bool m_white = false;
};

} // namespace engine
