/*
 * Builds text labels from layout entries. createNode() reads the text, font, size, dimensions and
 * both alignments up front and hands them to a single Label::create(). The properties registered
 * in the constructor read the same keys and call a setter only where the label differs. A bad
 * value shows up there as a false result, since createNode() ignores whether its values read. Both
 * paths use the two name look-ups below, so they accept the same alignment words.
 */
#include "engine/layout/LabelLoader.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/ui/Label.h"

#include <unordered_map>

namespace engine {

namespace {

// Matches the whole word, case included, so "Left" is unknown. On false, out is left untouched,
// which lets createNode() pass in its default and ignore the result: "middle" keeps
// TextAlignment::Left.
bool alignmentNamed(const std::string& name, TextAlignment& out)
{
    static const std::unordered_map<std::string, TextAlignment> kNames = {
        {"left", TextAlignment::Left}, {"center", TextAlignment::Center}, {"right", TextAlignment::Right}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) return false;
    out = found->second;
    return true;
}

// Keeps the same contract as the horizontal look-up but has its own words: "center" is in both
// tables, while "left" is unknown here and "top" is unknown there.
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
    // Each change lays the text out again: a setter changes only what the label made from the
    // same entry does not already show.
    addProperty<Label>("text", [](Label& label, const LayoutValue& value, LayoutReader&) {
        if (label.getString() != value.text()) label.setString(value.text().c_str());
        return true;
    });
    addProperty<Label>("font", [](Label& label, const LayoutValue& value, LayoutReader&) {
        if (label.getFontName() != value.text()) label.setFontName(value.text());
        return true;
    });
    addProperty<Label>("fontSize", [](Label& label, const LayoutValue& value, LayoutReader&) {
        float size = 0.0f;
        if (!value.toFontSize(size)) return false;
        // The comparison is exact: the same text read twice by toFontSize() gives the same number,
        // so a label that reports the size it was made with is not laid out again.
        if (label.getFontSize() != size) label.setFontSize(size);
        return true;
    });
    addProperty<Label>("dimensions", [](Label& label, const LayoutValue& value, LayoutReader&) {
        Size dimensions;
        if (!value.toSize(dimensions)) return false;
        if (label.getDimensions() != dimensions) label.setDimensions(dimensions);
        return true;
    });
    addProperty<Label>("alignment", [](Label& label, const LayoutValue& value, LayoutReader&) {
        // This starting value never reaches the label by itself, because an unknown name returns
        // before the comparison.
        TextAlignment alignment = TextAlignment::Left;
        if (!alignmentNamed(value.text(), alignment)) return false;
        if (label.getHorizontalAlignment() != alignment) label.setHorizontalAlignment(alignment);
        return true;
    });
    addProperty<Label>("verticalAlignment", [](Label& label, const LayoutValue& value, LayoutReader&) {
        VerticalTextAlignment alignment = VerticalTextAlignment::Top;
        if (!verticalAlignmentNamed(value.text(), alignment)) return false;
        if (label.getVerticalAlignment() != alignment) label.setVerticalAlignment(alignment);
        return true;
    });
    addColorProperties<Label>();
}

LabelLoader* LabelLoader::loader()
{
    return createAutoreleased<LabelLoader>();
}

Node* LabelLoader::createNode(const LayoutAttributes& attributes, LayoutReader&)
{
    // The label is laid out once with what the entry gives; values that do not read are left to
    // the setters, which report them.
    float fontSize = 12.0f;
    Size dimensions;
    TextAlignment alignment = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    if (const char* text = attributes.find("fontSize")) LayoutValue(text).toFontSize(fontSize);
    if (const char* text = attributes.find("dimensions")) LayoutValue(text).toSize(dimensions);
    if (const char* text = attributes.find("alignment")) alignmentNamed(text, alignment);
    if (const char* text = attributes.find("verticalAlignment")) verticalAlignmentNamed(text, verticalAlignment);
    const char* text = attributes.find("text");
    const char* font = attributes.find("font");
    // A label is asked for even when the entry names neither text nor font: both then go in as
    // empty strings.
    return Label::create(text ? text : "", font ? font : "", fontSize, dimensions, alignment, verticalAlignment);
}

} // namespace engine
