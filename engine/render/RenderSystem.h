#pragma once

#include <memory>

namespace engine {

class FontFace;
class FreeTypeFontProvider;
class GLRenderer;

// Drawing switched on for the process: the renderer on the context current at creation, plugged
// into the director, and the font provider measuring with the face the renderer draws, installed
// for every label laid out from then on. Destroying it (on the same context) plugs both out.
// The host's surface entries and the tests make it. Main thread.
class RenderSystem {
public:
    // Null (logged) when no context is current or the renderer cannot be built. Without the
    // font, drawing still starts and labels are left undrawn.
    static std::unique_ptr<RenderSystem> startOnCurrentContext();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    GLRenderer& renderer() { return *m_renderer; }
    // The surface was made anew: the renderer rebuilds its state on the new context.
    void surfaceRecreated();

    // Whether a context is current on this thread.
    static bool hasCurrentContext();

private:
    RenderSystem() = default;

    std::unique_ptr<FontFace> m_face;
    std::unique_ptr<FreeTypeFontProvider> m_fontProvider;
    std::unique_ptr<GLRenderer> m_renderer;
};

} // namespace engine
