/*
 * Makes an OpenGL ES 2 context that draws into an EGL pbuffer, so frames can be rendered without a
 * window. create picks a display, then a configuration, then makes the context and surface and
 * binds them to the calling thread. A failed step is logged and returns null, and the destructor
 * releases whatever had been made by then. Reading a frame back works on the current context.
 */
#include "engine/render/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Matches whole names in a space-separated list: a plain substring search would find EGL_KHR_image
// inside EGL_KHR_image_base. A null list holds nothing.
bool hasExtension(const char* extensions, const char* name)
{
    if (!extensions) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name)) {
        // The first test keeps at[-1] from being read before the start of the list.
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

// The display of the platform that needs no window system; the default one otherwise.
EGLDisplay headlessDisplay()
{
    // Without a display EGL reports its client extensions, or null where it cannot, which
    // hasExtension takes as none.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::create(int width, int height)
{
    if (width <= 0 || height <= 0) {
        log("OffscreenSurface: no surface of %d x %d pixels", width, height);
        return nullptr;
    }
    EGLDisplay display = headlessDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        log("OffscreenSurface: no EGL display (error 0x%x)", unsigned(eglGetError()));
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on an early
    // return runs the destructor.
    std::unique_ptr<OffscreenSurface> surface(new OffscreenSurface());
    surface->m_display = display;
    surface->m_width = width;
    surface->m_height = height;
    // Colour only: the renderer clips with the scissor alone, and a depth or stencil buffer would
    // be cleared with every frame for nothing.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, hence the count. The API is bound before
    // eglCreateContext, which makes a context for whichever API is bound.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1
        || !eglBindAPI(EGL_OPENGL_ES_API)) {
        log("OffscreenSurface: no RGBA8 OpenGL ES 2 pbuffer configuration");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface->m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface->m_surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface->m_context == EGL_NO_CONTEXT || surface->m_surface == EGL_NO_SURFACE || !surface->makeCurrent()) {
        log("OffscreenSurface: the context or its %d x %d surface cannot be made (error 0x%x)", width, height,
            unsigned(eglGetError()));
        return nullptr;
    }
    return surface;
}

OffscreenSurface::~OffscreenSurface()
{
    if (!m_display) return;
    // EGL puts off destroying a context or surface while it is current, so it is released first;
    // another context that is current stays so.
    if (eglGetCurrentContext() == m_context) eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
    if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
    // The display is shared by every surface of the process and stays initialised.
}

bool OffscreenSurface::makeCurrent() const
{
    // One surface serves for drawing and reading, so a read sees what was drawn.
    return eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

FramePixels OffscreenSurface::readPixels() const
{
    // Waits until the drawing is complete. This context must already be current: it is not made so
    // here.
    glFinish();
    return FramePixels::readFramebuffer(m_width, m_height);
}

} // namespace engine
