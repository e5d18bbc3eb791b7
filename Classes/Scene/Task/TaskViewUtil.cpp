/*
 * Shared helpers with which task views show pictures, texts, stars, awards, buttons and the
 * completed stamp. A group is a list of nodes addressed by slot, and a slot that is out of range
 * or null is skipped, so a view may pass fewer nodes than the data has entries. The star and award
 * helpers hide their whole groups first, then show what the data calls for, which clears whatever
 * an earlier fill left visible.
 */
#include "Scene/Task/TaskViewUtil.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/TaskItemData.h"

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "storeService.pb.h"

namespace {

// The same as -45 degrees, an eighth of a turn.
constexpr float kStampRotation = 315.0f;

engine::Node* memberAt(const TaskViewUtil::Group& group, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(group.size())) return nullptr;
    return group[static_cast<std::size_t>(slot)];
}

} // namespace

void TaskViewUtil::hideAll(const Group& group)
{
    for (engine::Node* member : group) {
        if (member) member->setVisible(false);
    }
}

void TaskViewUtil::show(const Group& group, int slot)
{
    if (engine::Node* member = memberAt(group, slot)) member->setVisible(true);
}

// A slot holding something other than a sprite is left untouched, hidden or not.
void TaskViewUtil::showPicture(const Group& group, int slot, int spriteId)
{
    auto* picture = dynamic_cast<engine::Sprite*>(memberAt(group, slot));
    if (!picture) return;
    picture->setDisplayFrame(ToolsUtil::createSpriteFromPng(spriteId)->displayFrame());
    picture->setVisible(true);
}

void TaskViewUtil::showText(const Group& group, int slot, const std::string& text)
{
    auto* label = dynamic_cast<engine::Label*>(memberAt(group, slot));
    if (!label) return;
    label->setString(text.c_str());
    label->setVisible(true);
}

void TaskViewUtil::showStars(const Group& stars, int star)
{
    hideAll(stars);
    // With five nodes, a star of 3 shows slots 0 to 2, and a star of 7 shows all five. Zero or
    // less shows none.
    for (int i = 0; i < star; ++i) show(stars, i);
}

// The slot is the award's position in the whole list, not among the attribute awards. If entry 0
// is of another goods type and entry 1 is an attribute with count 20, slot 0 stays hidden and slot
// 1 shows "+20". The list itself must not be null.
void TaskViewUtil::showAttributeAwards(const engine::Array* awards, const Group& pictures, const Group& amounts)
{
    hideAll(pictures);
    hideAll(amounts);
    for (std::size_t i = 0; i < awards->count(); ++i) {
        const auto* award = dynamic_cast<TaskGoodsData*>(awards->objectAtIndex(i));
        if (!award || award->goodsType != StoreEnum_GoodsTypeBuf_ATTRIBUTE) continue;
        showPicture(pictures, static_cast<int>(i), award->spriteId);
        showText(amounts, static_cast<int>(i), "+" + ToolsUtil::intToString(award->count));
    }
}

void TaskViewUtil::liftRowButtons(std::initializer_list<engine::Node*> buttons)
{
    // Read at the moment of the call: a sub-layer opened or closed later changes nothing here
    // until the buttons are passed in again. Nodes that are null or not control buttons are
    // skipped.
    const int priority =
        ScenesManager::shareManage()->getSubLayerCount() > 0 ? kRowButtonPriority + 1 : kRowButtonPriority;
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    for (engine::Node* button : buttons) {
        if (auto* control = dynamic_cast<engine::ControlButton*>(button)) dispatcher.setPriority(priority, control);
    }
}

void TaskViewUtil::addCompletedStamp(engine::Node* row, const engine::Node* place)
{
    // Removing first keeps a refilled row at one stamp, and with a null place the call only clears
    // the old one.
    removeCompletedStamp(row);
    if (!place) return;
    engine::Sprite* stamp = ToolsUtil::createSpriteFromPath(kCompletedStampImage);
    stamp->setAnchorPoint(place->getAnchorPoint());
    // The position is copied without conversion, so place must use the row's coordinates, as a
    // direct child does.
    stamp->setPosition(place->getPosition());
    stamp->setRotation(kStampRotation);
    stamp->setTag(kCompletedStampTag);
    row->addChild(stamp);
}

void TaskViewUtil::removeCompletedStamp(engine::Node* row)
{
    // Found by tag alone, so no other child of the row may carry this tag.
    row->removeChildByTag(kCompletedStampTag);
}

// The number is set between two texts from the data file: for 12, the first text, "12", then the
// second.
std::string TaskViewUtil::levelTooLowText(int minLevel)
{
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    return texts->copyChineseNameAtKey("Task_Not_Level_Get_Task_Before_Tips") + ToolsUtil::intToString(minLevel) +
           texts->copyChineseNameAtKey("Task_Not_Level_Get_Task_After_Tips");
}
