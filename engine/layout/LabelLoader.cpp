#include "engine/layout/LabelLoader.h"

#include "engine/ui/Label.h"

#include <unordered_map>

namespace engine {

namespace {

bool alignmentNamed(const std::string& name, TextAlignment& out)
{
    static const std::unordered_map<std::string, TextAlignment> kNames = {
        {"left", TextAlignment::Left}, {"center", TextAlignment::Center}, {"right", TextAlignment::Right}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) return false;
    out = found->second;
    return true;
}

bool verticalAlignmentNamed(const std::string& name, VerticalTextAlignment& out)
{
    static const std::unordered_map<std::string, VerticalTextAlignment> kNames = {
        {"top", VerticalTextAlignment::Top}, {"center", VerticalTextAlignment::Center},
        {"bottom", VerticalTextAlignment::Bottom}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) return false;
    out = found->second;
    return true;
}

} // namespace

LabelLoader::LabelLoader()
{
    addProperty<Label>("text", [](Label& label, const LayoutValue& value, LayoutReader&) {
        label.setString(value.text().c_str());
        return true;
    });
    addProperty<Label>("font", [](Label& label, const LayoutValue& value, LayoutReader&) {
        label.setFontName(value.text());
        return true;
    });
    addProperty<Label>("fontSize", [](Label& label, const LayoutValue& value, LayoutReader&) {
        float size = 0.0f;
        if (!value.toFloat(size) || size <= 0.0f) return false;
        label.setFontSize(size);
        return true;
    });
    addProperty<Label>("dimensions", [](Label& label, const LayoutValue& value, LayoutReader&) {
        Size dimensions;
        if (!value.toSize(dimensions)) return false;
        label.setDimensions(dimensions);
        return true;
    });
    addProperty<Label>("alignment", [](Label& label, const LayoutValue& value, LayoutReader&) {
        TextAlignment alignment = TextAlignment::Left;
        if (!alignmentNamed(value.text(), alignment)) return false;
        label.setHorizontalAlignment(alignment);
        return true;
    });
    addProperty<Label>("verticalAlignment", [](Label& label, const LayoutValue& value, LayoutReader&) {
        VerticalTextAlignment alignment = VerticalTextAlignment::Top;
        if (!verticalAlignmentNamed(value.text(), alignment)) return false;
        label.setVerticalAlignment(alignment);
        return true;
    });
    addColorProperties<Label>();
}

LabelLoader* LabelLoader::loader()
{
    return createAutoreleased<LabelLoader>();
}

Node* LabelLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return Label::create("", "", 12.0f);
}

} // namespace engine
