/*
 * Turns an item's numbers into label texts for the equipment screens. The stats are put into one
 * fixed list, those above 0 are picked from it, and the result is written either as title and
 * value pairs or as single lines. List rows add picture, name, wearer and enhance level around the
 * same lines. Labels without a stat are hidden, so a widget reused for another item shows nothing
 * of the previous one.
 */
#include "Scene/Equipment/EquipmentPropertyUpdateUtil.h"

#include "AppShell/ToolsUtil.h"
#include "Data/Equipment.h"
#include "Data/EquipmentEnhance.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace {

// One stat in both wordings: title for the pair form, prefix for the one-label form. The step's
// value is kept apart from the item's, because only the item's decides whether the stat is shown.
struct StatLine {
    const char* title;
    const char* prefix;
    int itemValue;
    int stepValue;
};

// The seven stats in display order.
std::vector<StatLine> statsOf(const Equipment& item, const EquipmentEnhance* step)
{
    // Reads the given field of the step, or 0 without a step, so both forms share one table.
    auto stepped = [step](int EquipmentEnhance::*field) { return step ? step->*field : 0; };
    return {
        {"生命:", "生命+", item.life, stepped(&EquipmentEnhance::life)},
        {"物理攻击:", "物理攻击+", item.normalAttack, stepped(&EquipmentEnhance::normalAttack)},
        {"物理防御:", "物理防御+", item.normalDefense, stepped(&EquipmentEnhance::normalDefense)},
        {"绝技攻击:", "绝技攻击+", item.trickAttack, stepped(&EquipmentEnhance::trickAttack)},
        {"绝技防御:", "绝技防御+", item.trickDefense, stepped(&EquipmentEnhance::trickDefense)},
        {"法术攻击:", "法术攻击+", item.spellAttack, stepped(&EquipmentEnhance::spellAttack)},
        {"法术防御:", "法术防御+", item.spellDefense, stepped(&EquipmentEnhance::spellDefense)},
    };
}

// Only stats above 0 on the item itself are shown, two at most.
std::vector<StatLine> shownStats(const Equipment& item, const EquipmentEnhance* step)
{
    std::vector<StatLine> shown;
    for (const StatLine& line : statsOf(item, step)) {
        // Life 500, normalAttack 0, normalDefense 80 and trickAttack 40 give life and
        // normalDefense: the 0 is skipped and the third hit finds the list full. A stat at 0 stays
        // out even if the step would raise it.
        if (line.itemValue > 0 && shown.size() < 2) shown.push_back(line);
    }
    return shown;
}

// A null text hides the label and leaves its old string; a text is written and the label made
// visible again, which matters for reused rows. A missing label is skipped.
void showText(engine::Label* label, const std::string* text)
{
    if (!label) return;
    if (text) label->setString(text->c_str());
    label->setVisible(text != nullptr);
}

void fillPairs(const Equipment& item, const EquipmentEnhance* step, std::stringstream& buffer,
               engine::Label* const titles[2], engine::Label* const values[2])
{
    const std::vector<StatLine> shown = shownStats(item, step);
    for (std::size_t pair = 0; pair < 2; ++pair) {
        if (pair >= shown.size()) {
            showText(titles[pair], nullptr);
            showText(values[pair], nullptr);
            continue;
        }
        const std::string title = shown[pair].title;
        // The sum is taken before it is streamed: an item value of 120 with a step value of 30
        // shows 150.
        buffer << shown[pair].itemValue + shown[pair].stepValue;
        const std::string value = buffer.str();
        // Emptied after each number, or the second value would be appended to the first: 150 and
        // 80 would read 15080.
        buffer.str("");
        buffer.clear();
        showText(titles[pair], &title);
        showText(values[pair], &value);
    }
}

} // namespace

void EquipmentPropertyUpdateUtil::updateAddOnProperty(Equipment* equipment, std::stringstream& buffer,
                                                      engine::Label* title1, engine::Label* value1,
                                                      engine::Label* title2, engine::Label* value2)
{
    // A null step adds 0 to each stat, so the item's own values are shown.
    updateAddOnProperty(equipment, nullptr, buffer, title1, value1, title2, value2);
}

void EquipmentPropertyUpdateUtil::updateAddOnProperty(Equipment* equipment, EquipmentEnhance* step,
                                                      std::stringstream& buffer, engine::Label* title1,
                                                      engine::Label* value1, engine::Label* title2,
                                                      engine::Label* value2)
{
    engine::Label* const titles[2] = {title1, title2};
    engine::Label* const values[2] = {value1, value2};
    fillPairs(*equipment, step, buffer, titles, values);
}

void EquipmentPropertyUpdateUtil::updateStatLines(Equipment* equipment, engine::Label* first, engine::Label* second)
{
    const std::vector<StatLine> shown = shownStats(*equipment, nullptr);
    engine::Label* const labels[2] = {first, second};
    for (std::size_t i = 0; i < 2; ++i) {
        if (i >= shown.size()) {
            showText(labels[i], nullptr);
            continue;
        }
        // The prefix is a plain C string, so the number must become a std::string first for + to
        // join them.
        const std::string text = shown[i].prefix + std::to_string(shown[i].itemValue);
        showText(labels[i], &text);
    }
}

void EquipmentPropertyUpdateUtil::updateListRow(Equipment* equipment, const RowWidgets& row)
{
    if (row.image) {
        // Without a frame the sprite keeps the picture it had.
        if (engine::SpriteFrame* frame = createFrameFromID(equipment->spriteId)) row.image->setDisplayFrame(frame);
    }
    if (row.name) row.name->setString(equipment->name.c_str());
    EquipmentSetNameColorUtil::shareManager()->setNodeColor(row.name, equipment->quality);
    // An empty wearer name means nobody wears the item; the title is then hidden along with the
    // name.
    const bool worn = !equipment->wearerName.empty();
    if (row.wearerTitle) row.wearerTitle->setVisible(worn);
    showText(row.wearerName, worn ? &equipment->wearerName : nullptr);
    if (row.enhance) row.enhance->setString(equipment->enhanceName.c_str());
    updateStatLines(equipment, row.firstStat, row.secondStat);
}

engine::SpriteFrame* EquipmentPropertyUpdateUtil::createFrameFromID(int spriteId)
{
    // The sprite serves only to get at its frame; it is not added to any node here.
    return ToolsUtil::createSpriteFromPng(spriteId)->displayFrame();
}
