#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/QuadBuffers.h"
#include "engine/render/QuadShader.h"
#include "engine/render/QuadVertex.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct DeviceTexture;

// Gathers a frame's quads into runs that share a texture, a blend and a clip, and sends each run
// in one draw call when submitted, together with the later runs of the same state that overlap
// nothing drawn between them; a run of opaque pictures in opaque colours is drawn without
// blending. The frame's runs are kept until the next frame, which can so tell whether it would
// draw exactly what the last one drew. Owned by the renderer; main thread, on its context.
class QuadBatch {
public:
    // Starts a frame with no quad gathered.
    void beginFrame(const QuadShader& shader);
    // Sends the runs gathered since the last submit.
    void submit();
    // A part of the surface drawn again: its area in design points and the same on the surface.
    struct Part {
        Rect designArea;
        Rect pixels;
    };
    // Where the design area lies on the surface: the pixel of its corner, and the pixels a point.
    struct Placement {
        Point origin;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };
    // Clears the parts and draws again in each every run of the frame that meets it, nothing
    // outside its pixels: of each run the quads that meet the part. Parts that share pixels are
    // drawn as one: they are joined in the list.
    void redraw(const Placement& placement, std::vector<Part>& parts);
    // Ends the frame: its runs become the ones the next frame is compared with.
    void endFrame();
    // Deletes the buffers quads are drawn from: only while their context is current.
    void destroy() { m_buffers.destroy(); }
    // Forgets the buffers of a context that is gone, without deleting them.
    void forget() { m_buffers.forget(); }
    // Against the last frame: false when the runs differ in more than their quads (the frame
    // must be drawn whole); else `areas` holds a few boxes, in design points, covering the quads
    // that differ, old and new places alike (no box when every vertex is the same).
    bool changedAreas(std::vector<Rect>& areas) const;

    // What the next quads are drawn with; a change starts a new run.
    void setClip(bool clipped, const Rect& pixels);
    // A quad of the texture, its texture coordinates already placed where the picture lies in it.
    void add(const DeviceTexture& texture, BlendMode blend, const Quad& quad);

    // The draw calls of the last frame drawn, and the quads of the frame so far.
    int getDrawCallCount() const { return int(m_drawn.size()); }
    int getQuadCount() const { return int(m_vertices.size() / 4); }

private:
    static constexpr std::size_t kMaxQuads = QuadBuffers::kMaxQuads;

    struct Run {
        GLuint texture = 0;
        BlendMode blend = BlendMode::Normal;
        bool clipped = false;
        Rect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        // Every vertex colour of the run is fully opaque; opaque white; every picture opaque.
        bool opaqueColours = true;
        bool whiteColours = true;
        bool opaquePictures = true;
        // The bounds of its quads, in design points.
        Rect box;

        // The same pictures, blend, clip and quad count: what may differ is in the quads alone.
        bool sharesShape(const Run& other) const;
        // The same picture, blend and clip: the quads of both can go in one draw call.
        bool sharesState(const Run& other) const;
    };

    // Arranges the runs gathered since the last submit into the runs drawn, their quads in the
    // order they are drawn; the first of them.
    std::size_t arrange();
    // The bounds of a quad's corners, in design points.
    static Rect boxOf(const QuadVertex* quad);
    // Clears the parts' pixels as a scissored clear would, in one draw call of a black quad a
    // part: the driver clears each scissored box with a draw of its own and then restores its
    // state, which costs it about two draw calls a part.
    void clear(const Placement& placement, const std::vector<Part>& parts);
    // Adds a changed box to the areas, joined with those near it; past a few areas, all are one.
    static void addArea(std::vector<Rect>& areas, const Rect& box);
    // Draws `quads` of the frame's quads from `firstQuad` on with the run's state, within the area.
    void drawQuads(const Run& run, std::size_t firstQuad, std::size_t quads, const Rect* area);
    // The draw call of `quads` of the frame's quads from `firstQuad` on, with the state as set.
    void drawElements(std::size_t firstQuad, std::size_t quads);
    // The scissor of a run, cut to the area; false when nothing of it is left.
    bool applyClip(const Run& run, const Rect* area);
    // Points the attributes at the vertex buffer so that the quads from `firstQuad` on, `quads`
    // of them, are within reach of the indices; the quad the indices count from.
    std::size_t reachQuads(std::size_t firstQuad, std::size_t quads);

    const QuadShader* m_shader = nullptr;
    QuadShader::Fill m_fillInUse = QuadShader::Fill::Tinted;
    std::vector<QuadVertex> m_vertices;
    std::vector<Run> m_runs;
    // The runs as they are drawn, and their quads; kept until the next frame is drawn, as an
    // unchanged frame would draw them alike.
    std::vector<QuadVertex> m_drawnVertices;
    std::vector<Run> m_drawn;
    // Of a frame drawn in parts, the quads of a run drawn that meet a part, copied together.
    struct Piece {
        std::size_t run;
        std::size_t part;
        std::size_t firstQuad;
        std::size_t quads;
    };
    std::vector<Piece> m_pieces;
    // Of each run gathered, the run drawn that takes its quads.
    std::vector<std::size_t> m_drawnAs;
    std::vector<QuadVertex> m_lastVertices;
    std::vector<Run> m_lastRuns;
    // The runs before this one have been sent.
    std::size_t m_submitted = 0;
    QuadBuffers m_buffers;
    // The frame's quad the attributes point at, none yet.
    std::size_t m_attributesAt = kNoQuad;
    static constexpr std::size_t kNoQuad = ~std::size_t(0);
    bool m_clipped = false;
    Rect m_clip;
    // What the draw calls of this submit have set, so that a call sets only what differs: none
    // at a submit's start, as the renderer sets state between submits.
    struct SetState {
        GLuint texture = 0;
        // The blend's function when on: premultiplied, else additive.
        std::optional<bool> blending;
        bool additive = false;
        std::optional<bool> scissored;
    };
    SetState m_set;
};

} // namespace engine
