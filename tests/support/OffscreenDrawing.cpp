/*
 * Pairs an off-screen surface with a render system started on that surface's context, so the
 * surface is made first and goes last.
 */
#include "support/OffscreenDrawing.h"

#include <GLES2/gl2.h>

#include "engine/render/OffscreenSurface.h"
#include "engine/render/RenderSystem.h"

namespace testsupport {
OffscreenDrawing::OffscreenDrawing(int width, int height) : m_surface(engine::OffscreenSurface::create(width, height))
{
    // Without a surface there is no context to start on, so m_system stays null and isReady() is
    // false.
    if (m_surface) m_system = engine::RenderSystem::startOnCurrentContext();
}

OffscreenDrawing::~OffscreenDrawing()
{
    // The renderer lets go of its state while its context is still current.
    m_system.reset();
    m_surface.reset();
}

engine::GLRenderer& OffscreenDrawing::renderer()
{
    return m_system->renderer();
}

engine::FramePixels OffscreenDrawing::readFrame() const
{
    return m_surface ? m_surface->readPixels() : engine::FramePixels();
}

void OffscreenDrawing::finish() const
{
    glFinish();
}

void OffscreenDrawing::recreateSurface()
{
    // The size is read first, because the old surface is gone before the new one is made.
    const int width = m_surface->getWidth();
    const int height = m_surface->getHeight();
    m_surface.reset();
    m_surface = engine::OffscreenSurface::create(width, height);
    if (m_surface && m_system) m_system->surfaceRecreated();
}

} // namespace testsupport
