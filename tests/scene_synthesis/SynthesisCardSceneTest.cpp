/*
 * Tests the card tab of the synthesis screen: a strip of card kinds, the recipe list of the chosen
 * kind, paging by pulling, and exchanges behind a confirm box. Answers are registered by request
 * type, kind and page before the action that asks for them. Once the tab is open two synthesis
 * requests have been made, so a test's own start at index 2 and its waits count from 3. Rows are
 * read through the table's cells, which change hands on a reload, so a row should be looked up
 * again after the list has changed.
 */
#include "scene_synthesis/SynthesisFixture.h"

#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/Synthesis/SynthesisCell.h"
#include "Scene/Synthesis/SynthesisCellPart.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

using synthesistest::addRecipe;
using synthesistest::cardKinds;
using synthesistest::recipePage;
using synthesistest::synthesized;

// Opens the card tab with prepared answers and reaches into its two tables, so that the tests can
// speak of rows and kinds by index.
class SynthesisCardSceneTest : public SynthesisFixture {
protected:
    // Card recipes "<prefix>0".. each trading `need` cards of the kind the player holds `own` of.
    static SythesisResponse cardRecipes(int type, int pageNo, int count, const std::string& prefix, int need = 5,
                                        int own = 12,
                                        SythesisEnum_SythesisResultType result = SythesisEnum_SythesisResultType_Success)
    {
        // Each recipe has a single part. With the defaults 5 of 12 cards are needed, which is
        // enough; a `need` of 20 against 12 makes the recipe short. The result NoMore marks the
        // page as the last.
        SythesisResponse reply = synthesistest::reply(kIndex, type, pageNo, result);
        for (int i = 0; i < count; ++i) addRecipe(reply, prefix + std::to_string(i), false, {{need, own}});
        return reply;
    }
    // The card tab opened over the white recipes and the card kinds with the counts.
    SynthesisCardScene* openCards(const SythesisResponse& white, const std::vector<int>& kinds = {12, 3})
    {
        // Both answers must be in place before the tab is tapped, as the tap asks for them at
        // once.
        answerList(kWhite, white);
        answer(kJadeIndex, kWhite, 1, cardKinds(kinds));
        SynthesisScene* screen = openSynthesis(recipePage(kForce, 1, 2, "f"));
        // Null is handed on so that the test's own assertion reports the failure.
        if (!screen) return nullptr;
        tap(member<engine::MenuItemImage>(screen, "m_OnCardMenu"));
        if (!awaitSynthesisReplies(2)) return nullptr;
        return screen->getCardScene();
    }
    static SynthesisCell* rowAt(SynthesisCardScene* cards, unsigned int index)
    {
        CUITableViewCell* cell = cards->getRecipeTable()->cellAtIndex(index);
        // Null when the table has no cell at the index, as for row 4 after the list has shrunk to
        // one recipe; callers check before use.
        return cell ? dynamic_cast<SynthesisCell*>(cell->getFirstChild()) : nullptr;
    }
    static SynthesisCellPart* partAt(SynthesisCardScene* cards, unsigned int index)
    {
        CUITableViewCell* cell = cards->getCardTable()->cellAtIndex(index);
        return cell ? dynamic_cast<SynthesisCellPart*>(cell->getFirstChild()) : nullptr;
    }
    static std::string text(engine::Ref* owner, const char* name)
    {
        engine::Label* label = member<engine::Label>(owner, name);
        // A missing label gives a readable mismatch instead of a crash in the middle of the test.
        return label ? label->getString() : std::string("<no label>");
    }
    static bool partLit(SynthesisCardScene* cards, unsigned int index)
    {
        SynthesisCellPart* part = partAt(cards, index);
        // A kind without a cell counts as not lit, so a false result alone does not prove that the
        // kind is there.
        return part && member<engine::MenuItemImage>(part, "m_OnCardMenuItem")->isSelected();
    }
    // Pulls the recipe list past its end, as a finger dragging it up does.
    static void pull(SynthesisCardScene* cards, float y) { cards->getRecipeTable()->setContentOffset(engine::Point(0, y), false); }
    // Presses the row's exchange button and answers the confirm box.
    void exchange(SynthesisCell* row, bool confirm = true)
    {
        tap(member<engine::ControlButton>(row, "m_OnExchangeButton"));
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(nullptr, box);
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(box, confirm ? "m_Confirm" : "m_Cancel"));
        m_engine.stepFrame();
    }
    std::vector<SythesisRequest> since(std::size_t index)
    {
        std::vector<SythesisRequest> all = synthesisRequests();
        // `index` must not exceed the number of requests so far, or the range would begin past its
        // end. The cast gives the signed type that iterator arithmetic takes.
        return std::vector<SythesisRequest>(all.begin() + static_cast<std::ptrdiff_t>(index), all.end());
    }
};

TEST_F(SynthesisCardSceneTest, TheStripShowsTheKindsAndTheListTheFirstKindsRecipes)
{
    SynthesisCardScene* cards = openCards(cardRecipes(kWhite, 1, 5, "w", 5, 12));
    ASSERT_NE(nullptr, cards);
    CUITableView* strip = cards->getCardTable();
    CUITableView* list = cards->getRecipeTable();
    ASSERT_TRUE(strip && list);
    EXPECT_EQ(2u, cards->numberOfCellsInTableView(strip));
    EXPECT_EQ(5u, cards->numberOfCellsInTableView(list));
    EXPECT_EQ(engine::Size(105, 51), cards->tableCellSizeForIndex(strip, 0));
    EXPECT_EQ(engine::Size(460, 110), cards->tableCellSizeForIndex(list, 0));
    EXPECT_EQ("12", text(partAt(cards, 0), "m_CardCount"));
    EXPECT_EQ("3", text(partAt(cards, 1), "m_CardCount"));
    EXPECT_TRUE(partLit(cards, 0));
    EXPECT_FALSE(partLit(cards, 1));
    // The menu inside a kind is switched off: a kind is chosen through its row in the table, which
    // is what tapRow presses.
    EXPECT_FALSE(member<engine::Menu>(partAt(cards, 0), "m_OnCardMenu")->isEnabled());
    SynthesisCell* row = rowAt(cards, 1);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(engine::Point(232, 50), row->getPosition());
    EXPECT_EQ(1, row->getSelectIndex());
    EXPECT_EQ(0, row->getSelectCard());
    EXPECT_EQ("result w1", text(row, "m_DstName"));
    EXPECT_EQ("3", text(row, "m_DstCount"));
    EXPECT_EQ("about w1 part 0", text(row, "m_DstMessage"));
    // The count on the card is what the recipe needs, 5, while the 12 held appear in the strip.
    EXPECT_EQ("5", text(row, "m_ItemCardCount"));
    EXPECT_EQ("", row->getBlockMessage());
    EXPECT_EQ(12, page()->ownCount);
    EXPECT_EQ(1, page()->pageNo);
}

TEST_F(SynthesisCardSceneTest, TheChosenKindSendsNothingAndAnotherAsksForItsFirstPageKeepingTheListWhereItIs)
{
    // Five kinds, so that the strip reaches past the fourth, and six recipes, so that the list is
    // long enough to stay scrolled.
    SynthesisCardScene* cards = openCards(cardRecipes(kWhite, 1, 6, "w"), {12, 3, 4, 5, 6});
    ASSERT_NE(nullptr, cards);
    tapRow(cards->getCardTable(), 0);
    // Kind 0 is chosen from the start, so tapping it again must neither ask the server nor lose
    // its light.
    EXPECT_TRUE(nothingSentSince(kSynthesis, 2));
    EXPECT_TRUE(partLit(cards, 0));

    // Needs 4 with 3 held, so these recipes are short and their rows carry the message for it.
    answerList(kGreen, cardRecipes(kGreen, 1, 6, "g", 4, 3));
    // Scrolled before the kind changes; the same offset has to be found after the new list is in.
    cards->getRecipeTable()->setContentOffset(engine::Point(0, -100), false);
    tapRow(cards->getCardTable(), 1);
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(awaitSynthesisReplies(3));
    const SythesisRequest green = synthesisRequest(2);
    EXPECT_EQ(kIndex, green.requesttype());
    EXPECT_EQ(kGreen, green.synthetizetype());
    EXPECT_EQ(1, green.pageno());
    EXPECT_EQ(1, cards->getSelectedCard());
    EXPECT_TRUE(partLit(cards, 1));
    EXPECT_FALSE(partLit(cards, 0));
    EXPECT_EQ(-100.0f, cards->getRecipeTable()->getContentOffset().y);
    SynthesisCell* row = rowAt(cards, 5);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("result g5", text(row, "m_DstName"));
    EXPECT_EQ(1, row->getSelectCard());
    EXPECT_EQ("材料不足", row->getBlockMessage());
    EXPECT_FALSE(cards->isBusy());

    // The highlight goes on past the fourth kind (the fifth is of the white kind again).
    answerList(kWhite + 3, cardRecipes(kWhite + 3, 1, 6, "v"));
    std::size_t sent = 3;
    // The fifth kind goes first and the fourth last, so the list ends on the fourth kind's
    // recipes, "v0" at its top.
    for (unsigned int kind : {4u, 3u}) {
        // Brings the last kinds into reach of the tap, and does so in each round because a reply
        // may have reloaded the strip.
        cards->getCardTable()->setContentOffset(engine::Point(-85, 0), false);
        m_engine.stepFrame();
        tapRow(cards->getCardTable(), kind);
        // The highlight follows the tap at once; the selected kind is checked after the reply has
        // come.
        EXPECT_EQ(static_cast<int>(kind), cards->getHighlightedCard());
        EXPECT_TRUE(partLit(cards, kind));
        ASSERT_TRUE(awaitSynthesisReplies(++sent));
        EXPECT_EQ(static_cast<int>(kind), cards->getSelectedCard());
    }
    EXPECT_EQ("result v0", text(rowAt(cards, 0), "m_DstName"));
}

TEST_F(SynthesisCardSceneTest, APullPastTheEndAsksForTheNextPageUntilTheLastAndANewKindStartsAgain)
{
    SynthesisCardScene* cards = openCards(cardRecipes(kWhite, 1, 5, "w"));
    ASSERT_NE(nullptr, cards);
    answer(kIndex, kWhite, 2, cardRecipes(kWhite, 2, 2, "x"));
    pull(cards, 20);
    // Both flags are up from the pull itself, before anything is sent back, and that is what stops
    // the next pull.
    EXPECT_TRUE(cards->isAddingPage());
    EXPECT_TRUE(cards->isBusy());
    // A second pull while page 2 is still awaited; it must be dropped, or page 2 or 3 would be
    // asked for as well.
    pull(cards, 25);
    ASSERT_TRUE(awaitSynthesisReplies(3));
    EXPECT_TRUE(nothingSentSince(kSynthesis, 3)) << "one page at a time";
    EXPECT_EQ(2, synthesisRequest(2).pageno());
    EXPECT_EQ(kWhite, synthesisRequest(2).synthetizetype());
    // Page 2 is added to the list and does not replace it: 5 + 2 = 7.
    EXPECT_EQ(7u, cards->numberOfCellsInTableView(cards->getRecipeTable()));
    EXPECT_EQ(25.0f, cards->getRecipeTable()->getContentOffset().y) << "the list stays where it was";
    EXPECT_EQ(2, page()->pageNo);
    EXPECT_FALSE(cards->isBusy());
    EXPECT_FALSE(cards->isAddingPage());

    // This page brings two recipes but says NoMore. The list stays at 7, so its recipes are not
    // added and it only ends the paging.
    answer(kIndex, kWhite, 3, cardRecipes(kWhite, 3, 2, "y", 5, 12, SythesisEnum_SythesisResultType_NoMore));
    pull(cards, 30);
    ASSERT_TRUE(awaitSynthesisReplies(4));
    EXPECT_EQ(3, synthesisRequest(3).pageno());
    EXPECT_EQ(7u, cards->numberOfCellsInTableView(cards->getRecipeTable()));
    EXPECT_TRUE(page()->isLastPage);
    pull(cards, 35);
    EXPECT_TRUE(nothingSentSince(kSynthesis, 4)) << "the last page was had";

    answerList(kGreen, cardRecipes(kGreen, 1, 5, "g"));
    tapRow(cards->getCardTable(), 1);
    ASSERT_TRUE(awaitSynthesisReplies(5));
    // The new kind starts with its own page 1 and the end mark cleared; otherwise the pull below
    // would ask for nothing.
    EXPECT_EQ(1, page()->pageNo);
    EXPECT_FALSE(page()->isLastPage);
    answer(kIndex, kGreen, 2, cardRecipes(kGreen, 2, 1, "h"));
    pull(cards, 40);
    ASSERT_TRUE(awaitSynthesisReplies(6));
    EXPECT_EQ(kGreen, synthesisRequest(5).synthetizetype());
    EXPECT_EQ(2, synthesisRequest(5).pageno());
}

TEST_F(SynthesisCardSceneTest, AnExchangeShortOfCardsIsConfirmedThenToastedAndSendsNothing)
{
    // Each recipe needs 20 cards and the player holds 12.
    SynthesisCardScene* cards = openCards(cardRecipes(kWhite, 1, 5, "w", 20, 12));
    ASSERT_NE(nullptr, cards);
    SynthesisCell* row = rowAt(cards, 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("材料不足", row->getBlockMessage());
    tap(member<engine::ControlButton>(row, "m_OnExchangeButton"));
    YesNoBox* box = newestOnRunningScene<YesNoBox>();
    // The box comes up even for a recipe that is short; the shortage is checked on confirming.
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kSynthesisExchange, box->getRequestCmd());
    EXPECT_EQ("是否兑换", text(box, "m_Question"));
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(box, "m_Confirm"));
    EXPECT_EQ(std::vector<std::string>{"材料不足"}, toasts(cards));
    EXPECT_TRUE(nothingSentSince(kSynthesis, 2));
    EXPECT_FALSE(row->isExchanging());
}

TEST_F(SynthesisCardSceneTest, AnExchangeAsksForTheKindsAnewAndShowsTheServersTextAndTheNewCounts)
{
    SynthesisCardScene* cards = openCards(cardRecipes(kWhite, 1, 5, "w", 5, 12), {12, 3});
    ASSERT_NE(nullptr, cards);
    SynthesisCell* row = rowAt(cards, 2);
    ASSERT_NE(nullptr, row);
    answer(kSynthesize, kWhite, 0, synthesized(kWhite, SythesisEnum_SythesisResultType_Success, "换得 result w2"));
    // The last argument holds this reply back until releaseHeldReplies, so the state between the
    // two replies can be looked at.
    answer(kJadeIndex, kWhite, 1, cardKinds({7, 3}), true);
    exchange(row);
    EXPECT_TRUE(loadingShown());
    // The two requests of the opening, the exchange and the new request for the kinds make 4.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSynthesis) == 4; }));
    const std::vector<SythesisRequest> sent = since(2);
    EXPECT_EQ(kSynthesize, sent[0].requesttype());
    EXPECT_EQ(kWhite, sent[0].synthetizetype());
    EXPECT_EQ("w2", sent[0].synthesisid());
    EXPECT_EQ(0, sent[0].pageno());
    EXPECT_EQ(kJadeIndex, sent[1].requesttype());
    EXPECT_EQ(kWhite, sent[1].synthetizetype());
    EXPECT_TRUE(loadingShown()) << "the overlay stays up for the kinds";
    EXPECT_EQ(SynthesisCell::kCardKinds, row->getRequestKind());
    const engine::Point offset = cards->getCardTable()->getContentOffset();

    server().releaseHeldReplies();
    ASSERT_TRUE(awaitSynthesisReplies(4));
    EXPECT_EQ("换得 result w2", messageBoxText());
    // The server's new count for the white kind, 7, is what 12 less the 5 traded leaves.
    EXPECT_EQ("7", text(partAt(cards, 0), "m_CardCount"));
    EXPECT_EQ(7, page()->ownCount) << "what the kinds say is left";
    EXPECT_EQ(offset, cards->getCardTable()->getContentOffset());
    EXPECT_FALSE(row->isExchanging());
    EXPECT_EQ("result w2", text(rowAt(cards, 2), "m_DstName"));
}

TEST_F(SynthesisCardSceneTest, ARefusedExchangeShowsTheReasonAndAsksNothingMore)
{
    SynthesisCardScene* cards = openCards(cardRecipes(kWhite, 1, 5, "w"));
    ASSERT_NE(nullptr, cards);
    answer(kSynthesize, kWhite, 0, synthesized(kWhite, SythesisEnum_SythesisResultType_Fail, "the hall is closed"));
    exchange(rowAt(cards, 0));
    ASSERT_TRUE(awaitSynthesisReplies(3));
    // A successful exchange would ask for the kinds next; a refused one must stop here.
    EXPECT_TRUE(nothingSentSince(kSynthesis, 3));
    EXPECT_EQ("the hall is closed", messageBoxText());
    EXPECT_FALSE(rowAt(cards, 0)->isExchanging());
}

TEST_F(SynthesisCardSceneTest, ARowRecycledUnderItsOpenBoxStaysAliveAndExchangesOnlyARecipeItStillShows)
{
    SynthesisCardScene* cards = openCards(cardRecipes(kWhite, 1, 5, "w"));
    ASSERT_NE(nullptr, cards);
    // The last of five rows, so that a shorter list surely loses it.
    SynthesisCell* row = rowAt(cards, 4);
    ASSERT_NE(nullptr, row);
    tap(member<engine::ControlButton>(row, "m_OnExchangeButton"));
    YesNoBox* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    m_engine.stepFrame();
    // A shorter list comes meanwhile (its last page, so nothing is paged in): the row's cell
    // leaves the list.
    ASSERT_TRUE(data().decodeGetSynthesisListData(
        testsupport::contentOf(cardRecipes(kWhite, 1, 1, "v", 5, 12, SythesisEnum_SythesisResultType_NoMore))));
    cards->getRecipeTable()->reloadData();
    // Frees what the table has let go of. If the table's cell had been the row's only owner, the
    // row would be gone here and the next lines would touch freed memory.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(nullptr, rowAt(cards, 4));
    EXPECT_EQ(4, row->getSelectIndex());
    // The row still stands for recipe 4 while the list now holds one, so confirming must not
    // exchange whatever else is there.
    tap(member<engine::ControlButton>(box, "m_Confirm"));
    EXPECT_TRUE(nothingSentSince(kSynthesis, 2));

    answer(kSynthesize, kWhite, 0, synthesized(kWhite, SythesisEnum_SythesisResultType_Success, "done"));
    // A row that is still in the list exchanges as usual, which shows that the dropped one left
    // nothing blocked.
    exchange(rowAt(cards, 0));
    // At least: the exchange's reply asks for the list again, which may reach the server before
    // the next look on a loaded machine.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSynthesis) >= 3; }));
    // The request carries the id from the new list, "v0", and not the "w0" that stood in this
    // place before.
    EXPECT_EQ("v0", synthesisRequest(2).synthesisid());
}

} // namespace
