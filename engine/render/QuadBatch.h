#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class QuadShader;

// One corner of a quad: design-point position, texture coordinate and RGBA colour.
struct QuadVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
using Quad = std::array<QuadVertex, 4>;

// Gathers quads and sends each run that shares a texture, a blend and a clip in one draw call,
// counting the calls of the frame. Owned by the renderer; main thread, on its context.
class QuadBatch {
public:
    // Starts a frame with no quad pending and the draw-call and quad counts at zero.
    void beginFrame(const QuadShader& shader);
    // Sends what is pending.
    void flush();

    // What the next quads are drawn with; a change sends the pending run first.
    void setClip(bool clipped, const Rect& pixels);
    void add(GLuint texture, BlendMode blend, const Quad& quad);

    int getDrawCallCount() const { return m_drawCalls; }
    int getQuadCount() const { return m_quads; }

private:
    // Quads of one call: indices are 16-bit.
    static constexpr std::size_t kMaxQuads = 16384;

    void applyClip() const;
    const std::vector<GLushort>& indices();

    const QuadShader* m_shader = nullptr;
    std::vector<QuadVertex> m_vertices;
    std::vector<GLushort> m_indices;
    GLuint m_texture = 0;
    BlendMode m_blend = BlendMode::Normal;
    bool m_clipped = false;
    Rect m_clip;
    int m_drawCalls = 0;
    int m_quads = 0;
};

} // namespace engine
