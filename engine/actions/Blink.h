#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hides and shows the target `times` times over the duration; stopping (or the end) gives it
// back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int times);
    bool init(float duration, unsigned int times);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    Blink() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    unsigned int m_times = 1;
    bool m_originalVisible = true;
};

} // namespace engine
