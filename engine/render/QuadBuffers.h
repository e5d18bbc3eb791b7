#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <vector>

#include "engine/render/QuadVertex.h"

namespace engine {

// The buffer objects quads are drawn from: a frame's vertices, handed to the driver once for all
// the draw calls that read them rather than copied again for each call, and the two triangles of
// every quad, made once. Made on the context current at first use and used on it only; a context
// made anew needs them forgotten. Main thread only.
class QuadBuffers {
public:
    // The most quads one call draws: indices are 16-bit.
    static constexpr std::size_t kMaxQuads = 16384;

    // A new frame: its vertices are handed over again before they are drawn.
    void beginFrame() { m_uploaded = 0; }
    // Binds both buffers, the vertex buffer holding at least the first `count` of `vertices`.
    void bind(const std::vector<QuadVertex>& vertices, std::size_t count);
    // Deletes the buffers: only while their context is current.
    void destroy();
    // Forgets the buffers of a context that is gone, without deleting them.
    void forget();

private:
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    // The vertices handed over this frame.
    std::size_t m_uploaded = 0;
    // Both stay bound from frame to frame: nothing else binds buffers on the context.
    bool m_bound = false;
};

} // namespace engine
