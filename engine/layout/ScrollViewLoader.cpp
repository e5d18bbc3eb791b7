/*
 * Registers, in the constructor, one handler for each layout property of a scroll view, so reading
 * a property comes down to parsing its value and calling a ScrollView setter. Plain values go
 * straight to a setter; the container size and the direction need handlers of their own, which
 * return false when the value is refused.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/ui/ScrollView.h"

#include <unordered_map>

namespace engine {

ScrollViewLoader::ScrollViewLoader()
{
    addValueProperty<ScrollView>("viewSize", &LayoutValue::toSize, &ScrollView::setViewSize);
    addProperty<ScrollView>("containerSize", [](ScrollView& view, const LayoutValue& value, LayoutReader&) {
        Size size;
        // The size goes to the container, not to the view, so a view without one refuses the
        // property.
        if (!value.toSize(size) || !view.getContainer()) return false;
        view.getContainer()->setContentSize(size);
        return true;
    });
    addProperty<ScrollView>("direction", [](ScrollView& view, const LayoutValue& value, LayoutReader&) {
        // Built on the first use and shared by later calls. The match is exact: "both" is found,
        // while "Both" is refused and leaves the direction as it was.
        static const std::unordered_map<std::string, ScrollViewDirection> kDirections = {
            {"horizontal", ScrollViewDirection::Horizontal},
            {"vertical", ScrollViewDirection::Vertical},
            {"both", ScrollViewDirection::Both}};
        const auto found = kDirections.find(value.text());
        if (found == kDirections.end()) return false;
        view.setDirection(found->second);
        return true;
    });
    addValueProperty<ScrollView>("bounceable", &LayoutValue::toBool, &ScrollView::setBounceable);
    addValueProperty<ScrollView>("decelerate", &LayoutValue::toBool, &ScrollView::setDeaccelerateScrolling);
}

ScrollViewLoader* ScrollViewLoader::loader()
{
    return createAutoreleased<ScrollViewLoader>();
}

Node* ScrollViewLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return ScrollView::create();
}

} // namespace engine
