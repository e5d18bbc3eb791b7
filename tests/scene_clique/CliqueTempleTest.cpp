/*
 * Drives the clique temple screen from the player's side: a test scripts the server's replies,
 * opens the screen by tapping its way in, and then checks the labels, the requests sent and the
 * screen's own record of what it waits for. The fixture's builders make the protobuf replies,
 * openTemple plays the way in from the map, and small readers pull pictures, buttons and log rows
 * back out. Replies have to be scripted before the tap or clock step that asks for them. Later
 * requests are found by index from a count taken just before the action, so that count must come
 * first.
 */
#include "scene_clique/CliqueFunctionFixture.h"

#include "Data/CliqueTempleIndexData.h"
#include "Scene/Clique/CliqueTemple.h"
#include "Scene/Clique/CliqueTempleItem.h"
#include "support/SoundEffects.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

#include "chatService.pb.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace {

// One kind as a test wants the reply to carry it. The id is sent as the name too, and money is the
// number the count label shows.
struct Incense {
    std::string id;
    CliqueEnum_CliqueMammonType type;
    int money;
    int spriteId;
};

// One log entry of the reply. The time is in milliseconds since 1970 in UTC: 18309000 is 18309
// seconds, which is 05:05:09.
struct LogLine {
    std::string nick;
    std::string content;
    std::int64_t time;
};

// The three kinds as a reply lists them, the costliest first.
const std::vector<Incense> kThreeKinds = {{"air", CliqueEnum_CliqueMammonType_HIGHER, 300, 27040},
                                          {"purple", CliqueEnum_CliqueMammonType_MIN, 50, 27040},
                                          {"white", CliqueEnum_CliqueMammonType_LOWER, 1000, 27036}};

class CliqueTempleTest : public CliqueFunctionFixture {
protected:
    // Kinds and log lines go into the reply in the order given, so a test sets the reply's order
    // by the order of its vectors. Without a log argument the reply has no lines and the table
    // stays empty.
    static CliqueResponse templeIndex(int prosperity, const std::vector<Incense>& kinds = kThreeKinds,
                                      const std::vector<LogLine>& log = {})
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_TEMP_INDEX);
        response.add_clique()->set_prosperity(prosperity);
        for (const Incense& k : kinds) {
            CliqueIncenseCfgBuf* kind = response.add_cliqueincensecfg();
            kind->set_id(k.id);
            kind->set_name(k.id);
            kind->set_money(k.money);
            kind->set_moneyspriteid(k.spriteId);
            kind->set_cliquemammontype(k.type);
        }
        for (const LogLine& l : log) {
            ChatBuf* line = response.add_chatitem();
            line->set_nickname(l.nick);
            line->set_content(l.content);
            line->set_time(l.time);
        }
        return response;
    }
    // The answer to an offering brings the new prosperity and the goods but no log lines. Those
    // reach the screen only with the index it asks for afterwards.
    static CliqueResponse offered(int prosperity, const std::vector<Goods>& goods)
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_MAMMONINCENSE);
        response.add_clique()->set_prosperity(prosperity);
        addGoods(response, goods);
        return response;
    }
    // The temple over the index, reached from the map as a player reaches it.
    CliqueTemple* openTemple(const CliqueResponse& index)
    {
        // A map that does not open gives nullptr, so callers assert on the result before they use
        // it.
        CliqueIndexScene* map = openMap();
        if (!map) return nullptr;
        // Set once the map is open and before the tap, because the tap is what sends the request
        // for the index.
        replyWith(kClique, index);
        tap(member<engine::MenuItemImage>(map, "m_CliqueShrineItem"));
        return awaitContent<CliqueTemple>();
    }
    static engine::MenuItemImage* incenseItem(CliqueTemple* temple, std::size_t place)
    {
        // The first menu item is not an incense button, so place 0 is item 1 and place 2 is item
        // 3. A layout with too few items makes at() throw instead of reading past the end.
        return menuItemsOf(temple).at(1 + place);
    }
    static std::string picture(CliqueTemple* temple, const char* name)
    {
        // A missing sprite or texture gives "(none)", so a failed check prints something readable
        // and does not crash.
        engine::Sprite* sprite = member<engine::Sprite>(temple, name);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "(none)";
    }
    static std::vector<std::string> logRows(CliqueTemple* temple)
    {
        // Reads the rows through the table's own cells, as they are displayed. A cell without the
        // expected item still adds "(no row)", so the size of the result equals the table's row
        // count.
        std::vector<std::string> rows;
        CUITableView* table = temple->getTableView();
        const unsigned int count = table ? temple->numberOfCellsInTableView(table) : 0;
        for (unsigned int i = 0; i < count; ++i) {
            CUITableViewCell* cell = table->cellAtIndex(i);
            auto* item = cell ? dynamic_cast<CliqueTempleItem*>(cell->getFirstChild()) : nullptr;
            rows.push_back(item ? item->getLabel()->getString() : "(no row)");
        }
        return rows;
    }
    // As nothingSentSince, over frames that take no time on the clock, so no poll comes due.
    bool nothingSentInTime(std::size_t count)
    {
        // The condition never holds, so the frames run up to the 300 ms limit, and a request sent
        // in that time would raise the count compared below.
        m_engine.stepTimelessFramesUntil([] { return false; }, std::chrono::milliseconds(300));
        return requestsOf(kClique) == count;
    }
    static bool endsWith(const std::string& path, const std::string& tail)
    {
        // Only the tail is compared, so the folder in front of a resource path does not matter.
        // The size check comes first because the unsigned subtraction would wrap for a path
        // shorter than the tail.
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(CliqueTempleTest, TheMapsTempleShowsTheProsperityInUnitsAndTheKindsCheapestFirst)
{
    CliqueTemple* temple = openTemple(templeIndex(250000));
    ASSERT_NE(nullptr, temple);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_TEMP_INDEX, requestOf<CliqueRequest>(kClique, 0).requesttype());
    EXPECT_EQ(99, temple->getZOrder());
    // 250000 is shown as 25 followed by the unit text, one unit being 10000. Smaller values such
    // as 3700 are shown in full in the later tests.
    EXPECT_EQ("25" + text("ToolsUtil_Coupion_Name_One"), labelText(temple, "m_Prosperity"));
    // The places go by type, LOWER, MIN, HIGHER, and not by amount: 1000, 50, 300. The reply
    // listed them the other way round, as 300, 50, 1000.
    EXPECT_EQ("1000", labelText(temple, "m_Count1"));
    EXPECT_EQ("50", labelText(temple, "m_Count2"));
    EXPECT_EQ("300", labelText(temple, "m_Count3"));
    // The picture's file name carries the sprite id of the kind, so 27036 for "white" ends in
    // common_27036.png.
    EXPECT_TRUE(endsWith(picture(temple, "m_Image1"), "Texture/Common/common_27036.png")) << picture(temple, "m_Image1");
    EXPECT_TRUE(endsWith(picture(temple, "m_Image2"), "Texture/Common/common_27040.png")) << picture(temple, "m_Image2");
    // The manager holds the temple while it is on show. The poll test checks that this pointer is
    // cleared on leaving.
    EXPECT_EQ(temple, CliqueSceneManager::shareManager()->getCliqueTemple());
}

TEST_F(CliqueTempleTest, FewerKindsLeaveTheirPlacesAsLaidOutAndAFourthIsNotShown)
{
    struct Case {
        std::vector<Incense> kinds;
        std::string third;
    };
    const std::vector<Incense> two = {{"white", CliqueEnum_CliqueMammonType_LOWER, 1000, 27040},
                                      {"purple", CliqueEnum_CliqueMammonType_MIN, 50, 27040}};
    std::vector<Incense> four = kThreeKinds;
    // Of the same type as "air" but listed after it, so the third place must keep 300 and not take
    // 9999.
    four.push_back({"more", CliqueEnum_CliqueMammonType_HIGHER, 9999, 27036});
    for (const Case& c : {Case {two, ""}, Case {four, "300"}}) {
        SCOPED_TRACE(c.kinds.size());
        CliqueTemple* temple = openTemple(templeIndex(10, c.kinds));
        ASSERT_NE(nullptr, temple);
        EXPECT_EQ("50", labelText(temple, "m_Count2"));
        EXPECT_EQ(c.third, labelText(temple, "m_Count3"));
        // With two kinds the third picture is still the one from the layout. With four, the third
        // place has a kind and its own picture, so the same comparison must come out false.
        const bool laidOut = c.kinds.size() < 3;
        EXPECT_EQ(laidOut, endsWith(picture(temple, "m_Image3"), "Texture/Common/TP_TongQian.png")) << picture(temple, "m_Image3");
    }
}

TEST_F(CliqueTempleTest, EachButtonBurnsItsKindWhateverTheReplysOrderAndAMissingKindOnlySounds)
{
    CliqueTemple* temple = openTemple(templeIndex(10));
    ASSERT_NE(nullptr, temple);
    const std::vector<std::pair<std::string, CliqueEnum_CliqueMammonType>> expected = {
        {"white", CliqueEnum_CliqueMammonType_LOWER},
        {"purple", CliqueEnum_CliqueMammonType_MIN},
        {"air", CliqueEnum_CliqueMammonType_HIGHER}};
    for (std::size_t place = 0; place < expected.size(); ++place) {
        SCOPED_TRACE(place);
        // A refusal opens no goods box, so the next button can be tapped without closing anything
        // first. The reply is scripted again for each button.
        replyWith(kClique, reply(CliqueEnum_CliqueRequestType_MAMMONINCENSE, CliqueEnum_CliqueResulttType_FAIL, "元宝不足"));
        bool overlay = false;
        const CliqueRequest sent = sentBy([&] {
            tap(incenseItem(temple, place));
            // Read straight after the tap, since the overlay goes away once the reply has been
            // handled.
            overlay = loadingShown();
        });
        EXPECT_EQ(CliqueEnum_CliqueRequestType_MAMMONINCENSE, sent.requesttype());
        EXPECT_EQ(expected[place].first, sent.id());
        EXPECT_EQ(expected[place].second, sent.mammontype());
        // The pending values of the three offerings are 0, 1 and 2, in the order of the buttons.
        EXPECT_EQ(static_cast<int>(place), temple->getPendingRequest());
        EXPECT_TRUE(overlay);
        ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
        EXPECT_EQ(nullptr, goodsBox()) << "refused";
    }
    EXPECT_FALSE(sceneToasts().empty());

    // Only "white" and "purple" are offered now, so the button at place 2 has no kind behind it:
    // its tap plays one sound and sends nothing.
    CliqueTemple* two = openTemple(templeIndex(10, {kThreeKinds[2], kThreeKinds[1]}));
    ASSERT_NE(nullptr, two);
    const std::size_t before = requestsOf(kClique);
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(incenseItem(two, 2)); }));
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueTempleTest, AnOfferingShowsItsGoodsAndProsperityThenAsksTheIndexAFrameLater)
{
    CliqueTemple* temple = openTemple(templeIndex(3600));
    ASSERT_NE(nullptr, temple);
    // The three prosperity values differ, 3600 at opening, 3700 from the offering and 3800 from
    // the index, so the label tells which reply was read last.
    answerByType({{CliqueEnum_CliqueRequestType_MAMMONINCENSE, offered(3700, {{"铜钱", 27036, 500}, {"回春丹", 25001, 2}})},
                  {CliqueEnum_CliqueRequestType_TEMP_INDEX,
                   templeIndex(3800, kThreeKinds, {{"Ann", "hello", 0}, {"Bo", "burned", 1000}})}});
    const std::size_t before = requestsOf(kClique);
    tap(incenseItem(temple, 0));
    // The wait ends as soon as the box appears. Stepping further here would let the index go out
    // and lose the state checked next.
    ASSERT_TRUE(stepUntil([] { return goodsBox() != nullptr; }));
    EXPECT_EQ(Clique_Temple_White_Incense, temple->getPendingRequest()) << "the index waits for the next frame";
    EXPECT_EQ("3700", labelText(temple, "m_Prosperity"));
    using Row = std::pair<std::string, std::string>;
    m_engine.stepFrame();
    EXPECT_EQ(Clique_Temple_Index, temple->getPendingRequest());
    EXPECT_EQ((std::vector<Row>{{"铜钱", "500"}, {"回春丹", "2"}}), goodsRows(goodsBox()));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MAMMONINCENSE, requestOf<CliqueRequest>(kClique, before).requesttype());
    EXPECT_EQ(CliqueEnum_CliqueRequestType_TEMP_INDEX, requestOf<CliqueRequest>(kClique, before + 1).requesttype());
    // The offering's reply had no log lines, so two rows prove that the index has been read.
    ASSERT_TRUE(stepUntil([&] { return temple->numberOfCellsInTableView(temple->getTableView()) == 2; }));
    EXPECT_EQ("3800", labelText(temple, "m_Prosperity"));
    EXPECT_EQ(2u, logRows(temple).size());
    EXPECT_FALSE(loadingShown());
    // The chain ends after two requests, the offering and its index. Reading the index does not
    // ask for another.
    EXPECT_TRUE(nothingSentSince(kClique, before + 2));
}

TEST_F(CliqueTempleTest, LogRowsShowTheLocalTimeTheSenderAndTheTextNewestLast)
{
    const char* zone = std::getenv("TZ");
    // Copied into a string because setenv may make the pointer from getenv invalid. The optional
    // keeps an unset variable apart from an empty one, so each can be put back as it was.
    const std::optional<std::string> kept = zone ? std::optional<std::string>(zone) : std::nullopt;
    // Eight hours east of UTC, so that a row in UTC would read otherwise.
    setenv("TZ", "ANN-8", 1);
    // The C library takes up the changed variable here. POSIX counts the offset westward, so -8
    // means east of UTC and 05:05:09 becomes 13:05:09.
    tzset();
    // 13:05:09 there (05:05:09 UTC) on the first day, and the first moment of 1970.
    CliqueTemple* temple = openTemple(templeIndex(10, kThreeKinds, {{"Ann", "hello", 18309000}, {"Bo", "burned", 0}}));
    // The rows are read while the test's zone is in force. A null temple is tolerated until the
    // zone has been put back, because an assertion here would leave the function and keep the
    // changed zone for later tests.
    const std::vector<std::string> rows = temple ? logRows(temple) : std::vector<std::string>{};
    if (kept) {
        setenv("TZ", kept->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    ASSERT_NE(nullptr, temple);
    // The reply gave the later line first, and the rows come out with the earlier one on top.
    EXPECT_EQ((std::vector<std::string>{"08:00:00  Bo  burned", "13:05:09  Ann  hello"}), rows);
}

TEST_F(CliqueTempleTest, ThePollAsksEveryThirtySecondsSilentlyAndNeverAfterLeaving)
{
    CliqueTemple* temple = openTemple(templeIndex(10));
    ASSERT_NE(nullptr, temple);
    replyWith(kClique, templeIndex(20, kThreeKinds, {{"Ann", "hello", 0}}));
    const std::size_t before = requestsOf(kClique);
    // 29 seconds fall just short of the poll. The check after it uses frames that take no time,
    // and the further 1.5 seconds bring the clock to 30.5, past the first tick.
    m_engine.stepSeconds(29.0);
    EXPECT_TRUE(nothingSentInTime(before));
    m_engine.stepSeconds(1.5);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_TEMP_INDEX, requestOf<CliqueRequest>(kClique, before).requesttype());
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return labelText(temple, "m_Prosperity") == "20"; }));
    EXPECT_EQ(1u, logRows(temple).size());

    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_INDEX));
    tap(returnItemOf(temple));
    ASSERT_NE(nullptr, awaitContent<CliqueIndexScene>());
    EXPECT_EQ(nullptr, CliqueSceneManager::shareManager()->getCliqueTemple());
    EXPECT_FALSE(CliqueSceneManager::shareManager()->hasCliqueTempleBLL());
    // Counted after the map is back, since leaving sends a request of its own. The 61 seconds that
    // follow would have held two polls.
    const std::size_t left = requestsOf(kClique);
    m_engine.stepSeconds(61.0);
    EXPECT_TRUE(nothingSentSince(kClique, left));
}

TEST_F(CliqueTempleTest, ATickWhileAnOfferingIsOutIsSkipped)
{
    CliqueTemple* temple = openTemple(templeIndex(10));
    ASSERT_NE(nullptr, temple);
    // A held reply keeps the offering unanswered until releaseHeldReplies, so the clock can pass a
    // tick while the request is still out.
    testsupport::ScriptedReply held;
    held.body = bytesOf(offered(40, {{"铜钱", 27036, 500}}));
    held.held = true;
    server().setResponder([held](const testsupport::GameRequest&) { return held; });
    const std::size_t before = requestsOf(kClique);
    tap(incenseItem(temple, 0));
    EXPECT_TRUE(temple->isRequestOut());
    m_engine.stepSeconds(31.0);
    // The one request beyond the earlier count is the offering itself.
    EXPECT_TRUE(nothingSentInTime(before + 1)) << "the tick sent nothing";
    EXPECT_EQ(Clique_Temple_White_Incense, temple->getPendingRequest());
    // Scripted before the release because the offering's reply makes the screen ask for the index
    // at once. The held reply keeps its own body.
    replyWith(kClique, templeIndex(50));
    server().releaseHeldReplies();
    ASSERT_TRUE(stepUntil([] { return goodsBox() != nullptr; }));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_TEMP_INDEX, requestOf<CliqueRequest>(kClique, before + 1).requesttype());
}

TEST_F(CliqueTempleTest, WhileThePollsIndexIsOutIncenseOnlySoundsAndBackKeepsItsWay)
{
    // Entering through the more menu sets the return type to that menu, which the end of the test
    // relies on.
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    replyWith(kClique, templeIndex(10));
    tap(titled(more, "神庙"));
    CliqueTemple* temple = awaitContent<CliqueTemple>();
    ASSERT_NE(nullptr, temple);
    testsupport::ScriptedReply held;
    held.body = bytesOf(templeIndex(60));
    held.held = true;
    server().setResponder([held](const testsupport::GameRequest&) { return held; });
    const std::size_t before = requestsOf(kClique);
    m_engine.stepSeconds(30.5);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_TEMP_INDEX, requestOf<CliqueRequest>(kClique, before).requesttype());
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(incenseItem(temple, 0)); }));
    // Back is ignored as well while the poll is out. The return type must survive this tap,
    // because the tap after the release finds the more menu by it.
    tap(returnItemOf(temple));
    EXPECT_TRUE(nothingSentInTime(before + 1));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(Clique_Temple_Index, temple->getPendingRequest());
    EXPECT_EQ(Clique_Return_Scene_More, guild().getReturnTypeNotReSet()) << "the way back is not taken yet";

    server().releaseHeldReplies();
    ASSERT_TRUE(stepUntil([&] { return labelText(temple, "m_Prosperity") == "60"; }));
    EXPECT_FALSE(temple->isRequestOut());
    EXPECT_EQ(nullptr, goodsBox()) << "the index was read as an index";
    answerByType({{CliqueEnum_CliqueRequestType_MORE, moreReply()}});
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MORE, sentBy([&] { tap(returnItemOf(temple)); }).requesttype());
    EXPECT_NE(nullptr, awaitContent<CliqueMore>());
}

TEST_F(CliqueTempleTest, ABarRequestThatTookThePollsReplyLeavesTheTempleFreeToOffer)
{
    CliqueTemple* temple = openTemple(templeIndex(10));
    ASSERT_NE(nullptr, temple);
    testsupport::ScriptedReply held;
    held.body = bytesOf(templeIndex(60));
    held.held = true;
    server().setResponder([held](const testsupport::GameRequest&) { return held; });
    const std::size_t before = requestsOf(kClique);
    m_engine.stepSeconds(30.5);
    ASSERT_EQ(CliqueEnum_CliqueRequestType_TEMP_INDEX, requestOf<CliqueRequest>(kClique, before).requesttype());
    // The mall's request takes the reply slot: the poll's reply and the mall's reach the bar,
    // which reads neither.
    tap(member<engine::MenuItemImage>(ScenesManager::shareManage()->getGameMainScene(), "m_MallMenuItem"));
    EXPECT_TRUE(loadingShown());
    // Losing the reply slot has to clear the temple's waiting state. Its own reply will never
    // reach it, and incense would otherwise stay blocked.
    EXPECT_FALSE(temple->isRequestOut());
    server().setReplyBody(bytesOf(templeIndex(60)));
    server().releaseHeldReplies();
    ASSERT_TRUE(stepUntilRepliesHandled());
    EXPECT_FALSE(loadingShown());
    ASSERT_EQ(temple, mainSceneContent<CliqueTemple>());
    // Both replies said 60, so a label still at 10 shows that the temple read neither.
    EXPECT_EQ("10", labelText(temple, "m_Prosperity"));

    answerByType({{CliqueEnum_CliqueRequestType_MAMMONINCENSE, offered(20, {{"铜钱", 27036, 500}})}});
    tap(incenseItem(temple, 0));
    ASSERT_TRUE(stepUntil([] { return goodsBox() != nullptr; }));
    // The mall's request is not counted under kClique, so the offering comes directly after the
    // poll.
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MAMMONINCENSE, requestOf<CliqueRequest>(kClique, before + 1).requesttype());
}

TEST_F(CliqueTempleTest, ATransportErrorToastsOverTheTempleAndTheNextOfferingGoes)
{
    CliqueTemple* temple = openTemple(templeIndex(10));
    ASSERT_NE(nullptr, temple);
    replyWithBytes(kClique, serverError());
    pressAndAwaitReply([&] { tap(incenseItem(temple, 0)); });
    // The toast lies on the temple itself, unlike a refusal's text, which the other tests look for
    // on the scene.
    EXPECT_EQ(1u, toasts(temple).size());
    EXPECT_FALSE(temple->isRequestOut());
    EXPECT_EQ(nullptr, goodsBox());
    replyWith(kClique, offered(20, {{"铜钱", 27036, 500}}));
    // The same button is tapped again: the failed request must leave no waiting state behind for
    // this one to go out.
    pressAndAwaitReply([&] { tap(incenseItem(temple, 0)); });
    EXPECT_NE(nullptr, goodsBox());
}

TEST_F(CliqueTempleTest, BackFromTheMoreMenuAsksForItAndARefusedPollToasts)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    replyWith(kClique, templeIndex(10));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_TEMP_INDEX, sentBy([&] { tap(titled(more, "神庙")); }).requesttype());
    CliqueTemple* temple = awaitContent<CliqueTemple>();
    ASSERT_NE(nullptr, temple);

    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_TEMP_INDEX, CliqueEnum_CliqueResulttType_FAIL, "神庙维护中"));
    // The tick sends the index and gets a refusal, whose text is shown as a toast while the
    // prosperity keeps its last good value.
    m_engine.stepSeconds(30.5);
    ASSERT_TRUE(stepUntil([] { return !sceneToasts().empty(); }));
    EXPECT_EQ(std::vector<std::string>{"神庙维护中"}, sceneToasts());
    EXPECT_EQ("10", labelText(temple, "m_Prosperity"));

    replyWith(kClique, moreReply());
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MORE, sentBy([&] { tap(returnItemOf(temple)); }).requesttype());
    EXPECT_NE(nullptr, awaitContent<CliqueMore>());
}

} // namespace
