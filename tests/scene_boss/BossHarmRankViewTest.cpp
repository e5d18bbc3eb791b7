/*
 * Checks the harm ranking view by its child nodes instead of its pixels. Each test decodes a boss
 * index into the shared boss data, creates the view over it, and then reads the labels and the
 * colour layers that stand for rows. The decoding has to come first, because the view is created
 * without arguments. Covered are the empty ranking, the striping and order of the rows, the
 * player's own row and the contrast of the names.
 */
#include "scene_boss/BossFixture.h"

#include "Scene/Boss/BossHarmRankView.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "support/Contrast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bosstest::bossIndex;

class BossHarmRankViewTest : public BossFixture {
protected:
    // The texts of the labels directly under the node, in child order.
    static std::vector<std::string> labelsOf(const engine::Node* node)
    {
        std::vector<std::string> texts;
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }
    static std::vector<engine::ColorLayer*> rowsOf(const engine::Node* background)
    {
        std::vector<engine::ColorLayer*> rows;
        for (engine::Node* child : background->getChildren()) {
            if (auto* row = dynamic_cast<engine::ColorLayer*>(child)) rows.push_back(row);
        }
        return rows;
    }
    // Decodes before creating, so the view finds this index and not the one an earlier test left
    // in the shared data.
    BossHarmRankView* viewOver(const BossResponse& index)
    {
        EXPECT_TRUE(boss().decodeGetBossIndexData(testsupport::contentOf(index)));
        BossHarmRankView* view = BossHarmRankView::create();
        // The view is added to no parent here, so this reference is what keeps it alive for the
        // rest of the test.
        m_keep = view;
        return view;
    }

    engine::Retained<BossHarmRankView> m_keep;
};

TEST_F(BossHarmRankViewTest, AnEmptyRankingShowsOnlyTheNotice)
{
    BossHarmRankView* view = viewOver(bossIndex(BossEnum_BossActiveStatusType_BOSS_DEAD, 0, 0));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(std::vector<std::string>{text("BossNoRankTips")}, labelsOf(view->getListBackground()));
    EXPECT_TRUE(rowsOf(view->getListBackground()).empty());
    EXPECT_TRUE(view->getOwnRowBar()->getChildren().empty());
}

TEST_F(BossHarmRankViewTest, RowsAreStripedInReplyOrderAboveThePlayersOwnRow)
{
    BossResponse index = bossIndex(BossEnum_BossActiveStatusType_BOSS_DEAD, 0, 3);
    // The sum is 4294967396, which does not fit 32 bits; a damage cut to 32 bits would show as
    // 100.
    index.mutable_bossuserranksbuf(0)->set_damage((std::int64_t(1) << 32) + 100);
    // Without an own rank record the player's bar falls back to the "wu" text and a damage of 0,
    // while the name still comes from the player info.
    index.clear_userrankbuf();
    BossHarmRankView* view = viewOver(index);
    ASSERT_NE(nullptr, view);
    engine::NineSliceSprite* background = view->getListBackground();
    EXPECT_EQ(std::vector<std::string>{text("BossHarmRankTitle")}, labelsOf(background));
    const std::vector<engine::ColorLayer*> rows = rowsOf(background);
    ASSERT_EQ(3u, rows.size());
    const float height = background->getContentSize().height;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const bool striped = i % 2 == 0;
        EXPECT_EQ(striped ? 80 : 0, rows[i]->getOpacity());
        // An unstriped row has opacity 0, so its colour cannot be seen and is not checked.
        if (striped) {
            EXPECT_EQ(engine::Color3B(29, 90, 138), rows[i]->getColor());
        }
        // The first row sits 50 below the top and each next one 22 lower, so row 2 is at height -
        // 94.
        EXPECT_FLOAT_EQ(height - 50 - 22 * static_cast<float>(i), rows[i]->getPosition().y);
        // Rows 1 and 2 keep the damages 2000 and 1000; only row 0 was overwritten above.
        const std::string damage = i == 0 ? "4294967396" : std::to_string(1000 * (3 - i));
        EXPECT_EQ((std::vector<std::string>{std::to_string(i + 1), "player " + std::to_string(i), damage}),
                  labelsOf(rows[i]));
    }
    EXPECT_EQ((std::vector<std::string>{text("wu"), "逍遥子", "0"}), labelsOf(view->getOwnRowBar()));
}

TEST_F(BossHarmRankViewTest, TheNamesStandOutFromTheStripedRows)
{
    BossHarmRankView* view = viewOver(bossIndex(BossEnum_BossActiveStatusType_BOSS_DEAD, 0, 2));
    ASSERT_NE(nullptr, view);
    const std::vector<engine::ColorLayer*> rows = rowsOf(view->getListBackground());
    ASSERT_EQ(2u, rows.size());
    const engine::Color3B stripe = rows[0]->getColor();
    std::vector<engine::Label*> names;
    for (const engine::Node* row : {static_cast<const engine::Node*>(rows[0]), static_cast<const engine::Node*>(rows[1]),
                                    static_cast<const engine::Node*>(view->getOwnRowBar())}) {
        // Child 1 is the name, behind the place at child 0, so two children must exist before
        // indexing. A child that is no label becomes null and fails in the next loop.
        ASSERT_LE(2u, row->getChildren().size());
        names.push_back(dynamic_cast<engine::Label*>(row->getChildren()[1]));
    }
    for (const engine::Label* name : names) {
        ASSERT_NE(nullptr, name);
        SCOPED_TRACE(name->getString());
        // All three names are measured against the stripe colour, also those of the unstriped row
        // and of the player's own bar.
        EXPECT_GE(testsupport::contrastBetween(name->getColor(), stripe), testsupport::kLargeTextContrast);
        EXPECT_GT(name->getColor().r, name->getColor().g) << "the names stay red";
    }
}

} // namespace
