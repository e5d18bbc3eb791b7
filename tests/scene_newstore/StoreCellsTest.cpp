/*
 * Fills single store rows from hand-made records and checks the labels, button titles and pictures
 * they then show, with no bag and no server reply involved. A row is created by its loader, the
 * record is wrapped in a list of one entry, and updateItemAtIndex is given the row to fill, the
 * index and the list. Expected values follow from what the record helper sets, plus the fields a
 * test adds.
 */
#include "support/ScreenFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Scene/NewStore/GoodsItem.h"
#include "Scene/NewStore/HeroItem.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

#include "storeService.pb.h"

#include <gtest/gtest.h>

namespace {

class StoreCellsTest : public testsupport::ScreenFixture {
protected:
    // The price is never set here, so a row shows it as 0. Name, description and count all differ,
    // so a value in the wrong label is noticed.
    static GameGoods* record(StoreEnum_GoodsTypeBuf kind, StoreEnum_ToolSubType subType = StoreEnum_ToolSubType_UNDEFINED)
    {
        GameGoods* goods = GameGoods::create();
        goods->goodsTypeBuf = kind;
        goods->toolSubType = subType;
        goods->name = "Elixir";
        goods->count = 7;
        goods->goodsDetail.description = "heals";
        return goods;
    }
    static engine::Array* listOf(GameGoods* goods)
    {
        engine::Array* list = engine::Array::create();
        list->addObject(goods);
        return list;
    }
    static std::string text(engine::Ref* row, const char* name) { return member<engine::Label>(row, name)->getString(); }
    // Looked up by key like any other game text, so the test does not depend on its wording.
    static std::string coupon()
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Store_COUPON");
    }
};

TEST_F(StoreCellsTest, AGoodsRowTitlesItsButtonByToolKindAndShowsItsPriceWithTheCouponText)
{
    // The sub type counts only for tools: the drug marked as power gets the same title as a tool
    // without a sub type.
    const struct {
        const char* name;
        StoreEnum_GoodsTypeBuf kind;
        StoreEnum_ToolSubType subType;
        const char* title;
    } cases[] = {
        {"a power tool", StoreEnum_GoodsTypeBuf_TOOL, StoreEnum_ToolSubType_POWER, "使用"},
        {"a box", StoreEnum_GoodsTypeBuf_TOOL, StoreEnum_ToolSubType_BOX, "打开"},
        {"an undefined tool", StoreEnum_GoodsTypeBuf_TOOL, StoreEnum_ToolSubType_UNDEFINED, "出售"},
        {"a drug marked power", StoreEnum_GoodsTypeBuf_DRUG, StoreEnum_ToolSubType_POWER, "出售"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        GoodsItem* row = GoodsItemNodeLoader::load();
        ASSERT_NE(nullptr, row);
        GameGoods* goods = record(each.kind, each.subType);
        row->updateItemAtIndex(row, 0, listOf(goods));
        EXPECT_EQ(each.title, member<engine::ControlButton>(row, "m_Build")->getTitleForState(engine::kControlStateNormal));
        EXPECT_EQ(goods, row->getGoods());
        EXPECT_EQ("Elixir", text(row, "m_Name"));
        EXPECT_EQ("heals", text(row, "m_Des"));
        EXPECT_EQ("7", text(row, "m_Count"));
        // An unset price is shown as 0, directly followed by the coupon text.
        EXPECT_EQ("0" + coupon(), text(row, "m_Price"));
    }
}

TEST_F(StoreCellsTest, ARowIsFilledOnlyFromARecordInsideTheListAndOnlyIfItIsOfItsOwnClass)
{
    GoodsItem* goodsRow = GoodsItemNodeLoader::load();
    HeroItem* heroRow = HeroItemNodeLoader::load();
    ASSERT_NE(nullptr, goodsRow);
    ASSERT_NE(nullptr, heroRow);
    engine::Array* list = listOf(record(StoreEnum_GoodsTypeBuf_TOOL));
    // The list has one entry, so 1 is just past its end and -1 lies before it. Both must leave the
    // row as loaded.
    goodsRow->updateItemAtIndex(goodsRow, 1, list);
    goodsRow->updateItemAtIndex(goodsRow, -1, list);
    EXPECT_EQ("", text(goodsRow, "m_Name"));
    EXPECT_EQ(nullptr, goodsRow->getGoods());
    // Each row is handed a row of the other class, with a valid index and record. Nothing may be
    // filled on either side.
    goodsRow->updateItemAtIndex(heroRow, 0, list);
    heroRow->updateItemAtIndex(goodsRow, 0, list);
    EXPECT_EQ("", text(heroRow, "m_Count"));
    EXPECT_EQ(nullptr, goodsRow->getGoods());
    // The count can be set on a row that holds no record.
    goodsRow->setCount(12);
    EXPECT_EQ("12", text(goodsRow, "m_Count"));
}

TEST_F(StoreCellsTest, AHeroRowShowsQualityPlusOneStarsAndTheCareerPicture)
{
    // Quality counts from 0, so three stars are stored as 2. The last case is out of range on both
    // values: quality 7 shows no star at all, and career 9 leaves the picture the row was loaded
    // with.
    const struct {
        int quality;
        int careerType;
        int stars;
        const char* frame;
    } cases[] = {
        {StoreEnum_GoodsHeroQualityType_THREE_STAR, 3, 3, "TP_Xuan.png"},
        {StoreEnum_GoodsHeroQualityType_ONE_STAR, 0, 1, "TP_Tian.png"},
        {StoreEnum_GoodsHeroQualityType_FIVE_STAR, 4, 5, "TP_Shen.png"},
        {7, 9, 0, "TP_Tian.png"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.quality);
        HeroItem* row = HeroItemNodeLoader::load();
        ASSERT_NE(nullptr, row);
        GameGoods* hero = record(StoreEnum_GoodsTypeBuf_HERO);
        hero->goodsHero.name = "Lan";
        hero->goodsHero.careerType = each.careerType;
        hero->goodsHero.careerName = "Sage";
        hero->goodsHero.skillName = "Volley";
        hero->goodsHero.heroQuality = static_cast<StoreEnum_GoodsHeroQualityType>(each.quality);
        row->updateItemAtIndex(row, 0, listOf(hero));
        // Goes through every star, so those above the expected number are checked to be hidden.
        for (int star = 1; star <= HeroItem::kStarCount; ++star) {
            const std::string name = "m_Star" + std::to_string(star);
            EXPECT_EQ(star <= each.stars, member<engine::Sprite>(row, name.c_str())->isVisible()) << name;
        }
        EXPECT_EQ(engine::SpriteFrameCache::instance().spriteFrameByName(each.frame),
                  member<engine::Sprite>(row, "m_Level")->displayFrame())
            << "a career outside 0 to 4 keeps the picture";
        // The name comes from the hero data and not from the record's own name, which is Elixir.
        EXPECT_EQ("Lan", text(row, "m_Name"));
        EXPECT_EQ("Sage", text(row, "m_Profession"));
        EXPECT_EQ("Volley", text(row, "m_Skill"));
        // The count, in contrast, is that of the record itself.
        EXPECT_EQ("7", text(row, "m_Count"));
    }
}

} // namespace
