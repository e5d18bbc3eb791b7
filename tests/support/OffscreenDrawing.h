#pragma once

#include <memory>

#include "engine/render/FramePixels.h"

namespace engine {
class GLRenderer;
class OffscreenSurface;
class RenderSystem;
} // namespace engine

namespace testsupport {

// Drawing switched on for a test: an off-screen context of the harness's frame size (480 x 720,
// unless another frame is given) with the real renderer plugged into the director and the FreeType font provider installed.
// Create it after the EngineHarness and before the nodes whose labels should measure with the
// real face; it plugs everything out again when it goes. Processes that load Mesa's software
// rasteriser under the sanitizers run with leak detection off (its compiler keeps memory).
class OffscreenDrawing {
public:
    explicit OffscreenDrawing(int width = 480, int height = 720);
    ~OffscreenDrawing();
    OffscreenDrawing(const OffscreenDrawing&) = delete;
    OffscreenDrawing& operator=(const OffscreenDrawing&) = delete;

    // False when no context could be made: the test cannot draw.
    bool isReady() const { return m_system != nullptr; }
    engine::GLRenderer& renderer();
    // The last frame drawn.
    engine::FramePixels readFrame() const;
    // Waits until the context has drawn everything it was given (benchmarks time whole frames).
    void finish() const;
    // Drops the context with all its state and makes a new one, as a phone does when the app
    // comes back from the background, then tells the renderer.
    void recreateSurface();

private:
    std::unique_ptr<engine::OffscreenSurface> m_surface;
    std::unique_ptr<engine::RenderSystem> m_system;
};

} // namespace testsupport
