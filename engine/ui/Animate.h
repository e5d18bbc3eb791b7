#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Plays a frame animation once on a sprite: each frame shows for the animation's delay, over the
// animation's duration. Optionally the sprite shows its first frame again at the end. On a node
// that is not a sprite it runs its time and changes nothing. Retains the animation. Main thread only.
class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation, bool restoreOriginalFrame = false);
    bool init(Animation* animation, bool restoreOriginalFrame);
    ~Animate() override;

    Animation* getAnimation() const { return m_animation; }
    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    Animate() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Animation* m_animation = nullptr;
    SpriteFrame* m_originalFrame = nullptr;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
