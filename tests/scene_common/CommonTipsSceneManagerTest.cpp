/*
 * Checks how tips from a reply's header turn into dialogs and effects over the scene. Most tests
 * put tips into the shared queue with queueTips, fire one of the handler's events, and look for
 * the box that opened; the others call CommonTipsSceneManager directly. The event matters, because
 * a delayed tip stays queued when a message arrives and is shown only by a battle event. The
 * queue, the player record and the pop-ups are shared state, which the tests reach through
 * singletons.
 */
#include "CommonDialogsFixture.h"

#include "Data/GameAOPTips.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/Common/FunctionLayer.h"
#include "Scene/Common/PowerBuy.h"
#include "Scene/Common/VipUpgradeTips.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/UpgradeView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Marked as delayed, so the message event passes it over. A null description leaves the field
// unset, which is not the same as sending an empty text.
ResponseHeader_AOPTips vipTip(int before, int after, const char* desc)
{
    ResponseHeader_AOPTips tip;
    tip.set_type(ResponseHeader_AOPTips_TipsType_VIP_UPGRADE);
    tip.set_delay(true);
    tip.mutable_tipsvipupgrage()->set_before(before);
    tip.mutable_tipsvipupgrage()->set_after(after);
    if (desc) tip.mutable_tipsvipupgrage()->set_desc(desc);
    return tip;
}

class CommonTipsSceneManagerTest : public commontest::CommonDialogsFixture {
protected:
    // Runs after the base constructor, which resets the player record and would wipe a name set
    // earlier.
    CommonTipsSceneManagerTest() { player()->name = "逍遥子"; }

    static engine::Label* label(VipUpgradeTips* box, const char* name) { return member<engine::Label>(box, name); }
};

TEST_F(CommonTipsSceneManagerTest, AVipTipWaitsForTheBattleReturnAndShowsBothLevelsAndTheRoleName)
{
    queueTips({vipTip(2, 3, "每日可购买体力次数增加")});
    HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
    EXPECT_EQ(nullptr, lastShown<VipUpgradeTips>());
    m_engine.stepFrame();

    auto* tip = static_cast<GameAOPTips*>(headerData()->tipsList->objectAtIndex(0));
    // The test's own reference keeps the tip alive after the queue and the box let go, so its
    // count can still be read.
    tip->retain();
    HttpHandleEvent::shareManage()->handleTipsEventOnBattleReturn();
    VipUpgradeTips* box = lastShown<VipUpgradeTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("逍遥子", label(box, "m_Nick")->getString());
    EXPECT_EQ("VIP2", label(box, "m_BeforeVip")->getString());
    EXPECT_EQ("VIP3", label(box, "m_AfterVip")->getString());
    EXPECT_EQ("每日可购买体力次数增加", label(box, "m_Desc")->getString());
    // Out of the queue, the tip lives as long as the box.
    EXPECT_EQ(0u, headerData()->tipsList->count());
    // One reference is the test's and one the box's. After the box has closed and a frame has
    // passed, only the test's is left.
    EXPECT_EQ(2u, tip->getReferenceCount());

    m_engine.stepFrame();
    auto* confirm = member<engine::ControlButton>(box, "m_Confirm");
    EXPECT_EQ(box->getTouchPriority() - 1, engine::TouchDispatcher::instance().getPriority(confirm));
    tap(confirm);
    EXPECT_EQ(nullptr, box->getParent());
    m_engine.stepFrame();
    EXPECT_EQ(0, openPopUps());
    EXPECT_EQ(1u, tip->getReferenceCount());
    tip->release();
}

TEST_F(CommonTipsSceneManagerTest, AVipTipWithoutDescriptionShowsAnEmptyLineAndNoTipKeepsTheLayoutTexts)
{
    queueTips({vipTip(0, 1, nullptr)});
    // The battle result releases a delayed tip just as the battle return does.
    HttpHandleEvent::shareManage()->handleTipsEventOnBattleResult();
    VipUpgradeTips* box = lastShown<VipUpgradeTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("VIP0", label(box, "m_BeforeVip")->getString());
    EXPECT_EQ("VIP1", label(box, "m_AfterVip")->getString());
    EXPECT_EQ("", label(box, "m_Desc")->getString());

    // A box straight from the layout, never shown, supplies the texts that a box without a tip
    // should keep.
    VipUpgradeTips* fresh = VipUpgradeTipsLoader::load();
    ASSERT_NE(nullptr, fresh);
    const std::string before = label(fresh, "m_BeforeVip")->getString();
    const std::string after = label(fresh, "m_AfterVip")->getString();
    // Without a tip the levels stay as laid out, but the role name is still filled in, as it comes
    // from the player record.
    CommonTipsSceneManager::showVipUpgradeSubLayer(nullptr);
    VipUpgradeTips* shown = lastShown<VipUpgradeTips>();
    // The first box is still open, so this makes sure the checks below look at the new one.
    ASSERT_NE(box, shown);
    EXPECT_EQ(before, label(shown, "m_BeforeVip")->getString());
    EXPECT_EQ(after, label(shown, "m_AfterVip")->getString());
    EXPECT_EQ("逍遥子", label(shown, "m_Nick")->getString());
}

TEST_F(CommonTipsSceneManagerTest, AFunctionOpenTipOpensTheBoxThoughNoTipIsHandedOn)
{
    queueTips({functionOpenTip({ResponseHeader_AOPTips_FunctionOpen_MONEY_CHARM}, "招财功能开启")});
    HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
    FunctionLayer* box = lastShown<FunctionLayer>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("招财功能开启", member<engine::Label>(box, "m_Desc")->getString());
    // One opened function in the tip gives one button in the box.
    EXPECT_EQ(1u, box->getFunctionButtons()->count());
    EXPECT_EQ(1, openPopUps());
}

TEST_F(CommonTipsSceneManagerTest, TheLevelUpAndCombatPowerTipsPlayTheirEffectsOverTheScene)
{
    ResponseHeader_AOPTips levelUp;
    levelUp.set_type(ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE);
    ResponseHeader_AOPTips power;
    power.set_type(ResponseHeader_AOPTips_TipsType_COMBATPOWER_CHANGE);
    power.mutable_tipscombatpower()->set_before(100);
    power.mutable_tipscombatpower()->set_after(160);
    queueTips({levelUp, power});
    HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
    EXPECT_NE(nullptr, lastShown<UpgradeView>());
    // Queued tips play one after another: the combat power effect has not started while the
    // level-up is showing.
    EXPECT_EQ(nullptr, lastShown<PopTipsView>());
    ASSERT_TRUE(stepUntil([&] { return lastShown<PopTipsView>() != nullptr; }));
    EXPECT_EQ(0u, headerData()->tipsList->count());
}

TEST_F(CommonTipsSceneManagerTest, TheStaminaBoxTakesThePlaceOfTheTopPopUp)
{
    show(WindowsTipsNodeLoader::load());
    WindowsTips* asking = show(WindowsTipsNodeLoader::load());
    // Of the two open pop-ups only the top one is removed, and the stamina box takes its place, so
    // the count stays at 2.
    CommonTipsSceneManager::showPowerBuySubLayer();
    EXPECT_EQ(nullptr, asking->getParent());
    m_engine.stepFrame();
    EXPECT_EQ(2, openPopUps());
    PowerBuy* box = lastShown<PowerBuy>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, box->getOpenedFromTips());
    EXPECT_EQ(box, scene()->getChildren().back());
}

TEST_F(CommonTipsSceneManagerTest, ADialogWhoseLayoutDoesNotReadShowsNothing)
{
    show(WindowsTipsNodeLoader::load());
    // Points the resources at a folder without the layouts, so each load from here on fails. The
    // pop-up above is loaded before this for that reason.
    engine::FileUtils::instance().setResourceRoot(writableFolder());
    CommonTipsSceneManager::showVipUpgradeSubLayer(GameAOPTips::create());
    CommonTipsSceneManager::showFunctionOpenTips(nullptr);
    // The failed boxes add nothing and leave the open pop-up where it was.
    EXPECT_EQ(1, openPopUps());
    // The asking pop-up goes first, so a box that does not read leaves none.
    CommonTipsSceneManager::showPowerBuySubLayer();
    EXPECT_EQ(0, openPopUps());
}

} // namespace
