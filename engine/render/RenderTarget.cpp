/*
 * Keeps a texture and its framebuffer between uses and makes them anew only when the size changes.
 * Each bind() clears the picture, and unbind() brings back the framebuffer alone: the viewport,
 * the scissor test and the clear colour stay as bind() set them.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/DeviceTextures.h"

namespace engine {

bool RenderTarget::bind(int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    // Read before anything is bound, so that both unbind() and the failure path below can return
    // to it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
    if (!m_framebuffer || width != m_width || height != m_height) {
        destroy();
        m_texture = DeviceTextures::create(width, height, nullptr);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log("RenderTarget: the context cannot draw into a %d x %d picture", width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_previous));
            destroy();
            return false;
        }
        // Stored only once the framebuffer is complete; after a failure the size stays zero and
        // the next bind() tries again.
        m_width = width;
        m_height = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, width, height);
    // A clear is cut to the scissor box, so with the test left on, old pixels would remain outside
    // it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void RenderTarget::unbind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_previous));
}

void RenderTarget::destroy()
{
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_texture) glDeleteTextures(1, &m_texture);
    forget();
}

void RenderTarget::forget()
{
    m_framebuffer = 0;
    m_texture = 0;
    m_width = 0;
    m_height = 0;
}

} // namespace engine
