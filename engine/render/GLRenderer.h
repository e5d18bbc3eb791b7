#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/render/DeviceTextures.h"
#include "engine/render/DrawnBoxes.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/LabelGlyphQuads.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadShader.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Renderer.h"

namespace engine {

class FontFace;
class Scene;
class SpriteFrame;

// Draws the scene on OpenGL ES 2 into the framebuffer bound on the current context (the phone's
// surface, or an off-screen one): every kind as a few textured quads in world space, batched by
// texture, blend and clip, in the show-all viewport of the director's view, with premultiplied
// alpha (textures and colours alike). Labels are drawn from the face's glyphs. Made while its
// context is current and used on it only; the host tells it when the surface (and so the
// context's state) was made anew. Main thread.
class GLRenderer : public Renderer {
public:
    // Borrows the face (null: labels are not drawn). Call init() on the current context.
    explicit GLRenderer(FontFace* face);
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // False (logged) when the shader cannot be built: nothing can be drawn.
    bool init();
    // The context was made anew: every name of the old one is forgotten, the shader is built
    // again and each texture is uploaded again on its next use.
    bool surfaceRecreated();

    // A surface that keeps its pixels from frame to frame (an off-screen one that is never
    // swapped) is drawn again only where a frame's quads differ from the last one's, and not at
    // all by a frame that would draw exactly what it shows; each frame drawn on it is flushed. A
    // phone's window surface loses them at each swap: off by default.
    void setSurfaceKeepsFrames(bool keeps) { m_surfaceKeepsFrames = keeps; }
    // The frames that reached the surface, whole or in part; an unchanged frame on a surface
    // that keeps its pixels does not count.
    std::uint64_t getFramesDrawn() const { return m_framesDrawn; }
    // Off: the frames from now on are visited and batched (their pictures uploaded, their glyphs
    // made, their boxes recorded) but nothing of them reaches the surface, for a run that reads
    // none of their pixels; the first frame drawn again is drawn whole. On by default.
    void setDrawsFrames(bool draws) { m_drawsFrames = draws; }

    // Borrowed; while set, each frame records in it what it drew where (null: nothing recorded).
    void setDrawnBoxes(DrawnBoxes* boxes) { m_drawnBoxes = boxes; }

    // The draw calls and the quads of the last whole frame.
    int getDrawCallCount() const { return m_lastDrawCalls; }
    int getQuadCount() const { return m_lastQuads; }
    // The textures with a copy on the context.
    std::size_t getTextureCount() const { return m_textures.count(); }

    // Renderer
    void beginFrame() override;
    void endFrame() override;
    void draw(Node& node) override;
    void drawSprite(Sprite& sprite) override;
    void drawLabel(Label& label) override;
    void drawNineSlice(NineSliceSprite& sprite) override;
    void drawColorLayer(ColorLayer& layer) override;
    void drawBitmapLabel(BitmapLabel& label) override;
    void drawParticles(ParticleSystem& system) override;
    void drawCover(const Rect& windowRect, const Color4B& color) override;

protected:
    // A node's grid effect: its subtree is drawn into a picture of the design area, then shown
    // through the effect's tiles. A grid inside a grid draws plainly into the outer one.
    void beginGrid() override;
    void endGrid(const GridEffect& effect) override;

private:
    // A rectangle of a frame's picture (left and bottom in picture pixels, y up) and where it
    // goes in the node's space.
    struct Piece {
        Rect source;
        Rect target;
    };

    // A quad over `target` in the node's space; texture coordinates by corner (bottom-left,
    // bottom-right, top-left, top-right) or as a rectangle.
    void addQuad(const DeviceTexture& texture, BlendMode blend, const AffineTransform& toWorld, const Rect& target,
                 const Rect& uv, const Color4B& color);
    void addQuad(const DeviceTexture& texture, BlendMode blend, const AffineTransform& toWorld, const Rect& target,
                 const std::array<Point, 4>& uv, const Color4B& color);
    void addFramePiece(const DeviceTexture& texture, const SpriteFrame& frame, const AffineTransform& toWorld, const Piece& piece,
                       bool flipX, bool flipY, BlendMode blend, const Color4B& color);
    void addColorRect(const AffineTransform& toWorld, const Rect& target, const Color4B& color);
    // Cuts a quad (in node space) to the window, its texture coordinates with it; false when
    // nothing of it lies inside.
    static bool cutToWindow(Rect& target, Rect& uv, const Rect& window);
    // Records a box the node drew, when recording.
    void recordDrawn(DrawnBoxes::Kind kind, const Node& node, std::string text, const AffineTransform& toWorld, const Rect& box,
                     std::uint8_t opacity);
    // The framed box drawn for a node whose picture the package lacks (developer builds).
    void drawStandIn(Node& node, const std::string& missingImage);
    // The texture of a frame; named 0 (nothing drawn) when it has none or it cannot be uploaded.
    DeviceTexture textureOf(const SpriteFrame* frame);
    // Keeps the batch's clip in step with the engine's scissor.
    void syncClip();
    // Clears the surface before the frame's first draw, then sends what was batched.
    void submitFrame();
    // Draws again only the parts of the surface over the changed areas (the last frame stands
    // around them).
    void submitAreas();
    // Sends what was batched before the frame ends (the atlas is emptied, a grid is drawn into):
    // such a frame is always drawn whole.
    void submitEarly();
    // The viewport as it is applied, in whole pixels.
    Rect viewPortInPixels() const;
    // Draws on the design area of the surface.
    void applyViewPort() const;
    // The frame after the running scene changed, or after a transition ended, lets the pictures
    // of the scene that went go: from the texture cache, and their copies on the context.
    void releasePicturesOfGoneScenes();

    FontFace* m_face = nullptr;
    DrawnBoxes* m_drawnBoxes = nullptr;
    QuadShader m_shader;
    QuadBatch m_batch;
    DeviceTextures m_textures;
    std::unique_ptr<GlyphAtlas> m_atlas;
    LabelGlyphQuads m_labelQuads;
    RenderTarget m_gridTarget;
    int m_gridDepth = 0;
    bool m_drawingIntoGrid = false;
    std::unordered_set<std::string> m_reportedMissing;
    Rect m_viewPort;
    Size m_designSize;
    // Where design point (0, 0) lies in the pixels drawn on: the view port's corner on the
    // surface, the picture's corner in a grid.
    Point m_pixelOrigin;
    float m_viewScaleX = 1.0f;
    float m_viewScaleY = 1.0f;
    bool m_inFrame = false;
    // What a frame is drawn on: the surface, the design area and the view port in it.
    struct FrameSetup {
        Size frame;
        Size design;
        Rect viewPort;
        bool operator==(const FrameSetup& other) const
        {
            return frame == other.frame && design == other.design && viewPort == other.viewPort;
        }
    };
    FrameSetup m_setup;
    FrameSetup m_lastSetup;
    bool m_surfaceKeepsFrames = false;
    bool m_drawsFrames = true;
    // The surface shows the last frame's runs as they stand (false until one is drawn, after a
    // frame drawn in parts, and after the context is made anew).
    bool m_lastFrameShown = false;
    bool m_clearPending = false;
    bool m_submittedEarly = false;
    std::uint64_t m_lastUploads = 0;
    std::uint64_t m_lastAtlasChanges = 0;
    std::uint64_t m_framesDrawn = 0;
    // Compared only, never followed: the scene the last frame ran, and whether it was in a transition.
    const Scene* m_lastScene = nullptr;
    bool m_lastInTransition = false;
    bool m_releaseDue = false;
    int m_lastDrawCalls = 0;
    int m_lastQuads = 0;
    // The design areas a frame changed and the parts of the surface drawn again over them: kept
    // from frame to frame, so that a frame drawn in parts allocates nothing for them.
    std::vector<Rect> m_changedAreas;
    std::vector<QuadBatch::Part> m_parts;
};

} // namespace engine
