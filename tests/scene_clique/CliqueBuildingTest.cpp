/*
 * Tests the guild building screen: its resources and levels, the attribute lines on both sides,
 * the two tabs and the upgrade button. openBuilding decodes a scripted hall index into the guild
 * data and shows the screen. From there a tap on a tab or on the button sends a request, whose
 * reply refreshes the same screen. The last request type held in the guild data tells which
 * building is shown, so it decides both the selected tab and the upgrade that is sent.
 */
#include "scene_clique/CliqueFixture.h"

#include "Data/CliqueUpgradeData.h"
#include "Scene/Clique/BuildingHeader.h"
#include "Scene/Clique/CliqueBuilding.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

class CliqueBuildingTest : public CliqueFixture {
protected:
    // An upgrade-family reply about the building with `lines` attribute lines a side.
    static CliqueResponse building(CliqueEnum_CliqueRequestType type, int level, int lines,
                                   CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                   const std::string& reason = "")
    {
        CliqueResponse response = reply(type, result, reason);
        CliqueBuf* resources = response.add_clique();
        resources->set_coffer(1000 + level);
        resources->set_prosperity(200 + level);
        resources->set_fairystone(30 + level);
        CliqueUpgradeDetailBuf* detail = response.mutable_cliqueupgradedetail();
        detail->set_beforeupgradelevel(level);
        detail->set_afterupgradelevel(level + 1);
        detail->set_upgradecondition("需要繁荣度" + std::to_string(level * 100));
        for (int i = 0; i < lines; ++i) {
            auto* before = detail->add_beforeupgradedtail();
            before->set_name("属性" + std::to_string(i));
            before->set_value(level * 10 + i);
            auto* after = detail->add_afterupgradedtail();
            after->set_name("属性" + std::to_string(i));
            after->set_value((level + 1) * 10 + i);
        }
        return response;
    }
    // The building screen as the navigation bar opens it: the hall's index decoded, then shown.
    CliqueBuilding* openBuilding(int lines = 3)
    {
        showFrame();
        // The index is decoded directly, so opening the screen needs no scripted reply.
        EXPECT_TRUE(guild().decodeCliqueUpgradeProtoData(
            testsupport::contentOf(building(CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX, 2, lines))));
        CliqueSceneManager::shareManager()->showCliqueBuilding();
        return awaitContent<CliqueBuilding>();
    }
    static engine::MenuItemImage* tab(CliqueBuilding* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getHeader()->getTableView()->cellAtIndex(index);
        // Null comes back when the cell is absent or its first child is not a menu item;
        // tabsSelected counts that as not selected.
        return cell ? dynamic_cast<engine::MenuItemImage*>(cell->getFirstChild()) : nullptr;
    }
    static std::vector<bool> tabsSelected(CliqueBuilding* screen)
    {
        return {tab(screen, 0) && tab(screen, 0)->isSelected(), tab(screen, 1) && tab(screen, 1)->isSelected()};
    }
    static bool shown(CliqueBuilding* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label && label->isVisible();
    }
    void pressUpgrade(CliqueBuilding* screen)
    {
        tap(upgradeButton(screen));
    }
    static engine::ControlButton* upgradeButton(CliqueBuilding* screen)
    {
        // The upgrade button is taken to be the first control button among the screen's direct
        // children. Another one added ahead of it would be pressed in its place.
        for (engine::Node* child : screen->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) return button;
        }
        return nullptr;
    }
};

TEST_F(CliqueBuildingTest, TheScreenShowsTheHallsResourcesLevelsAndLines)
{
    CliqueBuilding* screen = openBuilding();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("1002", labelText(screen, "m_Coffer"));
    EXPECT_EQ("202", labelText(screen, "m_Prosperity"));
    EXPECT_EQ("32", labelText(screen, "m_FairyStone"));
    EXPECT_EQ("需要繁荣度200", labelText(screen, "m_Condition"));
    EXPECT_EQ("LV.2", labelText(screen, "m_BeforeLevel"));
    EXPECT_EQ("LV.3", labelText(screen, "m_AfterLevel"));
    EXPECT_EQ("属性2", labelText(screen, "m_BeforeName2"));
    EXPECT_EQ("32", labelText(screen, "m_AfterValue2"));
    EXPECT_EQ((std::vector<bool>{true, false}), tabsSelected(screen));
    EXPECT_EQ(engine::Point(0.0f, 580.0f), screen->getHeader()->getPosition());
    EXPECT_EQ(99, screen->getZOrder());
}

TEST_F(CliqueBuildingTest, TwoLinesHideTheThirdAndFourShowOnlyThree)
{
    for (int lines : {2, 4}) {
        SCOPED_TRACE(lines);
        CliqueBuilding* screen = openBuilding(lines);
        ASSERT_NE(nullptr, screen);
        // The loop covers the lines the screen has room for. With 2 lines, index 2 must be hidden
        // on both sides; with 4, the indexes 0 to 2 are visible and the fourth has no labels to
        // check.
        for (int i = 0; i < CliqueBuilding::kShownLines; ++i) {
            const std::string n = std::to_string(i);
            for (const char* side : {"m_BeforeName", "m_BeforeValue", "m_AfterName", "m_AfterValue"}) {
                EXPECT_EQ(i < lines, shown(screen, (side + n).c_str())) << side << n;
            }
        }
    }
}

TEST_F(CliqueBuildingTest, TheSelectedTabSendsNothingAndTheOtherShowsThePavilionWithoutAToast)
{
    CliqueBuilding* screen = openBuilding();
    ASSERT_NE(nullptr, screen);
    const std::size_t before = requestsOf(kClique);
    tap(tab(screen, 0));
    EXPECT_TRUE(nothingSentSince(kClique, before));
    EXPECT_FALSE(loadingShown());

    // The reply has its own level, 6, so the wait below cannot be met by the hall's level 2. Its
    // reason is empty, and an empty reason must not be toasted.
    replyWith(kClique, building(CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION_INDEX, 6, 1));
    const CliqueRequest sent = sentBy([&] { tap(tab(screen, 1)); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION_INDEX, sent.requesttype());
    ASSERT_TRUE(stepUntil([&] { return labelText(screen, "m_BeforeLevel") == "LV.6"; }));
    // The labels change first in this wait; one more frame lets the tabs and a possible toast
    // catch up before they are checked.
    m_engine.stepFrame();
    EXPECT_EQ((std::vector<bool>{false, true}), tabsSelected(screen));
    EXPECT_TRUE(toasts(screen).empty());
}

TEST_F(CliqueBuildingTest, UpgradeSendsTheShownBuildingsUpgradeAndToastsTheServersWords)
{
    struct Case {
        const char* name;
        CliqueEnum_CliqueRequestType shown;
        CliqueEnum_CliqueRequestType upgrade;
        std::vector<bool> tabs;
    };
    for (const Case& c : {Case{"hall", CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX,
                               CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE, {true, false}},
                          Case{"pavilion", CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION_INDEX,
                               CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION, {false, true}}}) {
        SCOPED_TRACE(c.name);
        CliqueBuilding* screen = openBuilding();
        ASSERT_NE(nullptr, screen);
        // Each pass opens on the hall, and the shown building is then set by hand. The button has
        // to read it when pressed, so the pavilion pass needs no tap on a tab.
        guild().lastRequestType = c.shown;
        replyWith(kClique, building(c.upgrade, 3, 2, CliqueEnum_CliqueResulttType_SUCCESS, "升级成功"));
        EXPECT_EQ(c.upgrade, sentBy([&] { pressUpgrade(screen); }).requesttype());
        ASSERT_TRUE(stepUntil([&] { return labelText(screen, "m_BeforeLevel") == "LV.3"; }));
        m_engine.stepFrame();
        EXPECT_EQ(std::vector<std::string>{"升级成功"}, toasts(screen));
        EXPECT_EQ(c.tabs, tabsSelected(screen));
    }
}

TEST_F(CliqueBuildingTest, WithoutABuildingNeitherTabIsSelectedAndUpgradeSendsNothing)
{
    CliqueBuilding* screen = openBuilding();
    ASSERT_NE(nullptr, screen);
    // This type belongs to neither building. The header is told to reload because changing the
    // data alone does not redraw its tabs.
    guild().lastRequestType = CliqueEnum_CliqueRequestType_MORE;
    screen->getHeader()->reloadTabs();
    EXPECT_EQ((std::vector<bool>{false, false}), tabsSelected(screen));
    const std::size_t before = requestsOf(kClique);
    pressUpgrade(screen);
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueBuildingTest, ARefusalOrAnotherCommandLeavesTheScreenAsItWas)
{
    // Both replies claim level 9 with a single line. If either were taken over, the level would
    // read "LV.9" and the third line would vanish, which is what the checks below look for.
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> toasts;
    } cases[] = {
        {"refused", bytesOf(building(CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE, 9, 1, CliqueEnum_CliqueResulttType_FAIL,
                                     "繁荣度不足")),
         {"繁荣度不足"}},
        {"another command", otherCommand(building(CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE, 9, 1)), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliqueBuilding* screen = openBuilding();
        ASSERT_NE(nullptr, screen);
        replyWithBytes(kClique, c.reply);
        // Nothing on the screen is meant to change, so there is no label to wait for; the test
        // waits for the reply to be handled instead.
        pressAndAwaitReply([&] { pressUpgrade(screen); });
        EXPECT_EQ("LV.2", labelText(screen, "m_BeforeLevel"));
        EXPECT_TRUE(shown(screen, "m_BeforeName2"));
        EXPECT_EQ((std::vector<bool>{true, false}), tabsSelected(screen));
        // The refusal's reason is toasted, while a reply to another command passes without a word.
        EXPECT_EQ(c.toasts, toasts(screen));
    }
}

} // namespace
