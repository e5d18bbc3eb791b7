#pragma once

#include "engine/scene/Layer.h"

namespace testsupport {

// The screen beneath a pop-up or overlay under test: a touch-enabled layer at the default
// priority that claims every touch reaching it and counts them. Main thread only.
class CatchingLayer : public engine::Layer {
public:
    static CatchingLayer* create();

    bool touchBegan(engine::Touch* touch) override;

    int touches() const { return m_touches; }

private:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    CatchingLayer() = default;

    int m_touches = 0;
};

} // namespace testsupport
