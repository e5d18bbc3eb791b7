/*
 * Builds a label from its font file in createNode() and leaves its text to a property setter that
 * works on the finished label.
 */
#include "engine/layout/BitmapLabelLoader.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/BitmapLabel.h"

namespace engine {

BitmapLabelLoader::BitmapLabelLoader()
{
    addCreationProperty("font");
    addProperty<BitmapLabel>("text", [](BitmapLabel& label, const LayoutValue& value, LayoutReader&) {
        label.setString(value.text().c_str());
        return true;
    });
    addColorProperties<BitmapLabel>();
}

BitmapLabelLoader* BitmapLabelLoader::loader()
{
    return createAutoreleased<BitmapLabelLoader>();
}

Node* BitmapLabelLoader::createNode(const LayoutAttributes& attributes, LayoutReader& reader)
{
    const char* font = attributes.find("font");
    // A missing font entry and a create() that gives null end in the same error line. The label
    // starts with an empty text, which the "text" property replaces.
    BitmapLabel* label = font ? BitmapLabel::create("", font) : nullptr;
    if (!label) reader.reportError("a BitmapLabel needs a readable font, not \"%s\"", font ? font : "");
    return label;
}

} // namespace engine
