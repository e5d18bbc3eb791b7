/*
 * Gives the control loaders their shared properties and ties a layout file's handler entry to a
 * control. attachHandler() turns the entry's event names into a bit mask with
 * controlEventsNamed(), asks the reader for the selector, and registers target, selector and mask
 * on the control.
 */
#include "engine/layout/ControlLoader.h"

#include "engine/layout/LayoutHandler.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Control.h"

#include <unordered_map>

namespace engine {

ControlLoader::ControlLoader()
{
    addValueProperty<Control>("enabled", &LayoutValue::toBool, &Control::setEnabled);
    addValueProperty<Control>("selected", &LayoutValue::toBool, &Control::setSelected);
    addColorProperties<Control>();
}

// False means only that the node is not a Control. True does not promise an attached handler: bad
// event names are reported and a null selector is passed over, and both still give true.
bool ControlLoader::attachHandler(Node& node, const LayoutHandler& handler, LayoutReader& reader) const
{
    auto* control = dynamic_cast<Control*>(&node);
    if (!control) return false;
    unsigned int events = 0;
    if (!controlEventsNamed(handler.getEvents(), events)) {
        reader.reportError("control handler \"%s\" has bad events \"%s\"", handler.getName().c_str(),
                           handler.getEvents().c_str());
        return true;
    }
    ControlSelector selector = reader.resolveControlSelector(handler);
    if (selector) control->addTargetWithActionForControlEvents(handler.getTarget(), selector, events);
    return true;
}

// Splits the names at '|' and joins their bits, so "touchDown|touchUpInside" gives
// kControlEventTouchDown | kControlEventTouchUpInside. One unknown name fails the whole text, and
// the mask may then already hold the bits of the names before it, so use it only on true.
bool ControlLoader::controlEventsNamed(const std::string& text, unsigned int& mask)
{
    static const std::unordered_map<std::string, unsigned int> kEvents = {
        {"touchDown", kControlEventTouchDown},
        {"touchDragInside", kControlEventTouchDragInside},
        {"touchDragOutside", kControlEventTouchDragOutside},
        {"touchDragEnter", kControlEventTouchDragEnter},
        {"touchDragExit", kControlEventTouchDragExit},
        {"touchUpInside", kControlEventTouchUpInside},
        {"touchUpOutside", kControlEventTouchUpOutside},
        {"touchCancel", kControlEventTouchCancel},
        {"valueChanged", kControlEventValueChanged},
    };
    const std::vector<std::string> names = LayoutValue(text.c_str()).split('|');
    if (names.empty()) return false;
    mask = 0;
    for (const std::string& name : names) {
        const auto found = kEvents.find(name);
        if (found == kEvents.end()) return false;
        mask |= found->second;
    }
    return true;
}

} // namespace engine
