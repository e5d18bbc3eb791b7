/*
 * Builds a control button in two steps: createNode() makes it from the normal title, the font, the
 * font size and the backgrounds, and the setters registered in the constructor put titles, title
 * colours, preferred size and switches on the finished node. Both walk the kStates table, whose
 * suffixes complete the attribute names, so a state added there gets its title, colour and
 * background keys together.
 */
#include "engine/layout/ControlButtonLoader.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutImages.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include <string>

namespace engine {

namespace {

// One button state and the ending its attribute names carry: "Disabled" gives "titleDisabled",
// "titleColorDisabled", "backgroundDisabled" and "backgroundFrameDisabled", while the empty ending
// of the normal state gives plain "title".
struct StateKeys {
    const char* suffix;
    unsigned int state;
};

const StateKeys kStates[] = {{"", kControlStateNormal},
                             {"Highlighted", kControlStateHighlighted},
                             {"Disabled", kControlStateDisabled},
                             {"Selected", kControlStateSelected}};

} // namespace

ControlButtonLoader::ControlButtonLoader()
{
    addCreationProperty("font");
    addCreationProperty("fontSize");
    addCreationProperty("insets");
    for (const StateKeys& keys : kStates) {
        // Copied out so that the lambdas below hold the number itself and not a reference to the
        // loop variable.
        const unsigned int state = keys.state;
        const std::string suffix = keys.suffix;
        addProperty<ControlButton>("title" + suffix, [state](ControlButton& button, const LayoutValue& value, LayoutReader&) {
            button.setTitleForState(value.text().c_str(), state);
            return true;
        });
        addProperty<ControlButton>("titleColor" + suffix,
                                   [state](ControlButton& button, const LayoutValue& value, LayoutReader&) {
                                       Color3B color;
                                       // A colour that does not read gives false and leaves the
                                       // button's title colour for this state as it was.
                                       if (!value.toColor(color)) return false;
                                       button.setTitleColorForState(color, state);
                                       return true;
                                   });
        // Backgrounds are made with the node, where the shared insets are known.
        addCreationProperty("background" + suffix);
        addCreationProperty("backgroundFrame" + suffix);
    }
    addValueProperty<ControlButton>("preferredSize", &LayoutValue::toSize, &ControlButton::setPreferredSize);
    addValueProperty<ControlButton>("adjustBackground", &LayoutValue::toBool, &ControlButton::setAdjustBackgroundImage);
    addValueProperty<ControlButton>("zoomOnTouchDown", &LayoutValue::toBool, &ControlButton::setZoomOnTouchDown);
}

ControlButtonLoader* ControlButtonLoader::loader()
{
    return createAutoreleased<ControlButtonLoader>();
}

Node* ControlButtonLoader::createNode(const LayoutAttributes& attributes, LayoutReader& reader)
{
    // The size of a button whose entry has no "fontSize". A size that does not read is reported,
    // but the button is still made.
    float fontSize = 12.0f;
    if (const char* size = attributes.find("fontSize")) {
        if (!LayoutValue(size).toFontSize(fontSize)) {
            reader.reportError("property \"fontSize\" of a ControlButton cannot take \"%s\"", size);
        }
    }
    // One set of insets serves the backgrounds of all the states. Without an "insets" entry the
    // default Rect is passed on.
    Rect insets;
    if (const char* text = attributes.find("insets")) {
        if (!LayoutValue(text).toRect(insets)) reader.reportError("property \"insets\" of a ControlButton cannot take \"%s\"", text);
    }
    const char* font = attributes.find("font");
    ControlButton* button = ControlButton::create(attributes.find("title") ? attributes.find("title") : "", font ? font : "",
                                                  fontSize);
    if (!button) return nullptr;
    for (const StateKeys& keys : kStates) {
        const std::string fileKey = std::string("background") + keys.suffix;
        const std::string frameKey = std::string("backgroundFrame") + keys.suffix;
        // A null frame skips the state, so the button keeps for it whatever create() set up.
        if (SpriteFrame* frame = LayoutImages::frameOf(attributes, fileKey.c_str(), frameKey.c_str(), reader)) {
            button->setBackgroundSpriteForState(NineSliceSprite::createWithSpriteFrame(frame, insets), keys.state);
        }
    }
    return button;
}

} // namespace engine
