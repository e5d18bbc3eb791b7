/*
 * Checks the page that lists all attributes of one partner: how it opens from the partner screen,
 * what it shows, how its head strip changes the partner, and what is left of the shared list when
 * it closes. Some tests go through the button and the server's answer. Others decode a list into
 * the shared data and load the page directly, which needs the list in place before the page is
 * loaded.
 */
#include "PartnerFixture.h"

#include "Data/HeroPartner.h"
#include "Scene/HeroPartner/HeroPartnerMessage.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/UI/CUITableView.h"

#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HeroPartnerMessageTest : public PartnerFixture {
protected:
    // Gives the attributes different numbers, so a label tied to the wrong field shows a wrong
    // value. Experience and first strike also grow with the index and so reveal a wrong partner:
    // partner 2 has 702 and 16.
    static HeroResponse detailedList(int count)
    {
        HeroResponse list = partnerList(count);
        for (int i = 0; i < count; ++i) {
            BattleForceBuf* p = list.mutable_battleforcebuf(i);
            p->set_exp(700 + i);
            p->set_normalattack(1);
            p->set_normaldefense(2);
            p->set_trickattack(3);
            p->set_trickdefense(4);
            p->set_spellattack(5);
            p->set_spelldefense(6);
            p->set_hit(7);
            p->set_crit(8);
            p->set_block(9);
            p->set_dodge(10);
            p->set_oppvio(11);
            p->set_tenacity(12);
            p->set_vigour(13);
            p->set_firststrike(14 + i);
            p->mutable_fightskill()->set_skillname("skill " + std::to_string(i));
        }
        return list;
    }
    // Null while there is no main scene, while other content is shown, and while the page is set
    // but not yet running. Waiting on it therefore waits until the page has entered.
    static HeroPartnerMessage* page()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        auto* shown = frame ? dynamic_cast<HeroPartnerMessage*>(frame->getContentLayer()) : nullptr;
        return shown && shown->isRunning() ? shown : nullptr;
    }
    // The attribute button of the partner screen on partner `index`, answered with the list.
    HeroPartnerMessage* openPage(int count, int index)
    {
        HeroPartnerScene* screen = openOn(detailedList(count), index);
        if (!screen) return nullptr;
        // The button asks for the list anew, so a second answer is queued besides the one that
        // opened the partner screen.
        replyWith(RequestEnum_Command_Hero, detailedList(count));
        // The button acts on touch-down.
        const engine::Point button = centreOf(member<engine::ControlButton>(screen, "m_OnHeroMessageButton"));
        testsupport::TouchInjector::press(button);
        testsupport::TouchInjector::release(button);
        EXPECT_TRUE(stepUntil([] { return page() != nullptr; }));
        return page();
    }
    static std::string text(HeroPartnerMessage* shown, const char* name) { return member<engine::Label>(shown, name)->getString(); }
};

TEST_F(HeroPartnerMessageTest, TheAttributeButtonOpensThePageOnTheSelectedPartnerWithEveryValue)
{
    HeroPartnerMessage* shown = openPage(3, 2);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    EXPECT_EQ(2, shown->getSelectHero());
    // Level 12 and life 302 come from partnerList, as 10 + 2 and 300 + 2. The other numbers come
    // from detailedList.
    const std::pair<const char*, const char*> expected[] = {
        {"m_RoleLevel", "12"},    {"m_RoleJob", "career 2"},  {"m_RoleExperience", "702"}, {"m_RoleTactics", "skill 2"},
        {"m_RoleLife", "302"},    {"m_NormalAttack", "1"},    {"m_NormalDefense", "2"},    {"m_TrickAttack", "3"},
        {"m_TrickDefense", "4"},  {"m_SpellAttack", "5"},     {"m_SpellDefense", "6"},     {"m_RoleHit", "7"},
        {"m_RoleCrit", "8"},      {"m_RoleBlock", "9"},       {"m_RoleDodge", "10"},       {"m_RoleOppVio", "11"},
        {"m_RoleTenacity", "12"}, {"m_RoleVigour", "13"},     {"m_First", "16"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(value, text(shown, name)) << name;
    EXPECT_EQ(99, shown->getZOrder());
    EXPECT_EQ(200, member<engine::Node>(shown, "m_OnReturnMenu")->getZOrder());
}

TEST_F(HeroPartnerMessageTest, TheHeadStripStandsOverItsPlaceholderAndOpensWithTheSelectedHeadFourth)
{
    HeroPartnerMessage* shown = openPage(8, 5);
    ASSERT_NE(nullptr, shown);
    CUITableView* heads = shown->getHeadTable();
    ASSERT_NE(nullptr, heads);
    auto* placeholder = member<engine::NineSliceSprite>(shown, "m_ShowHeadTar");
    EXPECT_EQ(placeholder->getPosition() + engine::Point(30, 20), heads->getPosition());
    // Four heads of 104 points take 416, so the 420 wide window shows four whole heads.
    EXPECT_EQ(engine::Size(420, placeholder->getContentSize().height), heads->getViewSize());
    EXPECT_EQ(engine::Size(104, 80), shown->tableCellSizeForIndex(heads, 7));
    // Head 5 starts at 5 * 104 = 520 and the fourth place at 3 * 104 = 312, so the strip moves by
    // 312 - 520 = -208.
    EXPECT_EQ(engine::Point(-208, 0), heads->getContentOffset());
}

TEST_F(HeroPartnerMessageTest, TouchingAHeadShowsThatPartner)
{
    HeroPartnerMessage* shown = openPage(3, 0);
    ASSERT_NE(nullptr, shown);
    shown->tableCellTouched(shown->getHeadTable(), shown->getHeadTable()->cellAtIndex(1));
    EXPECT_EQ(1, shown->getSelectHero());
    EXPECT_EQ("career 1", text(shown, "m_RoleJob"));
    // First strike is 14 + 1 for partner 1.
    EXPECT_EQ("15", text(shown, "m_First"));
}

TEST_F(HeroPartnerMessageTest, ReturnKeepsTheListForThePartnerScreenOnTheShownPartnerAndTheHubReleasesIt)
{
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "return item" : "hub");
        // Each round starts with an empty holder, so the size at its end depends on this round's
        // list alone.
        partners().cleanHeroPartnerData();
        partners().releaseHeroPartnerData();
        // A list decoded into an empty holder: nothing keeps it from the page's release.
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(testsupport::contentOf(detailedList(3))));
        HeroPartnerMessage* shown = HeroPartnerMessageLoader::load();
        ASSERT_NE(nullptr, shown);
        ScenesManager::shareManage()->showPartnerMessageScene(shown);
        ASSERT_TRUE(stepUntil([] { return page() != nullptr; }));
        // Partner 2 is chosen on the page, so the partner screen can open on it only if the page
        // hands its selection over.
        shown->tableCellTouched(shown->getHeadTable(), shown->getHeadTable()->cellAtIndex(2));
        if (returning) {
            shown->OnReturnMenu(nullptr);
            ASSERT_TRUE(stepUntil([] { return openScreen() != nullptr; }));
            EXPECT_EQ(2, openScreen()->getSelectHero());
        } else {
            ScenesManager::shareManage()->showGameMainScene();
            m_engine.stepFrame();
        }
        // The partner screen reads the same list and needs all 3 entries kept. The hub does not,
        // so leaving for it must empty the holder.
        EXPECT_EQ(returning ? 3 : 0, partners().getHeroPartnerListSize());
    }
}

TEST_F(HeroPartnerMessageTest, ASelectionOutsideTheListGoesHomeOnTheNextFrameWithoutTouchingTheStripsCalls)
{
    ASSERT_TRUE(partners().decodeGetHeroPartnerList(testsupport::contentOf(detailedList(2))));
    HeroPartnerMessage* shown = HeroPartnerMessageLoader::load();
    ASSERT_NE(nullptr, shown);
    // With two partners the valid indexes are 0 and 1. The selection is set before the page is
    // shown, so the page meets the bad index as it enters.
    shown->setSelectHero(4);
    ScenesManager::shareManage()->replaceMainSceneLayerNotSetPosition(shown);
    // The labels stay blank, as there is no partner to read, and the page must not replace itself
    // while it is still being put in place.
    EXPECT_EQ("", text(shown, "m_RoleJob"));
    ASSERT_TRUE(stepUntil([] {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame && dynamic_cast<MainLayer*>(frame->getContentLayer()) != nullptr;
    }));
}

} // namespace
