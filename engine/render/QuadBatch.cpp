#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/QuadShader.h"

namespace engine {

void QuadBatch::beginFrame(const QuadShader& shader)
{
    m_shader = &shader;
    m_vertices.clear();
    m_drawCalls = 0;
    m_quads = 0;
    m_clipped = false;
    glDisable(GL_SCISSOR_TEST);
}

void QuadBatch::flush()
{
    if (m_vertices.empty() || !m_shader) return;
    const std::size_t quads = m_vertices.size() / 4;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glEnable(GL_BLEND);
    // Textures and vertex colours carry premultiplied alpha.
    glBlendFunc(GL_ONE, m_blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    applyClip();
    const GLsizei stride = sizeof(QuadVertex);
    glVertexAttribPointer(GLuint(m_shader->positionAttribute()), 2, GL_FLOAT, GL_FALSE, stride, &m_vertices[0].x);
    glVertexAttribPointer(GLuint(m_shader->texCoordAttribute()), 2, GL_FLOAT, GL_FALSE, stride, &m_vertices[0].u);
    glVertexAttribPointer(GLuint(m_shader->colorAttribute()), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &m_vertices[0].r);
    glEnableVertexAttribArray(GLuint(m_shader->positionAttribute()));
    glEnableVertexAttribArray(GLuint(m_shader->texCoordAttribute()));
    glEnableVertexAttribArray(GLuint(m_shader->colorAttribute()));
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_SHORT, indices().data());
    ++m_drawCalls;
    m_vertices.clear();
}

void QuadBatch::setClip(bool clipped, const Rect& pixels)
{
    if (clipped == m_clipped && (!clipped || pixels == m_clip)) return;
    flush();
    m_clipped = clipped;
    m_clip = pixels;
}

void QuadBatch::add(GLuint texture, BlendMode blend, const Quad& quad)
{
    if (texture != m_texture || blend != m_blend || m_vertices.size() >= kMaxQuads * 4) {
        flush();
        m_texture = texture;
        m_blend = blend;
    }
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
    ++m_quads;
}

void QuadBatch::applyClip() const
{
    if (!m_clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Clip edges fall on whole pixels: a clip of whole design points at a whole scale is exact.
    const long left = std::lround(m_clip.getMinX());
    const long bottom = std::lround(m_clip.getMinY());
    const long right = std::max(left, std::lround(m_clip.getMaxX()));
    const long top = std::max(bottom, std::lround(m_clip.getMaxY()));
    glScissor(GLint(left), GLint(bottom), GLsizei(right - left), GLsizei(top - bottom));
}

const std::vector<GLushort>& QuadBatch::indices()
{
    // Two triangles per quad, built once for the largest run.
    if (m_indices.empty()) {
        m_indices.reserve(kMaxQuads * 6);
        for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
            const GLushort first = GLushort(quad * 4);
            for (GLushort corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(GLushort(first + corner));
        }
    }
    return m_indices;
}

} // namespace engine
