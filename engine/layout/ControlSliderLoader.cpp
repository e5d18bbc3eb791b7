#include "engine/layout/ControlSliderLoader.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ControlSlider.h"

namespace engine {

ControlSliderLoader::ControlSliderLoader()
{
    addCreationProperty("track");
    addCreationProperty("progress");
    addCreationProperty("thumb");
    addProperty<ControlSlider>("minimumValue", [](ControlSlider& slider, const LayoutValue& value, LayoutReader&) {
        float minimum = 0.0f;
        if (!value.toFloat(minimum)) return false;
        slider.setMinimumValue(minimum);
        return true;
    });
    addProperty<ControlSlider>("maximumValue", [](ControlSlider& slider, const LayoutValue& value, LayoutReader&) {
        float maximum = 0.0f;
        if (!value.toFloat(maximum)) return false;
        slider.setMaximumValue(maximum);
        return true;
    });
    addProperty<ControlSlider>("value", [](ControlSlider& slider, const LayoutValue& value, LayoutReader&) {
        float number = 0.0f;
        if (!value.toFloat(number)) return false;
        slider.setValue(number);
        return true;
    });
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
    ControlSlider* slider = track && progress && thumb ? ControlSlider::create(track, progress, thumb) : nullptr;
    if (!slider) reader.reportError("a ControlSlider needs its track, progress and thumb pictures");
    return slider;
}

} // namespace engine
