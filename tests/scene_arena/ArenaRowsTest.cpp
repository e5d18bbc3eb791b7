/*
 * Fills single rows of the arena screens from decoded replies and checks their texts, colours,
 * pictures and scales. The opponent card reads the offered opponents; the code-built rank row and
 * the ranking row both read the ranking list in arena(), so that data has to be decoded before a
 * row is updated. The ranking is stored with its top entry at the highest index, which is why the
 * expected top three are the last indices.
 */
#include "scene_arena/ArenaFixture.h"

#include "Scene/Arena/ArenaRankItem.h"
#include "Scene/Arena/ArenaUserItem.h"
#include "Scene/Rank/RankItem.h"

#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using namespace arenatest;

class ArenaRowsTest : public ArenaFixture {
protected:
    // Leaves exactly `entries` players in the list, the first one generated at the highest index.
    // A failed ASSERT_TRUE in here ends this helper but not the calling test.
    static void holdRanking(int entries)
    {
        arena().cleanRankUserData();
        ArenaResponse page = rankPage("r", entries);
        // Places start at 500, far from 1 to 3, so a row that chose its colour or crown by the
        // place value instead of the position in the list would fail.
        for (int i = 0; i < entries; ++i) page.mutable_arenauserbuf(i)->set_place(500 + i);
        // Pages of ten at most: the entries go in page by page, each at the front.
        ArenaResponse chunk = reply(ArenaEnum_ArenaRequestType_RANK);
        for (int i = 0; i < entries; ++i) {
            *chunk.add_arenauserbuf() = page.arenauserbuf(i);
            // A page is decoded when it holds ten entries or the last entry is in, so 13 go in as
            // 10 and 3, and 25 as 10, 10 and 5. Clearing just the entries keeps the request type
            // for the next page.
            if (chunk.arenauserbuf_size() == 10 || i == entries - 1) {
                ASSERT_TRUE(GameDataManager::shareManager()->decodeArenaRankData(testsupport::contentOf(chunk)));
                chunk.clear_arenauserbuf();
            }
        }
    }
    // The tests compare texture pointers, which relies on the cache giving the same texture for
    // the same path.
    static engine::Texture2D* texture(const char* path) { return engine::TextureCache::instance().addImage(path); }
};

TEST_F(ArenaRowsTest, TheOpponentCardShowsNameLevelAndRankAndStandsTheFigureTwoHundredPointsHigh)
{
    // The scale is 200 divided by the height of the picture: one 360 high shrinks to about 0.556,
    // one 80 high grows to 2.5.
    const struct {
        int spriteId;
        float scale;
    } figures[] = {{11001, 200.0f / 360.0f}, {10001, 1.0f}, {26001, 200.0f / 80.0f}};
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.spriteId);
        ArenaResponse offered = index(1, ArenaEnum_ArenaResultType_Success, 0, 0, figure.spriteId);
        offered.mutable_arenauserbuf(0)->set_rank(37);
        ASSERT_TRUE(GameDataManager::shareManager()->decodeArenaData(testsupport::contentOf(offered)));
        ArenaUserItem* card = ArenaUserItemNodeLoader::load();
        ASSERT_NE(nullptr, card);
        card->updateArenaUserItemAtIndex(0);
        EXPECT_EQ("nick o0", labelText(card, "m_Name"));
        EXPECT_EQ(engine::Color3B(255, 0, 255), member<engine::Label>(card, "m_Name")->getColor());
        EXPECT_EQ("等级 30", labelText(card, "m_Level"));
        EXPECT_EQ("第37名", labelText(card, "m_Rank")) << "the rank between the layout's texts, without separators";
        EXPECT_EQ("", member<engine::Label>(card, "m_Rank")->getFontName());
        EXPECT_NEAR(figure.scale, card->getImage()->getScale(), 1e-5);
    }
}

TEST_F(ArenaRowsTest, AnOpponentCardForAnIndexBeyondTheOpponentsStaysAsLaidOut)
{
    ASSERT_TRUE(GameDataManager::shareManager()->decodeArenaData(testsupport::contentOf(index(1))));
    ArenaUserItem* card = ArenaUserItemNodeLoader::load();
    ASSERT_NE(nullptr, card);
    // Taken before the update, because a filled card would swap the picture and with it the size.
    // With one opponent decoded, index 1 is the first one outside.
    const engine::Size laidOut = card->getImage()->getContentSize();
    card->updateArenaUserItemAtIndex(1);
    EXPECT_EQ("", labelText(card, "m_Name"));
    EXPECT_EQ(laidOut, card->getImage()->getContentSize());
    EXPECT_FLOAT_EQ(1.0f, card->getImage()->getScale());
}

TEST_F(ArenaRowsTest, TheCodeBuiltRankRowColoursTheTopThreePositions)
{
    holdRanking(13);
    ArenaRankItem* row = ArenaRankItem::create();
    ASSERT_NE(nullptr, row);
    // With 13 entries the top three are 12, 11 and 10, holding places 500 to 502; index 9 is the
    // first row in plain white.
    const struct {
        int index;
        engine::Color3B colour;
    } cases[] = {{12, {0, 213, 255}}, {11, {255, 64, 255}}, {10, {254, 251, 0}}, {9, {255, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        row->updateArenaUserAtIndex(c.index);
        const ArenaUser& entry = *arena().getRankUserAtIndex(c.index);
        EXPECT_EQ(std::to_string(entry.place), row->getPlaceLabel()->getString());
        EXPECT_EQ(entry.nick, row->getNickLabel()->getString());
        EXPECT_EQ("30", row->getLevelLabel()->getString());
        EXPECT_EQ("12000", row->getPowerLabel()->getString());
        for (engine::Label* label : {row->getPlaceLabel(), row->getNickLabel(), row->getLevelLabel(), row->getPowerLabel()}) {
            EXPECT_EQ(c.colour, label->getColor());
        }
    }
    EXPECT_FLOAT_EQ(57.5f, row->getPlaceLabel()->getPosition().x);
    EXPECT_FLOAT_EQ(185.0f, row->getNickLabel()->getPosition().x);
    EXPECT_FLOAT_EQ(312.5f, row->getLevelLabel()->getPosition().x);
    EXPECT_FLOAT_EQ(415.0f, row->getPowerLabel()->getPosition().x);
    EXPECT_FLOAT_EQ(12.5f, row->getPlaceLabel()->getPosition().y);
    // Index 13 is one past the end. The row keeps the texts of index 9, its last fill, and only
    // clearArenaUser empties it.
    row->updateArenaUserAtIndex(13);
    EXPECT_EQ("30", row->getLevelLabel()->getString()) << "an index outside the list leaves the row";
    row->clearArenaUser();
    EXPECT_EQ("", row->getNickLabel()->getString());
}

TEST_F(ArenaRowsTest, TheRankingRowCrownsTheTopThreeAndNumbersTheRest)
{
    holdRanking(25);
    RankItem* row = RankItemNodeLoader::load();
    ASSERT_NE(nullptr, row);
    // With 25 entries the crowns belong to 24, 23 and 22. Index 21 is fourth and shows its place,
    // 503, as a number.
    const struct {
        int index;
        const char* crown;
    } cases[] = {{24, "Texture/NEW/TP_HuangGuan_01.PNG"},
                 {23, "Texture/NEW/TP_HuangGuan_02.PNG"},
                 {22, "Texture/NEW/TP_HuangGuan_03.PNG"},
                 {21, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        row->updateArenaRankItemAtIndex(c.index);
        const ArenaUser& entry = *arena().getRankUserAtIndex(c.index);
        // Crown and number exclude each other, and one row object serves all cases, so every fill
        // has to set both visibilities and not rely on the state left by the last one.
        EXPECT_EQ(c.crown != nullptr, member<engine::Sprite>(row, "m_Rank")->isVisible());
        EXPECT_EQ(c.crown == nullptr, member<engine::Label>(row, "m_RankOut")->isVisible());
        if (c.crown) {
            EXPECT_EQ(texture(c.crown), member<engine::Sprite>(row, "m_Rank")->getTexture());
        } else {
            EXPECT_EQ(std::to_string(entry.place), labelText(row, "m_RankOut"));
        }
        EXPECT_EQ(texture(c.crown ? "Texture/NEW/TP_PaiHangBang_01.PNG" : "Texture/NEW/TP_PaiHangBang_02.PNG"),
                  member<engine::Sprite>(row, "m_BackGround")->getTexture());
        EXPECT_EQ(entry.nick, labelText(row, "m_Name"));
        EXPECT_EQ("30", labelText(row, "m_Level"));
        EXPECT_EQ("12000", labelText(row, "m_Part"));
        EXPECT_EQ(texture("Texture/Head/head_26001.png"), member<engine::Sprite>(row, "m_HeadSprite")->getTexture());
    }
    // Hidden by hand first, so the check below can tell that the fill itself shows it. Index 25 is
    // outside the list, so the name stays that of index 21, the last good fill.
    member<engine::Sprite>(row, "m_HeadSprite")->setVisible(false);
    row->updateArenaRankItemAtIndex(25);
    EXPECT_TRUE(member<engine::Sprite>(row, "m_HeadSprite")->isVisible()) << "every fill shows the head picture again";
    EXPECT_EQ(arena().getRankUserAtIndex(21)->nick, labelText(row, "m_Name"));
}

} // namespace
