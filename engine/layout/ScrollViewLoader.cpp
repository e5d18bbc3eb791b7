#include "engine/layout/ScrollViewLoader.h"

#include "engine/ui/ScrollView.h"

#include <unordered_map>

namespace engine {

ScrollViewLoader::ScrollViewLoader()
{
    addProperty<ScrollView>("viewSize", [](ScrollView& view, const LayoutValue& value, LayoutReader&) {
        Size size;
        if (!value.toSize(size)) return false;
        view.setViewSize(size);
        return true;
    });
    addProperty<ScrollView>("containerSize", [](ScrollView& view, const LayoutValue& value, LayoutReader&) {
        Size size;
        if (!value.toSize(size) || !view.getContainer()) return false;
        view.getContainer()->setContentSize(size);
        return true;
    });
    addProperty<ScrollView>("direction", [](ScrollView& view, const LayoutValue& value, LayoutReader&) {
        static const std::unordered_map<std::string, ScrollViewDirection> kDirections = {
            {"horizontal", ScrollViewDirection::Horizontal},
            {"vertical", ScrollViewDirection::Vertical},
            {"both", ScrollViewDirection::Both}};
        const auto found = kDirections.find(value.text());
        if (found == kDirections.end()) return false;
        view.setDirection(found->second);
        return true;
    });
    addProperty<ScrollView>("bounceable", [](ScrollView& view, const LayoutValue& value, LayoutReader&) {
        bool bounceable = true;
        if (!value.toBool(bounceable)) return false;
        view.setBounceable(bounceable);
        return true;
    });
    addProperty<ScrollView>("decelerate", [](ScrollView& view, const LayoutValue& value, LayoutReader&) {
        bool decelerate = true;
        if (!value.toBool(decelerate)) return false;
        view.setDeaccelerateScrolling(decelerate);
        return true;
    });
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
