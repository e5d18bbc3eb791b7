#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

// A frame animation: sprite frames shown in turn, each for the same delay. Retains its frames;
// kept by the animation cache and by the actions that play it. Main thread only.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    float getDuration() const { return m_delayPerUnit * float(m_frames.size()); }

    bool init(const std::vector<SpriteFrame*>& frames, float delayPerFrame);

protected:
    Animation() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    std::vector<SpriteFrame*> m_frames;
    float m_delayPerUnit = 0.0f;
};

} // namespace engine
