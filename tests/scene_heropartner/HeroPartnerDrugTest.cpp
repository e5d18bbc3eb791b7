/*
 * Opens the drug screen through the partner screen's drug button and drives it with swipes, taps
 * on the strip of partner heads and taps on the row buttons. A swipe changes the drug kind, a head
 * tap changes the partner, and a row button uses a drug of that quality level; each sends a
 * request whose reply fills or updates the page of the current kind. Pages share the screen's
 * requesting flag, which makes further input be dropped until the reply or error clears it. Tests
 * therefore set the reply first, act, and then wait for it to be handled. The last tests cover the
 * ways out of the screen and what they do to the partner list.
 */
#include "PartnerFixture.h"

#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "Data/HeroDrug.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroPartnerDrug.h"
#include "Scene/HeroPartner/HeroPartnerDrugPage.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "HeroDrugService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;

// One drug row: how many were used and the most allowed. used may exceed most, and most may be 0.
struct Row {
    int used;
    int most;
};

class HeroPartnerDrugTest : public PartnerFixture {
protected:
    // Quality levels are numbered from 1 in list order, so the first entry fills row 1. A row can
    // be consumed while used is below most: {3, 10} gives 1, {12, 10} gives 0 and {0, 0} gives 0.
    static HeroDrugResponse drugList(HeroDrugEnum_HeroDrugType kind, const std::vector<Row>& rows)
    {
        HeroDrugResponse reply;
        reply.mutable_request()->set_requesttype(HeroDrugEnum_HeroDrugRequestType_Index);
        reply.mutable_request()->set_drugtype(kind);
        reply.set_result(HeroDrugEnum_HeroDrugResultType_Success);
        HeroDrugBuf* drugs = reply.mutable_drugbuf();
        int level = 1;
        for (const Row& row : rows) {
            HeroDrugConsumeBuf* item = drugs->add_consumeitem();
            item->set_qualitylevel(level++);
            item->set_consumecount(row.used);
            item->set_maxconsumecount(row.most);
            item->set_canconsume(row.used < row.most ? 1 : 0);
        }
        return reply;
    }
    // The request echoed in the reply has kind Force whichever page asked. The Trick and Spell
    // test uses it too and still expects the count to rise on its own page.
    static HeroDrugResponse useReply(HeroDrugEnum_HeroDrugResultType result, const std::string& reason = "")
    {
        HeroDrugResponse reply;
        reply.mutable_request()->set_requesttype(HeroDrugEnum_HeroDrugRequestType_Use);
        reply.mutable_request()->set_drugtype(HeroDrugEnum_HeroDrugType_Force);
        reply.set_result(result);
        reply.set_reason(reason);
        return reply;
    }
    // One row for each edge of the share: partly used, past the most, 0 of 0, used with none
    // allowed, one short of full, unused, and exactly full.
    static std::vector<Row> sevenRows() { return {{3, 10}, {12, 10}, {0, 0}, {2, 0}, {9, 10}, {0, 5}, {1, 1}}; }

    // Gives null while the content layer is another screen or the drug screen is not yet running,
    // so it serves both to wait for the screen to open and to wait for it to go.
    static HeroPartnerDrug* drugScreen()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        auto* screen = frame ? dynamic_cast<HeroPartnerDrug*>(frame->getContentLayer()) : nullptr;
        return screen && screen->isRunning() ? screen : nullptr;
    }
    // The drug screen opened by the partner screen's drug button on partner `index` of `count`.
    HeroPartnerDrug* openDrugs(int count, int index, const std::vector<Row>& rows = sevenRows())
    {
        HeroPartnerScene* partnerScreen = openOn(count, index);
        if (!partnerScreen) return nullptr;
        // The reply must be in place before the tap, since the button sends the request that fills
        // the first page.
        replyWith(RequestEnum_Command_HeroDrug, drugList(HeroDrugEnum_HeroDrugType_Force, rows));
        tap(member<engine::ControlButton>(partnerScreen, "m_OnDrugPressed"));
        EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
        EXPECT_TRUE(stepUntil([] { return drugScreen() != nullptr; }));
        return drugScreen();
    }
    // Rows count from 1, as in the member names: row 3 reads m_DrugProgress3.
    static std::string text(HeroPartnerDrugPage* page, int row)
    {
        return member<engine::Label>(page, ("m_DrugProgress" + std::to_string(row)).c_str())->getString();
    }
    // The bar shows its share through its horizontal scale, from 0 for empty to 1 for full.
    static float bar(HeroPartnerDrugPage* page, int row)
    {
        return member<engine::NineSliceSprite>(page, ("m_ProgressTar" + std::to_string(row)).c_str())->getScaleX();
    }
    static engine::ControlButton* useButton(HeroPartnerDrugPage* page, int row)
    {
        return member<engine::ControlButton>(page, ("m_OnDrugButton" + std::to_string(row)).c_str());
    }
    // Null when the button has no normal background or that background has no frame, so an icon
    // check fails instead of crashing.
    static engine::Texture2D* iconOf(HeroPartnerDrugPage* page, int row)
    {
        engine::NineSliceSprite* background = useButton(page, row)->getBackgroundSpriteForState(engine::kControlStateNormal);
        return background && background->getSpriteFrame() ? background->getSpriteFrame()->getTexture() : nullptr;
    }
    // Icon checks compare texture pointers, which relies on the cache handing out one texture per
    // path.
    static engine::Texture2D* picture(const std::string& path) { return engine::TextureCache::instance().addImage(path); }
    static bool arrowShown(HeroPartnerDrug* screen, const char* name) { return member<engine::Node>(screen, name)->isVisible(); }
    // A swipe across the middle of the pages by `travel` (start x minus end x), ending at `endY`.
    static void swipe(float travel, float endY)
    {
        // A positive travel moves the finger left: 51 goes from x 300 to 249 and asks for the next
        // kind, while -51 ends at 351 and asks for the previous one.
        TouchInjector::pressMoveRelease(engine::Point(300, 300), engine::Point(300 - travel, endY));
    }
    static void tapHead(HeroPartnerDrug* screen, int index)
    {
        CUITableViewCell* cell = screen->getHeadTable()->cellAtIndex(static_cast<unsigned int>(index));
        ASSERT_NE(nullptr, cell);
        // Cells are 104 by 80, so (52, 40) is the middle of the head. Converting through the cell
        // accounts for how far the strip is scrolled.
        TouchInjector::tap(cell->convertToWorldSpace(engine::Point(52, 40)));
    }
    std::size_t drugRequests() { return requestsOf(RequestEnum_Command_HeroDrug); }
    // Steps until the reply of the last request has been handled.
    void waitForReply() { ASSERT_TRUE(stepUntilRepliesHandled()); m_engine.stepFrame(); }
};

TEST_F(HeroPartnerDrugTest, TheDrugButtonOpensTheScreenOnTheSelectedPartnerWithTheForcePageFilled)
{
    HeroPartnerDrug* screen = openDrugs(7, 5);
    ASSERT_NE(nullptr, screen);
    const HeroDrugRequest sent = lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug);
    EXPECT_EQ(HeroDrugEnum_HeroDrugRequestType_Index, sent.requesttype());
    EXPECT_EQ(HeroDrugEnum_HeroDrugType_Force, sent.drugtype());
    EXPECT_EQ("p5", sent.heroid());
    EXPECT_EQ(5, screen->getSelectHero());
    // Scrolled by two cells of 104. Head 5 spans 520 to 624 in the strip, which becomes 312 to 416
    // in the view and so fits whole inside the width of 420.
    EXPECT_EQ(engine::Point(-208, 0), screen->getHeadTable()->getContentOffset());
    EXPECT_EQ(420.0f, screen->getHeadTable()->getViewSize().width);
    EXPECT_EQ(engine::Size(104, 80), screen->tableCellSizeForIndex(screen->getHeadTable(), 0));
    EXPECT_EQ(7u, screen->numberOfCellsInTableView(screen->getHeadTable()));
    EXPECT_EQ(99, screen->getZOrder());
    HeroPartnerDrugPage* force = screen->pageOf(HeroDrugEnum_HeroDrugType_Force);
    ASSERT_NE(nullptr, force);
    EXPECT_TRUE(force->isVisible());
    EXPECT_EQ("3/10", text(force, 1));
    // Force is the first kind, so there is nothing to the left of it.
    EXPECT_FALSE(arrowShown(screen, "m_SelectLeft"));
    EXPECT_TRUE(arrowShown(screen, "m_SelectRight"));
    // A page is created when its kind is first shown, so the Trick page does not exist yet.
    EXPECT_EQ(nullptr, screen->pageOf(HeroDrugEnum_HeroDrugType_Trick));
}

TEST_F(HeroPartnerDrugTest, AFewPartnersOpenTheStripAtItsStartStillFourHundredTwentyWide)
{
    HeroPartnerDrug* screen = openDrugs(3, 2);
    ASSERT_NE(nullptr, screen);
    // Three heads take 3 * 104 = 312 points, less than the view's 420, so there is nothing to
    // scroll to even with partner 2 selected.
    EXPECT_EQ(engine::Point(0, 0), screen->getHeadTable()->getContentOffset());
    EXPECT_EQ(420.0f, screen->getHeadTable()->getViewSize().width);
}

TEST_F(HeroPartnerDrugTest, EachRowShowsItsShareAsABarAndTextAndItsIconByTheMost)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    HeroPartnerDrugPage* force = screen->pageOf(HeroDrugEnum_HeroDrugType_Force);
    struct Case {
        int row;
        const char* text;
        float bar;
        // Whether the kind's own icon is expected or the dark one. It depends on the most alone:
        // 12/10 and 0/5 are lit, while 0/0 and 2/0 are dark although 2 were used.
        bool lit;
    };
    // 0/0 is no share at all: an empty bar; anything used of nothing allowed is past the most.
    for (const Case& c : std::vector<Case>{{1, "3/10", 0.3f, true},
                                           {2, "12/10", 1.0f, true},
                                           {3, "0/0", 0.0f, false},
                                           {4, "2/0", 1.0f, false},
                                           {5, "9/10", 0.9f, true},
                                           {6, "0/5", 0.0f, true},
                                           {7, "1/1", 1.0f, true}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(c.text, text(force, c.row));
        // The bar is used divided by most, capped at 1: 3/10 gives 0.3 and 12/10 gives 1.0.
        EXPECT_FLOAT_EQ(c.bar, bar(force, c.row));
        // Two digits and the terminator fit for rows 1 to 7, giving names from "01" to "07".
        char number[4];
        std::snprintf(number, sizeof number, "%02d", c.row);
        const std::string icon = std::string(c.lit ? "Texture/NEW/icon_WuLiDan_" : "Texture/NEW/icon_DanYao_AN_") + number + ".png";
        EXPECT_EQ(picture(icon), iconOf(force, c.row));
        // Full rows and rows with nothing allowed keep an enabled button; refusing a use is left
        // to the server's reply.
        EXPECT_TRUE(useButton(force, c.row)->isEnabled());
    }
}

TEST_F(HeroPartnerDrugTest, AShortListRefreshesItsRowsAndLeavesTheRestAsTheyWere)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    HeroPartnerDrugPage* force = screen->pageOf(HeroDrugEnum_HeroDrugType_Force);
    // Five rows for a page of seven. Choosing another partner asks for the list again, and rows 6
    // and 7 must keep 0/5 and 1/1 from the opening list.
    replyWith(RequestEnum_Command_HeroDrug, drugList(HeroDrugEnum_HeroDrugType_Force, {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}));
    tapHead(screen, 2);
    waitForReply();
    EXPECT_EQ("1/2", text(force, 5));
    EXPECT_EQ("0/5", text(force, 6));
    EXPECT_EQ("1/1", text(force, 7));
}

TEST_F(HeroPartnerDrugTest, OnlyASwipeOfMoreThanFiftyPointsEndingStrictlyInsideTheBandSwitchesTheKind)
{
    struct Case {
        float travel;
        float endY;
        bool switches;
    };
    // Each limit is tested on both sides: a travel of 51 switches and 50 does not, and an end y of
    // 83 or 566 switches while 82 and 567 do not. The last case swipes far enough, but backwards
    // from Force, where there is no earlier kind.
    for (const Case& c : std::vector<Case>{{51, 300, true},
                                           {50, 300, false},
                                           {51, 82, false},
                                           {51, 567, false},
                                           {51, 83, true},
                                           {51, 566, true},
                                           {-51, 300, false}}) {
        SCOPED_TRACE(std::to_string(c.travel) + " at " + std::to_string(c.endY));
        // Opened again for each case so that every swipe starts from the Force page.
        HeroPartnerDrug* screen = openDrugs(3, 1);
        ASSERT_NE(nullptr, screen);
        replyWith(RequestEnum_Command_HeroDrug, drugList(HeroDrugEnum_HeroDrugType_Trick, sevenRows()));
        const std::size_t before = drugRequests();
        swipe(c.travel, c.endY);
        // Also waited for when no request is expected, so that a stray one would have time to show
        // up in the count.
        waitForReply();
        EXPECT_EQ(before + (c.switches ? 1 : 0), drugRequests());
        EXPECT_EQ(c.switches ? HeroDrugEnum_HeroDrugType_Trick : HeroDrugEnum_HeroDrugType_Force, screen->getSelectType());
        if (c.switches) {
            const HeroDrugRequest sent = lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug);
            EXPECT_EQ(HeroDrugEnum_HeroDrugType_Trick, sent.drugtype());
            EXPECT_EQ("p1", sent.heroid());
        }
    }
}

TEST_F(HeroPartnerDrugTest, SwipesStepForceTrickSpellAndBackWithoutWrappingAndTheArrowsFollowTheKindShown)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    struct Step {
        float travel;
        HeroDrugEnum_HeroDrugType shown;
        bool sends;
        bool left;
        bool right;
    };
    // The order of these steps matters, because one screen is carried through all of them. The
    // third and sixth swipes push past Spell and past Force: the kind stays, nothing is sent, and
    // the arrows do not change.
    for (const Step& s : std::vector<Step>{{51, HeroDrugEnum_HeroDrugType_Trick, true, true, true},
                                           {51, HeroDrugEnum_HeroDrugType_Spell, true, true, false},
                                           {51, HeroDrugEnum_HeroDrugType_Spell, false, true, false},
                                           {-51, HeroDrugEnum_HeroDrugType_Trick, true, true, true},
                                           {-51, HeroDrugEnum_HeroDrugType_Force, true, false, true},
                                           {-51, HeroDrugEnum_HeroDrugType_Force, false, false, true}}) {
        SCOPED_TRACE(std::to_string(s.travel) + " to " + std::to_string(s.shown));
        replyWith(RequestEnum_Command_HeroDrug, drugList(s.shown, sevenRows()));
        const std::size_t before = drugRequests();
        swipe(s.travel, 300);
        waitForReply();
        EXPECT_EQ(before + (s.sends ? 1 : 0), drugRequests());
        if (s.sends) {
            EXPECT_EQ(s.shown, lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug).drugtype());
        }
        // Walks the kinds as consecutive values from Force to Spell and expects exactly the shown
        // one to be visible.
        for (int kind = HeroDrugEnum_HeroDrugType_Force; kind <= HeroDrugEnum_HeroDrugType_Spell; ++kind) {
            HeroPartnerDrugPage* page = screen->pageOf(kind);
            // A kind that has not been visited has no page yet, and a null page counts as hidden.
            EXPECT_EQ(kind == s.shown, page && page->isVisible()) << "page " << kind;
        }
        EXPECT_EQ(s.left, arrowShown(screen, "m_SelectLeft"));
        EXPECT_EQ(s.right, arrowShown(screen, "m_SelectRight"));
    }
}

TEST_F(HeroPartnerDrugTest, TapsAndSwipesWaitForTheRequestInFlightAndTheSelectedHeadSendsNothing)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    replyWith(RequestEnum_Command_HeroDrug, drugList(HeroDrugEnum_HeroDrugType_Trick, sevenRows()));
    // The first swipe is the one request allowed in this block; the head tap and second swipe that
    // follow come while it is in flight.
    const std::size_t afterSwipe = drugRequests() + 1;
    swipe(51, 300);
    tapHead(screen, 2);
    swipe(51, 300);
    // The blocked input is dropped, not queued: after the reply the count has not grown, partner 1
    // is still selected and the kind is Trick rather than Spell.
    waitForReply();
    EXPECT_EQ(afterSwipe, drugRequests());
    EXPECT_EQ(1, screen->getSelectHero());
    EXPECT_EQ(HeroDrugEnum_HeroDrugType_Trick, screen->getSelectType());

    // Partner 1 is already selected, so this tap sends nothing even though no request is in flight
    // now.
    tapHead(screen, 1);
    waitForReply();
    EXPECT_EQ(afterSwipe, drugRequests());

    tapHead(screen, 2);
    waitForReply();
    EXPECT_EQ(2, screen->getSelectHero());
    const HeroDrugRequest sent = lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug);
    EXPECT_EQ(HeroDrugEnum_HeroDrugType_Trick, sent.drugtype());
    EXPECT_EQ("p2", sent.heroid());
    // The page keeps its own copy of the selected partner, which must follow the screen's because
    // the page's use requests name a partner too.
    EXPECT_EQ(2, screen->pageOf(HeroDrugEnum_HeroDrugType_Trick)->getSelectHero());
}

TEST_F(HeroPartnerDrugTest, AnAcceptedUseCountsOneOnItsRowAndToastsAndARefusedOneToastsTheReason)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    HeroPartnerDrugPage* force = screen->pageOf(HeroDrugEnum_HeroDrugType_Force);
    replyWith(RequestEnum_Command_HeroDrug, useReply(HeroDrugEnum_HeroDrugResultType_Success));
    // Row 5 starts at 9/10, so one accepted use brings it exactly to its most.
    tap(useButton(force, 5));
    waitForReply();
    const HeroDrugRequest sent = lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug);
    EXPECT_EQ(HeroDrugEnum_HeroDrugRequestType_Use, sent.requesttype());
    EXPECT_EQ(HeroDrugEnum_HeroDrugType_Force, sent.drugtype());
    EXPECT_EQ(HeroDrugEnum_QualityLevel_Five, sent.qualitylevel());
    EXPECT_EQ("p1", sent.heroid());
    EXPECT_EQ("10/10", text(force, 5));
    EXPECT_FLOAT_EQ(1.0f, bar(force, 5));
    // The list counts from 0, so row 5 is at index 4. The page's data must change along with its
    // label: canConsume drops to 0 once 10 of 10 are used.
    auto* row = dynamic_cast<HeroDrugConsume*>(force->getHeroDrug()->consumeList->objectAtIndex(4));
    EXPECT_EQ(0, row->canConsume);
    // The icon stays lit on a full row, because its most is still above 0.
    EXPECT_EQ(picture("Texture/NEW/icon_WuLiDan_05.png"), iconOf(force, 5));
    EXPECT_EQ(std::vector<std::string>{"服用成功！"}, testsupport::toastsOver(force));
    EXPECT_FALSE(screen->getIsRequesting());

    // The refused use leaves row 1 at 3/10 and must still clear the requesting flag, or the screen
    // would take no more input.
    replyWith(RequestEnum_Command_HeroDrug, useReply(HeroDrugEnum_HeroDrugResultType_MaxCount, "max reached"));
    tap(useButton(force, 1));
    waitForReply();
    EXPECT_EQ("3/10", text(force, 1));
    // The toast of the earlier use may still be up, so the newest one is looked at.
    EXPECT_EQ("max reached", testsupport::toastsOver(force).back());
    EXPECT_FALSE(screen->getIsRequesting());
}

TEST_F(HeroPartnerDrugTest, ARowWithNothingAllowedStillSendsItsUseAndOnlyOneUseTravelsAtATime)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    HeroPartnerDrugPage* force = screen->pageOf(HeroDrugEnum_HeroDrugType_Force);
    replyWith(RequestEnum_Command_HeroDrug, useReply(HeroDrugEnum_HeroDrugResultType_NoDrug, "no drug"));
    const std::size_t before = drugRequests();
    // Row 3 is 0/0 and its use is sent all the same. The tap on row 2 and the swipe come before
    // the reply and are dropped, which shows that a use on the page blocks the screen's swipes as
    // well.
    tap(useButton(force, 3));
    tap(useButton(force, 2));
    swipe(51, 300);
    waitForReply();
    EXPECT_EQ(before + 1, drugRequests());
    EXPECT_EQ(HeroDrugEnum_QualityLevel_Three, lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug).qualitylevel());
    EXPECT_EQ(HeroDrugEnum_HeroDrugType_Force, screen->getSelectType());
}

TEST_F(HeroPartnerDrugTest, TheTrickAndSpellPagesSendTheirKindAndShowTheirOwnIcons)
{
    struct Case {
        int swipes;
        HeroDrugEnum_HeroDrugType kind;
        const char* icon;
    };
    for (const Case& c : std::vector<Case>{{1, HeroDrugEnum_HeroDrugType_Trick, "Texture/NEW/icon_JueJiDan_01.png"},
                                           {2, HeroDrugEnum_HeroDrugType_Spell, "Texture/NEW/icon_FaShuDan_01.png"}}) {
        SCOPED_TRACE(c.kind);
        HeroPartnerDrug* screen = openDrugs(3, 1);
        ASSERT_NE(nullptr, screen);
        for (int i = 0; i < c.swipes; ++i) {
            // The first swipe is answered with kind value 1 and the second with 2, so Spell is
            // reached by way of Trick.
            replyWith(RequestEnum_Command_HeroDrug,
                      drugList(static_cast<HeroDrugEnum_HeroDrugType>(i + 1), sevenRows()));
            swipe(51, 300);
            waitForReply();
        }
        HeroPartnerDrugPage* page = screen->pageOf(c.kind);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(picture(c.icon), iconOf(page, 1));
        // Row 3 allows nothing, and the dark icon is the same for every kind, unlike the lit ones.
        EXPECT_EQ(picture("Texture/NEW/icon_DanYao_AN_03.png"), iconOf(page, 3));
        replyWith(RequestEnum_Command_HeroDrug, useReply(HeroDrugEnum_HeroDrugResultType_Success));
        tap(useButton(page, 1));
        waitForReply();
        EXPECT_EQ(c.kind, lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug).drugtype());
        EXPECT_EQ("4/10", text(page, 1));
    }
}

// The Force page is first filled for partner 1 and is hidden while partner 2 is chosen on the
// Trick page. If it kept the partner it was filled with, its use would still name p1.
TEST_F(HeroPartnerDrugTest, APageShownAgainAfterAnotherPartnerWasChosenUsesForThatPartner)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    replyWith(RequestEnum_Command_HeroDrug, drugList(HeroDrugEnum_HeroDrugType_Trick, sevenRows()));
    swipe(51, 300);
    waitForReply();
    tapHead(screen, 2);
    waitForReply();
    replyWith(RequestEnum_Command_HeroDrug, drugList(HeroDrugEnum_HeroDrugType_Force, sevenRows()));
    swipe(-51, 300);
    waitForReply();
    // Swiping back asks for the Force list again, now for partner 2, although the page already
    // exists.
    EXPECT_EQ("p2", lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug).heroid());
    replyWith(RequestEnum_Command_HeroDrug, useReply(HeroDrugEnum_HeroDrugResultType_Success));
    tap(useButton(screen->pageOf(HeroDrugEnum_HeroDrugType_Force), 1));
    waitForReply();
    // By now the last request is the use sent by the row button, not the list request checked
    // above.
    EXPECT_EQ("p2", lastRequest<HeroDrugRequest>(RequestEnum_Command_HeroDrug).heroid());
}

TEST_F(HeroPartnerDrugTest, AUseAcceptedAfterARefusedListFindsNoRowAndGoesHome)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    HeroPartnerDrugPage* force = screen->pageOf(HeroDrugEnum_HeroDrugType_Force);
    HeroDrugResponse refused = drugList(HeroDrugEnum_HeroDrugType_Force, {});
    refused.set_result(HeroDrugEnum_HeroDrugResultType_Fail);
    refused.set_reason("list refused");
    replyWith(RequestEnum_Command_HeroDrug, refused);
    tapHead(screen, 2);
    waitForReply();
    // The refused list leaves the old labels on the page, so row 1 still looks usable although the
    // accepted use that follows finds no row to count on.
    EXPECT_EQ("3/10", text(force, 1));
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    // The message box has to go before the row button under it can be tapped.
    ScenesManager::shareManage()->removeSubLayer(box);
    m_engine.stepFrame();
    replyWith(RequestEnum_Command_HeroDrug, useReply(HeroDrugEnum_HeroDrugResultType_Success));
    tap(useButton(force, 1));
    // With no row to update, the accepted use leaves the drug screen instead of staying on a page
    // without data.
    EXPECT_TRUE(stepUntil([] { return drugScreen() == nullptr; }));
}

TEST_F(HeroPartnerDrugTest, ATransportErrorShowsItsTextAndLetsThePlayerTryAgain)
{
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    replyWith(RequestEnum_Command_HeroDrug, drugList(HeroDrugEnum_HeroDrugType_Trick, sevenRows()));
    swipe(51, 300);
    // The flag is raised by the swipe itself, before the reply is handled.
    EXPECT_TRUE(screen->getIsRequesting());
    waitForReply();
    // The error handler is called directly with no request outstanding, so the flag is set by hand
    // to show that the handler clears it.
    screen->setIsRequesting(true);
    screen->onExecuteHttpError(-2, "server away");
    EXPECT_FALSE(screen->getIsRequesting());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);

    HeroPartnerDrugPage* trick = screen->pageOf(HeroDrugEnum_HeroDrugType_Trick);
    screen->setIsRequesting(true);
    // The page has an error handler of its own for its use requests, and it must clear the flag
    // held by the screen.
    trick->onExecuteHttpError(-2, "server away");
    EXPECT_FALSE(screen->getIsRequesting());
}

TEST_F(HeroPartnerDrugTest, ReturningOpensThePartnerScreenOnTheSamePartnerAndKeepsTheList)
{
    HeroPartnerDrug* screen = openDrugs(3, 2);
    ASSERT_NE(nullptr, screen);
    // Four partners instead of the three opened with: a size of 4 at the end shows that the list
    // was loaded again on return and survived the change of screen.
    replyWith(RequestEnum_Command_Hero, partnerList(4));
    // The tap goes to the menu's first child, the return item, rather than to the menu node.
    tap(member<engine::Node>(screen, "m_TReturnMenu")->getChildren().front());
    HeroPartnerScene* partnerScreen = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (partnerScreen = openScreen()) != nullptr; }));
    EXPECT_EQ(2, partnerScreen->getSelectHero());
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    EXPECT_EQ(4, partners().getHeroPartnerListSize());
}

TEST_F(HeroPartnerDrugTest, ARefusedPartnerListOnReturnKeepsTheScreenAndTheReturnItemAsksAgain)
{
    HeroPartnerDrug* screen = openDrugs(3, 2);
    ASSERT_NE(nullptr, screen);
    HeroResponse refused = partnerList(0);
    refused.set_result(HeroEnum_HeroResulttType_FAIL);
    replyWith(RequestEnum_Command_Hero, refused);
    engine::Node* item = member<engine::Node>(screen, "m_TReturnMenu")->getChildren().front();
    tap(item);
    waitForReply();
    // The return is decided by the reply: with a refused list the drug screen must still be the
    // running one, and the same item must work again.
    EXPECT_EQ(screen, drugScreen());
    replyWith(RequestEnum_Command_Hero, partnerList(3));
    tap(item);
    EXPECT_TRUE(stepUntil([] { return openScreen() != nullptr; }));
    // Counted over the whole test: the refused request and the repeated one. Opening the two
    // screens adds none.
    EXPECT_EQ(2u, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(HeroPartnerDrugTest, LeavingAnyOtherWayReleasesThePartnerList)
{
    // The holder keeps a list that replaced another through one release: start with none.
    partners().cleanHeroPartnerData();
    partners().releaseHeroPartnerData();
    HeroPartnerDrug* screen = openDrugs(3, 1);
    ASSERT_NE(nullptr, screen);
    // Checked first so that the 0 at the end means the list was released, not that it was empty
    // all along.
    ASSERT_EQ(3, partners().getHeroPartnerListSize());
    // Goes to the main scene directly, not through the return item, which is the one way out that
    // keeps the list.
    ScenesManager::shareManage()->showGameMainScene();
    EXPECT_TRUE(stepUntil([] { return drugScreen() == nullptr; }));
    EXPECT_EQ(0, partners().getHeroPartnerListSize());
}

} // namespace
