#pragma once

#include "Business/HeroPartnerBLL/PartnerEquipPlaces.h"

// The hero detail page's selection marks and equipment places. Created empty by the page, which
// binds its layout into it and hands it to the viewer's logic half to draw. Main thread only.
struct HeroInfoMsgSpriteObj : WidgetHolder<HeroInfoMsgSpriteObj>, PartnerEquipPlaces {};
