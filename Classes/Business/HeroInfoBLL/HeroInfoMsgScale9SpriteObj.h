#pragma once

#include "engine/base/Retained.h"

namespace engine {
class NineSliceSprite;
}

// The hero detail page's experience bar, the bar's frame (its full width) and the picture area
// (the picture strip's window and every picture's cell). A plain record the page owns and binds
// its layout into. Main thread only.
struct HeroInfoMsgScale9SpriteObj {
    engine::Retained<engine::NineSliceSprite> m_HeroExperience;
    engine::Retained<engine::NineSliceSprite> m_RoleUpExperienceTar;
    engine::Retained<engine::NineSliceSprite> m_HeroImageBG;
};
