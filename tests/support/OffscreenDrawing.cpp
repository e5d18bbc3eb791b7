#include "support/OffscreenDrawing.h"

#include <GLES2/gl2.h>

#include "engine/render/OffscreenSurface.h"
#include "engine/render/RenderSystem.h"

namespace testsupport {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 720;

} // namespace

OffscreenDrawing::OffscreenDrawing() : m_surface(engine::OffscreenSurface::create(kWidth, kHeight))
{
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
    m_surface.reset();
    m_surface = engine::OffscreenSurface::create(kWidth, kHeight);
    if (m_surface && m_system) m_system->surfaceRecreated();
}

} // namespace testsupport
