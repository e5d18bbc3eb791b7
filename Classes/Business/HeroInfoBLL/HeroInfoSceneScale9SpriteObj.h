#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class NineSliceSprite;
}

// The hero-info viewer's placeholder of the head strip, whose height and position the strip
// takes. Created empty by the viewer, which binds its layout into it. Main thread only.
class HeroInfoSceneScale9SpriteObj : public engine::Ref {
public:
    static HeroInfoSceneScale9SpriteObj* create() { return engine::createAutoreleased<HeroInfoSceneScale9SpriteObj>(); }
    bool init() { return true; }

    engine::Retained<engine::NineSliceSprite> m_ShowHeadTar;

protected:
    HeroInfoSceneScale9SpriteObj() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
