#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class MenuItemImage;
} // namespace engine

// The soul screen's two tabs. Created empty by the screen. Main thread only.
class CliqueSoulMenuObj : public engine::Ref {
public:
    CliqueSoulMenuObj() = default;

    engine::Retained<engine::MenuItemImage> m_OnKnackMenu;
    engine::Retained<engine::MenuItemImage> m_OnMagicMenu;
};
