#include "engine/scene/Renderer.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ParticleSystem.h"

namespace engine {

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

} // namespace engine
