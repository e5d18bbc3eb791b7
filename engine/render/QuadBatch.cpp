#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/DeviceTextures.h"
#include "engine/render/QuadShader.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

// The smallest rectangle holding both.
Rect together(const Rect& first, const Rect& second)
{
    const float minX = std::min(first.getMinX(), second.getMinX());
    const float minY = std::min(first.getMinY(), second.getMinY());
    return Rect(minX, minY, std::max(first.getMaxX(), second.getMaxX()) - minX,
                std::max(first.getMaxY(), second.getMaxY()) - minY);
}

} // namespace

bool QuadBatch::Run::sharesState(const Run& other) const
{
    return texture == other.texture && blend == other.blend && clipped == other.clipped && (!clipped || clip == other.clip);
}

bool QuadBatch::Run::sharesShape(const Run& other) const
{
    return sharesState(other) && firstVertex == other.firstVertex && vertexCount == other.vertexCount;
}

void QuadBatch::beginFrame(const QuadShader& shader)
{
    m_shader = &shader;
    m_fillInUse = QuadShader::Fill::Tinted;
    m_vertices.clear();
    m_runs.clear();
    m_submitted = 0;
    m_clipped = false;
    m_buffers.beginFrame();
    m_attributesAt = kNoQuad;
    glDisable(GL_SCISSOR_TEST);
}

void QuadBatch::submit()
{
    if (!m_shader) return;
    m_set = SetState{};
    for (std::size_t index = arrange(); index < m_drawn.size(); ++index) {
        const Run& run = m_drawn[index];
        drawQuads(run, run.firstVertex / 4, run.vertexCount / 4, nullptr);
    }
}

std::size_t QuadBatch::arrange()
{
    // A run joins an earlier one of the same state when no run drawn between them comes within
    // a point of it: quads that share no pixel may be drawn in any order. Joined, they are tinted
    // and blended if either needs it, which leaves the other's pixels as they were. The search
    // looks back only so far, which keeps it linear.
    constexpr std::size_t kMostLookedBack = 16;
    constexpr float kMargin = 1.0f;
    if (m_submitted == 0) {
        m_drawn.clear();
        m_drawnVertices.clear();
    }
    const std::size_t firstDrawn = m_drawn.size();
    m_drawnAs.resize(m_runs.size());
    for (std::size_t index = m_submitted; index < m_runs.size(); ++index) {
        const Run& run = m_runs[index];
        const Rect reach(run.box.getMinX() - kMargin, run.box.getMinY() - kMargin, run.box.size.width + 2.0f * kMargin,
                         run.box.size.height + 2.0f * kMargin);
        std::size_t joined = m_drawn.size();
        for (std::size_t drawn = m_drawn.size(); drawn > firstDrawn && m_drawn.size() - drawn < kMostLookedBack; --drawn) {
            const Run& earlier = m_drawn[drawn - 1];
            if (earlier.sharesState(run) && earlier.vertexCount + run.vertexCount <= kMaxQuads * 4) {
                joined = drawn - 1;
                break;
            }
            if (earlier.box.intersectsRect(reach)) break;
        }
        if (joined == m_drawn.size()) {
            m_drawn.push_back(run);
            m_drawn.back().vertexCount = 0;
        }
        Run& drawn = m_drawn[joined];
        drawn.box = drawn.vertexCount == 0 ? run.box : together(drawn.box, run.box);
        drawn.vertexCount += run.vertexCount;
        drawn.opaqueColours = drawn.opaqueColours && run.opaqueColours;
        drawn.whiteColours = drawn.whiteColours && run.whiteColours;
        drawn.opaquePictures = drawn.opaquePictures && run.opaquePictures;
        m_drawnAs[index] = joined;
    }
    // Each run drawn takes its quads in the order they were gathered.
    std::size_t next = m_drawnVertices.size();
    for (std::size_t index = firstDrawn; index < m_drawn.size(); ++index) {
        m_drawn[index].firstVertex = next;
        next += m_drawn[index].vertexCount;
        m_drawn[index].vertexCount = 0;
    }
    m_drawnVertices.resize(next);
    for (std::size_t index = m_submitted; index < m_runs.size(); ++index) {
        const Run& run = m_runs[index];
        Run& drawn = m_drawn[m_drawnAs[index]];
        std::copy_n(m_vertices.begin() + std::ptrdiff_t(run.firstVertex), run.vertexCount,
                    m_drawnVertices.begin() + std::ptrdiff_t(drawn.firstVertex + drawn.vertexCount));
        drawn.vertexCount += run.vertexCount;
    }
    m_submitted = m_runs.size();
    return firstDrawn;
}

void QuadBatch::redraw(const Placement& placement, std::vector<Part>& parts)
{
    if (!m_shader) return;
    m_set = SetState{};
    // Each run is drawn in every part it meets before the next run, so the driver takes each
    // run's picture and blend once, not once a part; for that no pixel may be in two parts.
    for (std::size_t index = 0; index < parts.size();) {
        const auto other = std::find_if(parts.begin() + std::ptrdiff_t(index) + 1, parts.end(), [&](const Part& part) {
            return !Renderer::misses(part.pixels, parts[index].pixels);
        });
        if (other == parts.end()) {
            ++index;
            continue;
        }
        parts[index] = Part{together(parts[index].designArea, other->designArea), together(parts[index].pixels, other->pixels)};
        parts.erase(other);
        index = 0;
    }
    // A draw call costs the driver its setup and every vertex it is given, wherever its quads
    // fall: of each run, the quads that meet a part go out to it together, copied in their order
    // after the frame's.
    arrange();
    m_pieces.clear();
    for (std::size_t index = 0; index < m_drawn.size(); ++index) {
        const Run& run = m_drawn[index];
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const Rect& area = parts[part].designArea;
            if (!run.box.intersectsRect(area)) continue;
            const std::size_t firstQuad = m_drawnVertices.size() / 4;
            for (std::size_t vertex = run.firstVertex; vertex < run.firstVertex + run.vertexCount; vertex += 4) {
                if (!boxOf(&m_drawnVertices[vertex]).intersectsRect(area)) continue;
                Quad quad;
                std::copy_n(m_drawnVertices.begin() + std::ptrdiff_t(vertex), quad.size(), quad.begin());
                m_drawnVertices.insert(m_drawnVertices.end(), quad.begin(), quad.end());
            }
            const std::size_t quads = m_drawnVertices.size() / 4 - firstQuad;
            if (quads > 0) m_pieces.push_back(Piece{index, part, firstQuad, quads});
        }
    }
    clear(placement, parts);
    for (const Piece& piece : m_pieces) drawQuads(m_drawn[piece.run], piece.firstQuad, piece.quads, &parts[piece.part].pixels);
}

void QuadBatch::clear(const Placement& placement, const std::vector<Part>& parts)
{
    if (parts.empty()) return;
    // After the frame's quads, which keep their places. The box a scissored clear takes is the
    // part's pixels cut down to whole ones; quads with corners on those pixels' edges cover the
    // same pixels, and write the clear's opaque black over them without blending.
    const std::size_t firstQuad = m_drawnVertices.size() / 4;
    const auto x = [&](GLint pixel) { return (float(pixel) - placement.origin.x) / placement.scaleX; };
    const auto y = [&](GLint pixel) { return (float(pixel) - placement.origin.y) / placement.scaleY; };
    for (const Part& part : parts) {
        const GLint left = GLint(part.pixels.getMinX());
        const GLint bottom = GLint(part.pixels.getMinY());
        const GLint right = left + GLsizei(part.pixels.size.width);
        const GLint top = bottom + GLsizei(part.pixels.size.height);
        for (const auto& [across, up] :
             {std::pair(left, bottom), std::pair(right, bottom), std::pair(left, top), std::pair(right, top)}) {
            m_drawnVertices.push_back(QuadVertex{x(across), y(up), 0.0f, 0.0f, 0, 0, 0, 255});
        }
    }
    if (m_set.scissored != false) glDisable(GL_SCISSOR_TEST);
    m_set.scissored = false;
    if (m_set.blending != false) glDisable(GL_BLEND);
    m_set.blending = false;
    if (m_fillInUse != QuadShader::Fill::Colour) {
        m_fillInUse = QuadShader::Fill::Colour;
        m_shader->select(m_fillInUse);
    }
    drawElements(firstQuad, parts.size());
}

void QuadBatch::endFrame()
{
    m_vertices.swap(m_lastVertices);
    m_runs.swap(m_lastRuns);
    m_vertices.clear();
    m_runs.clear();
    m_submitted = 0;
}

bool QuadBatch::changedAreas(std::vector<Rect>& areas) const
{
    areas.clear();
    if (m_runs.size() != m_lastRuns.size() || m_vertices.size() != m_lastVertices.size()
        || !std::equal(m_runs.begin(), m_runs.end(), m_lastRuns.begin(),
                       [](const Run& run, const Run& last) { return run.sharesShape(last); })) {
        return false;
    }
    // A vertex is four floats and four bytes, without padding: comparing bytes compares quads.
    static_assert(sizeof(QuadVertex) == 4 * sizeof(float) + 4, "QuadVertex has padding");
    for (std::size_t first = 0; first < m_vertices.size(); first += 4) {
        const QuadVertex* now = &m_vertices[first];
        const QuadVertex* before = &m_lastVertices[first];
        if (std::memcmp(now, before, 4 * sizeof(QuadVertex)) == 0) continue;
        addArea(areas, boxOf(now));
        addArea(areas, boxOf(before));
    }
    return true;
}

Rect QuadBatch::boxOf(const QuadVertex* quad)
{
    float minX = quad[0].x;
    float maxX = quad[0].x;
    float minY = quad[0].y;
    float maxY = quad[0].y;
    for (const QuadVertex* vertex = quad + 1; vertex != quad + 4; ++vertex) {
        minX = std::min(minX, vertex->x);
        maxX = std::max(maxX, vertex->x);
        minY = std::min(minY, vertex->y);
        maxY = std::max(maxY, vertex->y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void QuadBatch::addArea(std::vector<Rect>& areas, const Rect& box)
{
    // Boxes this close are drawn as one: a moving text is one strip, not a box per glyph. So are
    // boxes whose common box is barely larger than both: each area costs a clear and its draw
    // calls, more than the rasteriser spends on a few hundred pixels.
    constexpr float kNear = 8.0f;
    constexpr float kSpareArea = 32.0f * 32.0f;
    constexpr std::size_t kMostAreas = 8;
    auto near = [](const Rect& first, const Rect& second) {
        const auto area = [](const Rect& box) { return box.size.width * box.size.height; };
        return (first.getMinX() <= second.getMaxX() + kNear && second.getMinX() <= first.getMaxX() + kNear
                && first.getMinY() <= second.getMaxY() + kNear && second.getMinY() <= first.getMaxY() + kNear)
               || area(together(first, second)) <= area(first) + area(second) + kSpareArea;
    };
    Rect grown = box;
    // A grown box may reach areas it did not reach before: it takes them in until none is near.
    for (auto area = areas.begin(); area != areas.end();) {
        if (near(*area, grown)) {
            grown = together(*area, grown);
            areas.erase(area);
            area = areas.begin();
        } else {
            ++area;
        }
    }
    areas.push_back(grown);
    if (areas.size() <= kMostAreas) return;
    // Too scattered to draw in parts: one box around them all.
    for (const Rect& area : areas) grown = together(area, grown);
    areas.assign(1, grown);
}

void QuadBatch::setClip(bool clipped, const Rect& pixels)
{
    m_clipped = clipped;
    if (clipped) m_clip = pixels;
}

void QuadBatch::add(const DeviceTexture& texture, BlendMode blend, const Quad& quad)
{
    Run* run = m_runs.size() > m_submitted ? &m_runs.back() : nullptr;
    if (!run || run->texture != texture.name || run->blend != blend || run->clipped != m_clipped
        || (m_clipped && run->clip != m_clip) || run->vertexCount >= kMaxQuads * 4) {
        Run next;
        next.texture = texture.name;
        next.blend = blend;
        next.clipped = m_clipped;
        next.clip = m_clipped ? m_clip : Rect();
        next.firstVertex = m_vertices.size();
        m_runs.push_back(next);
        run = &m_runs.back();
    }
    const Rect box = boxOf(quad.data());
    run->box = run->vertexCount == 0 ? box : together(run->box, box);
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
    run->vertexCount += quad.size();
    run->opaquePictures = run->opaquePictures && texture.opaque;
    for (const QuadVertex& vertex : quad) {
        run->opaqueColours = run->opaqueColours && vertex.a == 255;
        run->whiteColours =
            run->whiteColours && vertex.a == 255 && vertex.r == 255 && vertex.g == 255 && vertex.b == 255;
    }
}

void QuadBatch::drawQuads(const Run& run, std::size_t firstQuad, std::size_t quads, const Rect* area)
{
    if (!applyClip(run, area)) return;
    if (run.texture != m_set.texture) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        m_set.texture = run.texture;
    }
    const QuadShader::Fill fill = run.whiteColours ? QuadShader::Fill::Texel : QuadShader::Fill::Tinted;
    if (fill != m_fillInUse) {
        m_fillInUse = fill;
        m_shader->select(fill);
    }
    // Blending an opaque picture in an opaque colour over anything gives the picture: the
    // rasteriser is spared reading back what lies under it.
    const bool blending = !(run.blend == BlendMode::Normal && run.opaqueColours && run.opaquePictures);
    if (m_set.blending != blending) {
        if (blending) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
    const bool additive = run.blend == BlendMode::Additive;
    if (blending && (m_set.blending != true || m_set.additive != additive)) {
        // Textures and vertex colours carry premultiplied alpha.
        glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        m_set.additive = additive;
    }
    m_set.blending = blending;
    drawElements(firstQuad, quads);
}

void QuadBatch::drawElements(std::size_t firstQuad, std::size_t quads)
{
    const std::size_t base = reachQuads(firstQuad, quads);
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>((firstQuad - base) * 6 * sizeof(GLushort)));
}

std::size_t QuadBatch::reachQuads(std::size_t firstQuad, std::size_t quads)
{
    m_buffers.bind(m_drawnVertices, (firstQuad + quads) * 4);
    // The attributes stay put from call to call while the indices reach the quads drawn.
    if (m_attributesAt != kNoQuad && firstQuad >= m_attributesAt && firstQuad + quads <= m_attributesAt + kMaxQuads) {
        return m_attributesAt;
    }
    m_attributesAt = firstQuad;
    const GLsizei stride = sizeof(QuadVertex);
    const auto at = [&](std::size_t member) {
        return reinterpret_cast<const void*>(firstQuad * 4 * sizeof(QuadVertex) + member);
    };
    glVertexAttribPointer(GLuint(m_shader->positionAttribute()), 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadVertex, x)));
    glVertexAttribPointer(GLuint(m_shader->texCoordAttribute()), 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadVertex, u)));
    glVertexAttribPointer(GLuint(m_shader->colorAttribute()), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(QuadVertex, r)));
    glEnableVertexAttribArray(GLuint(m_shader->positionAttribute()));
    glEnableVertexAttribArray(GLuint(m_shader->texCoordAttribute()));
    glEnableVertexAttribArray(GLuint(m_shader->colorAttribute()));
    return firstQuad;
}

bool QuadBatch::applyClip(const Run& run, const Rect* area)
{
    if (!run.clipped && !area) {
        if (m_set.scissored != false) glDisable(GL_SCISSOR_TEST);
        m_set.scissored = false;
        return true;
    }
    // Clip edges fall on whole pixels: a clip of whole design points at a whole scale is exact.
    long left = 0;
    long bottom = 0;
    long right = 0;
    long top = 0;
    if (run.clipped) {
        left = std::lround(run.clip.getMinX());
        bottom = std::lround(run.clip.getMinY());
        right = std::max(left, std::lround(run.clip.getMaxX()));
        top = std::max(bottom, std::lround(run.clip.getMaxY()));
    }
    if (area) {
        const long areaLeft = std::lround(area->getMinX());
        const long areaBottom = std::lround(area->getMinY());
        const long areaRight = std::lround(area->getMaxX());
        const long areaTop = std::lround(area->getMaxY());
        left = run.clipped ? std::max(left, areaLeft) : areaLeft;
        bottom = run.clipped ? std::max(bottom, areaBottom) : areaBottom;
        right = run.clipped ? std::min(right, areaRight) : areaRight;
        top = run.clipped ? std::min(top, areaTop) : areaTop;
        if (right <= left || top <= bottom) return false;
    }
    if (m_set.scissored != true) glEnable(GL_SCISSOR_TEST);
    m_set.scissored = true;
    glScissor(GLint(left), GLint(bottom), GLsizei(right - left), GLsizei(top - bottom));
    return true;
}

} // namespace engine
