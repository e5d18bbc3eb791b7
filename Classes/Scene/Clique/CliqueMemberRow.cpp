/*
 * Finds guild members by list position and writes one into a row's labels and sprite, working
 * straight on the shared list and keeping no state.
 */
#include "Scene/Clique/CliqueMemberRow.h"

#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

// With 10 members, 0 to 9 give a member and -1 or 10 gives null. The pointer is the list's own
// object, so a write through it changes the shared data.
CliqueMember* CliqueMemberRow::memberAt(int index)
{
    const engine::Array& members = *GameDataManager::shareManager()->getCliqueDataManager()->memberList;
    if (index < 0 || static_cast<std::size_t>(index) >= members.count()) return nullptr;
    return static_cast<CliqueMember*>(members.objectAtIndex(index));
}

void CliqueMemberRow::fill(const CliqueMember& member, engine::Label* nick, engine::Label* level, engine::Label* power,
                           engine::Label* contribution, engine::Sprite* head)
{
    if (nick) nick->setString(member.nick.c_str());
    if (level) level->setString(("LV." + std::to_string(member.level)).c_str());
    if (power) power->setString(std::to_string(member.combatPower).c_str());
    if (contribution) contribution->setString(std::to_string(member.contribution).c_str());
    if (member.spriteId <= 0 || !head) return;
    if (engine::Sprite* figure = ToolsUtil::createSpriteFromPng(member.spriteId)) {
        // Only the frame is taken over; without one the head stays as laid out.
        if (figure->displayFrame()) head->setDisplayFrame(figure->displayFrame());
    }
}
