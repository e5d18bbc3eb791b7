#pragma once

#include "Scene/UI/WidgetHolder.h"

// The hero detail page's experience bar, the bar's frame (its full width) and the picture area
// (the picture strip's window and every picture's cell). Created empty by the page,
// which binds its layout into it. Main thread only.
struct HeroInfoMsgScale9SpriteObj : WidgetHolder<HeroInfoMsgScale9SpriteObj> {
    engine::Retained<engine::NineSliceSprite> m_HeroExperience;
    engine::Retained<engine::NineSliceSprite> m_RoleUpExperienceTar;
    engine::Retained<engine::NineSliceSprite> m_HeroImageBG;
};
