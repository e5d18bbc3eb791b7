/*
 * Drives the guild bar, four tabs and a close item, by tapping it on a live screen and checking
 * what follows: the request sent, the loading overlay, the toasts and the screen that comes up.
 * Most cases open the home through homeBar, which scripts the server's guild answer, then tap and
 * step the engine until the reply is handled or the awaited screen is there. The answer must be
 * scripted before the tap, because the tap is what sends. Some cases also seed or read the guild
 * data behind guild(), which decoded replies fill.
 */
#include "scene_clique/CliqueHomeFixture.h"

#include "Scene/Clique/CliqueBuilding.h"
#include "Scene/Clique/CliqueIndexScene.h"
#include "Scene/Clique/CliqueMore.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "support/SoundEffects.h"

#include "engine/base/Array.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

class CliqueNavigationLayerTest : public CliqueHomeFixture {
protected:
    // The home's bar, with the server answering every guild request with `answer`.
    CliqueNavigationLayer* homeBar(const CliqueResponse& answer)
    {
        // The home is opened before the answer is scripted, so `answer` serves the requests made
        // from the bar. A home that failed to open gives null, which callers assert on before they
        // tap.
        CliqueHomeScene* home = openHome();
        replyWith(kClique, answer);
        return home ? barOf(home) : nullptr;
    }
    static std::vector<bool> tabsEnabled(CliqueNavigationLayer* bar)
    {
        std::vector<bool> enabled;
        // The names stand in the order of the indices setIndex takes, so position i of the result
        // is tab i. {true, true, false, true} therefore means that index 2, m_Building, is the
        // current tab.
        for (const char* name : {"m_Introduct", "m_Member", "m_Building", "m_More"}) {
            enabled.push_back(button(bar, name)->isEnabled());
        }
        return enabled;
    }
    static engine::Node* closeItem(CliqueNavigationLayer* bar) { return member<engine::MenuItemImage>(bar, "m_CloseItem"); }
};

TEST_F(CliqueNavigationLayerTest, SetIndexDisablesItsTabAndAnotherIndexNone)
{
    const struct {
        int index;
        std::vector<bool> enabled;
    } cases[] = {
        {0, {false, true, true, true}}, {1, {true, false, true, true}}, {2, {true, true, false, true}},
        {3, {true, true, true, false}}, {5, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Each round loads a new bar, so a tab disabled by an earlier index cannot affect the next
        // one.
        CliqueNavigationLayer* bar = CliqueNavigationLayerLoader::load();
        ASSERT_NE(nullptr, bar);
        bar->setIndex(c.index);
        EXPECT_EQ(c.enabled, tabsEnabled(bar));
        EXPECT_EQ(c.index, bar->getIndex());
    }
}

TEST_F(CliqueNavigationLayerTest, EachTabSendsItsRequestWithTheTouchSound)
{
    const struct {
        const char* name;
        // Null stands for the close item, which is a menu item and not one of the tabs.
        const char* tab;
        CliqueEnum_CliqueRequestType type;
        // Whether the loading overlay is up right after the tap, before the reply has been
        // handled.
        bool overlay;
    } cases[] = {
        {"members", "m_Member", CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, true},
        {"buildings", "m_Building", CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX, false},
        {"more", "m_More", CliqueEnum_CliqueRequestType_MORE, false},
        {"close", nullptr, CliqueEnum_CliqueRequestType_INDEX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal keeps the home, so every case starts from the same bar.
        CliqueNavigationLayer* bar = homeBar(reply(c.type, CliqueEnum_CliqueResulttType_FAIL, "拒绝"));
        ASSERT_NE(nullptr, bar);
        bool overlay = false;
        CliqueRequest sent;
        // The sound count wraps the recording of the request, which wraps the tap. The overlay is
        // sampled inside, straight after the tap, because it is gone again once the refusal has
        // been handled.
        EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] {
            sent = sentBy([&] {
                tap(c.tab ? static_cast<engine::Node*>(button(bar, c.tab)) : closeItem(bar));
                overlay = loadingShown();
            });
        }));
        EXPECT_EQ(c.type, sent.requesttype());
        EXPECT_EQ(c.overlay, overlay);
        ASSERT_TRUE(stepUntil([&] { return !toasts(bar).empty(); }));
        EXPECT_EQ(std::vector<std::string>{"拒绝"}, toasts(bar));
        EXPECT_NE(nullptr, mainSceneContent<CliqueHomeScene>());
        EXPECT_FALSE(loadingShown());
    }
}

TEST_F(CliqueNavigationLayerTest, TheHomeTabOpensAtOnceWithoutARequest)
{
    CliqueBuilding* building = nullptr;
    showFrame();
    // The building screen is opened through the manager here, not by a tab's request, so its data
    // is decoded into the guild first.
    ASSERT_TRUE(guild().decodeCliqueUpgradeProtoData(testsupport::contentOf(reply(CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX))));
    CliqueSceneManager::shareManager()->showCliqueBuilding();
    building = awaitContent<CliqueBuilding>();
    ASSERT_NE(nullptr, building);
    CliqueNavigationLayer* bar = barOf(building);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ((std::vector<bool>{true, true, false, true}), tabsEnabled(bar));
    // Counted after the building screen is up, so a request made by the home tab would raise it.
    const std::size_t before = requestsOf(kClique);
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(button(bar, "m_Introduct")); }));
    EXPECT_NE(nullptr, awaitContent<CliqueHomeScene>());
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueNavigationLayerTest, AnAcceptedBuildingIndexOrMoreOpensItsScreen)
{
    CliqueNavigationLayer* bar = homeBar(reply(CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX));
    ASSERT_NE(nullptr, bar);
    tap(button(bar, "m_Building"));
    CliqueBuilding* building = awaitContent<CliqueBuilding>();
    ASSERT_NE(nullptr, building);

    // The building answer has served its purpose by now; the More tab sends its own request, so
    // its reply is put in place before that tap.
    replyWith(kClique, moreReply());
    tap(button(barOf(building), "m_More"));
    CliqueMore* more = awaitContent<CliqueMore>();
    ASSERT_NE(nullptr, more);
    // The 3 has to come out of moreReply(), which shows that the reply reached the guild data as
    // well as changing the screen.
    EXPECT_EQ(3, guild().functionCount->exploit);
    EXPECT_EQ((std::vector<bool>{true, true, true, false}), tabsEnabled(barOf(more)));
}

TEST_F(CliqueNavigationLayerTest, MembersAskForTheFirstPageOfTenWhateverWasLoaded)
{
    CliqueNavigationLayer* bar = homeBar(reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK));
    ASSERT_NE(nullptr, bar);
    // Pretends three pages were loaded already. A request that carried on from this count would
    // not ask for page 1.
    guild().memberPageCount = 3;
    const CliqueRequest sent = sentBy([&] { tap(button(bar, "m_Member")); });
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ(10, sent.count());
}

TEST_F(CliqueNavigationLayerTest, ARefusedMemberPageKeepsTheListThePlayerSaw)
{
    CliqueResponse page = reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
    page.add_cliqueuser()->set_nick("铁山");
    // One member is in the list beforehand, so a count of 1 after the refusal means it was neither
    // emptied nor added to.
    ASSERT_TRUE(guild().decodeCliqueMemberList(testsupport::contentOf(page)));
    CliqueNavigationLayer* bar = homeBar(reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK,
                                               CliqueEnum_CliqueResulttType_FAIL, "成员列表读取失败"));
    ASSERT_NE(nullptr, bar);
    pressAndAwaitReply([&] { tap(button(bar, "m_Member")); });
    EXPECT_EQ(1u, guild().memberList->count());

    // Two new members must give a count of 2: the first page replaces the old list, where
    // appending would give 3.
    CliqueResponse fresh = reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
    fresh.add_cliqueuser()->set_nick("月灵");
    fresh.add_cliqueuser()->set_nick("逍遥子");
    replyWith(kClique, fresh);
    pressAndAwaitReply([&] { tap(button(bar, "m_Member")); });
    EXPECT_EQ(2u, guild().memberList->count());
    EXPECT_EQ(1, guild().memberPageCount);
}

TEST_F(CliqueNavigationLayerTest, CloseOpensTheGuildMapOnAnAcceptedIndex)
{
    CliqueResponse index = reply(CliqueEnum_CliqueRequestType_INDEX);
    // The name is read back from the map's label, tying the screen to this very reply.
    index.add_clique()->set_name("逍遥派");
    CliqueNavigationLayer* bar = homeBar(index);
    ASSERT_NE(nullptr, bar);
    tap(closeItem(bar));
    CliqueIndexScene* map = awaitContent<CliqueIndexScene>();
    ASSERT_NE(nullptr, map);
    EXPECT_EQ("逍遥派", labelText(map, "m_CliqueName"));
}

TEST_F(CliqueNavigationLayerTest, ATransportErrorShowsTheMessageBoxAndTheScreenStays)
{
    CliqueNavigationLayer* bar = homeBar(reply(CliqueEnum_CliqueRequestType_INDEX));
    ASSERT_NE(nullptr, bar);
    // Replaces the index reply before the tap, so the close request meets a server error instead.
    replyWithBytes(kClique, serverError());
    pressAndAwaitReply([&] { tap(closeItem(bar)); });
    // A refusal by the guild server shows a toast, while a failed transport brings up this box.
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    EXPECT_NE(nullptr, mainSceneContent<CliqueHomeScene>());
}

} // namespace
