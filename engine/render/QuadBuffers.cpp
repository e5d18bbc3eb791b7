/*
 * Makes an index buffer and a vertex buffer at the first bind() and sends vertices only when a
 * call needs more than the frame has already sent. forget() returns to the state before first use,
 * so the next bind() makes both buffers again.
 */
#include "engine/render/QuadBuffers.h"

namespace engine {

void QuadBuffers::bind(const std::vector<QuadVertex>& vertices, std::size_t count)
{
    if (!m_indexBuffer) {
        std::vector<GLushort> indices;
        indices.reserve(kMaxQuads * 6);
        for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
            const GLushort first = GLushort(quad * 4);
            // Quad 2 starts at vertex 8 and gives 8, 9, 10 and 10, 9, 11, two triangles sharing an
            // edge. The last quad ends at vertex 65535, the largest a GLushort holds.
            for (GLushort corner : {0, 1, 2, 2, 1, 3}) indices.push_back(GLushort(first + corner));
        }
        glGenBuffers(1, &m_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &m_vertexBuffer);
    }
    if (!m_bound) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        m_bound = true;
    }
    // After 400 vertices were sent, a count of 240 returns here, while 480 sends the whole vector
    // again.
    if (count <= m_uploaded) return;
    // All the frame's vertices so far, in new storage: the driver need not wait for the draws that
    // read the old.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(QuadVertex)), vertices.data(), GL_STREAM_DRAW);
    m_uploaded = vertices.size();
}

void QuadBuffers::destroy()
{
    if (m_indexBuffer) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        const GLuint buffers[] = {m_vertexBuffer, m_indexBuffer};
        glDeleteBuffers(2, buffers);
    }
    forget();
}

void QuadBuffers::forget()
{
    m_vertexBuffer = 0;
    m_indexBuffer = 0;
    m_uploaded = 0;
    m_bound = false;
}

} // namespace engine
