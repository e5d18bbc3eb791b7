#pragma once

namespace engine {

class BitmapLabel;
class ColorLayer;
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
};

} // namespace engine
