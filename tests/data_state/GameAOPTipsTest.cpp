/*
 * Checks that a tip is created with its parts in place but empty, that both clean methods drop its
 * goods and its functionOpen entries, and that a destroyed tip gives up what it held. Ownership is
 * read from reference counts, so the autorelease pool is drained first to take its own references
 * out of the numbers.
 */
#include "Data/GameAOPTips.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class GameAOPTipsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(GameAOPTipsTest, EveryTipHasAllFourPartsEmpty)
{
    GameAOPTips* tip = GameAOPTips::create();
    ASSERT_NE(nullptr, tip);
    ASSERT_NE(nullptr, tip->upgrade);
    ASSERT_NE(nullptr, tip->combatPower);
    ASSERT_NE(nullptr, tip->functionOpen);
    ASSERT_NE(nullptr, tip->vipUpgrade);
    ASSERT_NE(nullptr, tip->goodsList);
    EXPECT_EQ(0, tip->type);
    EXPECT_EQ(0u, tip->goodsList->count());
    EXPECT_EQ(0, tip->combatPower->before);
    EXPECT_EQ(0, tip->combatPower->after);
    EXPECT_TRUE(tip->functionOpen->functionOpen.empty());
    EXPECT_EQ("", tip->vipUpgrade->desc);
    EXPECT_FALSE(tip->delay);
}

TEST_F(GameAOPTipsTest, CleaningEmptiesGoodsAndFunctionsAndReleasesTheGoods)
{
    using Clean = void (GameAOPTips::*)();
    for (Clean clean : {&GameAOPTips::cleanTipsGoodsList, &GameAOPTips::cleanAOPTips}) {
        GameAOPTips* tip = GameAOPTips::create();
        // The pool holds the reference from create(), so the tip is retained to outlive the drain
        // below.
        tip->retain();
        GameTipsGoods* goods = GameTipsGoods::create();
        goods->retain();
        tip->goodsList->addObject(goods);
        tip->functionOpen->functionOpen = {1, 5};
        tip->functionOpen->desc = "opened";
        engine::AutoreleasePool::current().drain();
        // One reference is the test's and one the list's; the pool's went with the drain. Cleaning
        // takes the list's, leaving 1, and a second clean finds nothing to release.
        EXPECT_EQ(2u, goods->getReferenceCount());

        (tip->*clean)();
        EXPECT_EQ(0u, tip->goodsList->count());
        EXPECT_TRUE(tip->functionOpen->functionOpen.empty());
        EXPECT_EQ("opened", tip->functionOpen->desc);
        EXPECT_EQ(1u, goods->getReferenceCount());

        (tip->*clean)();
        EXPECT_EQ(0u, tip->goodsList->count());
        tip->release();
        goods->release();
    }
}

TEST_F(GameAOPTipsTest, DestroyingATipReleasesItsGoodsAndParts)
{
    GameAOPTips* tip = GameAOPTips::create();
    tip->retain();
    engine::AutoreleasePool::current().drain();
    GameTipsGoods* goods = GameTipsGoods::create();
    tip->goodsList->addObject(goods);
    goods->retain();
    GameTipsVIPUpgrade* vip = tip->vipUpgrade;
    vip->retain();
    engine::AutoreleasePool::current().drain();

    // The test's reference is the last one on the tip, so this destroys it. goods and vip go from
    // 2 to 1, the one held here.
    tip->release();
    EXPECT_EQ(1u, goods->getReferenceCount());
    EXPECT_EQ(1u, vip->getReferenceCount());
    goods->release();
    vip->release();
}

} // namespace
