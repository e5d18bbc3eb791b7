#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Size.h"

namespace engine {

// The liquid ripple grid effect: the target's picture, cut into a grid of tiles, waves `waves`
// times over the duration by up to `amplitude` points. It distorts only the drawing: the node
// tree (position, scale, children) never changes, so headless it just runs its time. Its phase,
// 0 to 1, is how far the waves have got. Main thread only.
class Liquid : public ActionInterval {
public:
    static Liquid* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
    bool init(float duration, const Size& gridSize, unsigned int waves, float amplitude);

    Action* clone() const override;
    void update(float progress) override;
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
