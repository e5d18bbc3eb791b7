/*
 * A fixed table maps quality to colour, and a range check in front of it guards the array index.
 */
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"

#include "engine/base/Color.h"
#include "engine/ui/Label.h"

#include <array>

EquipmentSetNameColorUtil* EquipmentSetNameColorUtil::shareManager()
{
    static EquipmentSetNameColorUtil* instance = new EquipmentSetNameColorUtil();
    return instance;
}

void EquipmentSetNameColorUtil::setNodeColor(engine::Label* label, int quality)
{
    static const std::array<engine::Color3B, 8> kQualityColours = {{
        {255, 255, 255},
        {0, 255, 0},
        {0, 176, 255},
        {255, 0, 255},
        {255, 107, 166},
        {255, 255, 0},
        {255, 159, 0},
        {255, 0, 0},
    }};
    // The table has 8 entries, so 7 is the last quality coloured; -1 and 8 both return here,
    // before the cast to an unsigned index.
    if (!label || quality < 0 || quality >= static_cast<int>(kQualityColours.size())) return;
    label->setColor(kQualityColours[static_cast<std::size_t>(quality)]);
}
