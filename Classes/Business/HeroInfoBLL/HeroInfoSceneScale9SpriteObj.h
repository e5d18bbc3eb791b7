#pragma once

#include "Scene/UI/WidgetHolder.h"

// The hero-info viewer's placeholder of the head strip, whose height and position the strip
// takes. Created empty by the viewer, which binds its layout into it. Main thread only.
struct HeroInfoSceneScale9SpriteObj : WidgetHolder<HeroInfoSceneScale9SpriteObj> {
    engine::Retained<engine::NineSliceSprite> m_ShowHeadTar;
};
