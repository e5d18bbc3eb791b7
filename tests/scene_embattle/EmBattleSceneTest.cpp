/*
 * Drives the formation screen with real touches and checks three things against each other: where
 * the cards stand, what the hero records hold and which line-up was sent. showFormation loads an
 * index reply straight into the data manager and opens the screen, so formation requests come from
 * drops alone. A drop changes the record at once and sends the line-up; the reply then confirms
 * the change into the saved fields or rolls it back. Tests must call waitForReply before the next
 * touch, because touches are off until the guide check that follows. The last test walks the whole
 * path from the hub with the player guide running.
 */
#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "AppShell/DataInfoFile.h"
#include "Data/EmBattleDataManager.h"
#include "Data/EmBattleIndex.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/EmBattle/EmBattleScene.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "EmbattleService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;
using testsupport::TouchInjector;

constexpr int kFormation = RequestEnum_Command_Embattle;

// The layout's frames: places 1 to 3 on the upper row, 4 to 6 below, and the four reserve slots.
const Point kPlaces[] = {{100, 540}, {240, 540}, {380, 540}, {100, 400}, {240, 400}, {380, 400}};
const Point kSlots[] = {{90, 190}, {190, 190}, {290, 190}, {390, 190}};

// Places count from 0 here and in the records, while the layout's names count from 1: place 0 is
// kPlaces[0] and belongs to m_PlaceDesc1.
struct Hero {
    const char* id;
    // -1 for a free hero.
    int place;
};

// An index reply: the free heroes and the placed ones as listed, six places of which the last
// opens at level 30.
EmbattleResponse formationIndex(const std::vector<Hero>& heroes)
{
    EmbattleResponse reply;
    reply.mutable_request()->set_requesttype(EmbattleEnum_EmbattleRequestType_Index);
    reply.set_resulttype(EmbattleEnum_EmbattleResulttType_Success);
    for (const Hero& hero : heroes) {
        // Whether a hero is free is told by the list it is in; a free entry carries no index.
        EmbattleBuf* entry = hero.place < 0 ? reply.add_freeembattlebuf() : reply.add_inembattlebuf();
        entry->set_id(hero.id);
        entry->set_name(std::string("name of ") + hero.id);
        if (hero.place >= 0) entry->set_index(hero.place);
    }
    // Indexes 0 to 4 are open with level 0. Index 5, the sixth place, is closed with level 30,
    // which is the number the lock text and the toast must show.
    for (int i = 0; i < 6; ++i) {
        StatusBuf* place = reply.add_statusbuf();
        place->set_index(i);
        place->set_status(i < 5 ? 1 : 0);
        place->set_openlevel(i < 5 ? 0 : 30);
    }
    return reply;
}

// The reason is filled in just for results other than success; the refusal test expects that very
// text in the tip.
EmbattleResponse changeReply(EmbattleEnum_EmbattleResulttType result)
{
    EmbattleResponse reply;
    reply.mutable_request()->set_requesttype(EmbattleEnum_EmbattleRequestType_Embattle);
    reply.set_resulttype(result);
    if (result != EmbattleEnum_EmbattleResulttType_Success) reply.set_failreason("not allowed");
    return reply;
}

// Two free heroes, and three on places 1, 2 and 4 (indexes 0, 1, 3).
const std::vector<Hero> kLineUp = {{"f1", -1}, {"f2", -1}, {"p0", 0}, {"p1", 1}, {"p3", 3}};

// One entry of a sent line-up, cut down to the fields the tests compare.
struct Sent {
    std::string id;
    int index;
    bool up;
    bool operator==(const Sent& other) const { return id == other.id && index == other.index && up == other.up; }
};

// Lets a failed comparison print entries readably, such as "p3@3 DOWN" for a hero taken off place
// index 3.
std::ostream& operator<<(std::ostream& out, const Sent& sent)
{
    return out << sent.id << "@" << sent.index << (sent.up ? " UP" : " DOWN");
}

class EmBattleSceneTest : public HubFixture {
protected:
    EmBattleScene* showFormation(const std::vector<Hero>& heroes)
    {
        // As the more menu does: the index is read while the hub's content is up, then shown.
        showHub();
        // Decoded directly instead of being asked from the server, so opening the screen adds
        // nothing to the count of formation requests.
        EXPECT_TRUE(data().decodeGetEmBattleIndex(testsupport::contentOf(formationIndex(heroes))));
        ScenesManager::shareManage()->showEmBattleScene();
        // Touches come back with the guide check of the next frame.
        m_engine.stepFrame();
        return formation();
    }
    // Null when there is no frame or when its content is another screen, so it also serves as the
    // test for having arrived.
    EmBattleScene* formation()
    {
        GameMainScene* shown = frame();
        return shown ? dynamic_cast<EmBattleScene*>(shown->getContentLayer()) : nullptr;
    }
    static EmBattleDataManager& data() { return *GameDataManager::shareManager()->getEmBattleDataManager(); }
    // Looks the record up afresh on each call, as opening the screen again reads a new index. Null
    // for an unknown id, which most callers use unchecked, so pass ids from the current line-up.
    static EmBattleIndex* hero(const std::string& id)
    {
        for (int i = 0; i < data().getEmBattleIndexSize(); ++i) {
            if (data().getEmBattleIndexAt(i)->id == id) return data().getEmBattleIndexAt(i);
        }
        return nullptr;
    }
    // The point (-1, -1) stands for "no card shown", as for a free hero on another reserve page.
    static Point cardOf(const std::string& id)
    {
        EmBattleIndex* record = hero(id);
        return record && record->card ? record->card->getPosition() : Point(-1, -1);
    }
    void drag(const Point& from, const Point& to)
    {
        TouchInjector::pressMoveRelease(from, to, 4);
    }
    std::size_t formationRequests() { return requestsOf(kFormation); }
    // Keeps the order of the request, so comparisons check the order of the entries as well. The
    // type is checked with EXPECT because the fatal ASSERT macros cannot be used in a function
    // that returns a value.
    std::vector<Sent> lastLineUp()
    {
        const EmbattleRequest request = lastRequest<EmbattleRequest>(kFormation);
        EXPECT_EQ(EmbattleEnum_EmbattleRequestType_Embattle, request.requesttype());
        std::vector<Sent> sent;
        for (const EmbattleBuf& entry : request.embattlebuf()) {
            sent.push_back({entry.id(), entry.index(), entry.upordown() == EmbattleBuf_UpOrDown_UP});
        }
        return sent;
    }
    // The loading layer is up while a request is under way, so its absence is the sign that the
    // reply was handled.
    bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
    // The reply handled, and the guide check of the frame after it run (touches are off till then).
    bool waitForReply()
    {
        const bool replied = stepUntil([&] { return !loadingShown(); });
        m_engine.stepFrame();
        return replied;
    }
    // Searches depth first and returns the first match, testing a child before its own children.
    // The starting node itself is not tested.
    template <class T>
    static T* findUnder(engine::Node* node)
    {
        for (engine::Node* child : node->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
            if (T* found = findUnder<T>(child)) return found;
        }
        return nullptr;
    }
    static engine::Label* label(EmBattleScene* shown, const std::string& name)
    {
        return member<engine::Label>(shown, name.c_str());
    }
};

TEST_F(EmBattleSceneTest, CardsStandAtTheirPlacesAndSlotsWithLocksOrderAndNames)
{
    EmBattleScene* shown = showFormation({{"f1", -1}, {"p0", 0}, {"p1", 1}, {"p3", 3}, {"p4", 4}});
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(99, shown->getZOrder());
    EXPECT_EQ(kSlots[0], cardOf("f1"));
    // A record holds either a reserve index or a place index, with -1 in the other: f1 stands in
    // slot 0, while p3 has reserve index -1.
    EXPECT_EQ(0, hero("f1")->reserveIndex);
    EXPECT_EQ(0, hero("f1")->savedReserveIndex);
    EXPECT_EQ(kPlaces[3], cardOf("p3"));
    EXPECT_EQ(-1, hero("p3")->reserveIndex);
    EXPECT_EQ(kPlaces[3], shown->getHeroPos(3));
    EXPECT_EQ(kPlaces[4], shown->getSelectPos(4));
    EXPECT_EQ(kSlots[1], shown->getUnSelectPos(1));

    // Places 3 and 6 stand empty: the others are numbered in place order.
    const char* order[] = {"1", "2", nullptr, "3", "4", nullptr};
    for (int i = 0; i < 6; ++i) {
        engine::Label* attack = label(shown, "m_AttackOrder" + std::to_string(i + 1));
        EXPECT_EQ(201, attack->getZOrder());
        // One below the number's 201, so the background cannot cover the digit.
        EXPECT_EQ(200, member<engine::Sprite>(shown, ("m_AttackOrderBG" + std::to_string(i + 1)).c_str())->getZOrder());
        EXPECT_EQ(order[i] != nullptr, attack->isVisible()) << i;
        if (order[i]) {
            EXPECT_EQ(order[i], attack->getString()) << i;
        }
    }
    engine::Label* name = label(shown, "m_PlaceDesc2");
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ("name of p1", name->getString());
    EXPECT_EQ(engine::Color3B(255, 255, 0), name->getColor());
    EXPECT_FALSE(label(shown, "m_PlaceDesc3")->isVisible());
    engine::Label* locked = label(shown, "m_PlaceDesc6");
    EXPECT_TRUE(locked->isVisible());
    // The text is the open level followed by the phrase from the data table, in white; a hero's
    // name is yellow.
    EXPECT_EQ("30" + GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("EmbattleScene_On_Level"),
              locked->getString());
    EXPECT_EQ(engine::Color3B(255, 255, 255), locked->getColor());

    // The lock has no member name to fetch it by. It is counted as a sprite standing at the sixth
    // place, leaving out the selection frame that shares the position.
    int locks = 0;
    for (engine::Node* child : shown->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && child->getPosition() == kPlaces[5] && sprite != member<engine::Sprite>(shown, "m_SelectPosition6")) {
            ++locks;
        }
    }
    EXPECT_EQ(1, locks);
}

TEST_F(EmBattleSceneTest, DropsSendTheWholeLineUpAsTheServerRecordsIt)
{
    struct Case {
        const char* what;
        Point from;
        Point to;
        std::vector<Sent> sent;
        // Where each hero stands once the change is accepted: place, reserve, card.
        std::vector<std::tuple<const char*, int, int, Point>> after;
    };
    // Entries are sent in record order, so the free heroes come before the placed ones. A hero put
    // down is sent once more with its old index and DOWN: p3@3. A placed hero pushed out by a free
    // one is not sent at all: when f1 takes place 0, p0 is absent from the list and gets slot 0.
    // Swapping two free heroes still sends a request, with the placed heroes unchanged.
    const Case cases[] = {
        {"place onto place", kPlaces[0], kPlaces[1], {{"p0", 1, true}, {"p1", 0, true}, {"p3", 3, true}},
         {{"p0", 1, -1, kPlaces[1]}, {"p1", 0, -1, kPlaces[0]}}},
        {"placed onto an empty slot", kPlaces[3], kSlots[2], {{"p0", 0, true}, {"p1", 1, true}, {"p3", 3, false}},
         {{"p3", -1, 2, kSlots[2]}}},
        {"free onto placed", kSlots[0], kPlaces[0], {{"f1", 0, true}, {"p1", 1, true}, {"p3", 3, true}},
         {{"f1", 0, -1, kPlaces[0]}, {"p0", -1, 0, kSlots[0]}}},
        {"free onto an empty place", kSlots[1], kPlaces[2],
         {{"f2", 2, true}, {"p0", 0, true}, {"p1", 1, true}, {"p3", 3, true}}, {{"f2", 2, -1, kPlaces[2]}}},
        {"free onto free", kSlots[0], kSlots[1], {{"p0", 0, true}, {"p1", 1, true}, {"p3", 3, true}},
         {{"f1", -1, 1, kSlots[1]}, {"f2", -1, 0, kSlots[0]}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyWith(kFormation, changeReply(EmbattleEnum_EmbattleResulttType_Success));
        EmBattleScene* shown = showFormation(kLineUp);
        ASSERT_NE(nullptr, shown);
        // The count runs on over the cases, so each is measured from its own start.
        const std::size_t before = formationRequests();
        drag(c.from, c.to);
        EXPECT_TRUE(loadingShown());
        ASSERT_TRUE(waitForReply());
        ASSERT_EQ(before + 1, formationRequests());
        EXPECT_EQ(c.sent, lastLineUp());
        for (const auto& [id, place, reserve, card] : c.after) {
            SCOPED_TRACE(id);
            EXPECT_EQ(place, hero(id)->placeIndex);
            // After an accepted change the saved value equals the current one; a later refusal
            // would roll back to it.
            EXPECT_EQ(place, hero(id)->savedPlaceIndex);
            EXPECT_EQ(reserve, hero(id)->reserveIndex);
            EXPECT_EQ(reserve, hero(id)->savedReserveIndex);
            EXPECT_EQ(card, cardOf(id));
            // The home position has to move with the card, since a drag that finds no target
            // returns there.
            EXPECT_EQ(card, hero(id)->homePosition);
            // Back to 0 after the drop, so that no card stays above the others.
            EXPECT_EQ(0, hero(id)->card->getZOrder());
        }
    }
}

TEST_F(EmBattleSceneTest, DragsThatFindNoOpenTargetGoHomeAndSendNothing)
{
    struct Case {
        const char* what;
        Point to;
    };
    // Four ends outside the drag area, one on the closed place, and one at (170, 470), the exact
    // middle between the centres of places 1, 2, 4 and 5.
    const Case cases[] = {
        {"below the area", Point(100, 60)},
        {"above the area", Point(100, 700)},
        {"at the left edge", Point(5, 300)},
        {"at the right edge", Point(478, 300)},
        {"onto the locked place", kPlaces[5]},
        {"between the frames", Point(170, 470)},
    };
    // One screen serves all the cases, so each drag also shows that the one before it left nothing
    // behind.
    EmBattleScene* shown = showFormation(kLineUp);
    ASSERT_NE(nullptr, shown);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drag(kPlaces[0], c.to);
        m_engine.stepFrame();
        EXPECT_EQ(kPlaces[0], cardOf("p0"));
        EXPECT_EQ(0, hero("p0")->placeIndex);
        EXPECT_EQ(0, hero("p0")->card->getZOrder());
    }
    EXPECT_EQ(0u, formationRequests());
    // Dropping a card on the locked place stays silent; the toast belongs to a tap on it.
    EXPECT_EQ(nullptr, shownOverHub<PopTipsView>());
}

TEST_F(EmBattleSceneTest, ADragPastTheEdgeEndsThereAndLaterMovesChangeNothing)
{
    EmBattleScene* shown = showFormation(kLineUp);
    ASSERT_NE(nullptr, shown);
    TouchInjector::press(kPlaces[0]);
    // A move inside the area comes first, so the card is really being dragged when the next move
    // crosses the lower edge.
    TouchInjector::move(Point(100, 300));
    TouchInjector::move(Point(100, 70));
    // The card is home before the finger is lifted: leaving the area ends the drag by itself.
    EXPECT_EQ(kPlaces[0], cardOf("p0"));
    // Ends on an occupied place. Were the drag still alive, this release would swap p0 with p1 and
    // send a request.
    TouchInjector::move(kPlaces[1]);
    TouchInjector::release(kPlaces[1]);
    m_engine.stepFrame();
    EXPECT_EQ(kPlaces[0], cardOf("p0"));
    EXPECT_EQ(0u, formationRequests());
}

TEST_F(EmBattleSceneTest, ATapOnALockedPlaceToastsItsOpenLevelAndSendsNothing)
{
    EmBattleScene* shown = showFormation(kLineUp);
    ASSERT_NE(nullptr, shown);
    TouchInjector::tap(kPlaces[5]);
    // Searched from the running scene down, as the toast may hang at any depth there, and before a
    // frame is stepped.
    PopTipsView* toast = findUnder<PopTipsView>(engine::Director::instance().getRunningScene());
    ASSERT_NE(nullptr, toast);
    EXPECT_EQ("30" + GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("EmbattleScene_On_Level"),
              toast->getTextLabel()->getString());
    m_engine.stepFrame();
    EXPECT_EQ(0u, formationRequests());
}

TEST_F(EmBattleSceneTest, ARefusalRollsBothCardsBackAndATransportErrorKeepsThem)
{
    // First round: the server answers but refuses, so both swapped cards have to return, p0 to
    // index 0 and p1 to index 1.
    replyWith(kFormation, changeReply(EmbattleEnum_EmbattleResulttType_Fail));
    EmBattleScene* shown = showFormation(kLineUp);
    ASSERT_NE(nullptr, shown);
    drag(kPlaces[0], kPlaces[1]);
    ASSERT_TRUE(waitForReply());
    ASSERT_NE(nullptr, shownOverHub<WindowsTips>());
    EXPECT_EQ("not allowed", shownOverHub<WindowsTips>()->getMessageLabel()->getString());
    EXPECT_EQ(kPlaces[0], cardOf("p0"));
    EXPECT_EQ(kPlaces[1], cardOf("p1"));
    EXPECT_EQ(0, hero("p0")->placeIndex);
    EXPECT_EQ(1, hero("p1")->placeIndex);
    EXPECT_EQ(-1, hero("p1")->reserveIndex);

    // Takes the first tip away, so that the wait below cannot be satisfied by it.
    ScenesManager::shareManage()->removeAllSubLayer();
    // Second round: a header with code 500 and no content. The change was neither accepted nor
    // refused, so the cards stay swapped and p0 keeps place index 1.
    replyWithBytes(kFormation, testsupport::replyBytes(testsupport::replyHeader(kFormation, "500"), nullptr));
    drag(kPlaces[0], kPlaces[1]);
    ASSERT_TRUE(stepUntil([&] { return shownOverHub<WindowsTips>() != nullptr; }));
    EXPECT_EQ("网络繁忙，请稍后重试", shownOverHub<WindowsTips>()->getMessageLabel()->getString());
    EXPECT_EQ(kPlaces[1], cardOf("p0"));
    EXPECT_EQ(kPlaces[0], cardOf("p1"));
    EXPECT_EQ(1, hero("p0")->placeIndex);
    // Nothing waits any more: the next drop sends the line-up as shown.
    ScenesManager::shareManage()->removeAllSubLayer();
    replyWith(kFormation, changeReply(EmbattleEnum_EmbattleResulttType_Success));
    drag(kPlaces[3], kPlaces[2]);
    ASSERT_TRUE(waitForReply());
    // One refused, one failed and one accepted. The last line-up carries the swap of the failed
    // round as well: p0 at 1, p1 at 0, and p3 at its new place 2.
    EXPECT_EQ(3u, formationRequests());
    EXPECT_EQ((std::vector<Sent>{{"p0", 1, true}, {"p1", 0, true}, {"p3", 2, true}}), lastLineUp());
}

// A return whose line-up request fails leaves the screen up: its formation replies are still
// read and every drop is still sent.
TEST_F(EmBattleSceneTest, AFailedReturnLeavesLaterDropsSentAndConfirmed)
{
    // The way back to the hub asks for the heroes first; this makes that request fail while
    // formation requests go on succeeding.
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_Hero, "500"), nullptr));
    replyWith(kFormation, changeReply(EmbattleEnum_EmbattleResulttType_Success));
    EmBattleScene* shown = showFormation(kLineUp);
    ASSERT_NE(nullptr, shown);
    // The member is a container; the item to tap is its first child.
    tap(member<engine::Node>(shown, "m_OnReturnMenu")->getChildren().front());
    ASSERT_TRUE(stepUntil([&] { return shownOverHub<WindowsTips>() != nullptr; }));
    EXPECT_EQ(1u, requestsOf(RequestEnum_Command_Hero));
    // The same object as before: the screen stayed up and was not rebuilt.
    ASSERT_EQ(shown, formation());
    ScenesManager::shareManage()->removeAllSubLayer();

    drag(kPlaces[0], kPlaces[1]);
    ASSERT_TRUE(waitForReply());
    // The saved index changes on confirmation, so it shows that the reply was read and not merely
    // that the drop was sent.
    EXPECT_EQ(1, hero("p0")->savedPlaceIndex);
    drag(kPlaces[3], kPlaces[2]);
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(2u, formationRequests());
    EXPECT_EQ(2, hero("p3")->savedPlaceIndex);
}

TEST_F(EmBattleSceneTest, TheReturnGoesBackToTheHub)
{
    replyWith(RequestEnum_Command_Hero, lineUp({"A"}));
    EmBattleScene* shown = showFormation(kLineUp);
    ASSERT_NE(nullptr, shown);
    tap(member<engine::Node>(shown, "m_OnReturnMenu")->getChildren().front());
    // The hub returns only after the hero request has been answered, so the test steps until it is
    // there.
    ASSERT_TRUE(stepUntil([&] { return hub() != nullptr; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    // The records went with the screen; no card is left pointing at it.
    EXPECT_EQ(0, data().getEmBattleIndexSize());
}

TEST_F(EmBattleSceneTest, ReservePagesCountTheFreeHeroesOnly)
{
    struct Case {
        const char* what;
        std::vector<Hero> heroes;
        int lastPage;
    };
    // A page holds four slots. Five free heroes need two pages; three need one, although the seven
    // heroes in all would fill two if the placed ones were counted.
    const Case cases[] = {
        {"five free of seven", {{"f1", -1}, {"f2", -1}, {"f3", -1}, {"f4", -1}, {"f5", -1}, {"p0", 0}, {"p1", 1}}, 2},
        {"three free of seven", {{"f1", -1}, {"f2", -1}, {"f3", -1}, {"p0", 0}, {"p1", 1}, {"p2", 2}, {"p3", 3}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmBattleScene* shown = showFormation(c.heroes);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(Point(-1, -1), c.lastPage == 2 ? cardOf("f5") : Point(-1, -1));
        shown->onRightMenu(nullptr);
        EXPECT_EQ(c.lastPage, shown->getPage());
        // A second press on the last page must leave the page number where it is.
        shown->onRightMenu(nullptr);
        EXPECT_EQ(c.lastPage, shown->getPage());
        if (c.lastPage == 2) {
            // The fifth free hero takes the first slot of page 2 and f1 loses its card. The placed
            // heroes do not take part in paging, so p0 stays.
            EXPECT_EQ(kSlots[0], cardOf("f5"));
            EXPECT_EQ(Point(-1, -1), cardOf("f1"));
            EXPECT_EQ(kPlaces[0], cardOf("p0"));
            shown->onLeftMenu(nullptr);
            EXPECT_EQ(1, shown->getPage());
            EXPECT_EQ(kSlots[0], cardOf("f1"));
            EXPECT_EQ(Point(-1, -1), cardOf("f5"));
        }
        // Both cases are on page 1 by now, so this press checks the lower end: the number must not
        // fall below 1.
        shown->onLeftMenu(nullptr);
        EXPECT_EQ(1, shown->getPage());
    }
}

TEST_F(EmBattleSceneTest, GuideTypeOneRunsFromTheHubThroughTheFormationToItsEnd)
{
    // Starts guide type 1 from its first step, with both pending entries set to -1; at the end the
    // type itself must be -1.
    player().guideType = 1;
    player().guideStep = 0;
    player().pendingGuideTypes[0] = -1;
    player().pendingGuideTypes[1] = -1;
    // Unlike in showFormation, the index is asked from the server here, because the test goes
    // through the more menu's own button.
    replyWith(kFormation, formationIndex(kLineUp));
    MainLayer* hubLayer = showHub();
    ASSERT_NE(nullptr, hubLayer);
    m_engine.stepFrame();
    // The step moves on in the guide check of a frame, so a frame is stepped before each reading.
    EXPECT_EQ(1, player().guideStep);
    tap(member<engine::ControlButton>(hubLayer, "m_MoreButton"));
    m_engine.stepFrame();
    auto* menu = dynamic_cast<MainMoreLayer*>(frame()->getContentLayer());
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(2, player().guideStep);
    m_engine.stepSeconds(0.6);
    tap(member<engine::ControlButton>(menu, "m_EmBattleButton"));
    ASSERT_TRUE(stepUntil([&] { return formation() != nullptr; }));
    m_engine.stepFrame();
    // Step 3's mask with its arrow from the first slot to the fifth place, and the step at 4.
    EXPECT_EQ(4, player().guideStep);
    auto* mask = dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
    ASSERT_NE(nullptr, mask);
    EXPECT_FLOAT_EQ(480, mask->getMask().getHoleWidth());
    EXPECT_FLOAT_EQ(600, mask->getMask().getHoleHeight());

    // Replaces the index reply queued above; the next formation request is a change and needs a
    // change reply.
    replyWith(kFormation, changeReply(EmbattleEnum_EmbattleResulttType_Success));
    // The drag the guide's arrow shows: first reserve slot to fifth place, which is index 4 in the
    // record.
    drag(kSlots[0], kPlaces[4]);
    ASSERT_TRUE(waitForReply());
    m_engine.stepFrame();
    EXPECT_EQ(4, hero("f1")->savedPlaceIndex);
    TipsGuide* bubble = shownOverHub<TipsGuide>();
    ASSERT_NE(nullptr, bubble);
    // The accepted drop swaps the mask for a tips bubble, so the two are not on screen together.
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));

    TouchInjector::tap(Point(240, 100));
    // The tap itself moves the step to 5. The guide is closed by the check in the next frame,
    // which resets type and step and leaves no layer over the hub frame.
    EXPECT_EQ(5, player().guideStep);
    m_engine.stepFrame();
    EXPECT_EQ(-1, player().guideType);
    EXPECT_EQ(0, player().guideStep);
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
}

} // namespace
