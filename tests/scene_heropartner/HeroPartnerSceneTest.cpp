/*
 * Exercises the partner screen: its head strip, its strip of large pictures, the labels and worn
 * items of the selected partner, and the requests its buttons send. A single selected index ties
 * these together, so a swipe, a touched head and a direct updateHeroHead must all leave both
 * strips and the labels on the same partner. The partner list lives in shared data outside the
 * screen, which is why several tests check whether it survives leaving, a dismissal or a refusal.
 * Replies are queued before the action that asks for them, and the engine is then stepped until
 * their effect shows.
 */
#include "PartnerFixture.h"

#include "Business/HeroPartnerBLL/HeroPartnerSceneProObj.h"
#include "Data/HeroPartner.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/ChildrenOf.h"
#include "support/LogCapture.h"
#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "EquipmentService.pb.h"
#include "HeroTrainService.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;

class HeroPartnerSceneTest : public PartnerFixture {
protected:
    static engine::Label* label(HeroPartnerScene* screen, const char* name) { return member<engine::Label>(screen, name); }
    static engine::NineSliceSprite* pictureArea(HeroPartnerScene* screen)
    {
        return member<engine::NineSliceSprite>(screen, "m_HeroImageBG");
    }
    // Turns a distance from the picture's middle into a screen point: dx counts from the middle,
    // while y is taken as it is. It relies on the area's position being its lower left corner, as
    // pictureMiddleY does.
    static engine::Point inPicture(HeroPartnerScene* screen, float dx, float y)
    {
        engine::NineSliceSprite* area = pictureArea(screen);
        return engine::Point(area->getPosition().x + area->getContentSize().width / 2.0f + dx, y);
    }
    static float pictureMiddleY(HeroPartnerScene* screen)
    {
        engine::NineSliceSprite* area = pictureArea(screen);
        return area->getPosition().y + area->getContentSize().height / 2.0f;
    }
    // A swipe over the picture from its middle by dx, ending at height endY.
    void swipe(HeroPartnerScene* screen, float dx, float endY)
    {
        // The touch starts at the middle height in every swipe, so only the end point decides
        // between a turn and going back.
        const float y = pictureMiddleY(screen);
        TouchInjector::pressMoveRelease(inPicture(screen, 0, y), inPicture(screen, dx, endY));
        m_engine.stepFrame();
    }
    static float pictureWidth(HeroPartnerScene* screen) { return pictureArea(screen)->getContentSize().width; }
};

TEST_F(HeroPartnerSceneTest, OpeningOnPartnerFiveShowsItsHeadFourthItsPictureAndItsValues)
{
    HeroPartnerScene* screen = openOn(8, 5);
    ASSERT_NE(nullptr, screen);
    // The manager keeps the selection outside the screen, and it has to match what the screen
    // shows.
    EXPECT_EQ(5, HeroPartnerSceneManager::shareManager()->getSelectHero());
    EXPECT_EQ("p5", HeroPartnerSceneManager::shareManager()->getCurrentHeroId());

    CUITableView* heads = screen->getHeadTable();
    ASSERT_NE(nullptr, heads);
    // Head 5 starts at 5 * 104 = 520. The fourth place starts at 3 * 104 = 312, so the strip moves
    // 208 points to the left.
    EXPECT_EQ(engine::Point(312 - 520, 0), heads->getContentOffset());
    auto* placeholder = member<engine::NineSliceSprite>(screen, "m_ShowHeadTar");
    EXPECT_EQ(engine::Size(420, placeholder->getContentSize().height + 15), heads->getViewSize());
    EXPECT_EQ(placeholder->getPosition() + engine::Point(30, 0), heads->getPosition());
    EXPECT_EQ(engine::Size(104, 78), screen->tableCellSizeForIndex(heads, 0));
    EXPECT_EQ(8u, screen->numberOfCellsInTableView(heads));

    CUITableView* pictures = screen->getImageTable();
    ASSERT_NE(nullptr, pictures);
    // Each picture cell is as wide as the picture area, so partner n is in view at an offset of -n
    // widths.
    EXPECT_EQ(engine::Point(-5 * pictureWidth(screen), 0), pictures->getContentOffset());
    EXPECT_EQ(pictureArea(screen)->getContentSize(), pictures->getViewSize());

    EXPECT_EQ("name 5", label(screen, "m_RoleName")->getString());
    EXPECT_EQ("15", label(screen, "m_RoleLevel")->getString());
    EXPECT_EQ("1200/5000", label(screen, "m_RoleExperience")->getString());
    EXPECT_EQ("career 5", label(screen, "m_RoleJob")->getString());
    EXPECT_EQ("305", label(screen, "m_RoleLife")->getString());
    // Power, skill and magic are 40, 50 and 60 plus the index, so a mixed-up label or partner
    // shows in the number.
    EXPECT_EQ("45", label(screen, "m_RolePower")->getString());
    EXPECT_EQ("55", label(screen, "m_RoleSkill")->getString());
    EXPECT_EQ("65", label(screen, "m_RoleMagic")->getString());
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_EQ(200, member<engine::Node>(screen, "m_TReturnMenu")->getZOrder());
}

TEST_F(HeroPartnerSceneTest, ThePictureStripHoldsOnePictureWideFigureCellPerPartner)
{
    HeroPartnerScene* screen = openOn(8, 5);
    ASSERT_NE(nullptr, screen);
    CUITableView* pictures = screen->getImageTable();
    ASSERT_NE(nullptr, pictures);
    CUITableViewCell* shown = pictures->cellAtIndex(5);
    ASSERT_NE(nullptr, shown) << "the chosen partner's picture is in the window";
    EXPECT_FLOAT_EQ(5 * pictureWidth(screen), shown->getPosition().x);
    // A picture cell must hold one bare sprite. A head in it would mean that the picture strip was
    // given the cells of the head strip.
    EXPECT_TRUE(testsupport::childrenOf<HeroPartnerHead>(shown).empty());
    EXPECT_EQ(1u, testsupport::childrenOf<engine::Sprite>(shown).size());
}

TEST_F(HeroPartnerSceneTest, OpeningOnAnEarlyPartnerLeavesTheHeadStripAtItsStart)
{
    // Head 3 spans 312 to 416 and still fits into the 420 point window, so it is the last partner
    // for which the strip need not move.
    HeroPartnerScene* screen = openOn(8, 3);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(engine::Point(0, 0), screen->getHeadTable()->getContentOffset());
}

TEST_F(HeroPartnerSceneTest, TheExperienceBarIsAShareOfTheFrameCappedAtFullAndHiddenBelowOnePercent)
{
    struct Case {
        long long exp;
        long long upgradeExp;
        float scale;
        bool shown;
    };
    // 1200 of 5000 is 0.24. 40 of 5000 is 0.008, below one percent, so the bar is hidden although
    // its scale is still set. 6000 of 5000 would be 1.2 and is held at 1.
    for (const Case& c : std::vector<Case>{{1200, 5000, 0.24f, true},
                                           {40, 5000, 0.008f, false},
                                           {6000, 5000, 1.0f, true},
                                           // No next level: no progress, never a NaN scale.
                                           {0, 0, 0.0f, false},
                                           {300, 0, 0.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.exp) + "/" + std::to_string(c.upgradeExp));
        HeroResponse list = partnerList(2);
        list.mutable_battleforcebuf(1)->set_exp(c.exp);
        list.mutable_battleforcebuf(1)->set_upgradeexp(c.upgradeExp);
        HeroPartnerScene* screen = openOn(list, 1);
        ASSERT_NE(nullptr, screen);
        auto* bar = member<engine::NineSliceSprite>(screen, "m_HeroExperience");
        auto* frame = member<engine::NineSliceSprite>(screen, "m_RoleUpExperienceTar");
        // The bar's own size is the full width of its frame in every case; the progress lies in
        // the horizontal scale alone.
        EXPECT_EQ(engine::Size(frame->getContentSize().width, 16), bar->getContentSize());
        EXPECT_NEAR(c.scale, bar->getScaleX(), 1e-6);
        EXPECT_FALSE(std::isnan(bar->getScaleX()));
        EXPECT_EQ(c.shown, bar->isVisible());
    }
}

TEST_F(HeroPartnerSceneTest, TheOwnRoleHidesDismissalAndInheritance)
{
    // Index 0 is the player's own role, which can be neither dismissed nor used for inheritance.
    HeroPartnerScene* screen = openOn(3, 0);
    ASSERT_NE(nullptr, screen);
    auto* dismissal = member<engine::ControlButton>(screen, "m_OnExitPressed");
    auto* inheritance = member<engine::ControlButton>(screen, "m_OnNotOpenButton");
    EXPECT_FALSE(dismissal->isVisible());
    EXPECT_FALSE(inheritance->isVisible());
    // Both buttons must return on the same screen, so each change of partner has to set their
    // visibility and not just hide them.
    screen->updateHeroHead(2);
    EXPECT_TRUE(dismissal->isVisible());
    EXPECT_TRUE(inheritance->isVisible());
}

TEST_F(HeroPartnerSceneTest, SwipesBeyondThirtyPointsInsideThePictureBandTurnThePartner)
{
    struct Case {
        const char* what;
        int from;
        float dx;
        // The end point's height against the picture band: 0 its middle, -1 its bottom edge,
        // 1 its top edge.
        int endEdge;
        int selected;
    };
    // The limit is strict: 31 points turn the partner, while 30 bring the picture back. The band's
    // edges are outside it too, so 60 points ending on an edge do not count. There is no wrap from
    // the first partner to the last or the other way round.
    for (const Case& c : std::vector<Case>{{"31 left: next", 2, -31, 0, 3},
                                           {"30 left: back", 2, -30, 0, 2},
                                           {"31 right: previous", 2, 31, 0, 1},
                                           {"30 right: back", 2, 30, 0, 2},
                                           {"ending on the band's bottom edge: back", 2, -60, -1, 2},
                                           {"ending on the band's top edge: back", 2, 60, 1, 2},
                                           {"right on the first: kept", 0, 60, 0, 0},
                                           {"left on the last: kept", 4, -60, 0, 4}}) {
        SCOPED_TRACE(c.what);
        HeroPartnerScene* screen = openOn(5, c.from);
        ASSERT_NE(nullptr, screen);
        engine::NineSliceSprite* area = pictureArea(screen);
        // The band reaches from the area's position up by its height, and these two sums give its
        // exact edges.
        const float bottom = area->getPosition().y;
        const float endY = c.endEdge == 0 ? pictureMiddleY(screen)
                                          : (c.endEdge < 0 ? bottom : bottom + area->getContentSize().height);
        swipe(screen, c.dx, endY);
        EXPECT_EQ(c.selected, screen->getSelectHero());
        // Checked after swipes that change nothing as well, because the strip then has to return
        // to the picture it came from and not stop in between.
        EXPECT_EQ(engine::Point(-c.selected * pictureWidth(screen), 0), screen->getImageTable()->getContentOffset());
        EXPECT_EQ("name " + std::to_string(c.selected), label(screen, "m_RoleName")->getString());
    }
}

TEST_F(HeroPartnerSceneTest, SwipingPastTheHeadWindowMovesTheStripByOneHeadOrPutsTheHeadFirst)
{
    HeroPartnerScene* screen = openOn(8, 3);
    ASSERT_NE(nullptr, screen);
    swipe(screen, -60, pictureMiddleY(screen));
    ASSERT_EQ(4, screen->getSelectHero());
    // Head 4 spans 416 to 520 and passes the window's end at 420. One head further, the window
    // covers 104 to 524 and holds it whole.
    EXPECT_EQ(engine::Point(-104, 0), screen->getHeadTable()->getContentOffset());

    // At -416 head 4 is the first one visible, so going back to partner 3 leaves the window on its
    // left side.
    screen->getHeadTable()->setContentOffset(engine::Point(-416, 0), false);
    swipe(screen, 60, pictureMiddleY(screen));
    ASSERT_EQ(3, screen->getSelectHero());
    // Head 3 starts at 312, and an offset of -312 puts it first.
    EXPECT_EQ(engine::Point(-312, 0), screen->getHeadTable()->getContentOffset());
}

TEST_F(HeroPartnerSceneTest, TouchingAHeadSelectsItsPartnerAndTheSelectedHeadChangesNothing)
{
    HeroPartnerScene* screen = openOn(4, 0);
    ASSERT_NE(nullptr, screen);
    CUITableView* heads = screen->getHeadTable();
    // Choosing a partner works on the list already held, so this count must not change.
    const std::size_t sent = server().requestCount();
    screen->tableCellTouched(heads, heads->cellAtIndex(2));
    EXPECT_EQ(2, screen->getSelectHero());
    EXPECT_EQ("name 2", label(screen, "m_RoleName")->getString());
    EXPECT_EQ(engine::Point(-2 * pictureWidth(screen), 0), screen->getImageTable()->getContentOffset());
    // The second touch on the same head must keep the selection, unlike a row in the equipment
    // chooser, where it clears the mark.
    screen->tableCellTouched(heads, heads->cellAtIndex(2));
    EXPECT_EQ(2, screen->getSelectHero());
    m_engine.stepFrames(3);
    EXPECT_EQ(sent, server().requestCount());
}

TEST_F(HeroPartnerSceneTest, TapsActOnThePlaceWhoseStrictBoxHoldsThemAndMovesAboveTenPointsDoNothing)
{
    HeroPartnerScene* screen = openOn(2, 1);
    ASSERT_NE(nullptr, screen);
    auto* first = member<engine::Sprite>(screen, "m_EquimentPlace1");
    // The size of place 1 is used to build the test points for all the places.
    const float w = first->getContentSize().width;
    const float h = first->getContentSize().height;
    auto placeAt = [&](int n) { return member<engine::Sprite>(screen, ("m_EquimentPlace" + std::to_string(n)).c_str())->getPosition(); };
    EquipmentResponse nothingToShow;
    nothingToShow.mutable_request()->set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
    nothingToShow.set_result(EquipmentEnum_ResulttType_Success);
    // This kind of answer leads to a box and not to the chooser, so the partner screen stays for
    // the next tap.
    nothingToShow.set_selectrestype(EquipmentEnum_EquipmentSelectResType_MYTERIOUS_SHOP);
    replyWith(RequestEnum_Command_Equipment, nothingToShow);
    struct Case {
        const char* what;
        engine::Point at;
        int place;
    };
    // The boxes lie differently around their positions: below it for place 1, around it for place
    // 3, above it for 5 and 6. Place 2 reaches half a width to the side, so w / 2 - 1 is inside
    // and w / 2 is on the edge and outside. A change of an anchor therefore moves the touch area
    // as well.
    for (const Case& c : std::vector<Case>{{"under place 1's position", placeAt(1) + engine::Point(0, -h / 2), 1},
                                           {"above place 1's position", placeAt(1) + engine::Point(0, 1), 0},
                                           {"on place 1's position", placeAt(1), 0},
                                           {"place 2", placeAt(2) + engine::Point(w / 2 - 1, -1), 2},
                                           {"on place 2's right edge", placeAt(2) + engine::Point(w / 2, -1), 0},
                                           {"place 3's centre", placeAt(3), 3},
                                           {"place 4's lower part", placeAt(4) + engine::Point(0, -h / 2 + 1), 4},
                                           {"place 5 above its position", placeAt(5) + engine::Point(0, h - 1), 5},
                                           {"under place 6's position", placeAt(6) + engine::Point(0, -1), 0},
                                           {"place 6", placeAt(6) + engine::Point(0, 1), 6}}) {
        SCOPED_TRACE(c.what);
        // The result is 0 when no box holds the point, so places are counted from 1.
        EXPECT_EQ(c.place, screen->equipPlaceAt(c.at));
        // A new capture for each case keeps the lines of earlier taps out of the check.
        testsupport::LogCapture log;
        const std::size_t asked = requestsOf(RequestEnum_Command_Equipment);
        TouchInjector::tap(c.at);
        EXPECT_EQ(c.place != 0, log.logged("m_EquimentPlace" + std::to_string(c.place)));
        // An empty place asks what could go there; the answer here opens the jump box, closed
        // again for the next tap.
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        ScenesManager::shareManage()->removeAllSubLayer();
        // A tap on an empty place sends exactly one equipment request, and a tap outside the boxes
        // sends none.
        EXPECT_EQ(asked + (c.place != 0 ? 1 : 0), requestsOf(RequestEnum_Command_Equipment));
    }
    testsupport::LogCapture log;
    // The touch ends on the centre of place 3, so the end point alone would hit. The 11 points of
    // movement must make it count as a drag.
    TouchInjector::pressMoveRelease(placeAt(3) + engine::Point(-11, 0), placeAt(3));
    EXPECT_FALSE(log.mentioned("m_EquimentPlace"));
}

TEST_F(HeroPartnerSceneTest, WornItemsShowInTheirPlacesTheLaterOfPlaceThreeWinning)
{
    HeroResponse list = partnerList(2);
    // Puts the item on partner 1 only; partner 0 stays bare for comparison with the empty picture.
    auto wear = [&](const char* id, int type, int spriteId) {
        GoodsBuf* item = list.mutable_battleforcebuf(1)->add_equimentlist();
        item->set_id(id);
        item->set_equipmenttype(static_cast<EquipmentEnum_EquipmentTypeBuf>(type));
        item->set_spriteid(spriteId);
    };
    // Types 0 and 6 both belong to place 3, where the later one, with picture 10001, has to win.
    // Type 1 goes to place 2 and has sprite 0, so the fallback picture is expected. Type 9 has no
    // place and must change none.
    wear("hand", 0, 0);
    wear("spell", 6, 10001);
    wear("head", 1, 0);
    wear("odd", 9, 10002);
    HeroPartnerScene* screen = openOn(list, 0);
    ASSERT_NE(nullptr, screen);
    // Textures are compared by pointer. This works because the cache hands out the same texture
    // for the same path.
    auto texture = [&](int place) {
        return member<engine::Sprite>(screen, ("m_EquimentPlace" + std::to_string(place)).c_str())->displayFrame()->getTexture();
    };
    engine::Texture2D* empty = engine::TextureCache::instance().addImage("Texture/NEW/icon_GeZi.png");
    // A missing picture would be null, and the later comparisons could then match null with null.
    ASSERT_NE(nullptr, empty);
    ASSERT_EQ(empty, texture(3));
    screen->updateHeroHead(1);
    EXPECT_EQ(engine::TextureCache::instance().addImage("Texture/Org/hero_10001.png"), texture(3));
    EXPECT_EQ(engine::TextureCache::instance().addImage("Texture/Common/HaLei.png"), texture(2));
    for (int place : {1, 4, 5, 6}) EXPECT_EQ(empty, texture(place)) << place;
    // Going back to the bare partner must reset each place, or the items of the partner shown
    // before would remain.
    screen->updateHeroHead(0);
    for (int place = 1; place <= 6; ++place) EXPECT_EQ(empty, texture(place)) << "the empty picture is back on " << place;
}

TEST_F(HeroPartnerSceneTest, LeavingReleasesTheListUnlessTheAwaitedReplyOpensAScreenThatReadsIt)
{
    struct Case {
        const char* what;
        std::function<void(HeroPartnerScene*)> act;
        bool kept;
    };
    // The list is kept only when an awaited answer opens a screen that reads it. A mere change of
    // partner awaits nothing, so leaving then frees the list.
    const std::vector<Case> cases = {
        {"only swiped", [](HeroPartnerScene* screen) { screen->updateHeroHead(1); }, false},
        {"asked for training", [](HeroPartnerScene* screen) { screen->onCulturePressed(nullptr, 0); }, true},
        {"asked for the attribute page", [](HeroPartnerScene* screen) { screen->onHeroMessageButton(nullptr, 0); }, true},
        {"asked for a dismissal", [](HeroPartnerScene* screen) { screen->updateHeroHead(1); screen->sendHeroExitRequest(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rounds that keep the list would otherwise pass it on to the next one and hide a release
        // or a failure to keep it.
        partners().cleanHeroPartnerData();
        partners().releaseHeroPartnerData();
        HeroPartnerScene* screen = openOn(3, 0);
        ASSERT_NE(nullptr, screen);
        c.act(screen);
        // The screen is left right after the request, without a step in between, so the answer is
        // still open when the screen decides about the list.
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
        EXPECT_EQ(c.kept ? 3 : 0, partners().getHeroPartnerListSize());
        // The manager must drop its pointer in either case, or a late answer could reach a screen
        // that has gone.
        EXPECT_EQ(nullptr, HeroPartnerSceneManager::shareManager()->getHeroPartnerScene()) << "the screen is forgotten";
        m_engine.stepFrames(2);
    }
}

TEST_F(HeroPartnerSceneTest, TheConfirmBoxDismissesThePartnerWhichLeavesTheListAndTheScreenOpensOnTheFirst)
{
    HeroPartnerScene* screen = openOn(4, 3);
    ASSERT_NE(nullptr, screen);
    // Holding the old screen keeps its memory in use, so the new screen cannot get the same
    // address and be taken for the old one.
    engine::Retained<HeroPartnerScene> before;
    before = screen;
    HeroResponse dropped;
    dropped.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_DropOut);
    dropped.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_Hero, dropped);

    YesNoBox* box = show(YesNoBoxNodeLoader::load());
    ASSERT_NE(nullptr, box);
    box->setRequestCmd(YesNoBox::kHeroPartnerExit);
    // The box calls this method on the screen when confirmed, so the screen has to be alive until
    // then.
    box->setAskingObject(screen, engine::callFuncSelector(&HeroPartnerScene::sendHeroExitRequest));
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(box, "m_Confirm"));

    HeroPartnerScene* reopened = reopenedAfter(before);
    ASSERT_NE(nullptr, reopened);
    const HeroRequest sent = lastRequest<HeroRequest>(RequestEnum_Command_Hero);
    EXPECT_EQ(HeroEnum_HeroRequestType_DropOut, sent.requesttype());
    EXPECT_EQ("p3", sent.heroid());
    // Partner 3 no longer exists after the dismissal, so the old index would lie outside the list
    // of three.
    EXPECT_EQ(0, reopened->getSelectHero());
    ASSERT_EQ(3, partners().getHeroPartnerListSize());
    // The entry now last is p2, which shows that p3 was removed and not merely some entry.
    EXPECT_EQ("p2", partners().getHeroPartnerAt(2)->id);
}

TEST_F(HeroPartnerSceneTest, ARefusedDismissalKeepsTheScreenAndTheOwnRoleIsNeverSent)
{
    HeroPartnerScene* screen = openOn(3, 2);
    ASSERT_NE(nullptr, screen);
    HeroResponse refused;
    refused.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_DropOut);
    refused.set_result(HeroEnum_HeroResulttType_FAIL);
    refused.set_reason("in a team");
    replyWith(RequestEnum_Command_Hero, refused);
    screen->sendHeroExitRequest();
    // The overlay goes when the reply has been handled, so its absence tells that the refusal has
    // arrived.
    ASSERT_TRUE(stepUntil([] { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) == nullptr; }));
    EXPECT_EQ(screen, openScreen());
    EXPECT_EQ(3, partners().getHeroPartnerListSize());

    const std::size_t sent = requestsOf(RequestEnum_Command_Hero);
    // Index 0 is the own role. The request is stopped on the client, so the count must stay the
    // same over the next frames.
    screen->updateHeroHead(0);
    screen->sendHeroExitRequest();
    m_engine.stepFrames(3);
    EXPECT_EQ(sent, requestsOf(RequestEnum_Command_Hero));
    EXPECT_EQ(1u, testsupport::childrenOf<PopTipsView>(screen).size()) << "the own role cannot leave";
}

TEST_F(HeroPartnerSceneTest, TrainingAsksTheSelectedPartnersTrainingWithTheLoadingOverlay)
{
    HeroPartnerScene* screen = openOn(3, 1);
    ASSERT_NE(nullptr, screen);
    tap(member<engine::ControlButton>(screen, "m_OnCulturePressed"));
    EXPECT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    // Waits for exactly one training request; a second one from the same tap would not be accepted
    // here.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(RequestEnum_Command_HeroTrain) == 1; }));
    const HeroTrainRequest sent = lastRequest<HeroTrainRequest>(RequestEnum_Command_HeroTrain);
    EXPECT_EQ(HeroTrainEnum_HeroTrainRequestType_TrainIndex, sent.requesttype());
    EXPECT_EQ("p1", sent.heroid());
}

TEST_F(HeroPartnerSceneTest, AReplyOfAnotherCommandOnlyTakesTheLoadingOverlayAway)
{
    HeroPartnerScene* screen = openOn(3, 1);
    ASSERT_NE(nullptr, screen);
    HeroResponse dropped;
    dropped.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_DropOut);
    dropped.set_result(HeroEnum_HeroResulttType_SUCCESS);
    // The dismissal's answer comes back under the training command.
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::okReply(RequestEnum_Command_HeroTrain, testsupport::contentOf(dropped)));
    screen->sendHeroExitRequest();
    // Confirms that the overlay was up, since its absence in the next wait would otherwise prove
    // nothing.
    ASSERT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    ASSERT_TRUE(stepUntil([] { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) == nullptr; }));
    // If the body were read as the successful dismissal it contains, p1 would leave the list and
    // the screen would be opened again. The two frames give that time to show.
    m_engine.stepFrames(2);
    EXPECT_EQ(screen, openScreen());
    EXPECT_EQ(3, partners().getHeroPartnerListSize());
}

TEST_F(HeroPartnerSceneTest, AnotherPlayersKeptListIsReplacedByTheOwnBeforeTheScreenActsOnIt)
{
    struct Case {
        const char* what;
        HeroEnum_HeroResulttType result;
        bool reopened;
    };
    const Case cases[] = {
        {"own list given", HeroEnum_HeroResulttType_SUCCESS, true},
        {"own list refused", HeroEnum_HeroResulttType_NOCOINS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The viewer's list of another player, as leaving it with the god heads asked keeps it.
        HeroResponse foreign = partnerList(3);
        // The other user's id in the echoed request is what marks the list as foreign.
        foreign.mutable_request()->set_otheruserid("rival");
        HeroResponse own = partnerList(5);
        own.set_result(c.result);
        // Queued before the screen is shown, because the screen asks for the own list while it
        // enters.
        replyWith(RequestEnum_Command_Hero, own);
        const std::size_t before = requestsOf(RequestEnum_Command_Hero);
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(testsupport::contentOf(foreign)));
        ScenesManager::shareManage()->showPartnerScene(1);
        // The screen asks as it enters, and its answer may replace it within the same frames.
        engine::Retained<HeroPartnerScene> first;
        first = HeroPartnerSceneManager::shareManager()->getHeroPartnerScene();
        ASSERT_NE(nullptr, first.get());
        // The earlier count is the base, as the second case runs after requests of the first.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(RequestEnum_Command_Hero) > before; }));
        const HeroRequest sent = lastRequest<HeroRequest>(RequestEnum_Command_Hero);
        EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, sent.requesttype());
        // A request without another user's id asks for the player's own list.
        EXPECT_FALSE(sent.has_otheruserid());
        if (c.reopened) {
            HeroPartnerScene* reopened = reopenedAfter(first);
            ASSERT_NE(nullptr, reopened);
            EXPECT_TRUE(partners().isOwnPartnerList());
            // Five heads instead of three show that the strip was built from the new list.
            EXPECT_EQ(5u, reopened->numberOfCellsInTableView(reopened->getHeadTable()));
            // The screen was shown on partner 1 of the foreign list. That index means nothing in
            // the own list, so the selection starts again at 0.
            EXPECT_EQ(0, reopened->getSelectHero());
        } else {
            // Without an own list the screen has nothing it may act on, so it gives way to the
            // main layer and the manager forgets it.
            ASSERT_TRUE(stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; }));
            EXPECT_EQ(nullptr, HeroPartnerSceneManager::shareManager()->getHeroPartnerScene());
        }
        // Leaves for the hub so that the next case does not start with this case's screen still
        // shown.
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrames(2);
    }
}

TEST_F(HeroPartnerSceneTest, ATransportErrorShowsItsTextInAMessageBox)
{
    HeroPartnerScene* screen = openOn(3, 1);
    ASSERT_NE(nullptr, screen);
    // The error is handed in directly, with no request behind it. The box must appear and the
    // selection must stay.
    screen->onExecuteHttpError(-2, "server away");
    m_engine.stepFrame();
    auto* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, screen->getSelectHero());
}

TEST_F(HeroPartnerSceneTest, TheGuideRowsShowTheirStepAndAdvanceIt)
{
    struct Case {
        int type;
        int step;
    };
    // Each pair names a guide and the step at which this screen has something to point at. Showing
    // it moves the step on by one, for example from 6 to 7.
    for (const Case& c : std::vector<Case>{{0, 6}, {0, 9}, {3, 2}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.step));
        player().guideType = c.type;
        player().guideStep = c.step;
        HeroPartnerScene* screen = openOn(3, 0);
        ASSERT_NE(nullptr, screen);
        m_engine.stepFrames(2);
        EXPECT_EQ(c.step + 1, player().guideStep);
        // The screen must accept touches while the guide is up, or the player could not follow it.
        EXPECT_TRUE(screen->isTouchEnabled());
        // Layers left over from this round would otherwise lie above the screen of the next one.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
    // Step 6 counts in guide 0 but not in guide 5, so the step number alone must not advance
    // anything.
    player().guideType = 5;
    player().guideStep = 6;
    ASSERT_NE(nullptr, openOn(3, 0));
    m_engine.stepFrames(2);
    EXPECT_EQ(6, player().guideStep);
}

} // namespace
