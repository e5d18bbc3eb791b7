#pragma once

#include "engine/base/Retained.h"
#include "engine/base/RetainedRow.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Array;
class Node;
} // namespace engine

// The pieces the task rows and pop-ups share: ordered groups of their bound stars, award
// pictures and amounts, the completed stamp and the level text. Keeps no state; main thread only.
class TaskViewUtil {
public:
    // Bound members in order; one the file left unbound stays null and is skipped.
    using Group = std::vector<engine::Node*>;

    static constexpr int kCompletedStampTag = 10;
    static constexpr const char* kCompletedStampImage = "Texture/NEW/ZT_YiWanCheng.png";
    // Ahead of the controls of the screen and of its list.
    static constexpr int kRowButtonPriority = -129;

    TaskViewUtil() = delete;

    // A bound row of the layout as a group.
    template <class M, std::size_t N>
    static Group groupOf(const std::array<engine::Retained<M>, N>& row)
    {
        const auto pointers = engine::pointersOf(row);
        return Group(pointers.begin(), pointers.end());
    }

    static void hideAll(const Group& group);
    // Each does nothing for a slot at or past the group's end.
    static void show(const Group& group, int slot);
    // The member takes the frame of the picture of the sprite id.
    static void showPicture(const Group& group, int slot, int spriteId);
    static void showText(const Group& group, int slot, const std::string& text);
    // Hides every star, then shows the first `star` of them (at most the group's size).
    static void showStars(const Group& stars, int star);
    // The awards of the attribute goods type, each in the slot of its place in the list: its
    // picture and "+" its count. The other slots stay hidden.
    static void showAttributeAwards(const engine::Array* awards, const Group& pictures, const Group& amounts);
    // A row's buttons go ahead of its list. A row added again under an open pop-up registers
    // after it: at the first pop-up's priority it would be served first and take touches
    // through the pop-up, so it stays one behind while pop-ups are open.
    static void liftRowButtons(std::initializer_list<engine::Node*> buttons);

    // The row's completed stamp, tilted, where `place` stands; an earlier stamp goes first.
    static void addCompletedStamp(engine::Node* row, const engine::Node* place);
    static void removeCompletedStamp(engine::Node* row);

    // "You need level" text of the text table around the level.
    static std::string levelTooLowText(int minLevel);
};
