/*
 * Fills equipment rows from goods records and checks the labels, sprites and colours that result,
 * first on single rows and then on rows inside a table. A record goes in either directly through
 * `updateItemFor` or by index from a list through `updateItemAtIndex`, and the checks read the
 * row's members back by name. In both calls the row to fill is an argument, separate from the
 * object the call is made on. The table test reaches the same filling through a data source that
 * loads a new row for each cell request, and then reloads to look at recycled cells.
 */
#include "support/ScreenFixture.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GameGoods.h"
#include "Scene/NewStore/EquipmentItem.h"
#include "Scene/NewStore/StoreItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr int kPictureId = 10001;

// The fixed values come back as literals in the tests: count 2 is expected as "2", price 120 as
// "120银两" and the enhancement as "+4". Changing one here means changing the expectations too.
GameGoods* equipment(const std::string& name, int state, int quality)
{
    GameGoods* goods = GameGoods::create();
    goods->id = "id " + name;
    goods->name = name;
    goods->count = 2;
    goods->state = state;
    goods->spriteId = kPictureId;
    goods->recyclePrice = 120;
    goods->equipmentDetail.quality = quality;
    goods->equipmentDetail.enhanceName = "+4";
    return goods;
}

// Keeps the rows it loads until the test ends.
class EquipmentItemTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override { m_rows = engine::Array::create(); }

    EquipmentItem* loadRow()
    {
        EquipmentItem* row = EquipmentItemNodeLoader::load();
        if (row) m_rows->addObject(row);
        return row;
    }
    static std::string text(EquipmentItem* row, const char* name)
    {
        // A label that can't be found gives a text of its own, so a check for "" passes only on a
        // label that exists and is empty.
        engine::Label* label = member<engine::Label>(row, name);
        return label ? label->getString() : "<no label>";
    }
    static engine::Sprite* sprite(EquipmentItem* row, const char* name) { return member<engine::Sprite>(row, name); }
    static engine::Texture2D* pictureOf(engine::Sprite* shown)
    {
        // Sprites are compared by texture because each `createSpriteFromPng` call makes a sprite
        // of its own. A missing sprite or frame gives null.
        return shown && shown->displayFrame() ? shown->displayFrame()->getTexture() : nullptr;
    }

    engine::Retained<engine::Array> m_rows;
};

TEST_F(EquipmentItemTest, ARowShowsItsRecordWithTheWornMarkPriceAndQualityColour)
{
    EquipmentItem* row = loadRow();
    ASSERT_NE(nullptr, row);
    ASSERT_NE(nullptr, row->getStrengthButton());
    engine::Retained<engine::Array> list;
    list = engine::Array::create();
    // State -1 is the one that shows the worn mark, and quality 6 is the one expected in the
    // colour (255, 159, 0) below.
    list->addObject(equipment("Sword", -1, 6));

    row->updateItemAtIndex(row, 0, list);
    EXPECT_EQ("Sword", text(row, "m_Name"));
    EXPECT_EQ(engine::Color3B(255, 159, 0), member<engine::Label>(row, "m_Name")->getColor());
    EXPECT_EQ("2", text(row, "m_Count"));
    EXPECT_EQ("+4", text(row, "m_Level"));
    EXPECT_EQ("120银两", text(row, "m_Price"));
    EXPECT_TRUE(sprite(row, "m_State")->isVisible());
    EXPECT_EQ(engine::SpriteFrameCache::instance().spriteFrameByName(EquipmentItem::kStateFrame),
              sprite(row, "m_State")->displayFrame());
    // Checked first because `pictureOf` gives null on failure, and two nulls would make the next
    // comparison pass with no picture at all.
    ASSERT_NE(nullptr, pictureOf(ToolsUtil::createSpriteFromPng(kPictureId)));
    EXPECT_EQ(pictureOf(ToolsUtil::createSpriteFromPng(kPictureId)), pictureOf(sprite(row, "m_Sprite")));

    engine::Label* name = member<engine::Label>(row, "m_Name");
    engine::Label* type = member<engine::Label>(row, "m_Type");
    EXPECT_FALSE(type->isVisible());
    // The type label is placed even though it is hidden: its x is the name's x plus the name's
    // width, so a name at 100 that is 60 wide puts it at 160. It therefore has to be placed after
    // the name is set.
    EXPECT_FLOAT_EQ(name->getPosition().x + name->getContentSize().width, type->getPosition().x);
}

TEST_F(EquipmentItemTest, OnlyTheWornStateShowsTheMarkAndNoQualityKeepsTheLayoutColour)
{
    EquipmentItem* layoutRow = loadRow();
    ASSERT_NE(nullptr, layoutRow);
    // Read from a row that was never filled, so the expected colour follows the layout instead of
    // being fixed here.
    const engine::Color3B layoutColour = member<engine::Label>(layoutRow, "m_Name")->getColor();
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        EquipmentItem* row = loadRow();
        GameGoods* goods = equipment("Axe", state, -1);
        goods->equipmentDetail.enhanceName.clear();
        row->updateItemFor(row, goods);
        EXPECT_FALSE(sprite(row, "m_State")->isVisible());
        EXPECT_EQ(layoutColour, member<engine::Label>(row, "m_Name")->getColor());
        EXPECT_EQ("", text(row, "m_Level"));
        EXPECT_EQ("Axe", text(row, "m_Name"));
    }
}

TEST_F(EquipmentItemTest, TheCellFilledIsTheOneHandedOver)
{
    EquipmentItem* caller = loadRow();
    EquipmentItem* cell = loadRow();
    // The two rows differ on purpose. If the method filled its own object instead of its argument,
    // "Bow" would turn up in `caller`.
    caller->updateItemFor(cell, equipment("Bow", 0, 2));
    EXPECT_EQ("Bow", text(cell, "m_Name"));
    EXPECT_EQ("", text(caller, "m_Name"));
}

TEST_F(EquipmentItemTest, AnIndexWithoutARecordOrANodeOfAnotherKindLeavesTheRowAsTheLayoutMadeIt)
{
    engine::Retained<engine::Array> list;
    list = engine::Array::create();
    list->addObject(equipment("Sword", -1, 6));
    EquipmentItem* row = loadRow();
    // The list holds one record, so 1 is just past its end and -1 lies before its start.
    for (int index : {1, -1}) row->updateItemAtIndex(row, index, list);
    row->updateItemAtIndex(row, 0, nullptr);
    engine::Node* notARow = engine::Node::create();
    row->updateItemAtIndex(notARow, 0, list);
    EXPECT_EQ("", text(row, "m_Name"));
    EXPECT_EQ("", text(row, "m_Price"));
    // The layout itself shows the mark, so a row for goods that aren't worn has to hide it
    // actively when it is filled.
    EXPECT_TRUE(sprite(row, "m_State")->isVisible());
}

// Rows of a list, each a fresh equipment row put into a cell the table hands out.
class EquipmentRows : public CUITableViewDataSource {
public:
    // Keeps a plain pointer, so the list must outlive the data source. In the test the list is
    // declared first and is therefore destroyed last.
    explicit EquipmentRows(engine::Array* list) : m_list(list) {}
    engine::Size cellSizeForTable(CUITableView*) override { return engine::Size(445, 104); }
    unsigned int numberOfCellsInTableView(CUITableView*) override { return static_cast<unsigned int>(m_list->count()); }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override
    {
        EquipmentItem* row = EquipmentItemNodeLoader::load();
        return StoreItem::updateCellForTableAtIndex(row, row, table, m_list, static_cast<int>(idx));
    }

private:
    engine::Array* m_list;
};

TEST_F(EquipmentItemTest, ATableCellHoldsOnlyTheNewRowFilledFromItsRecordAlsoWhenReused)
{
    engine::Retained<engine::Array> list;
    list = engine::Array::create();
    for (const char* name : {"A", "B", "C"}) list->addObject(equipment(name, 0, 1));
    EquipmentRows rows(list);
    CUITableView* table = CUITableView::create(&rows, engine::Size(445, 400));
    scene()->addChild(table);
    table->reloadData();

    std::set<CUITableViewCell*> firstCells;
    for (unsigned int i = 0; i < 3; ++i) firstCells.insert(table->cellAtIndex(i));
    // A set drops duplicates, so three entries mean three different cells. Null would count as an
    // entry too, which is why the next line rules it out.
    ASSERT_EQ(3u, firstCells.size());
    ASSERT_EQ(0u, firstCells.count(nullptr));

    // Changes one record between the two loads. A recycled cell that kept its old row would still
    // show "B" at index 1.
    static_cast<GameGoods*>(list->objectAtIndex(1))->name = "B2";
    table->reloadData();
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CUITableViewCell* cell = table->cellAtIndex(i);
        ASSERT_NE(nullptr, cell);
        EXPECT_EQ(1u, firstCells.count(cell)) << "a recycled cell";
        // Each load puts a new row into the cell, so the row from the load before must be gone.
        // Otherwise a recycled cell would hold two.
        ASSERT_EQ(1u, cell->getChildrenCount());
        auto* row = dynamic_cast<EquipmentItem*>(cell->getFirstChild());
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(engine::Point(0, 0), row->getPosition());
        EXPECT_EQ(i == 1 ? "B2" : static_cast<GameGoods*>(list->objectAtIndex(i))->name, text(row, "m_Name"));
    }
}

} // namespace
