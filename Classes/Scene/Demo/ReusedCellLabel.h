#pragma once

#if GAME_DEVELOPER_TOOLS

#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"

// The developer lists' rows hold a plate and then their label: a reused row keeps both and only
// its label, the second child, takes the new text.
inline void setReusedCellLabel(CUITableViewCell* cell, const char* text)
{
    const auto& children = cell->getChildren();
    if (children.size() < 2) return;
    if (auto* label = dynamic_cast<engine::Label*>(children[1])) label->setString(text);
}

#endif
