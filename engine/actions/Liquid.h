#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Size.h"
#include "engine/scene/GridEffect.h"

namespace engine {

// The liquid ripple grid effect: the window's picture of the target and its subtree, cut into a
// grid of `gridSize` tiles (columns, rows), waves `waves` times over the duration: each inner
// corner of the grid swings by up to `amplitude` points on both axes, its swing shifted by where
// it lies, while the window's edges stay put. It distorts only the drawing: the node tree
// (position, scale, children) never changes, so headless it just runs its time. Its phase, 0 to
// 1, is how far the waves have got. Main thread only.
class Liquid : public ActionInterval, public GridEffect {
public:
    static Liquid* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
    bool init(float duration, const Size& gridSize, unsigned int waves, float amplitude);

    Action* clone() const override;
    // The target is drawn through the grid from the start until the ripple stops.
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    std::vector<GridQuad> gridQuads(const Size& window) const override;
    // The same ripple run backwards (a ReverseTime over a copy).
    ActionInterval* reverse() const;

    const Size& getGridSize() const { return m_gridSize; }
    unsigned int getWaves() const { return m_waves; }
    float getAmplitude() const { return m_amplitude; }
    float getPhase() const { return m_phase; }

protected:
    Liquid() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Size m_gridSize;
    unsigned int m_waves = 0;
    float m_amplitude = 0.0f;
    float m_phase = 0.0f;
};

} // namespace engine
