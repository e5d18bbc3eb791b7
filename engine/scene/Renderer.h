#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/scene/Scissor.h"

#include <vector>

namespace engine {

class BitmapLabel;
class ColorLayer;
class GridEffect;
class Label;
class NineSliceSprite;
class Node;
class ParticleSystem;
class Sprite;

// What the visit step draws with. The director visits the running scene only when a renderer is
// set; headless runs set none, so idle nodes cost nothing per frame. Each kind that shows
// something hands itself to its own call; by default every call ends in draw(Node&), so a
// renderer that only records nodes overrides that one. Main thread only.
class Renderer {
public:
    Renderer();
    virtual ~Renderer() = default;

    // The bracket of one frame's visit.
    virtual void beginFrame() {}
    virtual void endFrame() {}

    // Called for every visible node in visit order (lower z first, a parent before its
    // non-negative children); plain nodes and layers come here directly.
    virtual void draw(Node& node) = 0;

    // The kinds that show something.
    virtual void drawSprite(Sprite& sprite);
    virtual void drawLabel(Label& label);
    virtual void drawNineSlice(NineSliceSprite& sprite);
    virtual void drawColorLayer(ColorLayer& layer);
    virtual void drawBitmapLabel(BitmapLabel& label);
    virtual void drawParticles(ParticleSystem& particles);
    // A scene transition's cover over a rectangle of the window, after the scene (nothing by
    // default).
    virtual void drawCover(const Rect& windowRect, const Color4B& color);

    // The opacity and colour a holder passes on to everything drawn inside it (a control to its
    // title and background): scopes nest, each scaling what the outer ones give; opaque white
    // outside every scope.
    class TintScope {
    public:
        TintScope(Renderer& renderer, const Color4B& tint);
        ~TintScope();
        TintScope(const TintScope&) = delete;
        TintScope& operator=(const TintScope&) = delete;

    private:
        Renderer& m_renderer;
    };
    const Color4B& getTint() const;

    // Whether a box in world space misses the part of the window drawn on (the window, cut to the
    // scissor's clip), so that what covers only that box can be left out of the frame. Strictly:
    // what only touches an edge covers no pixel. Never, for a renderer that does not cull. Inline:
    // the visit asks it for every node that draws, of every frame.
    bool isOutsideWindow(const Rect& worldBox) const { return m_culls && misses(worldBox, getShownArea()); }
    // What the visit culls by now: the shown part of the window; the whole world for a renderer
    // that does not cull.
    Rect getCullingArea() const
    {
        return m_culls ? getShownArea() : Rect(-kWholeWorld, -kWholeWorld, 2.0f * kWholeWorld, 2.0f * kWholeWorld);
    }
    // Whether a box covers no pixel of the shown part: what only touches an edge covers none.
    static bool misses(const Rect& worldBox, const Rect& shown)
    {
        // One branch for the four edges: which edge a node lies beyond varies from node to node.
        const int meets = int(worldBox.getMaxX() > shown.getMinX()) & int(worldBox.getMinX() < shown.getMaxX())
                          & int(worldBox.getMaxY() > shown.getMinY()) & int(worldBox.getMinY() < shown.getMaxY());
        return meets == 0;
    }

    // A node with a grid effect: what is drawn inside the scope goes to a picture of the window,
    // shown through the effect's tiles when the scope ends. Nothing happens for a null effect.
    class GridScope {
    public:
        // Inline: every node's visit opens one, and almost none has an effect.
        GridScope(Renderer& renderer, const GridEffect* effect) : m_renderer(renderer), m_effect(effect)
        {
            if (m_effect) m_renderer.beginGrid();
        }
        ~GridScope()
        {
            if (m_effect) m_renderer.endGrid(*m_effect);
        }
        GridScope(const GridScope&) = delete;
        GridScope& operator=(const GridScope&) = delete;

    private:
        Renderer& m_renderer;
        const GridEffect* m_effect;
    };

protected:
    // The part of the window drawn on now: the window, cut to the scissor's clip.
    Rect getShownArea() const
    {
        return m_scissor.isEnabled() ? Scissor::intersection(m_cullWindow, m_scissor.getRect()) : m_cullWindow;
    }

    // From now on, what lies outside this rectangle of the world (and outside the scissor's clip)
    // is culled; a renderer that never says so draws every node.
    void cullOutside(const Rect& window)
    {
        m_cullWindow = window;
        m_culls = true;
    }

    // The bracket of a grid effect (nothing by default).
    virtual void beginGrid() {}
    virtual void endGrid(const GridEffect& effect) { (void)effect; }

private:
    static constexpr float kWholeWorld = 3.0e38f;

    std::vector<Color4B> m_tints;
    const Scissor& m_scissor;
    Rect m_cullWindow;
    bool m_culls = false;
};

} // namespace engine
