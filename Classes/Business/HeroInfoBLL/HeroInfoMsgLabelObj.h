#pragma once

#include "Business/HeroPartnerBLL/PartnerValueLabels.h"

// The hero detail page's nine value labels. Created empty by the page, which binds its layout
// into it; the viewer's logic half writes them. Main thread only.
struct HeroInfoMsgLabelObj : WidgetHolder<HeroInfoMsgLabelObj>, PartnerValueLabels {};
