/*
 * Collects the label text of each PopTipsView that childrenOf finds for the node, keeping the
 * order in which it returns them.
 */
#include "support/Toasts.h"

#include "support/ChildrenOf.h"

#include "Scene/CommonItem/PopTipsView.h"

#include "engine/ui/Label.h"

namespace testsupport {

std::vector<std::string> toastsOver(const engine::Node* parent)
{
    std::vector<std::string> texts;
    for (PopTipsView* toast : childrenOf<PopTipsView>(parent)) texts.push_back(toast->getTextLabel()->getString());
    return texts;
}

} // namespace testsupport
