#pragma once

#include <memory>

#include "engine/render/FramePixels.h"

namespace engine {

// An OpenGL ES 2 context on an off-screen surface of a fixed pixel size, made through EGL
// without any display (Mesa's software rasteriser where there is no GPU): the desktop host and
// the tests draw into it and read the frame back. Current on the creating thread from creation
// until destruction; that thread only.
class OffscreenSurface {
public:
    // Null (logged) when EGL, a matching configuration or the context cannot be had.
    static std::unique_ptr<OffscreenSurface> create(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // Makes the context current again (after another context was made current).
    bool makeCurrent() const;
    // The surface as the last frame left it.
    FramePixels readPixels() const;

private:
    OffscreenSurface() = default;

    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
