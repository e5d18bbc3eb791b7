#pragma once

#include <GLES2/gl2.h>

namespace engine {

// A picture to draw into instead of the surface: a texture of a size in pixels with the
// framebuffer that draws on it. Binding remembers the framebuffer bound before, which unbinding
// brings back. Owned by the renderer; main thread, on its context.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Draws go to the picture from now on, made (anew) at the size and cleared transparent;
    // false (logged) when the context cannot make it, and draws stay where they were.
    bool bind(int width, int height);
    void unbind();
    GLuint texture() const { return m_texture; }

    // Deletes the names: only while the context is current.
    void destroy();
    // The context is gone with its names: forgets them without deleting.
    void forget();

private:
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
    GLint m_previous = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
