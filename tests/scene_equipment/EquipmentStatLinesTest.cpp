/*
 * Checks how an item's stats are written to labels, as title and value pairs or as single lines,
 * and how a name takes the colour of its quality. The stats are tried in a fixed order and the
 * first two above zero fill the labels; labels without a stat are hidden. An enhancement step adds
 * to the values shown but has no say in which stats are chosen. The helpers turn labels into plain
 * strings, so one table can describe both forms.
 */
#include "Data/Equipment.h"
#include "Data/EquipmentEnhance.h"
#include "Scene/Equipment/EquipmentPropertyUpdateUtil.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"

#include "support/EngineHarness.h"

#include "engine/base/Color.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class EquipmentStatLinesTest : public ::testing::Test {
protected:
    // The text "old" is one no stat produces, so a label that was neither written nor hidden is
    // noticed.
    engine::Label* label() { return engine::Label::create("old", "Arial", 20); }

    // What the four labels of the title/value form show, a hidden label as "-".
    std::vector<std::string> pairsOf(Equipment* item, EquipmentEnhance* step)
    {
        engine::Label* labels[4] = {label(), label(), label(), label()};
        std::stringstream buffer;
        EquipmentPropertyUpdateUtil util;
        if (step) {
            util.updateAddOnProperty(item, step, buffer, labels[0], labels[1], labels[2], labels[3]);
        } else {
            util.updateAddOnProperty(item, buffer, labels[0], labels[1], labels[2], labels[3]);
        }
        // The buffer is lent by the caller and must come back empty, or the next text written
        // through it would begin with leftovers.
        EXPECT_TRUE(buffer.str().empty());
        return shown(labels, 4);
    }

    std::vector<std::string> linesOf(Equipment* item)
    {
        engine::Label* labels[2] = {label(), label()};
        EquipmentPropertyUpdateUtil().updateStatLines(item, labels[0], labels[1]);
        return shown(labels, 2);
    }

    static std::vector<std::string> shown(engine::Label* const* labels, int count)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back(labels[i]->isVisible() ? labels[i]->getString() : "-");
        return texts;
    }

    // Stands for the whole of each test, as the labels are created while it runs.
    testsupport::EngineHarness harness;
};

TEST_F(EquipmentStatLinesTest, OnlyTheFirstTwoStatsAboveZeroOnTheItemShow)
{
    struct Case {
        const char* what;
        // In the order of the fields array below, which is also the order of showing. The case
        // "three" has 40, 7 and 9 at places 1, 3 and 4; 40 and 7 are shown and 9 is dropped.
        std::vector<int> stats;
        std::vector<std::string> pairs;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"spell defence alone", {0, 0, 0, 0, 0, 0, 55}, {"法术防御:", "55", "-", "-"}, {"法术防御+55", "-"}},
        {"nothing", {0, 0, 0, 0, 0, 0, 0}, {"-", "-", "-", "-"}, {"-", "-"}},
        {"negative", {-5, 0, 0, -1, 0, 0, 0}, {"-", "-", "-", "-"}, {"-", "-"}},
        {"three", {0, 40, 0, 7, 9, 0, 0}, {"物理攻击:", "40", "绝技攻击:", "7"}, {"物理攻击+40", "绝技攻击+7"}},
        {"all seven", {1, 2, 3, 4, 5, 6, 7}, {"生命:", "1", "物理攻击:", "2"}, {"生命+1", "物理攻击+2"}},
        {"defences", {0, 0, 8, 0, 0, 6, 0}, {"物理防御:", "8", "法术攻击:", "6"}, {"物理防御+8", "法术攻击+6"}},
        {"trick defence", {0, 0, 0, 0, 120, 0, 0}, {"绝技防御:", "120", "-", "-"}, {"绝技防御+120", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Equipment* item = Equipment::create();
        int* fields[7] = {&item->life,        &item->normalAttack, &item->normalDefense, &item->trickAttack,
                          &item->trickDefense, &item->spellAttack,  &item->spellDefense};
        for (int i = 0; i < 7; ++i) *fields[i] = c.stats[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.pairs, pairsOf(item, nullptr));
        EXPECT_EQ(c.lines, linesOf(item));
    }
}

TEST_F(EquipmentStatLinesTest, AStepRaisesTheValuesOfTheItemsOwnStats)
{
    Equipment* item = Equipment::create();
    item->life = 130;
    item->normalAttack = 40;
    EquipmentEnhance* step = EquipmentEnhance::create();
    // The step holds the amount added, 60, and not the value reached: 130 + 60 = 190.
    step->life = 160 - 100;
    step->normalAttack = 5;
    step->spellAttack = 50;
    EXPECT_EQ((std::vector<std::string>{"生命:", "190", "物理攻击:", "45"}), pairsOf(item, step));

    // A stat at 0 on the item stays hidden however much the step adds.
    Equipment* bare = Equipment::create();
    // The step has no spell defence, so the 3 stays, and its life and attack do not appear because
    // this item has neither.
    bare->spellDefense = 3;
    EXPECT_EQ((std::vector<std::string>{"法术防御:", "3", "-", "-"}), pairsOf(bare, step));
}

TEST_F(EquipmentStatLinesTest, ANullLabelIsLeftAlone)
{
    Equipment* item = Equipment::create();
    item->life = 1;
    item->spellDefense = 2;
    engine::Label* value = label();
    std::stringstream buffer;
    // The value is written although its title is null, and the second stat, which has no labels at
    // all, is passed over.
    EquipmentPropertyUpdateUtil().updateAddOnProperty(item, buffer, nullptr, value, nullptr, nullptr);
    EXPECT_EQ("1", value->getString());
}

TEST_F(EquipmentStatLinesTest, NameColoursByQualityAndOthersKeepTheirColour)
{
    // The place in the table is the quality, 0 to 7.
    const engine::Color3B colours[] = {{255, 255, 255}, {0, 255, 0},     {0, 176, 255}, {255, 0, 255},
                                       {255, 107, 166}, {255, 255, 0},   {255, 159, 0}, {255, 0, 0}};
    engine::Label* name = label();
    for (int quality = 0; quality < 8; ++quality) {
        // Set back to a colour outside the table each time, so a call that does nothing cannot
        // pass on the colour of the round before.
        name->setColor({1, 2, 3});
        EquipmentSetNameColorUtil::shareManager()->setNodeColor(name, quality);
        EXPECT_EQ(colours[quality], name->getColor()) << quality;
    }
    // The first number past the table, one below it and one far beyond; each must leave the colour
    // alone.
    for (int quality : {8, -1, 100}) {
        name->setColor({1, 2, 3});
        EquipmentSetNameColorUtil::shareManager()->setNodeColor(name, quality);
        EXPECT_EQ(engine::Color3B(1, 2, 3), name->getColor()) << quality;
    }
    // There is nothing to compare here: the call passes by coming back from a null label.
    EquipmentSetNameColorUtil::shareManager()->setNodeColor(nullptr, 1);
    EXPECT_EQ(EquipmentSetNameColorUtil::shareManager(), EquipmentSetNameColorUtil::shareManager());
}

} // namespace
