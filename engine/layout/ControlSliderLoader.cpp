/*
 * Makes a slider from its three picture files in createNode() and registers setters for its range
 * and value, which work on the finished slider.
 */
#include "engine/layout/ControlSliderLoader.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ControlSlider.h"

namespace engine {

ControlSliderLoader::ControlSliderLoader()
{
    // The picture names have no setter here, because createNode() reads them itself.
    addCreationProperty("track");
    addCreationProperty("progress");
    addCreationProperty("thumb");
    addValueProperty<ControlSlider>("minimumValue", &LayoutValue::toFloat, &ControlSlider::setMinimumValue);
    addValueProperty<ControlSlider>("maximumValue", &LayoutValue::toFloat, &ControlSlider::setMaximumValue);
    addValueProperty<ControlSlider>("value", &LayoutValue::toFloat, &ControlSlider::setValue);
}

ControlSliderLoader* ControlSliderLoader::loader()
{
    return createAutoreleased<ControlSliderLoader>();
}

Node* ControlSliderLoader::createNode(const LayoutAttributes& attributes, LayoutReader& reader)
{
    const char* track = attributes.find("track");
    const char* progress = attributes.find("progress");
    const char* thumb = attributes.find("thumb");
    // All three names must be present before create() is called. A missing name and a null from
    // create() lead to the same error line, and null is returned.
    ControlSlider* slider = track && progress && thumb ? ControlSlider::create(track, progress, thumb) : nullptr;
    if (!slider) reader.reportError("a ControlSlider needs its track, progress and thumb pictures");
    return slider;
}

} // namespace engine
