/*
 * Serves the slot lists and labels of the god-head views with touch tests, quality colours,
 * turning actions and the display of a stone. Slots are matched by position across parallel
 * arrays: nodeAt turns a position into a node and placeOf does the reverse. showStone attaches the
 * stone to its picture as the user object, and firstTouched later reads that object to tell a
 * filled slot from an empty one.
 */
#include "Scene/GodHead/GodHeadTools.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Data/UserInfo.h"
#include "Scene/GodHead/GodHeadActionUtil.h"

#include "engine/actions/Action.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

#include <array>

namespace {

constexpr const char* kNameFont = "Chalkduster";

// Indexed directly by the quality number, so the order of the rows matters: quality 5 gives {255,
// 125, 255}, while -1 or 9 falls back to row 0.
const std::array<engine::Color3B, 9> kQualityColors = {{
    {255, 255, 255}, // NOCOLOR
    {255, 255, 255}, // WHITE
    {0, 255, 0},     // GREEN
    {128, 236, 255}, // BLUE
    {255, 111, 207}, // PINK
    {255, 125, 255}, // PURPLE
    {255, 255, 0},   // YELLOW
    {255, 127, 0},   // ORANGE
    {255, 0, 0},     // RED
}};

} // namespace

bool GodHeadTools::isTouchedInPoint(const engine::Node* node, const engine::Point& point)
{
    if (!node || !node->getParent()) return false;
    // The bounding box is expressed in the parent's coordinates, so the parent converts the point;
    // the node's own space would give a point that doesn't compare with the box.
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(point));
}

engine::Color3B GodHeadTools::getColorByQuality(int quality)
{
    if (quality < 0 || quality >= static_cast<int>(kQualityColors.size())) return kQualityColors[0];
    return kQualityColors[static_cast<std::size_t>(quality)];
}

void GodHeadTools::appendPresent(engine::Array* list, std::initializer_list<engine::Node*> nodes)
{
    for (engine::Node* node : nodes) {
        if (node) list->addObject(node);
    }
}

void GodHeadTools::showPlayerValues(engine::Label* coupon, engine::Label* shenbi, engine::Label* fragments)
{
    GameDataManager* hub = GameDataManager::shareManager();
    // The player record is dereferenced before any label is checked, so it must exist even when no
    // label is passed.
    const UserInfo& player = *hub->getPlayerInfo();
    if (coupon) coupon->setString(ToolsUtil::convertNumberToUnit(player.coupon).c_str());
    if (shenbi) shenbi->setString(ToolsUtil::convertNumberToUnit(player.shenbi).c_str());
    if (fragments) fragments->setString(ToolsUtil::convertNumberToUnit(hub->getGodHeadData()->fragment).c_str());
}

void GodHeadTools::startRolling(engine::Array* pictures, engine::Array* actions)
{
    for (engine::Ref* object : *pictures) {
        engine::Action* rolling = GodHeadActionUtil::createRollingAction();
        if (!rolling) continue;
        static_cast<engine::Node*>(object)->runAction(rolling);
        // Keeping the action lets SubSceneRoleGodHead::resetSlot stop a picture and later run the
        // same action again, found by the slot's position.
        actions->addObject(rolling);
    }
}

engine::Node* GodHeadTools::nodeAt(const engine::Array* list, int index)
{
    if (index < 0 || index >= static_cast<int>(list->count())) return nullptr;
    return static_cast<engine::Node*>(list->objectAtIndex(static_cast<std::size_t>(index)));
}

int GodHeadTools::placeOf(const engine::Array* list, const engine::Ref* node)
{
    // A null node ends the loop at once and gives -1, so callers can pass on a hit test that found
    // nothing.
    for (std::size_t i = 0; node && i < list->count(); ++i) {
        if (list->objectAtIndex(i) == node) return static_cast<int>(i);
    }
    return -1;
}

engine::Node* GodHeadTools::firstTouched(const engine::Array* list, const engine::Point& point, Holding holding)
{
    for (engine::Ref* object : *list) {
        auto* node = static_cast<engine::Node*>(object);
        // dynamic_cast of a null user object is null too, so empty and locked slots are passed
        // over here.
        if (holding == Holding::Stone && !dynamic_cast<GodHead*>(node->getUserObject())) continue;
        if (isTouchedInPoint(node, point)) return node;
    }
    return nullptr;
}

void GodHeadTools::setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

void GodHeadTools::showStone(engine::Sprite* picture, engine::Label* name, engine::Node* nameBackground, GodHead* stone)
{
    // The stone is read without a check, so the caller must pass one; updateList skips entries
    // that have none.
    if (picture) {
        if (engine::Sprite* source = ToolsUtil::createSpriteFromPng(stone->spriteId)) {
            // Only the frame of the temporary sprite is taken, so the slot's own sprite keeps its
            // place in the lists and its running action.
            picture->setDisplayFrame(source->displayFrame());
        }
        picture->setUserObject(stone);
    }
    if (name) {
        name->setFontName(kNameFont);
        name->setColor(getColorByQuality(stone->quality));
        // Name and level are joined without a space: "Fire" at level 3 reads "FireLv3".
        name->setString((stone->name + "Lv" + std::to_string(stone->level)).c_str());
    }
    setShown(picture, true);
    setShown(name, true);
    setShown(nameBackground, true);
}
