/*
 * Shared helpers that hide, gather and fill reward slots, and that place the hero rows of a fight
 * result. A screen collects its bound nodes with presentNodes, hides them all, then shows goods
 * slot by slot; null arrays and slots out of range are tolerated throughout.
 */
#include "Scene/Copy/CopyGoodsSlots.h"

#include "AppShell/ToolsUtil.h"
#include "Data/CopyMapNormal.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstddef>
#include <string>

namespace {

template <class Widget>
Widget* slotOf(engine::Array* widgets, int slot)
{
    // The sign is tested before the cast to an unsigned index. A widget of another kind also
    // yields null, through the dynamic_cast.
    if (!widgets || slot < 0 || slot >= static_cast<int>(widgets->count())) return nullptr;
    return dynamic_cast<Widget*>(widgets->objectAtIndex(static_cast<std::size_t>(slot)));
}

void hideAll(engine::Array* widgets)
{
    if (!widgets) return;
    // The cast is unchecked, so the arrays must hold nodes and nothing else.
    for (engine::Ref* each : *widgets) static_cast<engine::Node*>(each)->setVisible(false);
}

} // namespace

void hideGoodsSlots(engine::Array* pictures, engine::Array* frames, engine::Array* counts)
{
    hideAll(pictures);
    hideAll(frames);
    hideAll(counts);
}

void showGoodsInSlot(const CopyGetGoods& goods, int slot, engine::Array* pictures, engine::Array* frames,
                     engine::Array* counts)
{
    engine::Sprite* picture = slotOf<engine::Sprite>(pictures, slot);
    if (!picture) return;
    // When no sprite can be made for the id, the picture keeps its earlier frame and is still
    // shown.
    if (engine::Sprite* made = ToolsUtil::createSpriteFromPng(goods.spriteId)) picture->setDisplayFrame(made->displayFrame());
    picture->setVisible(true);
    engine::Sprite* frame = slotOf<engine::Sprite>(frames, slot);
    if (!frame) return;
    frame->setVisible(true);
    engine::Label* count = slotOf<engine::Label>(counts, slot);
    if (!count) return;
    count->setString(std::to_string(goods.count).c_str());
    count->setVisible(true);
}

engine::Array* presentNodes(std::initializer_list<engine::Node*> nodes)
{
    engine::Array* list = engine::Array::create();
    if (!list) return nullptr;
    for (engine::Node* node : nodes) {
        if (node) list->addObject(node);
    }
    return list;
}

bool takeHeroRowPlace(std::array<engine::Point, 6>& places, const std::string& property, float value)
{
    // Places 0 to 2 form the first line and 3 to 5 the second, so a column owns places c and c +
    // 3: "m_SecondX" with 200 sets x of places 1 and 4. Each name writes one coordinate, so the
    // properties may arrive in any order.
    if (property == "m_FirstLowY") {
        for (std::size_t i = 0; i < 3; ++i) places[i].y = value;
    } else if (property == "m_SecondLowY") {
        for (std::size_t i = 3; i < places.size(); ++i) places[i].y = value;
    } else if (property == "m_FirstX") {
        places[0].x = places[3].x = value;
    } else if (property == "m_SecondX") {
        places[1].x = places[4].x = value;
    } else if (property == "m_ThirdX") {
        places[2].x = places[5].x = value;
    } else {
        return false;
    }
    return true;
}
