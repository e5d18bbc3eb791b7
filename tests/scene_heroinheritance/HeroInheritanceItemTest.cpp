/*
 * Checks one picker row on its own: which flag, mark, button and background it takes for a hero,
 * and how its texts and quality badge follow the hero's data. The constructor decodes a hero-list
 * reply with detail records into the shared game data, and the row compares its hero with the
 * giver and receiver found there. The tests feed heroes from that same data to a single row
 * through setItemInfo, so whatever one hero changed must be put right for the next. Pictures are
 * compared as textures from the shared cache, where one path gives one texture.
 */
#include "support/GameReplies.h"
#include "support/InheritanceReplies.h"
#include "support/ScreenFixture.h"

#include "Data/GameDataManager.h"
#include "Data/HeroInfo.h"
#include "Data/HeroInheritanceData.h"
#include "Scene/HeroInheritance/HeroInheritanceItem.h"

#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "HeroInheritService.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using inheritancetest::addDetail;
using inheritancetest::addHeroRow;
using inheritancetest::inheritReply;

constexpr auto kNotAccept = HeroInheritEnum_HeroInheritStatus_NOT_ACCEPT;
constexpr auto kHadAccept = HeroInheritEnum_HeroInheritStatus_HAD_ACCEPT;

// Rows of the receiver picker over an inheritance reply whose giver is "g" and receiver "r".
class HeroInheritanceItemTest : public testsupport::ScreenFixture {
protected:
    // Sets up heroes 0 to 4 in the order added: giver, receiver, a third hero, then giver and
    // receiver again with the inherited status. The repeated ids let a test tell whether the id or
    // the status decides the flag. The cases address heroes by these indices, so a new row belongs
    // at the end.
    HeroInheritanceItemTest()
    {
        HeroInheritResponse reply = inheritReply(HeroInheritEnum_HeroInheritRequestType_HEROLIST);
        addHeroRow(reply, "g");
        addHeroRow(reply, "r");
        addHeroRow(reply, "x");
        addHeroRow(reply, "g", kHadAccept);
        addHeroRow(reply, "r", kHadAccept);
        addDetail(reply, "g");
        addDetail(reply, "r");
        EXPECT_EQ(1, GameDataManager::shareManager()->decodeHeroInheritanceProtoData(testsupport::contentOf(reply)));
        // The row has no parent in these tests, so the Retained member is what keeps it alive from
        // one call to the next.
        m_Row = HeroInheritanceItemNodeLoader::load();
        EXPECT_NE(nullptr, m_Row.get());
    }
    static HeroInfo* hero(int index) { return GameDataManager::shareManager()->getHeroInheritData()->getHeroAtIndex(index); }
    template <class T>
    T* widget(const char* name) const
    {
        return member<T>(m_Row.get(), name);
    }
    std::string text(const char* name) const { return widget<engine::Label>(name)->getString(); }
    static engine::Texture2D* picture(const char* path) { return engine::TextureCache::instance().addImage(path); }
    // Null when the sprite shows no frame, so a missing picture fails a comparison instead of
    // crashing the test.
    static engine::Texture2D* textureOf(engine::Sprite* sprite)
    {
        return sprite->displayFrame() ? sprite->displayFrame()->getTexture() : nullptr;
    }
    engine::Texture2D* markTexture() const { return textureOf(widget<engine::Sprite>("m_SelectTure")); }
    engine::Texture2D* backgroundTexture() const
    {
        engine::SpriteFrame* frame = widget<engine::NineSliceSprite>("m_BackContent")->getSpriteFrame();
        return frame ? frame->getTexture() : nullptr;
    }

    engine::Retained<HeroInheritanceItem> m_Row;
};

TEST_F(HeroInheritanceItemTest, AHeroTakesItsFlagFromTheGiverTheReceiverAndItsStatus)
{
    // Both textures are taken before the first hero is set; later the row may show another
    // picture, and the layout's own could no longer be read from it.
    engine::Texture2D* layoutMark = markTexture();
    engine::Texture2D* layoutBackground = backgroundTexture();
    struct Case {
        int row;
        const char* name;
        HeroInheritanceItem::FLAG flag;
        bool markShown;
        const char* mark;
        bool buttonShown;
        const char* background;
    };
    // The status goes before the id: hero 3 has the giver's id "g" but gets kInherited, not
    // kGiver. A null mark or background stands for the picture of the layout, which must come back
    // after a row has shown another one.
    const Case cases[] = {
        {0, "the giver", HeroInheritanceItem::kGiver, true, HeroInheritanceItem::kGiverMark, false, nullptr},
        {1, "the receiver", HeroInheritanceItem::kChosen, true, nullptr, true, nullptr},
        {2, "another", HeroInheritanceItem::kNotChosen, false, nullptr, true, nullptr},
        {3, "the giver, already inherited", HeroInheritanceItem::kInherited, true, HeroInheritanceItem::kInheritedMark,
         false, HeroInheritanceItem::kInheritedBackground},
        {4, "the receiver, already inherited", HeroInheritanceItem::kInherited, true,
         HeroInheritanceItem::kInheritedMark, false, HeroInheritanceItem::kInheritedBackground},
    };
    // One row shows them all in turn, as a reused table cell does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Row->setItemInfo(hero(c.row));
        EXPECT_EQ(c.flag, m_Row->getFlag());
        EXPECT_EQ(hero(c.row), m_Row->getHeroInfo());
        // For the picker a giver or inherited row counts as selected too, since isSelected is true
        // for any flag but kNotChosen.
        EXPECT_EQ(c.flag != HeroInheritanceItem::kNotChosen, m_Row->isSelected());
        auto* mark = widget<engine::Sprite>("m_SelectTure");
        EXPECT_EQ(c.markShown, mark->isVisible());
        EXPECT_EQ(c.mark ? picture(c.mark) : layoutMark, markTexture());
        // Marks with a picture of their own hang from the middle of their right edge, while the
        // layout's mark is centred. The anchor has to be reset with the picture when the row is
        // reused.
        EXPECT_EQ(c.mark ? engine::Point(1, 0.5f) : engine::Point(0.5f, 0.5f), mark->getAnchorPoint());
        EXPECT_EQ(c.buttonShown, widget<engine::ControlButton>("m_SelectButton")->isVisible());
        EXPECT_EQ(c.background ? picture(c.background) : layoutBackground, backgroundTexture());
    }
}

TEST_F(HeroInheritanceItemTest, TheRowShowsTheHerosTextsAndItsQualityBadgeAfterTheName)
{
    m_Row->setItemInfo(hero(2));
    EXPECT_EQ("name x", text("m_Name"));
    EXPECT_EQ("career x", text("m_Profession"));
    EXPECT_EQ("LV.10", text("m_Level"));
    EXPECT_EQ("300", text("m_Power"));

    const char* badges[] = {"Texture/NEW/ZT_Jiu_Huang.png", "Texture/NEW/ZT_Jiu_Xuan.png",
                            "Texture/NEW/ZT_Jiu_Di.png", "Texture/NEW/ZT_Jiu_Tian.png",
                            "Texture/NEW/ZT_Jiu_Shen.png"};
    auto* badge = widget<engine::Sprite>("m_Quality");
    auto* name = widget<engine::Label>("m_Name");
    for (int quality = 0; quality < 5; ++quality) {
        SCOPED_TRACE(quality);
        hero(2)->growQuality = quality;
        // The name grows with the quality, from "n" to "nnnnn", so the badge has to be placed
        // afresh for each hero and not just once.
        hero(2)->name = std::string(static_cast<std::size_t>(quality + 1), 'n');
        m_Row->setItemInfo(hero(2));
        EXPECT_EQ(picture(badges[quality]), textureOf(badge));
        // The badge's centre lies half its width past the end of the name: a name at x 100 and 40
        // wide with a badge 20 wide puts it at 100 + 40 + 10 = 150.
        EXPECT_FLOAT_EQ(name->getPosition().x + name->getContentSize().width + badge->getContentSize().width / 2,
                        badge->getPosition().x);
    }
    // Any other quality leaves the badge where and as it was.
    const engine::Point placed = badge->getPosition();
    // One value below and one above the range 0 to 4. The badge still shows the picture of quality
    // 4 from the loop before, and the longer name does not push it along.
    for (int quality : {-1, 5}) {
        SCOPED_TRACE(quality);
        hero(2)->growQuality = quality;
        hero(2)->name = "a much longer name";
        m_Row->setItemInfo(hero(2));
        EXPECT_EQ(picture(badges[4]), textureOf(badge));
        EXPECT_EQ(placed, badge->getPosition());
    }
}

TEST_F(HeroInheritanceItemTest, TheMarkFollowsSelectionWhileThePickerKeepsTheFlag)
{
    m_Row->setItemInfo(hero(2));
    // setSelected changes the mark's visibility alone; the flag stays kNotChosen, so isSelected
    // still answers false. Whoever selects a row has to set both.
    m_Row->setSelected(true);
    EXPECT_TRUE(widget<engine::Sprite>("m_SelectTure")->isVisible());
    EXPECT_FALSE(m_Row->isSelected());
    m_Row->setFlag(HeroInheritanceItem::kChosen);
    EXPECT_TRUE(m_Row->isSelected());
    m_Row->setSelected(false);
    EXPECT_FALSE(widget<engine::Sprite>("m_SelectTure")->isVisible());

    // A null hero keeps only the flag.
    m_Row->updateItemAtIndex(nullptr, HeroInheritanceItem::kGiver);
    EXPECT_EQ(HeroInheritanceItem::kGiver, m_Row->getFlag());
    EXPECT_EQ(nullptr, m_Row->getHeroInfo());
    // The texts of the hero shown before stay, although the row no longer holds that hero.
    EXPECT_EQ("name x", text("m_Name"));
    // With a null hero there is no id or status to derive a flag from, so the giver flag set just
    // before remains.
    m_Row->setItemInfo(nullptr);
    EXPECT_EQ(HeroInheritanceItem::kGiver, m_Row->getFlag());
}

} // namespace
