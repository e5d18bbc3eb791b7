#pragma once

#include <sstream>

class Equipment;
class EquipmentEnhance;

namespace engine {
class Label;
class Sprite;
class SpriteFrame;
} // namespace engine

// Writes an item's stats into the labels of the equipment screens, in the one order and wording
// they all share, and turns a picture id into a frame. Stateless: callers make one on the stack
// for a refresh. Main thread only.
class EquipmentPropertyUpdateUtil {
public:
    // The first two stats above 0 on the item as title and value pairs; a pair with no stat is
    // hidden. `buffer` is the caller's empty stream, used for the numbers and left empty.
    void updateAddOnProperty(Equipment* equipment, std::stringstream& buffer, engine::Label* title1,
                             engine::Label* value1, engine::Label* title2, engine::Label* value2);
    // The same, each value raised by the step's value of that stat; whether a stat shows is still
    // decided by the item alone.
    void updateAddOnProperty(Equipment* equipment, EquipmentEnhance* step, std::stringstream& buffer,
                             engine::Label* title1, engine::Label* value1, engine::Label* title2,
                             engine::Label* value2);
    // The list cells' one-label form ("生命+120"): the first two stats above 0 into the two
    // labels, a label with no stat hidden.
    void updateStatLines(Equipment* equipment, engine::Label* first, engine::Label* second);
    // The widgets of a list row (the equipment list and the pick lists): the picture, the name in
    // the quality colour, the wearer's title and name (both hidden when nobody wears the item),
    // the enhance level and the one-label stat lines. Any widget may be missing.
    struct RowWidgets {
        engine::Sprite* image;
        engine::Label* name;
        engine::Label* wearerTitle;
        engine::Label* wearerName;
        engine::Label* enhance;
        engine::Label* firstStat;
        engine::Label* secondStat;
    };
    void updateListRow(Equipment* equipment, const RowWidgets& row);
    // The display frame of the picture's sprite, for the caller's own picture sprite.
    engine::SpriteFrame* createFrameFromID(int spriteId);
};
