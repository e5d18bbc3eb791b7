#pragma once

class CliqueMember;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// What every row of the guild's member list shows of one member, for the rows of the member,
// applicant and pick lists and the friend hub's guild tab. Main thread only.
class CliqueMemberRow {
public:
    // The member at the index of the guild data's member list; null past either end.
    static CliqueMember* memberAt(int index);
    // The nick, "LV." and the level, the combat power and the contribution into the labels given
    // (any may be null), and the head picture when the member has one.
    static void fill(const CliqueMember& member, engine::Label* nick, engine::Label* level, engine::Label* power,
                     engine::Label* contribution, engine::Sprite* head);
};
