/*
 * Finds widgets in the guild's screens by walking their node trees, returning null when the
 * expected child is not there.
 */
#include "scene_clique/CliqueFixture.h"

#include "Scene/Clique/CliqueHallSwitchTo.h"

#include "engine/ui/Menu.h"

CliqueHallItem* CliqueFixture::rowAt(CUITableView* table, unsigned int index)
{
    CUITableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
    engine::Node* content = cell ? cell->getFirstChild() : nullptr;
    // A search cell wraps its row in a holder, so the holder is tried before the plain row.
    if (auto* holder = dynamic_cast<CliqueHallSwitchTo*>(content)) return holder->getRow();
    return dynamic_cast<CliqueHallItem*>(content);
}

engine::MenuItemImage* CliqueFixture::returnItemOf(engine::Node* screen)
{
    for (engine::Node* child : screen->getChildren()) {
        if (!dynamic_cast<engine::Menu*>(child)) continue;
        for (engine::Node* item : child->getChildren()) {
            if (auto* image = dynamic_cast<engine::MenuItemImage*>(item)) return image;
        }
    }
    return nullptr;
}
