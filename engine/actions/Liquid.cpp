/*
 * Bends the target's picture through a grid of tiles. startWithTarget() sets this object as the
 * target's grid effect, update() only records progress as the phase, and gridQuads() works out the
 * tiles from that phase. No shape is carried from one frame to the next, so the phase may also run
 * backwards, as reverse() needs.
 */
#include "engine/actions/Liquid.h"

#include "engine/actions/ReverseTime.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned int waves, float amplitude)
{
    return createAutoreleased<Liquid>(duration, gridSize, waves, amplitude);
}

bool Liquid::init(float duration, const Size& gridSize, unsigned int waves, float amplitude)
{
    // gridQuads() divides by both counts after cutting them to whole numbers, so each must be at
    // least 1; 1.5 passes and becomes 1.
    if (gridSize.width < 1.0f || gridSize.height < 1.0f) return false;
    m_gridSize = gridSize;
    m_waves = waves;
    m_amplitude = amplitude;
    return initWithDuration(duration);
}

Action* Liquid::clone() const
{
    return create(getDuration(), m_gridSize, m_waves, m_amplitude);
}

void Liquid::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_phase = 0.0f;
    if (target) target->setGridEffect(this);
}

void Liquid::stop()
{
    // Another effect may have taken this one's place on the target, and that one must stay.
    if (m_target && m_target->getGridEffect() == this) m_target->setGridEffect(nullptr);
    ActionInterval::stop();
}

void Liquid::update(float progress)
{
    m_phase = progress;
}

std::vector<GridQuad> Liquid::gridQuads(const Size& window) const
{
    const int columns = static_cast<int>(m_gridSize.width);
    const int rows = static_cast<int>(m_gridSize.height);
    constexpr float kTurn = 6.28318530718f;
    // With 2 waves at phase 0.25 this is half a turn; at phase 1 it is whole turns, so the ripple
    // ends in the shape it began with.
    const float angle = kTurn * static_cast<float>(m_waves) * m_phase;
    const auto corner = [&](int column, int row) {
        const Point at(window.width * float(column) / float(columns), window.height * float(row) / float(rows));
        GridVertex vertex{at, Point(float(column) / float(columns), float(row) / float(rows))};
        // A grid only one tile wide or high has no inner corner and so does not move.
        if (column > 0 && column < columns && row > 0 && row < rows) {
            vertex.position.x += m_amplitude * std::sin(angle + kTurn * at.y / window.height);
            vertex.position.y += m_amplitude * std::sin(angle + kTurn * at.x / window.width);
        }
        return vertex;
    };
    std::vector<GridQuad> quads;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Neighbouring tiles work out a shared corner from the same numbers, so no gap opens
            // between them.
            quads.push_back(GridQuad{corner(column, row), corner(column + 1, row), corner(column, row + 1),
                                     corner(column + 1, row + 1)});
        }
    }
    return quads;
}

ActionInterval* Liquid::reverse() const
{
    return ReverseTime::create(static_cast<ActionInterval*>(clone()));
}

} // namespace engine
