#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/FontFace.h"
#include "engine/scene/Director.h"
#include "engine/scene/GridEffect.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scissor.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/FontProvider.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceGrid.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

#if GAME_DEVELOPER_TOOLS
// The stand-in's look: a magenta frame over a faint fill, plainly not art.
const Color4B kStandInEdge(255, 0, 255, 255);
const Color4B kStandInFill(255, 0, 255, 48);
constexpr float kStandInEdgeWidth = 2.0f;
#endif

Color4B colorOf(const Colorable& node)
{
    const Color3B& color = node.getColor();
    return Color4B(color.r, color.g, color.b, node.getOpacity());
}

QuadVertex vertexAt(const AffineTransform& toWorld, float x, float y, const Point& uv, const Color4B& color)
{
    const Point world = toWorld.apply(Point(x, y));
    return QuadVertex{world.x, world.y, uv.x, uv.y, color.r, color.g, color.b, color.a};
}

// A glyph rasterised this many pixels a design point: the view's scale and the node's own.
float pixelScaleOf(const Node& node, float viewScale)
{
    const float scale = viewScale * std::max(std::fabs(node.getWorldScaleX()), std::fabs(node.getWorldScaleY()));
    return std::clamp(scale, 0.25f, 8.0f);
}

// The name a picture is known by: its sheet's frame name, else its file.
std::string pictureNameOf(const SpriteFrame& frame)
{
    const std::string name = SpriteFrameCache::instance().nameOf(frame);
    if (!name.empty() || !frame.getTexture()) return name;
    return frame.getTexture()->getPath();
}

// The font's glyphs from descender to ascender, centred in a line's height; `bottom` and
// `baseline` are measured up from the line's origin.
struct GlyphExtent {
    float bottom;
    float height;
    float baseline;
};

GlyphExtent centredGlyphExtent(FontFace& face, float size, float lineHeight)
{
    const float ascender = face.ascender(size);
    const float descender = face.descender(size);
    const float bottom = (lineHeight - (ascender - descender)) / 2.0f;
    return GlyphExtent{bottom, ascender - descender, bottom - descender};
}

// The box of a label's glyphs: each line's width, the font's extent high, less the shift of the
// label's shown part.
Rect textBoxOf(const TextLayout& layout, const GlyphExtent& extent, const Point& shift)
{
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    bool any = false;
    for (const TextLine& line : layout.getLines()) {
        if (!(line.width > 0.0f)) continue;
        const float x = line.origin.x - shift.x;
        const float y = line.origin.y + extent.bottom - shift.y;
        minX = any ? std::min(minX, x) : x;
        minY = any ? std::min(minY, y) : y;
        maxX = any ? std::max(maxX, x + line.width) : x + line.width;
        maxY = any ? std::max(maxY, y + extent.height) : y + extent.height;
        any = true;
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace

GLRenderer::GLRenderer(FontFace* face) : m_face(face)
{
    if (face) m_atlas = std::make_unique<GlyphAtlas>(*face, m_textures.page());
}

GLRenderer::~GLRenderer()
{
    m_textures.deleteAll();
    m_gridTarget.destroy();
    if (m_atlas) m_atlas->destroy();
    m_batch.destroy();
    m_shader.destroy();
}

bool GLRenderer::init()
{
    if (!m_shader.build()) {
        logTagged(LogPriority::Error, "engine", "GLRenderer: the shader cannot be built; nothing is drawn");
        return false;
    }
    return true;
}

bool GLRenderer::surfaceRecreated()
{
    m_lastFrameShown = false;
    m_shader.forget();
    m_textures.forgetAll();
    m_gridTarget.forget();
    if (m_atlas) m_atlas->forget();
    m_batch.forget();
    return init();
}

void GLRenderer::beginFrame()
{
    const GLView* view = Director::instance().getOpenGLView();
    m_inFrame = view && m_shader.isBuilt();
    if (!m_inFrame) return;
    const Size design = view->getDesignResolutionSize();
    m_setup = FrameSetup{view->getFrameSize(), design, view->getViewPortRect()};
    m_designSize = design;
    m_viewPort = m_setup.viewPort;
    m_pixelOrigin = m_viewPort.origin;
    m_gridDepth = 0;
    m_drawingIntoGrid = false;
    m_viewScaleX = view->getScaleX();
    m_viewScaleY = view->getScaleY();
    m_clearPending = true;
    m_submittedEarly = false;
    m_shader.use(design.width, design.height);
    glActiveTexture(GL_TEXTURE0);
    m_batch.beginFrame(m_shader);
    cullOutside(Rect(0.0f, 0.0f, design.width, design.height));
    if (m_drawnBoxes) m_drawnBoxes->beginFrame();
    releasePicturesOfGoneScenes();
}

void GLRenderer::endFrame()
{
    if (!m_inFrame) return;
    // A surface that keeps its pixels still shows the last frame: only where quads differ from it
    // is drawn again, and an idle frame costs only its visit. New pictures, another size of the
    // surface or runs of another shape draw the frame whole.
    const bool lastFrameStands = m_drawsFrames && m_surfaceKeepsFrames && m_lastFrameShown && !m_submittedEarly
                                 && m_setup == m_lastSetup && m_textures.uploadCount() == m_lastUploads
                                 && (!m_atlas || m_atlas->changeCount() == m_lastAtlasChanges);
    const bool inParts = lastFrameStands && m_batch.changedAreas(m_changedAreas);
    const bool drawn = m_drawsFrames && (!inParts || !m_changedAreas.empty());
    if (drawn && !inParts) {
        submitFrame();
    } else if (drawn) {
        applyViewPort();
        submitAreas();
    }
    if (drawn) ++m_framesDrawn;
    // Such a surface is never swapped, and a swap is what hands a frame to the driver: unflushed,
    // a software driver queues frame after frame, with their vertices, until its queue is full.
    if (drawn && m_surfaceKeepsFrames) glFlush();
    m_lastDrawCalls = m_batch.getDrawCallCount();
    m_lastQuads = m_batch.getQuadCount();
    m_batch.endFrame();
    m_lastSetup = m_setup;
    m_lastUploads = m_textures.uploadCount();
    m_lastAtlasChanges = m_atlas ? m_atlas->changeCount() : 0;
    // A frame drawn in parts (an atlas emptied, a grid) may have drawn with pictures that are gone
    // by now: the next frame is drawn whole.
    m_lastFrameShown = m_drawsFrames && !m_submittedEarly;
    m_textures.dropUnused();
    m_labelQuads.endFrame();
    m_inFrame = false;
}

void GLRenderer::draw(Node&)
{
    // Plain nodes and layers show nothing of their own.
}

void GLRenderer::drawSprite(Sprite& sprite)
{
    if (!m_inFrame) return;
    const SpriteFrame* frame = sprite.displayFrame();
    if (!frame) {
        if (!sprite.getMissingImage().empty()) drawStandIn(sprite, sprite.getMissingImage());
        return;
    }
    // The visit culled it by its picture box already.
    const Rect& target = sprite.getPictureBox();
    const AffineTransform& toWorld = sprite.getVisitTransform();
    const DeviceTexture texture = textureOf(frame);
    if (!texture.name) return;
    addFramePiece(texture, *frame, toWorld, Piece{Rect(0, 0, target.size.width, target.size.height), target}, sprite.isFlipX(),
                  sprite.isFlipY(), sprite.getBlendMode(), colorOf(sprite));
    if (m_drawnBoxes) recordDrawn(DrawnBoxes::Kind::Picture, sprite, pictureNameOf(*frame), toWorld, target, sprite.getOpacity());
}

void GLRenderer::drawLabel(Label& label)
{
    if (!m_inFrame || !m_atlas) return;
    const TextLayout& layout = label.getLayout();
    const float size = label.getFontSize();
    if (layout.getLines().empty() || !(size > 0.0f)) return;
    const AffineTransform& toWorld = label.getVisitTransform();
    const float scale = pixelScaleOf(label, std::max(m_viewScaleX, m_viewScaleY));
    const float pixelSize = size * scale;
    const Color4B color = colorOf(label);
    const FontProvider& metrics = FontProvider::current();
    // The part of the laid-out text the label shows: all of it, unless its texture rectangle
    // was cut (rows of the text's texture count from the top).
    const Rect shown = label.getTextureRect();
    const float textureHeight = label.getTexture() ? float(label.getTexture()->getPixelsHigh()) : 0.0f;
    const Rect window(shown.getMinX(), textureHeight - shown.getMaxY(), shown.size.width, shown.size.height);
    const std::uint64_t atlasGeneration = m_atlas->generation();
    std::vector<LabelGlyphQuads::Line>& lines =
        m_labelQuads.linesOf(label, LabelGlyphQuads::Source{atlasGeneration, &metrics, size, pixelSize, window});
    // The visit culled a label wholly outside by its picture box; here each line outside is.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = layout.getLines()[index];
        const Rect lineBox(line.origin.x - window.getMinX(), line.origin.y - window.getMinY(), line.width,
                           layout.getLineHeight());
        if (isOutsideWindow(toWorld.apply(lineBox))) continue;
        LabelGlyphQuads::Line& glyphs = lines[index];
        // Should the atlas be emptied while a line is made, what was kept of the others is gone.
        if (glyphs.made && m_atlas->generation() == atlasGeneration) {
            for (const LabelGlyphQuads::Glyph& glyph : glyphs.glyphs) {
                addQuad(DeviceTexture::whole(glyph.texture), BlendMode::Normal, toWorld, glyph.target, glyph.uv, color);
            }
            continue;
        }
        const float base = line.origin.y + centredGlyphExtent(*m_face, size, layout.getLineHeight()).baseline;
        float pen = line.origin.x;
        glyphs.glyphs.clear();
        for (char32_t codepoint : layout.textOf(line)) {
            const GlyphAtlas::Glyph* glyph = m_atlas->find(codepoint, pixelSize);
            if (!glyph) {
                // The atlas is full: what was batched goes out before it is emptied.
                submitEarly();
                m_atlas->clear();
                glyph = m_atlas->find(codepoint, pixelSize);
            }
            if (glyph && glyph->width > 0 && glyph->height > 0) {
                Rect target(pen + float(glyph->left) / scale, base + float(glyph->top - glyph->height) / scale,
                            float(glyph->width) / scale, float(glyph->height) / scale);
                Rect uv(glyph->u0, glyph->v1, glyph->u1 - glyph->u0, glyph->v0 - glyph->v1);
                if (cutToWindow(target, uv, window)) {
                    target.origin = target.origin - window.origin;
                    glyphs.glyphs.push_back(LabelGlyphQuads::Glyph{target, uv, glyph->texture});
                    addQuad(DeviceTexture::whole(glyph->texture), BlendMode::Normal, toWorld, target, uv, color);
                }
            }
            pen += metrics.advance(label.getFontName(), size, codepoint);
        }
        glyphs.made = true;
    }
    if (m_drawnBoxes) {
        const Rect text = textBoxOf(layout, centredGlyphExtent(*m_face, size, layout.getLineHeight()), window.origin);
        recordDrawn(DrawnBoxes::Kind::Label, label, label.getString(), toWorld, text, label.getOpacity());
    }
}

void GLRenderer::drawNineSlice(NineSliceSprite& sprite)
{
    if (!m_inFrame) return;
    const SpriteFrame* frame = sprite.getSpriteFrame();
    if (!frame) {
        if (!sprite.getMissingImage().empty()) drawStandIn(sprite, sprite.getMissingImage());
        return;
    }
    const Size& size = sprite.getContentSize();
    const AffineTransform& toWorld = sprite.getVisitTransform();
    // The visit culled it by its content rectangle already.
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    const DeviceTexture texture = textureOf(frame);
    if (!texture.name) return;
    const NineSliceGrid grid(sprite.getCapInsets(), sprite.getOriginalSize(), size);
    const float* sourceX = grid.sourceX;
    const float* sourceY = grid.sourceY;
    const float* targetX = grid.targetX;
    const float* targetY = grid.targetY;
    const Color4B color = colorOf(sprite);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Piece piece{
                Rect(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]),
                Rect(targetX[column], targetY[row], targetX[column + 1] - targetX[column], targetY[row + 1] - targetY[row])};
            if (piece.target.size.width <= 0.0f || piece.target.size.height <= 0.0f) continue;
            addFramePiece(texture, *frame, toWorld, piece, false, false, BlendMode::Normal, color);
        }
    }
    if (m_drawnBoxes) {
        recordDrawn(DrawnBoxes::Kind::Picture, sprite, pictureNameOf(*frame), toWorld, Rect(0, 0, size.width, size.height),
                    sprite.getOpacity());
    }
}

void GLRenderer::drawColorLayer(ColorLayer& layer)
{
    if (!m_inFrame) return;
    const Size& size = layer.getContentSize();
    const AffineTransform& toWorld = layer.getVisitTransform();
    // The visit culled it by its content rectangle already.
    addColorRect(toWorld, Rect(0, 0, size.width, size.height), layer.getColor4B());
    if (m_drawnBoxes) recordDrawn(DrawnBoxes::Kind::Colour, layer, "", toWorld, Rect(0, 0, size.width, size.height), layer.getColor4B().a);
}

void GLRenderer::drawBitmapLabel(BitmapLabel& label)
{
    if (!m_inFrame || !label.getFont()) return;
    BitmapFont& font = *label.getFont();
    Texture2D* page = font.getPageTexture();
    const DeviceTexture texture = page ? m_textures.copyOf(*page) : DeviceTexture{};
    if (!texture.name) return;
    const float pageWidth = float(page->getPixelsWide());
    const float pageHeight = float(page->getPixelsHigh());
    const AffineTransform& toWorld = label.getVisitTransform();
    const Color4B color = colorOf(label);
    float lineTop = label.getContentSize().height;
    float pen = 0.0f;
    for (char32_t codepoint : decodeUtf8(label.getString())) {
        if (codepoint == U'\n') {
            lineTop -= font.getLineHeight();
            pen = 0.0f;
            continue;
        }
        const BitmapFont::Glyph* glyph = font.findGlyph(codepoint);
        if (!glyph) continue;
        const float top = lineTop - float(glyph->yOffset);
        const Rect target(pen + float(glyph->xOffset), top - float(glyph->height), float(glyph->width),
                          float(glyph->height));
        const Rect uv(float(glyph->x) / pageWidth, float(glyph->y + glyph->height) / pageHeight,
                      float(glyph->width) / pageWidth, -float(glyph->height) / pageHeight);
        addQuad(texture, BlendMode::Normal, toWorld, target, uv, color);
        pen += float(glyph->xAdvance);
    }
    if (m_drawnBoxes) {
        recordDrawn(DrawnBoxes::Kind::Label, label, label.getString(), toWorld,
                    Rect(0, 0, label.getContentSize().width, label.getContentSize().height), label.getOpacity());
    }
}

void GLRenderer::drawParticles(ParticleSystem& system)
{
    if (!m_inFrame || system.getParticles().empty()) return;
    const DeviceTexture texture = system.getTexture() ? m_textures.copyOf(*system.getTexture()) : m_textures.white();
    if (!texture.name) return;
    const AffineTransform& toWorld = system.getVisitTransform();
    for (const ParticleSystem::Particle& particle : system.getParticles()) {
        const float half = particle.size / 2.0f;
        const Color4B color(std::uint8_t(std::lround(particle.color[0] * 255.0f)),
                            std::uint8_t(std::lround(particle.color[1] * 255.0f)),
                            std::uint8_t(std::lround(particle.color[2] * 255.0f)),
                            std::uint8_t(std::lround(particle.color[3] * 255.0f)));
        addQuad(texture, system.getBlendMode(), toWorld,
                Rect(particle.position.x - half, particle.position.y - half, particle.size, particle.size),
                Rect(0, 1, 1, -1), color);
    }
}

void GLRenderer::drawCover(const Rect& windowRect, const Color4B& color)
{
    if (!m_inFrame) return;
    addColorRect(AffineTransform(), windowRect, color);
}

void GLRenderer::beginGrid()
{
    if (!m_inFrame || m_gridDepth++ > 0) return;
    // What was batched for the surface goes there first.
    submitEarly();
    const Rect pixels = viewPortInPixels();
    m_drawingIntoGrid = m_gridTarget.bind(int(pixels.size.width), int(pixels.size.height));
    if (m_drawingIntoGrid) m_pixelOrigin = Point();
}

void GLRenderer::endGrid(const GridEffect& effect)
{
    if (!m_inFrame || --m_gridDepth > 0 || !m_drawingIntoGrid) return;
    submitEarly();
    m_gridTarget.unbind();
    m_drawingIntoGrid = false;
    applyViewPort();
    m_pixelOrigin = m_viewPort.origin;
    syncClip();
    // The picture already carries every opacity and tint of the subtree.
    const Color4B white;
    for (const GridQuad& tile : effect.gridQuads(m_designSize)) {
        Quad quad;
        for (std::size_t corner = 0; corner < quad.size(); ++corner) {
            const GridVertex& vertex = tile[corner];
            quad[corner] = QuadVertex{vertex.position.x, vertex.position.y, vertex.texCoord.x, vertex.texCoord.y,
                                      white.r, white.g, white.b, white.a};
        }
        m_batch.add(DeviceTexture::whole(m_gridTarget.texture()), BlendMode::Normal, quad);
    }
}

void GLRenderer::addQuad(const DeviceTexture& texture, BlendMode blend, const AffineTransform& toWorld,
                         const Rect& target, const Rect& uv, const Color4B& color)
{
    addQuad(texture, blend, toWorld, target,
            {Point(uv.getMinX(), uv.getMinY()), Point(uv.getMaxX(), uv.getMinY()), Point(uv.getMinX(), uv.getMaxY()),
             Point(uv.getMaxX(), uv.getMaxY())},
            color);
}

void GLRenderer::addQuad(const DeviceTexture& texture, BlendMode blend, const AffineTransform& toWorld,
                         const Rect& target, const std::array<Point, 4>& uv, const Color4B& color)
{
    // What holds the node scales its colour; opacity then scales all four channels, as the
    // premultiplied textures are.
    const Color4B shown = premultiplied(modulated(color, getTint()));
    if (shown.a == 0) return;
    syncClip();
    m_batch.add(texture, blend,
                Quad{vertexAt(toWorld, target.getMinX(), target.getMinY(), texture.place(uv[0]), shown),
                     vertexAt(toWorld, target.getMaxX(), target.getMinY(), texture.place(uv[1]), shown),
                     vertexAt(toWorld, target.getMinX(), target.getMaxY(), texture.place(uv[2]), shown),
                     vertexAt(toWorld, target.getMaxX(), target.getMaxY(), texture.place(uv[3]), shown)});
}

void GLRenderer::addFramePiece(const DeviceTexture& texture, const SpriteFrame& frame, const AffineTransform& toWorld,
                               const Piece& piece, bool flipX, bool flipY, BlendMode blend, const Color4B& color)
{
    const Rect& rect = frame.getRect();
    const float textureWidth = float(frame.getTexture()->getPixelsWide());
    const float textureHeight = float(frame.getTexture()->getPixelsHigh());
    if (textureWidth <= 0.0f || textureHeight <= 0.0f) return;
    // A point of the picture (x from the left, y from the bottom) in texture coordinates. A sheet
    // stores a rotated picture turned a quarter clockwise: its x runs down the texture.
    auto texel = [&](float x, float y) {
        if (flipX) x = rect.size.width - x;
        if (flipY) y = rect.size.height - y;
        if (frame.isRotated()) return Point((rect.origin.x + y) / textureWidth, (rect.origin.y + x) / textureHeight);
        return Point((rect.origin.x + x) / textureWidth, (rect.origin.y + rect.size.height - y) / textureHeight);
    };
    const Rect& s = piece.source;
    const std::array<Point, 4> uv = {texel(s.getMinX(), s.getMinY()), texel(s.getMaxX(), s.getMinY()),
                                     texel(s.getMinX(), s.getMaxY()), texel(s.getMaxX(), s.getMaxY())};
    // A frame may reach past its picture's edges, where a texture of its own shows its edge
    // pixels; on the page it would show the pictures beside it.
    const bool pastEdges = std::any_of(uv.begin(), uv.end(), [](const Point& at) {
        return at.x < 0.0f || at.x > 1.0f || at.y < 0.0f || at.y > 1.0f;
    });
    const DeviceTexture drawn = pastEdges ? m_textures.ownCopyOf(*frame.getTexture()) : texture;
    if (drawn.name) addQuad(drawn, blend, toWorld, piece.target, uv, color);
}

void GLRenderer::addColorRect(const AffineTransform& toWorld, const Rect& target, const Color4B& color)
{
    if (target.size.width <= 0.0f || target.size.height <= 0.0f) return;
    addQuad(m_textures.white(), BlendMode::Normal, toWorld, target, Rect(0, 0, 1, 1), color);
}

bool GLRenderer::cutToWindow(Rect& target, Rect& uv, const Rect& window)
{
    const float left = std::max(target.getMinX(), window.getMinX());
    const float right = std::min(target.getMaxX(), window.getMaxX());
    const float bottom = std::max(target.getMinY(), window.getMinY());
    const float top = std::min(target.getMaxY(), window.getMaxY());
    if (right <= left || top <= bottom || target.size.width <= 0.0f || target.size.height <= 0.0f) return false;
    // Texture coordinates follow the cut in proportion (they may run backwards).
    auto u = [&](float x) { return uv.getMinX() + (x - target.getMinX()) / target.size.width * uv.size.width; };
    auto v = [&](float y) { return uv.getMinY() + (y - target.getMinY()) / target.size.height * uv.size.height; };
    uv = Rect(u(left), v(bottom), u(right) - u(left), v(top) - v(bottom));
    target = Rect(left, bottom, right - left, top - bottom);
    return true;
}

void GLRenderer::recordDrawn(DrawnBoxes::Kind kind, const Node& node, std::string text, const AffineTransform& toWorld,
                             const Rect& box, std::uint8_t opacity)
{
    const std::uint8_t drawn = std::uint8_t(unsigned(opacity) * getTint().a / 255u);
    m_drawnBoxes->record(kind, node, std::move(text), toWorld.apply(box), getShownArea(), drawn);
}

void GLRenderer::drawStandIn(Node& node, const std::string& missingImage)
{
#if GAME_DEVELOPER_TOOLS
    if (m_reportedMissing.insert(missingImage).second) {
        logTagged(LogPriority::Warn, "engine", "GLRenderer: \"%s\" is missing; a stand-in is drawn", missingImage.c_str());
    }
    const Size& size = node.getContentSize();
    const AffineTransform& toWorld = node.getVisitTransform();
    const float edge = std::min({kStandInEdgeWidth, size.width / 2.0f, size.height / 2.0f});
    addColorRect(toWorld, Rect(0, 0, size.width, size.height), kStandInFill);
    addColorRect(toWorld, Rect(0, 0, size.width, edge), kStandInEdge);
    addColorRect(toWorld, Rect(0, size.height - edge, size.width, edge), kStandInEdge);
    addColorRect(toWorld, Rect(0, edge, edge, size.height - 2.0f * edge), kStandInEdge);
    addColorRect(toWorld, Rect(size.width - edge, edge, edge, size.height - 2.0f * edge), kStandInEdge);
#else
    (void)node;
    (void)missingImage;
#endif
}

DeviceTexture GLRenderer::textureOf(const SpriteFrame* frame)
{
    Texture2D* texture = frame ? frame->getTexture() : nullptr;
    return texture ? m_textures.copyOf(*texture) : DeviceTexture{};
}

void GLRenderer::syncClip()
{
    const Scissor& scissor = Scissor::instance();
    if (!scissor.isEnabled()) {
        m_batch.setClip(false, Rect());
        return;
    }
    const Rect& clip = scissor.getRect();
    m_batch.setClip(true, Rect(m_pixelOrigin.x + clip.getMinX() * m_viewScaleX,
                               m_pixelOrigin.y + clip.getMinY() * m_viewScaleY, clip.size.width * m_viewScaleX,
                               clip.size.height * m_viewScaleY));
}

void GLRenderer::releasePicturesOfGoneScenes()
{
    // A replaced scene is freed at the end of its switch frame, an outgoing one in the middle of
    // its transition: from the next frame on only the cache and the context hold their pictures.
    if (m_releaseDue) m_textures.releaseCachedUnused();
    const Director& director = Director::instance();
    const Scene* running = director.getRunningScene();
    const bool inTransition = director.isInTransition();
    m_releaseDue = (m_lastScene && running != m_lastScene) || (m_lastInTransition && !inTransition);
    m_lastScene = running;
    m_lastInTransition = inTransition;
}

void GLRenderer::submitFrame()
{
    if (m_clearPending) {
        // The whole frame is cleared, bars included; then only the design area is drawn on.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, GLsizei(m_setup.frame.width), GLsizei(m_setup.frame.height));
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        applyViewPort();
        m_clearPending = false;
    }
    m_batch.submit();
}

void GLRenderer::submitAreas()
{
    m_parts.clear();
    for (const Rect& designArea : m_changedAreas) {
        // In whole pixels around the area (a pixel any changed quad touches is drawn again), within
        // the view port.
        const float left = std::floor(m_viewPort.getMinX() + designArea.getMinX() * m_viewScaleX) - 1.0f;
        const float bottom = std::floor(m_viewPort.getMinY() + designArea.getMinY() * m_viewScaleY) - 1.0f;
        const float right = std::ceil(m_viewPort.getMinX() + designArea.getMaxX() * m_viewScaleX) + 1.0f;
        const float top = std::ceil(m_viewPort.getMinY() + designArea.getMaxY() * m_viewScaleY) + 1.0f;
        const Rect pixels = Scissor::intersection(Rect(left, bottom, right - left, top - bottom), m_viewPort);
        if (pixels.size.width <= 0.0f || pixels.size.height <= 0.0f) continue;
        // The margin of a pixel on each side, in design points: a run that reaches those pixels counts.
        const Rect reached(designArea.getMinX() - 2.0f / m_viewScaleX, designArea.getMinY() - 2.0f / m_viewScaleY,
                           designArea.size.width + 4.0f / m_viewScaleX, designArea.size.height + 4.0f / m_viewScaleY);
        m_parts.push_back(QuadBatch::Part{reached, pixels});
    }
    const Rect pixels = viewPortInPixels();
    const QuadBatch::Placement placement{pixels.origin, pixels.size.width / m_designSize.width,
                                         pixels.size.height / m_designSize.height};
    m_batch.redraw(placement, m_parts);
}

void GLRenderer::submitEarly()
{
    if (m_drawsFrames) submitFrame();
    m_submittedEarly = true;
}

Rect GLRenderer::viewPortInPixels() const
{
    return Rect(float(std::lround(m_viewPort.getMinX())), float(std::lround(m_viewPort.getMinY())),
                float(std::lround(m_viewPort.size.width)), float(std::lround(m_viewPort.size.height)));
}

void GLRenderer::applyViewPort() const
{
    const Rect pixels = viewPortInPixels();
    glViewport(GLint(pixels.origin.x), GLint(pixels.origin.y), GLsizei(pixels.size.width), GLsizei(pixels.size.height));
}

} // namespace engine
