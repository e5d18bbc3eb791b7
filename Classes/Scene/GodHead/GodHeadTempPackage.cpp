/*
 * Draws the first stones of the god-head data into twelve fixed slots. onLayoutRead must run once,
 * after the widgets are bound, to fill the lists that updateTempPackage then walks by slot index.
 * Each redraw resets every slot, so it can follow any change of the data.
 */
#include "Scene/GodHead/GodHeadTempPackage.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Scene/GodHead/GodHeadTools.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

constexpr const char* kNameFont = "Chalkduster";

// A fragment shows its name alone, a stone its name and level ("JadeLv3").
std::string labelOf(const GodHead& stone)
{
    if (stone.isFragment == 1) return stone.name;
    return stone.name + "Lv" + std::to_string(stone.level);
}

} // namespace

GodHeadTempPackage* GodHeadTempPackage::create(GodHeadData* data)
{
    return engine::createAutoreleased<GodHeadTempPackage>(data);
}

// Keeps a plain pointer to the data without owning it; the lists start empty and are filled by
// onLayoutRead.
bool GodHeadTempPackage::init(GodHeadData* data)
{
    m_Data = data;
    actionList = engine::Array::create();
    spriteList = engine::Array::create();
    nameList = engine::Array::create();
    nameBGList = engine::Array::create();
    return m_Data && actionList && spriteList && nameList && nameBGList;
}

GodHeadTempPackage::~GodHeadTempPackage()
{
    // The checks cover an init that stopped before all lists existed.
    if (actionList) cleanActionList(actionList);
    if (spriteList) cleanSpriteList(spriteList);
    if (nameList) cleanNameList(nameList);
    if (nameBGList) cleanNameBGList(nameBGList);
}

void GodHeadTempPackage::onLayoutRead()
{
    // Must precede startRolling, which works on the picture list. A second call would append every
    // widget again.
    collectRow(spriteList, nameList, nameBGList);
    GodHeadTools::startRolling(spriteList, actionList);
}

void GodHeadTempPackage::updateTempPackage()
{
    const int stones = m_Data->getGodHeadListSize();
    for (int i = 0; i < kSlots; ++i) {
        auto* picture = static_cast<engine::Sprite*>(GodHeadTools::nodeAt(spriteList, i));
        auto* name = static_cast<engine::Label*>(GodHeadTools::nodeAt(nameList, i));
        engine::Node* background = GodHeadTools::nodeAt(nameBGList, i);
        // Cleared before the slot is judged, so a hidden slot keeps no stone from an earlier
        // redraw.
        if (picture) picture->setUserObject(nullptr);
        // With 5 stones, slots 0 to 4 are shown and 5 to 11 hidden; with 20, only the first 12
        // appear.
        if (i >= stones) {
            GodHeadTools::setShown(picture, false);
            GodHeadTools::setShown(name, false);
            GodHeadTools::setShown(background, false);
            continue;
        }
        GodHeadTools::setShown(picture, true);
        GodHeadTools::setShown(name, true);
        GodHeadTools::setShown(background, true);
        GodHead* stone = m_Data->getGodHeadAt(i);
        if (name) {
            name->setFontName(kNameFont);
            name->setColor(GodHeadTools::getColorByQuality(stone->quality));
            name->setString(labelOf(*stone).c_str());
        }
        if (!picture) continue;
        picture->setUserObject(stone);
        // If no sprite comes back, the slot keeps its previous frame.
        if (engine::Sprite* source = ToolsUtil::createSpriteFromPng(stone->spriteId)) {
            picture->setDisplayFrame(source->displayFrame());
        }
    }
}

// Empties the list alone.
void GodHeadTempPackage::cleanActionList(engine::Array* list)
{
    if (list->count() > 0) list->removeAllObjects();
}

// The pictures stay held by the row's own members, as do the names and backgrounds below.
void GodHeadTempPackage::cleanSpriteList(engine::Array* list)
{
    if (list->count() > 0) list->removeAllObjects();
}

void GodHeadTempPackage::cleanNameList(engine::Array* list)
{
    if (list->count() > 0) list->removeAllObjects();
}

void GodHeadTempPackage::cleanNameBGList(engine::Array* list)
{
    if (list->count() > 0) list->removeAllObjects();
}
