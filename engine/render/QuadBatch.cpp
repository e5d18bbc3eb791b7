#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/DeviceTextures.h"
#include "engine/render/QuadShader.h"

namespace engine {

bool QuadBatch::Run::drawsLike(const Run& other) const
{
    return texture == other.texture && blend == other.blend && clipped == other.clipped
           && (!clipped || clip == other.clip) && firstVertex == other.firstVertex
           && vertexCount == other.vertexCount && opaqueColours == other.opaqueColours;
}

void QuadBatch::beginFrame(const QuadShader& shader)
{
    m_shader = &shader;
    m_vertices.clear();
    m_runs.clear();
    m_submitted = 0;
    m_clipped = false;
    glDisable(GL_SCISSOR_TEST);
}

void QuadBatch::submit(const DeviceTextures& textures)
{
    if (!m_shader) return;
    for (; m_submitted < m_runs.size(); ++m_submitted) draw(m_runs[m_submitted], textures);
}

void QuadBatch::endFrame()
{
    m_vertices.swap(m_lastVertices);
    m_runs.swap(m_lastRuns);
    m_vertices.clear();
    m_runs.clear();
    m_submitted = 0;
}

bool QuadBatch::sameAsLastFrame() const
{
    // A vertex is four floats and four bytes, without padding: comparing bytes compares vertices.
    static_assert(sizeof(QuadVertex) == 4 * sizeof(float) + 4, "QuadVertex has padding");
    return m_runs.size() == m_lastRuns.size() && m_vertices.size() == m_lastVertices.size()
           && std::equal(m_runs.begin(), m_runs.end(), m_lastRuns.begin(),
                         [](const Run& run, const Run& last) { return run.drawsLike(last); })
           && (m_vertices.empty()
               || std::memcmp(m_vertices.data(), m_lastVertices.data(), m_vertices.size() * sizeof(QuadVertex)) == 0);
}

void QuadBatch::setClip(bool clipped, const Rect& pixels)
{
    m_clipped = clipped;
    if (clipped) m_clip = pixels;
}

void QuadBatch::add(GLuint texture, BlendMode blend, const Quad& quad)
{
    Run* run = m_runs.size() > m_submitted ? &m_runs.back() : nullptr;
    if (!run || run->texture != texture || run->blend != blend || run->clipped != m_clipped
        || (m_clipped && run->clip != m_clip) || run->vertexCount >= kMaxQuads * 4) {
        Run next;
        next.texture = texture;
        next.blend = blend;
        next.clipped = m_clipped;
        next.clip = m_clipped ? m_clip : Rect();
        next.firstVertex = m_vertices.size();
        m_runs.push_back(next);
        run = &m_runs.back();
    }
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
    run->vertexCount += quad.size();
    for (const QuadVertex& vertex : quad) run->opaqueColours = run->opaqueColours && vertex.a == 255;
}

void QuadBatch::draw(const Run& run, const DeviceTextures& textures)
{
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // Blending an opaque picture in an opaque colour over anything gives the picture: the
    // rasteriser is spared reading back what lies under it.
    if (run.blend == BlendMode::Normal && run.opaqueColours && textures.isOpaque(run.texture)) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Textures and vertex colours carry premultiplied alpha.
        glBlendFunc(GL_ONE, run.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    applyClip(run);
    const QuadVertex* first = &m_vertices[run.firstVertex];
    const GLsizei stride = sizeof(QuadVertex);
    glVertexAttribPointer(GLuint(m_shader->positionAttribute()), 2, GL_FLOAT, GL_FALSE, stride, &first->x);
    glVertexAttribPointer(GLuint(m_shader->texCoordAttribute()), 2, GL_FLOAT, GL_FALSE, stride, &first->u);
    glVertexAttribPointer(GLuint(m_shader->colorAttribute()), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first->r);
    glEnableVertexAttribArray(GLuint(m_shader->positionAttribute()));
    glEnableVertexAttribArray(GLuint(m_shader->texCoordAttribute()));
    glEnableVertexAttribArray(GLuint(m_shader->colorAttribute()));
    glDrawElements(GL_TRIANGLES, GLsizei(run.vertexCount / 4 * 6), GL_UNSIGNED_SHORT, indices().data());
}

void QuadBatch::applyClip(const Run& run)
{
    if (!run.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Clip edges fall on whole pixels: a clip of whole design points at a whole scale is exact.
    const long left = std::lround(run.clip.getMinX());
    const long bottom = std::lround(run.clip.getMinY());
    const long right = std::max(left, std::lround(run.clip.getMaxX()));
    const long top = std::max(bottom, std::lround(run.clip.getMaxY()));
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
