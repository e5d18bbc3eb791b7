/*
 * Drives the elite dungeon screens against a scripted server and checks both what they show and
 * which dungeon requests they send. A typical test scripts a reply, puts the chapter list and the
 * remembered chapter straight into the shared CopyDataManager, opens the hub through showEliteMap,
 * then taps or calls handlers on the header, map, dialog or raid screen. Replies must be set
 * before the frame that triggers their request, because the screens ask for data on their own
 * while frames run. The request helpers share one mark, so a test takes a new mark before an
 * action whose traffic it wants to judge alone.
 */
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Copy/CopyEliteIndexPart.h"
#include "Scene/Copy/CopyEliteScene.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/Copy/CopyItem.h"
#include "Scene/Copy/CopyModeForElite.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/UI/CUITableView.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "MapService.pb.h"
#include "request.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace copyelitetest {

using copytest::addCheckPoint;
using copytest::copyData;
using copytest::mapReply;
using testsupport::contentOf;

// Separates dungeon requests from the other traffic the server records; the type inside the
// payload then tells one dungeon request from another.
constexpr int kMapService = RequestEnum_Command_MapService;

// Elite maps A, B and C; `open` of them open from the first.
MapResponse eliteMaps(const std::vector<bool>& open)
{
    MapResponse reply = mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
    for (std::size_t i = 0; i < open.size(); ++i) {
        MapBuf* map = reply.add_mapbuf();
        // Id and name share a letter, so index 1 gives id B and name Chapter B. The header test
        // relies on this to get the expected id back from the shown name.
        map->set_mapid(std::string(1, static_cast<char>('A' + i)));
        map->set_mapname("Chapter " + std::string(1, static_cast<char>('A' + i)));
        map->set_isopen(open[i]);
    }
    return reply;
}

// The checkpoints of elite map `chapter`: open and raidable, open only, closed, raidable but attack-limited.
MapResponse eliteIndex(const std::string& chapter)
{
    MapResponse reply = mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX);
    // The echoed request names the chapter; the dialog test expects A as the node id of the first
    // decoded checkpoint.
    reply.mutable_request()->set_mapnodeid(chapter);
    // Only e0 meets all the conditions for a raid: e1 is not raidable, e2 is closed and e3 is
    // attack-limited, which is why the raid test expects a count of 1.
    addCheckPoint(reply, "e0", true, true);
    addCheckPoint(reply, "e1", true, false);
    addCheckPoint(reply, "e2", false, true);
    addCheckPoint(reply, "e3", true, true)->set_isattacklimit(true);
    return reply;
}

class CopyEliteTest : public testsupport::ScreenFixture {
protected:
    // The hub over the held elite maps, the running scene's content.
    CopyEliteScene* showEliteMap(const MapResponse& maps, const std::string& remembered = "")
    {
        // The list and the remembered id are put in place before the hub opens, since the header
        // picks its chapter from them. An empty id stands for nothing remembered.
        EXPECT_TRUE(copyData().decodeGetCopyMapEliteList(contentOf(maps)));
        copyData().setEliteMapNodeId(remembered);
        GameDataManager::shareManager()->getPlayerInfo()->guideType = -1;
        GameDataManager::shareManager()->getPlayerInfo()->level = 30;
        CopySceneManager::shareManager()->showCopyScene();
        CopyScene* hub = nullptr;
        // The hub appears only after some frames. If it never comes, hub stays null and the caller
        // gets null, as it also does when the elite slot holds another type, so callers assert on
        // the result before using it.
        stepUntil([&] { return (hub = mainSceneContent<CopyScene>()) != nullptr && hub->isRunning(); });
        return hub ? dynamic_cast<CopyEliteScene*>(hub->getEliteMap()) : nullptr;
    }

    static bool arrowShown(CopyEliteIndexPart* header, const char* name)
    {
        return member<engine::MenuItemImage>(header, name)->isVisible();
    }

    static std::string chapterName(CopyEliteIndexPart* header)
    {
        return member<engine::Label>(header, "m_CopyMapName")->getString();
    }

    // Later dungeon requests are the ones sent() and nothingSent() look at.
    void markRequests() { m_seen = requestsOf(kMapService); }
    // Steps until a dungeon request of the type reached the server since the mark, with the
    // harness's long bound: for a request that must come.
    bool sent(MapEnum_MapRequestType type, MapRequest* request = nullptr)
    {
        return stepUntil([&] {
            const std::vector<testsupport::GameRequest> received = server().requests();
            std::size_t index = 0;
            for (const testsupport::GameRequest& one : received) {
                // The index advances only for dungeon requests, because the command test
                // short-circuits before the increment. With m_seen at 2, the first two dungeon
                // requests are skipped and the third, at index 2, is the first one examined,
                // however many other requests lie between.
                if (one.command() != kMapService || index++ < m_seen) continue;
                MapRequest parsed;
                // A payload that does not parse or has another type is passed over, so unrelated
                // dungeon requests do not end the wait.
                if (!parsed.ParseFromString(one.content()) || parsed.requesttype() != type) continue;
                // Filled only on a match; after a timeout the caller's object keeps what it held.
                if (request) *request = parsed;
                return true;
            }
            return false;
        });
    }
    // Whether no dungeon request came since the mark over a short while.
    bool nothingSent() { return nothingSentSince(kMapService, m_seen); }

    // The dungeon-service requests so far: the main screen's background polls are not among them.
    std::size_t mapRequestCount()
    {
        std::size_t count = 0;
        for (const testsupport::GameRequest& one : server().requests()) count += one.command() == kMapService ? 1 : 0;
        return count;
    }

    // Number of dungeon requests received before the mark. It starts at 0, so a test that never
    // marks searches from the first recorded request.
    std::size_t m_seen = 0;
};

TEST_F(CopyEliteTest, TheHeaderShowsTheRememberedOrLastOpenChapterWithItsArrows)
{
    struct Case {
        std::vector<bool> open;
        std::string remembered;
        std::string shown;
        bool left;
        bool right;
    };
    // With A and B open and nothing remembered, the header picks B, the last open chapter; the
    // left arrow shows because A precedes it, and the right one is hidden because C is closed. In
    // the last case a closed first map leaves the header blank and without arrows, even though the
    // second map is open.
    const Case cases[] = {
        {{true, true, false}, "", "Chapter B", true, false},
        {{true, true, false}, "B", "Chapter B", true, false},
        {{true, true, false}, "A", "Chapter A", false, true},
        {{true, true, true}, "B", "Chapter B", true, true},
        {{true}, "A", "Chapter A", false, false},
        {{false, true}, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open.size() << " maps, remembered '" << c.remembered << "'");
        // An empty scene replaces the previous case's hub, so the wait in showEliteMap is not met
        // by the old screen.
        m_engine.runScene(engine::Scene::create());
        // The mark comes before the map is shown, because the header sends its index request by
        // itself while frames step.
        markRequests();
        CopyEliteScene* map = showEliteMap(eliteMaps(c.open), c.remembered);
        ASSERT_NE(nullptr, map);
        CopyEliteIndexPart* header = map->getIndexPart();
        ASSERT_NE(nullptr, header);
        EXPECT_EQ(c.shown, chapterName(header));
        EXPECT_EQ(c.left, arrowShown(header, "m_OnLeftMenu"));
        EXPECT_EQ(c.right, arrowShown(header, "m_OnRightMenu"));
        MapRequest index;
        // A blank header has no chapter id to ask for, so silence is the expected result.
        if (c.shown.empty()) {
            EXPECT_TRUE(nothingSent());
        } else {
            ASSERT_TRUE(sent(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, &index));
            // The last letter of the name is the map id: Chapter B gives B. The request carries it
            // both as map id and as node id.
            const std::string id = c.shown.substr(c.shown.size() - 1);
            EXPECT_EQ(id, index.mapid());
            EXPECT_EQ(id, index.mapnodeid());
        }
    }
}

TEST_F(CopyEliteTest, TheArrowsNeverPageOntoAClosedChapter)
{
    replyWith(kMapService, eliteIndex("A"));
    CopyEliteScene* map = showEliteMap(eliteMaps({true, true, false}), "A");
    ASSERT_NE(nullptr, map);
    CopyEliteIndexPart* header = map->getIndexPart();
    // Four nodes show that the first index reply has arrived and been laid out before the paging
    // begins.
    ASSERT_TRUE(stepUntil([&] { return map->getCopyItems()->count() == 4; }));

    // From A at index 0 the header moves to 1, remembers B and hides the right arrow, because the
    // next chapter, C, is closed.
    header->onRightMenu(nullptr);
    EXPECT_EQ(1, header->getChapterIndex());
    EXPECT_EQ("B", copyData().getEliteMapNodeId());
    EXPECT_TRUE(arrowShown(header, "m_OnLeftMenu"));
    EXPECT_FALSE(arrowShown(header, "m_OnRightMenu"));
    header->onLeftMenu(nullptr);
    EXPECT_EQ(0, header->getChapterIndex());
    EXPECT_FALSE(arrowShown(header, "m_OnLeftMenu"));
    EXPECT_TRUE(arrowShown(header, "m_OnRightMenu"));
    // The left arrow is already hidden, but its handler is called directly all the same: at index
    // 0 it must leave the index alone instead of going to -1.
    header->onLeftMenu(nullptr);
    EXPECT_EQ(0, header->getChapterIndex());
}

TEST_F(CopyEliteTest, EveryOpenCheckPointOpensTheEnterDialogAndTheMapSendsNoFight)
{
    replyWith(kMapService, eliteIndex("A"));
    CopyEliteScene* map = showEliteMap(eliteMaps({true}), "A");
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(stepUntil([&] { return map->getCopyItems()->count() == 4; }));
    EXPECT_EQ("Chapter A", chapterName(map->getIndexPart()));
    EXPECT_EQ("A", copyData().getCopyMapIndexAt(0)->nodeId);
    m_engine.stepFrame();
    // Counts requests of all services, not just dungeon ones, so a fight sent under another
    // command would change the total too.
    const std::size_t before = server().requestCount();
    // Takes e0, which is raidable, and e1, which is not. Both open the dialog, whereas on a normal
    // map a tap on an open checkpoint that is not raidable fights at once.
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        tap(static_cast<CopyItem*>(map->getCopyItems()->objectAtIndex(static_cast<std::size_t>(i)))->m_CopyBG);
        CopyEnterMessage* dialog = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (dialog = newestOnRunningScene<CopyEnterMessage>()) != nullptr; }));
        // Closed, with a frame stepped, so that the next pass finds its own dialog as the newest
        // one.
        dialog->onClosePressed(nullptr);
        m_engine.stepFrame();
    }
    EXPECT_EQ(before, server().requestCount());
}

TEST_F(CopyEliteTest, RaidsShowTheChaptersRaidScreenOrToastARefusedState)
{
    replyWith(kMapService, eliteIndex("A"));
    CopyEliteScene* map = showEliteMap(eliteMaps({true}), "A");
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(stepUntil([&] { return map->getCopyItems()->count() == 4; }));

    // A refused state query: its reason must reach the player as a toast, and the raid screen must
    // not open.
    MapResponse refused = mapReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, MapEnum_MapResultType_Fail);
    refused.set_failreason("Busy");
    replyWith(kMapService, refused);
    markRequests();
    map->onRaidsPressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(map).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"Busy"}, testsupport::toastsOver(map));
    MapRequest state;
    ASSERT_TRUE(sent(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, &state));
    // The state query names no chapter; the begin request further down does.
    EXPECT_EQ("", state.mapnodeid());
    EXPECT_EQ(nullptr, mainSceneContent<CopyModeForElite>());

    // With this result the same press goes through to the raid screen.
    replyWith(kMapService, mapReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, MapEnum_MapResultType_NO_HOOK));
    map->onRaidsPressed(nullptr, 0);
    CopyModeForElite* raid = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (raid = mainSceneContent<CopyModeForElite>()) != nullptr; }));
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    // Before any raid the list holds the open, raidable checkpoints that are not attack-limited.
    EXPECT_EQ(CopyModeForElite::kRaidableCheckPoints, raid->getListMode());
    EXPECT_EQ(1, raid->getRaidableCount());
    ASSERT_NE(nullptr, raid->getResultTable());
    EXPECT_EQ(1u, raid->numberOfCellsInTableView(raid->getResultTable()));
    EXPECT_EQ(20.0f, raid->tableCellSizeForIndex(raid->getResultTable(), 0).height);
    // The countdown widgets stay hidden until a raid runs.
    EXPECT_FALSE(member<engine::Node>(raid, "m_ShowTimeBG")->isVisible());
    EXPECT_FALSE(member<engine::Node>(raid, "m_Cycle")->isVisible());

    // Begin starts the chapter's raid, then polls once on the next frame.
    replyWith(kMapService, copytest::raidRunningReply(MapEnum_MapRequestType_ELITECOPY_ONHOOK, 120000));
    // A new mark is needed because the two presses above already sent queries of the same type as
    // the poll; without it, the wait for the poll could be met by one of those.
    markRequests();
    tap(member<engine::ControlButton>(raid, "m_OnBeginButton"));
    MapRequest begin;
    ASSERT_TRUE(sent(MapEnum_MapRequestType_ELITECOPY_ONHOOK, &begin));
    EXPECT_EQ("A", begin.mapid());
    EXPECT_EQ("A", begin.mapnodeid());
    ASSERT_TRUE(stepUntil([&] { return raid->getPendingRequestKind() == CopyModeForElite::kPoll; }));
    ASSERT_TRUE(sent(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER));
    ASSERT_TRUE(stepUntil([&] { return member<engine::Node>(raid, "m_ShowTimeBG")->isVisible(); }));
    // The result table is gone while the raid runs, and the countdown is shown.
    EXPECT_EQ(nullptr, raid->getResultTable());
    m_engine.stepSeconds(1.0);
    // The reply gives 120000 ms, which is 00:02:00; one second of stepping brings the label to
    // 00:01:59.
    EXPECT_EQ("00:01:59", member<engine::Label>(raid, "m_Tips1")->getString());
}

TEST_F(CopyEliteTest, WithoutAMapNodeIdBeginAndReturnGoBackToTheMainScreen)
{
    // Pass 0 presses begin and pass 1 presses return, each on a raid screen loaded without an
    // elite map behind it. There is no chapter to raid or to go back to, so both leave for the
    // main screen.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        CopyModeForElite* raid = CopyModeForEliteLoader::load();
        ASSERT_NE(nullptr, raid);
        CopySceneManager::shareManager()->showCopyModeScene(raid);
        ASSERT_TRUE(stepUntil([&] { return raid->isRunning(); }));
        // Counted once the screen is running, so that the comparison covers what the press itself
        // causes.
        const std::size_t before = mapRequestCount();
        if (press == 0) {
            raid->onBeginRaidsPressed(nullptr, 0);
        } else {
            raid->onReturnMenu(nullptr);
        }
        ASSERT_TRUE(stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; }));
        EXPECT_EQ(before, mapRequestCount());
    }
}

TEST_F(CopyEliteTest, TheEliteTabAsksForTheEliteMapsAndAHeaderErrorToastsOverTheMap)
{
    // Holding a normal index lets the hub open with its normal map, so no elite map exists until
    // the tab is pressed.
    MapResponse index = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    addCheckPoint(index, "cp0");
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(contentOf(index)));
    CopySceneManager::shareManager()->showCopyScene();
    CopyScene* hub = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (hub = mainSceneContent<CopyScene>()) != nullptr; }));
    EXPECT_EQ(nullptr, hub->getEliteMap());

    replyWith(kMapService, eliteMaps({true}));
    hub->onElitePressed(nullptr);
    ASSERT_TRUE(stepUntil([&] { return hub->getEliteMap() != nullptr; }));
    // The header asks for its index on the next frame: its failing reply is set before that.
    replyWithBytes(kMapService, "");
    EXPECT_EQ(CopyScene::kEliteTab, hub->getTabMode());
    // Switching tabs drops the normal map, so code that keeps a pointer to it must not use it
    // afterwards.
    EXPECT_EQ(nullptr, hub->getNormalMap());
    // No mark was taken in this test, so the search covers the dungeon requests recorded since its
    // start.
    ASSERT_TRUE(sent(MapEnum_MapRequestType_ELITECOPY_MAP_LIST));

    // The header's index request fails: the map shows the text.
    auto* map = dynamic_cast<CopyEliteScene*>(hub->getEliteMap());
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(map).empty(); }));
    // The text says that the returned data is empty, which is the error for a reply without a
    // body; it must appear exactly once.
    EXPECT_EQ(std::vector<std::string>{"返回数据为空"}, testsupport::toastsOver(map));
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

// The checkpoints of elite map A: seven open ones that cannot be raided.
MapResponse sevenCheckPoints()
{
    MapResponse reply = mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX);
    reply.mutable_request()->set_mapnodeid("A");
    // Seven nodes fill two rows of three and leave one alone in a third row, which the scrolling
    // tests below need.
    for (int i = 0; i < 7; ++i) addCheckPoint(reply, "e" + std::to_string(i));
    return reply;
}

TEST_F(CopyEliteTest, OnlyTapsBetweenHeights125And495AreExamined)
{
    replyWith(kMapService, sevenCheckPoints());
    CopyEliteScene* map = showEliteMap(eliteMaps({true}), "A");
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(stepUntil([&] { return map->getCopyItems()->count() == 7; }));
    m_engine.stepFrame();
    // The list scrolled so that the lowest row's node straddles the band's lower edge.
    engine::Node* lowest = static_cast<CopyItem*>(map->getCopyItems()->objectAtIndex(6))->m_CopyBG;
    engine::Point offset = map->getNodeScrollView()->getContentOffset();
    // Moves the node's centre to height 124.5, so taps at 124 and 125 both land on the node. Only
    // the band can then explain the different outcomes: 124 opens nothing, 125 opens the dialog.
    offset.y += 124.5f - centreOf(lowest).y;
    map->getNodeScrollView()->setContentOffset(offset, false);
    const engine::Point centre = centreOf(lowest);
    for (const auto& [y, opens] : std::vector<std::pair<float, bool>>{{124.0f, false}, {125.0f, true}}) {
        SCOPED_TRACE(y);
        testsupport::TouchInjector::tap(engine::Point(centre.x, y));
        m_engine.stepFrame();
        CopyEnterMessage* dialog = newestOnRunningScene<CopyEnterMessage>();
        EXPECT_EQ(opens, dialog != nullptr);
        if (dialog) dialog->onClosePressed(nullptr);
        m_engine.stepFrame();
    }
}

// The header is shown on its own, with no CopyEliteScene around it. With three open maps and
// nothing remembered it starts on C at index 2, and the left handler still takes it to 1, but no
// index is requested and the remembered id stays empty.
TEST_F(CopyEliteTest, AHeaderOutsideAnEliteMapSendsNothing)
{
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteList(contentOf(eliteMaps({true, true, true}))));
    CopyEliteIndexPart* header = show(CopyEliteIndexPartLoader::load());
    ASSERT_NE(nullptr, header);
    markRequests();
    EXPECT_EQ("Chapter C", chapterName(header));
    header->onLeftMenu(nullptr);
    EXPECT_EQ(1, header->getChapterIndex());
    EXPECT_TRUE(nothingSent());
    EXPECT_EQ("", copyData().getEliteMapNodeId());
}

TEST_F(CopyEliteTest, TheGuideHandOnANodePastTheSixthScrollsTheListByItsRows)
{
    std::vector<float> offsets;
    for (const char* target : {"e5", "e6"}) {
        SCOPED_TRACE(target);
        m_engine.runScene(engine::Scene::create());
        // The target is set before the map opens, since the offset is read as soon as the seven
        // nodes exist.
        copyData().setCheckPointId(target, 0, 3);
        replyWith(kMapService, sevenCheckPoints());
        CopyEliteScene* map = showEliteMap(eliteMaps({true}), "A");
        ASSERT_NE(nullptr, map);
        ASSERT_TRUE(stepUntil([&] { return map->getCopyItems()->count() == 7; }));
        offsets.push_back(map->getNodeScrollView()->getContentOffset().y);
    }
    ASSERT_EQ(2u, offsets.size());
    EXPECT_EQ(-110.0f, offsets[0]) << "the list starts at its top";
    // e5 is the sixth node, at the end of the second row, and leaves the list at -110. e6 begins
    // the third row, so the list moves by one row of 160, to 50.
    EXPECT_EQ(offsets[0] + 160.0f, offsets[1]);
}

} // namespace copyelitetest
} // namespace
