/*
 * Looks closely at single parts of the battle screen: the vigour bar, the skip button, the loading
 * tip and the background. The bar and button are tested inside a running battle, while the loading
 * and background layers are loaded directly, with the player's level or the scene id set
 * beforehand because the load reads them. Two tests put a pack of their own on the search path to
 * see which of its entries are turned down.
 */
#include "BattleFixture.h"

#include "support/ChildrenOf.h"

#include "Data/SingleAction.h"
#include "Data/UserInfo.h"
#include "Scene/Battle/BattleBGLayer.h"
#include "Scene/Battle/BattleLoadingLayer.h"

#include "engine/base/RandomSource.h"
#include "engine/io/FileUtils.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace battletest {
namespace {

// Draws what the test scripts, as indexes into the choices.
class ScriptedRandom : public engine::RandomSource {
public:
    // Takes the place of the current source and remembers the old one, which the destructor puts
    // back. An object must therefore end before the one it replaced, as a local variable in a loop
    // body does.
    explicit ScriptedRandom(long draw) : m_draw(draw) { m_previous = engine::RandomSource::setCurrent(this); }
    ~ScriptedRandom() override { engine::RandomSource::setCurrent(m_previous); }
    // Every draw gives the same number, however often the code under test asks.
    long next() override { return m_draw; }

private:
    long m_draw;
    engine::RandomSource* m_previous = nullptr;
};

using BattleViewsTest = BattleFixture;

TEST_F(BattleViewsTest, AVigourChangeRunsEightFramesAtAnEighthOfTheChangeUnlessItCrossesABound)
{
    ASSERT_TRUE(play({standingBattle()}));
    ASSERT_TRUE(playUntilRunning());
    // The bar moves by an eighth of the change, truncated, in each frame. 90 by 10 moves by 1 and
    // stops at 98 after eight frames, with a width of 98 x 1.6 = 156.8. 96 by 40 moves by 5 to
    // 101, past the bound, so it ends in the first frame with a full bar and the glow. 4 by -40
    // reaches -1 and ends there with the width unchanged.
    const struct {
        int vp;
        int delta;
        int frames;
        int shown;
        bool glow;
        float width;
    } cases[] = {
        {50, 5, 8, 50, false, 80.0f},  {90, 10, 8, 98, false, 156.8f}, {96, 40, 1, 101, true, 160.0f},
        {4, -40, 1, -1, false, 6.4f},  {100, -100, 8, 4, false, 6.4f},
    };
    BattleUnit* unit = card(PlayerSite_1);
    auto* glow = member<engine::Sprite>(bar(), "m_LMaxEffect");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vp) + " by " + std::to_string(c.delta));
        glow->setVisible(false);
        // Sets the bar to 4, a width of 6.4, so nothing of the case before is left in the result.
        bar()->updateVigourProgress(4, true);
        unit->setVP(c.vp);
        SingleAction* change = SingleAction::create();
        change->setEffect(BattleUnit::kVigourChangeEffect);
        change->setPropertyDelta(c.delta);
        change->setValueAniShow(true);
        engine::Array* combo = engine::Array::create();
        combo->addObject(change);
        // Runs the action on the card directly. The battle's own steps are long waits, so nothing
        // else changes the bar meanwhile.
        unit->unitRunActions(combo);
        // The card takes the whole change, held within 0 to 100, while the bar may stop short of
        // it: for 50 by 5 the card has 55 and the bar shows 50.
        EXPECT_EQ(std::clamp(c.vp + c.delta, 0, 100), unit->getVP()) << "the card's vigour changes at once";
        // Stops one frame before the end, so the next two checks pin the exact frame in which the
        // change finishes.
        stepFrames(c.frames - 1);
        EXPECT_TRUE(bar()->isVpChanging(true));
        stepFrame();
        EXPECT_FALSE(bar()->isVpChanging(true));
        EXPECT_EQ(unit->getComboSize(), unit->getComboIndex()) << "the bar ends the card's action";
        EXPECT_EQ(c.shown, bar()->getShownVp(true));
        EXPECT_EQ(c.glow, glow->isVisible());
        EXPECT_FLOAT_EQ(c.width, bar()->getVpBar(true)->getPreferredSize().width);
        EXPECT_EQ(unit->getName(), member<engine::Label>(bar(), "m_PlayerName")->getString());
    }
}

TEST_F(BattleViewsTest, TheBarFillsFromTheStartingUnitsAndCarriesAHiddenSkipButtonAtTheFootOfTheScreen)
{
    Battle battle = threeASide();
    // Only the site of the starting unit is altered; its copied name is still that of unit 1.
    // Seeing unit-2 on the bar shows that the unit is looked up by its site.
    battle.mutable_troop()->mutable_vpstartplayer()->set_site(PlayerSite_2);
    battle.mutable_troop()->mutable_vpstartenemy()->set_site(EnemySite_5);
    addGroupStep(battle, {wait(PlayerSite_1, 100000)});
    ASSERT_TRUE(play({battle}));
    ASSERT_TRUE(playUntil([this] { return bar() && bar()->getVpBar(true); }));
    // A mark set after the bar exists and before the battle starts. It stays only if the bar
    // leaves the enemy's side alone when no card stands on the site.
    member<engine::Label>(bar(), "m_EnemyName")->setString("敌方");
    ASSERT_TRUE(playUntilRunning());
    EXPECT_EQ("unit-2", member<engine::Label>(bar(), "m_PlayerName")->getString());
    EXPECT_FLOAT_EQ(80.0f, bar()->getVpBar(true)->getPreferredSize().width) << "vigour 50 of a 160-point bar";
    EXPECT_EQ("敌方", member<engine::Label>(bar(), "m_EnemyName")->getString()) << "no unit on the enemy's site";
    EXPECT_FLOAT_EQ(0.0f, bar()->getVpBar(false)->getPreferredSize().width);
    // With its anchor at the right edge the enemy's bar grows to the left, away from x = 460.
    EXPECT_EQ(engine::Point(1.0f, 0.5f), bar()->getVpBar(false)->getAnchorPoint());
    EXPECT_EQ(engine::Point(460, 40), bar()->getVpBar(false)->getPosition());
    EXPECT_EQ(engine::Point(0, 620), bar()->getPosition());

    engine::ControlButton* skip = bar()->getSkipButton();
    EXPECT_FALSE(skip->isVisible());
    EXPECT_EQ(engine::Size(105, 51), skip->getPreferredSize());
    // Turned into screen coordinates, since the bar that holds the button is itself placed at
    // height 620.
    EXPECT_EQ(engine::Point(240, 35), skip->convertToWorldSpace(skip->getAnchorPointInPoints()));
    auto* title = dynamic_cast<engine::Label*>(skip->getTitleLabel());
    ASSERT_NE(nullptr, title);
    EXPECT_EQ("跳过", title->getString());
    EXPECT_FLOAT_EQ(22.0f, title->getFontSize());
    EXPECT_EQ("", title->getFontName());
    EXPECT_EQ(engine::Control::kDefaultTouchPriority, engine::TouchDispatcher::instance().getPriority(skip));
}

TEST_F(BattleViewsTest, TheLoadingTipSuitsThePlayersLevelAndTheBarFollowsThePercentage)
{
    // The level picks the choices and the draw picks among them. At level 30 there are two, so
    // draw 2 wraps to the first; from level 31 on there are more, and the same draw reaches the
    // third.
    const struct {
        int level;
        long draw;
        const char* name;
        float scale;
    } cases[] = {
        {30, 1, "碧水仙子", 1.0f},  // tips up to level 30: 10001 and 10002
        {30, 2, "赤焰刀客", 1.0f},  // the draw wraps round the two
        {31, 2, "紫魇魔君", 0.7f},  // up to level 60: a 300-pixel picture
        {70, 2, "紫魇魔君", 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        hub()->getPlayerInfo()->level = c.level;
        // Must be in place before the load, which makes the draw.
        ScriptedRandom random(c.draw);
        BattleLoadingLayer* loading = BattleLoadingLayerLoader::load();
        ASSERT_NE(nullptr, loading);
        EXPECT_EQ(c.name, member<engine::Label>(loading, "m_Name")->getString());
        EXPECT_FALSE(member<engine::Label>(loading, "m_Desc")->getString().empty());
        EXPECT_FLOAT_EQ(c.scale, member<engine::Sprite>(loading, "m_UnitImage")->getScale());
        auto* bar = member<engine::NineSliceSprite>(loading, "m_ProgessBar");
        EXPECT_FLOAT_EQ(0.0f, bar->getPreferredSize().width);
        loading->updatePercent(55);
        EXPECT_EQ("55%", member<engine::Label>(loading, "m_Percent")->getString());
        EXPECT_FLOAT_EQ(165.0f, bar->getPreferredSize().width) << "301 x 55 / 100, truncated";
        EXPECT_FLOAT_EQ(12.0f, bar->getPreferredSize().height);
    }
}

TEST_F(BattleViewsTest, ATipWhoseLevelDoesNotReadAsANumberWithinIntIsNeverShown)
{
    // A downloaded pack's tips: 2^32 + 30 would read as 30 if it wrapped.
    const std::string pack = writableFolder() + "pack/";
    std::filesystem::create_directories(pack + "Data");
    // Besides the wrapping level there is 7x, which starts like a number but does not end as one.
    // Only the tip with level 5 is left to choose.
    std::ofstream(pack + "Data/LoadingTips.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>10001</key><array><string>4294967326</string><string>far</string><string>d</string></array>"
           "<key>10002</key><array><string>7x</string><string>odd</string><string>d</string></array>"
           "<key>10003</key><array><string>5</string><string>near</string><string>d</string></array>"
           "</dict></plist>";
    engine::FileUtils::instance().setSearchPaths({pack});
    // At this level a wrapped 30 and a 7 read from 7x would both be within the limit, so either
    // mistake would bring up another name.
    hub()->getPlayerInfo()->level = 30;
    // Draws 0 to 2 would reach each of the three tips if all had been kept.
    for (long draw : {0L, 1L, 2L}) {
        SCOPED_TRACE(draw);
        ScriptedRandom random(draw);
        BattleLoadingLayer* loading = BattleLoadingLayerLoader::load();
        ASSERT_NE(nullptr, loading);
        EXPECT_EQ("near", member<engine::Label>(loading, "m_Name")->getString());
    }
}

TEST_F(BattleViewsTest, TheBackgroundIsTheSceneIdsFileWhenTheTableNamesAPlainOne)
{
    const auto picturesOf = [](BattleBGLayer* layer) { return layer->getChildrenCount(); };
    // No battle holds the action table: each load reads it afresh.
    hub()->releaseBattle();
    field()->setBattleBgId(1);
    BattleBGLayer* layer = BattleBGLayerLoader::load();
    ASSERT_NE(nullptr, layer);
    // The picture is the layer's one child, so the count tells whether a background was loaded.
    EXPECT_EQ(1u, picturesOf(layer));
    EXPECT_EQ(engine::Rect(100, 270, 110, 130), layer->m_PlayerPlaces[0]);
    EXPECT_EQ(engine::Rect(100, 440, 110, 130), layer->m_EnemyPlaces[0]);
    EXPECT_EQ(30, layer->m_CardOffX);
    EXPECT_EQ(20, layer->m_CardOffY);
    EXPECT_EQ(engine::Point(240, 360), layer->m_StartPoint);

    // An id the table lacks still gives a layer, but one without a picture.
    field()->setBattleBgId(999);
    EXPECT_EQ(0u, picturesOf(BattleBGLayerLoader::load()));
    EXPECT_TRUE(m_log.logged("Battle background scene not found, sceneId:999, fileName:(null)"));

    // A downloaded pack, first on the search path, names a file outside the backgrounds.
    const std::string pack = writableFolder() + "pack/";
    std::filesystem::create_directories(pack + "Data");
    // One name climbs out of the folder with two dots, the other starts at the root; both must be
    // refused.
    std::ofstream(pack + "Data/Action_Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>1</key><string>../Layer/ZhanDouLoading.ccbi</string>"
           "<key>2</key><string>/Part/BattleBG_01.ccbi</string></dict></plist>";
    engine::FileUtils::instance().setSearchPaths({pack});
    for (int sceneId : {1, 2}) {
        field()->setBattleBgId(sceneId);
        EXPECT_EQ(0u, picturesOf(BattleBGLayerLoader::load())) << sceneId;
    }
    EXPECT_TRUE(m_log.mentioned("Battle background refused, sceneId:1, fileName:../Layer/ZhanDouLoading.ccbi"));
}

} // namespace
} // namespace battletest
