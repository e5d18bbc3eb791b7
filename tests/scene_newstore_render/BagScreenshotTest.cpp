/*
 * Opens a bag holding an equipment, a hero card and a tool record, draws it off screen, writes the
 * picture out and checks that the frame is not blank.
 */
#include "ScreenshotCheck.h"
#include "scene_newstore/BagFixture.h"

#include "support/OffscreenDrawing.h"

#include <gtest/gtest.h>

namespace {

class BagScreenshotTest : public BagFixture {
protected:
    // As a member of the derived class it is set up after the whole bag fixture and torn down
    // before it.
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(BagScreenshotTest, TheBagWithEveryRowKindAndTheTipRowDraws)
{
    // A machine without a drawing context skips the test instead of failing it.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    GoodsBuf sword = storetest::goods("e1", StoreEnum_GoodsTypeBuf_EQUIPMENT);
    sword.set_name("青锋剑");
    sword.set_recycleprice(120);
    sword.mutable_equipmentdetail()->set_quality(3);
    sword.mutable_equipmentdetail()->set_enhancename("+5");
    GoodsBuf card = storetest::goods("h1", StoreEnum_GoodsTypeBuf_HERO);
    card.mutable_goodsherobuf()->set_name("蓝");
    card.mutable_goodsherobuf()->set_careertype(2);
    card.mutable_goodsherobuf()->set_careername("法师");
    card.mutable_goodsherobuf()->set_skillname("冰封");
    card.mutable_goodsherobuf()->set_heroquality(StoreEnum_GoodsHeroQualityType_THREE_STAR);
    GoodsBuf potion = storetest::goods("t1", StoreEnum_GoodsTypeBuf_TOOL);
    potion.set_name("体力丹");
    potion.set_count(12);
    potion.set_toolsubtype(StoreEnum_ToolSubType_POWER);
    potion.mutable_goodsdetailbuf()->set_description("恢复体力");
    NewStoreLayer* bag = openBag(page({sword, card, potion}));
    ASSERT_NE(nullptr, bag);
    m_engine.stepSeconds(0.5);
    const engine::FramePixels frame = m_drawing.readFrame();
    EXPECT_TRUE(writeScreenshot(frame, "NewStoreLayer"));
    // The limit only tells a drawn screen from an empty one; the picture is not compared with a
    // reference.
    EXPECT_GT(litSamples(frame), 300);
}

} // namespace
