/*
 * Keeps a stack of running tint products and sends each kind's draw call on to the virtual
 * draw(Node&). A scope pushes when built and pops when destroyed, so scopes must end in the
 * reverse order of their opening.
 */
#include "engine/scene/Renderer.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ParticleSystem.h"

namespace engine {

Renderer::Renderer() : m_scissor(Scissor::instance())
{
}

Renderer::TintScope::TintScope(Renderer& renderer, const Color4B& tint) : m_renderer(renderer)
{
    // Each entry already includes the outer ones, so getTint() need only read the top.
    m_renderer.m_tints.push_back(modulated(tint, m_renderer.getTint()));
}

Renderer::TintScope::~TintScope()
{
    m_renderer.m_tints.pop_back();
}

const Color4B& Renderer::getTint() const
{
    static const Color4B kNone;
    // The reference points into the stack: copy it before another scope opens or closes.
    return m_tints.empty() ? kNone : m_tints.back();
}

void Renderer::drawSprite(Sprite& sprite)
{
    draw(sprite);
}

void Renderer::drawLabel(Label& label)
{
    draw(label);
}

void Renderer::drawNineSlice(NineSliceSprite& sprite)
{
    draw(sprite);
}

void Renderer::drawColorLayer(ColorLayer& layer)
{
    draw(layer);
}

void Renderer::drawBitmapLabel(BitmapLabel& label)
{
    draw(label);
}

void Renderer::drawParticles(ParticleSystem& particles)
{
    draw(particles);
}

void Renderer::drawCover(const Rect&, const Color4B&)
{
}

} // namespace engine
