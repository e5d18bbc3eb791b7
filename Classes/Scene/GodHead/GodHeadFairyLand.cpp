/*
 * Redraws the places from the holder's records through two parallel arrays, where record i belongs
 * to picture i and label i. The widgets must be bound into the public fields first, then
 * onLayoutRead gathers them, and only then does updateFairyLand have anything to draw; before that
 * the arrays are empty and it does nothing.
 */
#include "Scene/GodHead/GodHeadFairyLand.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Scene/GodHead/GodHeadTools.h"

#include "engine/base/Log.h"
#include "engine/base/RetainedRow.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

GodHeadFairyLand* GodHeadFairyLand::create(GodHeadData* data)
{
    return engine::createAutoreleased<GodHeadFairyLand>(data);
}

bool GodHeadFairyLand::init(GodHeadData* data)
{
    m_Data = data;
    spriteList = engine::Array::create();
    countList = engine::Array::create();
    for (int i = 0; i < kPlaces; ++i) {
        // The package's file names carry an upper-case extension.
        const std::string stem = "Texture/NEW/icon_ShengGe_0" + std::to_string(i + 1);
        litIconPaths[static_cast<std::size_t>(i)] = stem + ".PNG";
        dimIconPaths[static_cast<std::size_t>(i)] = stem + "_AN.PNG";
    }
    return m_Data && spriteList && countList;
}

GodHeadFairyLand::~GodHeadFairyLand()
{
    // The checks cover an object whose init did not get its arrays.
    if (spriteList) cleanSpriteList(spriteList);
    if (countList) cleanCountList(countList);
}

void GodHeadFairyLand::onLayoutRead()
{
    // This order sets the slots, m_Sea 0 to m_PengLai 4, and has to match the order of the
    // holder's records.
    GodHeadTools::appendPresent(spriteList, {m_Sea, m_Square, m_Fuso, m_KunLun, m_PengLai});
    engine::appendPresent(*countList, m_Time);
}

void GodHeadFairyLand::updateFairyLand()
{
    // The smallest count keeps every index in range: 7 records with 5 pictures and 5 labels draw
    // 5, while 3 records draw 3.
    const int shown = std::min({m_Data->getFairyWrapperListSize(), static_cast<int>(spriteList->count()),
                                static_cast<int>(countList->count())});
    for (int i = 0; i < shown; ++i) {
        engine::log("updateFairyLand=%d", i);
        const FairylandWrapper* place = m_Data->getFairyWrapperAt(i);
        const auto slot = static_cast<std::size_t>(i);
        // A count of 0 picks the dim picture, 1 or more the lit one.
        const std::string& path = place->count < 1 ? dimIconPaths[slot] : litIconPaths[slot];
        auto* picture = static_cast<engine::Sprite*>(spriteList->objectAtIndex(slot));
        if (engine::Sprite* source = ToolsUtil::createSpriteFromPath(path)) picture->setDisplayFrame(source->displayFrame());
        static_cast<engine::Label*>(countList->objectAtIndex(slot))->setString(std::to_string(place->count).c_str());
    }
}

void GodHeadFairyLand::cleanSpriteList(engine::Array* list)
{
    list->removeAllObjects();
}

void GodHeadFairyLand::cleanCountList(engine::Array* list)
{
    list->removeAllObjects();
}
