/*
 * Starts drawing by building the renderer and plugging it into the director, with a font provider
 * when a system font opens, and undoes both on destruction. The renderer and the provider are
 * handed out as plain pointers, so they are unplugged before the members holding them are
 * destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <EGL/egl.h>

#include "engine/base/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/FreeTypeFontProvider.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Director.h"

namespace engine {

std::unique_ptr<RenderSystem> RenderSystem::startOnCurrentContext()
{
    if (!hasCurrentContext()) {
        log("RenderSystem: no drawing context is current; running headless");
        return nullptr;
    }
    std::unique_ptr<RenderSystem> system(new RenderSystem());
    system->m_face = FontFace::openSystemFont();
    system->m_renderer = std::make_unique<GLRenderer>(system->m_face.get());
    // Nothing is plugged in yet: the destructor that runs on this return leaves the director and
    // the current font provider as they were.
    if (!system->m_renderer->init()) return nullptr;
    if (system->m_face) {
        system->m_fontProvider = std::make_unique<FreeTypeFontProvider>(*system->m_face);
        FontProvider::setCurrent(system->m_fontProvider.get());
    }
    Director::instance().setRenderer(system->m_renderer.get());
    return system;
}

RenderSystem::~RenderSystem()
{
    Director* director = Director::existingInstance();
    // Asks for the existing director so that teardown does not create one, and leaves alone a
    // renderer that somebody else has set since.
    if (director && director->getRenderer() == m_renderer.get()) director->setRenderer(nullptr);
    if (m_fontProvider) FontProvider::setCurrent(nullptr);
}

void RenderSystem::surfaceRecreated()
{
    m_renderer->surfaceRecreated();
}

bool RenderSystem::hasCurrentContext()
{
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

} // namespace engine
