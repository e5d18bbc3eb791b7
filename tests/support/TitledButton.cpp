/*
 * Searches a node tree depth first, a parent before its children, for a control button whose title
 * matches exactly.
 */
#include "support/TitledButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace testsupport {

engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
{
    if (!root) return nullptr;
    if (auto* button = dynamic_cast<engine::ControlButton*>(root)) {
        // A title that is missing or is no Label makes the cast null and counts as no match; the
        // search then goes on into the button's own children.
        auto* label = dynamic_cast<engine::Label*>(button->getTitleLabel());
        if (label && label->getString() == title) return button;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::ControlButton* found = buttonTitled(child, title)) return found;
    }
    return nullptr;
}

} // namespace testsupport
