/*
 * Checks the store behind the synthesis screens by feeding it serialized replies and reading back
 * what it keeps. A reply is built with the synthesistest helpers, turned into bytes by contentOf
 * and given to one of four decoders; recipes then land in page zero, card kinds in a second list,
 * and refusal texts in the recorded notices or the caller's string. A list decode replaces page
 * zero, and an add decode needs that page and extends it, so tests list first. One keep mark,
 * shared by recipes and cards, decides whether a release empties the pages.
 */
#include "Data/GameDataManager.h"
#include "Data/PlayerNotices.h"
#include "Data/SynthesisAllData.h"
#include "Data/SynthesisDataManager.h"

#include "support/GameReplies.h"
#include "support/RecordingNotices.h"
#include "support/SynthesisReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "SynthesisService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using synthesistest::addRecipe;
using synthesistest::cardKinds;
using synthesistest::recipePage;
using testsupport::contentOf;

// The type constants are int because they fill the int type field of a case table; the result
// constants below keep the enum type that the case structs declare.
constexpr int kForce = SythesisEnum_SynthetizeTypeBuf_DRUG_FORCE;
constexpr int kSkill = SythesisEnum_SynthetizeTypeBuf_DRUG_SKILL;
constexpr int kSpell = SythesisEnum_SynthetizeTypeBuf_DRUG_SPELL;
constexpr int kWhite = SythesisEnum_SynthetizeTypeBuf_JADE_WHITE;
constexpr auto kSuccess = SythesisEnum_SythesisResultType_Success;
constexpr auto kFail = SythesisEnum_SythesisResultType_Fail;
constexpr auto kNoMore = SythesisEnum_SythesisResultType_NoMore;

// Each test gets its own store and its own notice recorder, so counts of boxes and pages start
// from zero. PlayerNotices is only given a pointer to the recorder, which is why it is set and
// cleared here.
class SynthesisDataManagerTest : public ::testing::Test {
protected:
    SynthesisDataManagerTest() : store(SynthesisDataManager::create())
    {
        // Holds the store for the whole test; the release in the destructor gives this hold back.
        store->retain();
        PlayerNotices::install(&notices);
    }
    ~SynthesisDataManagerTest() override
    {
        // Runs before the member notices is destroyed, so PlayerNotices is not left pointing at a
        // dead recorder.
        PlayerNotices::install(nullptr);
        store->release();
        // Comes after the release, so that objects the test left in the pool go now and not during
        // a later test.
        engine::AutoreleasePool::current().drain();
    }

    // Null when no list was stored; tests that dereference it assert a successful list first.
    SynthesisAllData* page() const { return store->getSynthesisGoodsIndexAt(0); }
    std::vector<std::string> recipeIds() const
    {
        std::vector<std::string> ids;
        // The page() test in the condition turns a missing page into an empty result instead of a
        // null dereference.
        for (int i = 0; page() && i < page()->getDstCount(); ++i) ids.push_back(page()->getDstAt(i)->id);
        return ids;
    }
    bool list(const SythesisResponse& reply) { return store->decodeGetSynthesisListData(contentOf(reply)); }
    bool add(const SythesisResponse& reply) { return store->decodeGetSynthesisAddData(contentOf(reply)); }

    testsupport::RecordingNotices notices;
    SynthesisDataManager* store;
};

TEST_F(SynthesisDataManagerTest, TheHubHoldsOneStoreThatStartsEmptyAndAnswersNullOutsideIt)
{
    // This is the hub's store, not the fixture's, so it has to be still unfilled when the test
    // runs.
    SynthesisDataManager* held = GameDataManager::shareManager()->getSynthesisDataManager();
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(held, GameDataManager::shareManager()->getSynthesisDataManager());
    EXPECT_EQ(0, held->getSynthesisGoodsSize());
    EXPECT_EQ(0, held->getSynthesisCardsSize());
    EXPECT_FALSE(held->isKeptMarked());
    ASSERT_TRUE(list(recipePage(kForce, 1, 2)));
    ASSERT_TRUE(store->decodeGetSynthesisCardListData(contentOf(cardKinds({4, 5}))));
    // One page, two card kinds and two recipes are stored. With -1 the page list is asked for -2
    // and the others for -1; with 2 it is asked for 1 and the others for 2, the first index past
    // each end.
    for (int index : {-1, 2}) {
        EXPECT_EQ(nullptr, store->getSynthesisGoodsIndexAt(index - 1)) << index;
        EXPECT_EQ(nullptr, store->getSynthesisCardsIndexAt(index)) << index;
        EXPECT_EQ(nullptr, page()->getDstAt(index)) << index;
    }
    EXPECT_EQ(nullptr, page()->getDstAt(0)->getSrcItemAt(2));
}

TEST_F(SynthesisDataManagerTest, ARecipeAndItsIngredientsAreCopiedInWireOrder)
{
    SythesisResponse reply = synthesistest::reply(SythesisEnum_SythesisRequestType_INDEX, kForce, 1);
    // Each pair is the amount needed and the amount owned: {2, 7} reads back below as count 2 and
    // own 7 of the second ingredient.
    addRecipe(reply, "pill", false, {{5, 3}, {2, 7}});
    addRecipe(reply, "elixir", true, {{1, 1}});
    ASSERT_TRUE(list(reply));
    ASSERT_EQ(1, store->getSynthesisGoodsSize());
    EXPECT_EQ((std::vector<std::string>{"pill", "elixir"}), recipeIds());
    EXPECT_FALSE(page()->isLastPage);
    EXPECT_EQ(1, page()->pageNo);
    const SynthesisDstList* pill = page()->getDstAt(0);
    EXPECT_EQ(kForce, pill->synthetizeType);
    EXPECT_EQ(25001, pill->goodsSpriteId);
    EXPECT_EQ("result pill", pill->goodsModelName);
    EXPECT_EQ(3, pill->count);
    EXPECT_FALSE(pill->completed);
    EXPECT_EQ(2, pill->goodsQuality);
    ASSERT_EQ(2, pill->getSrcItemCount());
    // Ingredients are numbered from zero, so the second one carries the id pill-m1. Its type is
    // that of the list it came in.
    const SynthesisSrcItem* second = pill->getSrcItemAt(1);
    EXPECT_EQ(kForce, second->synthetizeType);
    EXPECT_EQ(23001, second->goodsSpriteId);
    EXPECT_EQ("pill-m1", second->goodsModelId);
    EXPECT_EQ("pill part 1", second->goodsModelName);
    EXPECT_EQ(2, second->count);
    EXPECT_EQ(7, second->own);
    EXPECT_EQ("about pill part 1", second->description);
    EXPECT_TRUE(page()->getDstAt(1)->completed);
}

TEST_F(SynthesisDataManagerTest, DrugListsKeepTheOwnedCountInTheIngredientAndCardListsInThePage)
{
    // For a given type one of the two own fields is filled and the other stays 0.
    struct Case {
        int type;
        int ingredientOwn;
        int pageOwn;
    };
    // Two recipes need the same card kind; the last ingredient's count stands.
    for (const Case& c : {Case{kForce, 12, 0}, Case{kSkill, 12, 0}, Case{kSpell, 12, 0}, Case{kWhite, 0, 12},
                          Case{SythesisEnum_SynthetizeTypeBuf_JADE_VIOLET, 0, 12}}) {
        SCOPED_TRACE(c.type);
        SythesisResponse reply = synthesistest::reply(SythesisEnum_SythesisRequestType_INDEX, c.type, 1);
        // For a card type the page ends at 12, neither 9 nor the sum 21, and the ingredient stays
        // at 0. For a drug type the ingredient of recipe b holds the 12 and the page stays at 0.
        addRecipe(reply, "a", true, {{3, 9}});
        addRecipe(reply, "b", true, {{4, 12}});
        ASSERT_TRUE(list(reply));
        EXPECT_EQ(c.pageOwn, page()->ownCount);
        EXPECT_EQ(c.ingredientOwn, page()->getDstAt(1)->getSrcItemAt(0)->own);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c.type, page()->getDstAt(i)->synthetizeType);
            EXPECT_EQ(c.type, page()->getDstAt(i)->getSrcItemAt(0)->synthetizeType);
        }
    }
}

TEST_F(SynthesisDataManagerTest, AListCountsWithSuccessOrNoMoreAndARecipeElseTheOldPageStays)
{
    // taken is the decoder's return value; last is what isLastPage reads afterwards, on the new
    // page or on the kept one.
    struct Case {
        SythesisEnum_SythesisResultType result;
        int recipes;
        bool taken;
        bool last;
    };
    // NoMore with recipes is a full answer that is also the last page. NoMore without recipes is
    // refused, and it does not mark the old page as the last.
    const Case cases[] = {{kNoMore, 3, true, true}, {kSuccess, 1, true, false}, {kNoMore, 0, false, false},
                          {kSuccess, 0, false, false}, {kFail, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result) * 10 + c.recipes);
        // Puts a known page back on each pass, so a page taken by the case before cannot pass for
        // the kept one.
        ASSERT_TRUE(list(recipePage(kForce, 1, 2, "old")));
        const bool taken = list(recipePage(kSkill, 1, c.recipes, "new", c.result));
        EXPECT_EQ(c.taken, taken);
        // Stays at one either way: a list replaces the stored page and does not add a second.
        EXPECT_EQ(1, store->getSynthesisGoodsSize());
        EXPECT_EQ(c.taken ? "new0" : "old0", recipeIds().front());
        EXPECT_EQ(c.taken ? c.recipes : 2, page()->getDstCount());
        EXPECT_EQ(c.last, page()->isLastPage);
    }
    // A refused recipe list is silent even for kFail, unlike a failed further page or card list,
    // which shows a box.
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_TRUE(notices.toasts.empty());
}

TEST_F(SynthesisDataManagerTest, EmptyOrUnreadableContentChangesNothingAndShowsNothing)
{
    // Both stores are filled first, so a decoder that cleared before it parsed would be caught by
    // the counts at the end.
    ASSERT_TRUE(list(recipePage(kForce, 1, 2)));
    ASSERT_TRUE(store->decodeGetSynthesisCardListData(contentOf(cardKinds({1}))));
    std::string reason = "kept";
    for (const std::string& bad : {std::string(), std::string("\x0a\xff\xff", 3)}) {
        EXPECT_FALSE(store->decodeGetSynthesisListData(bad));
        EXPECT_FALSE(store->decodeGetSynthesisCardListData(bad));
        EXPECT_FALSE(store->decodeGetSynthesisAddData(bad));
        // The reason goes in holding a text, and content that cannot be read must leave it there;
        // a readable reply overwrites it.
        EXPECT_FALSE(store->decodeGetSynthesisData(bad, reason));
    }
    EXPECT_EQ("kept", reason);
    EXPECT_EQ(2, page()->getDstCount());
    EXPECT_EQ(1, store->getSynthesisCardsSize());
    EXPECT_TRUE(notices.boxes.empty());
}

TEST_F(SynthesisDataManagerTest, FurtherPagesMergeIntoPageZeroOrOnlyMarkItTheLast)
{
    // decoded is the return value, ids the content of page zero after the call, and boxes the
    // number of notices the call showed.
    struct Case {
        SythesisEnum_SythesisResultType result;
        int recipes;
        bool decoded;
        std::vector<std::string> ids;
        bool last;
        int boxes;
    };
    const std::vector<std::string> first = {"r0", "r1"};
    // Only a success with recipes extends the page. NoMore drops the two recipes it carries and a
    // success with none adds nothing, and both set isLastPage. A failure returns false, shows its
    // reason and leaves isLastPage unset.
    const Case cases[] = {
        {kSuccess, 2, true, {"r0", "r1", "p0", "p1"}, false, 0},
        {kNoMore, 2, true, first, true, 0},
        {kSuccess, 0, true, first, true, 0},
        {kFail, 2, false, first, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result) * 10 + c.recipes);
        // The boxes are counted per case, so they must not carry over.
        notices.boxes.clear();
        ASSERT_TRUE(list(recipePage(kWhite, 1, 2)));
        SythesisResponse next = recipePage(kWhite, 2, c.recipes, "p", c.result);
        // Set for every result, so the box count also proves that an accepted page does not show
        // it.
        next.set_failreason("no more cards today");
        EXPECT_EQ(c.decoded, add(next));
        EXPECT_EQ(c.ids, recipeIds());
        EXPECT_EQ(c.last, page()->isLastPage);
        EXPECT_EQ(1, page()->pageNo) << "the card screen advances it";
        EXPECT_EQ(1, store->getSynthesisGoodsSize());
        EXPECT_EQ(static_cast<std::size_t>(c.boxes), notices.boxes.size());
        // back() is only valid on a non-empty list, hence the check.
        if (c.boxes) {
            EXPECT_EQ("no more cards today", notices.boxes.back());
        }
    }
}

TEST_F(SynthesisDataManagerTest, AFurtherPageWithoutAStoredPageIsRefusedAndItsCardCountsGoToPageZero)
{
    // There is no page to extend, so the call fails without storing page two as page zero and
    // without a notice.
    EXPECT_FALSE(add(recipePage(kWhite, 2, 2)));
    EXPECT_EQ(0, store->getSynthesisGoodsSize());
    EXPECT_TRUE(notices.boxes.empty());

    ASSERT_TRUE(list(recipePage(kWhite, 1, 1)));
    // The card count of the further page goes to page zero and its ingredient keeps 0, as in a
    // first list. The new recipe lands at index 1, behind the one already there.
    SythesisResponse next = synthesistest::reply(SythesisEnum_SythesisRequestType_INDEX, kWhite, 2);
    addRecipe(next, "late", true, {{6, 30}});
    ASSERT_TRUE(add(next));
    EXPECT_EQ(30, page()->ownCount);
    EXPECT_EQ(0, page()->getDstAt(1)->getSrcItemAt(0)->own);
    EXPECT_EQ(kWhite, page()->getDstAt(1)->synthetizeType);
}

TEST_F(SynthesisDataManagerTest, CardKindsReplaceTheStoreAndARefusalShowsItsReason)
{
    ASSERT_TRUE(store->decodeGetSynthesisCardListData(contentOf(cardKinds({3, 8}))));
    ASSERT_EQ(2, store->getSynthesisCardsSize());
    const SynthesisCellPartData* green = store->getSynthesisCardsIndexAt(1);
    EXPECT_EQ(SythesisEnum_SynthetizeTypeBuf_JADE_GREEN, green->type);
    EXPECT_EQ(8, green->count);
    EXPECT_EQ(27103, green->spriteId);
    EXPECT_EQ(27104, green->highlightSpriteId);

    // The refused reply carries one kind, so a size still at two shows that nothing was replaced.
    SythesisResponse refused = cardKinds({1});
    refused.set_result(kFail);
    refused.set_failreason("the card hall is closed");
    EXPECT_FALSE(store->decodeGetSynthesisCardListData(contentOf(refused)));
    EXPECT_EQ(2, store->getSynthesisCardsSize());
    EXPECT_EQ(std::vector<std::string>{"the card hall is closed"}, notices.boxes);

    // Zero kinds in an accepted reply is a valid answer and empties the store, whereas a recipe
    // list without recipes is refused.
    EXPECT_TRUE(store->decodeGetSynthesisCardListData(contentOf(cardKinds({}))));
    EXPECT_EQ(0, store->getSynthesisCardsSize());
}

TEST_F(SynthesisDataManagerTest, ASynthesisHandsTheServersTextOutAndOnlySuccessCounts)
{
    struct Case {
        SythesisEnum_SythesisResultType result;
        bool success;
    };
    // NoMore counts as a failure here, though a recipe list may be accepted with it.
    for (const Case& c : {Case{kSuccess, true}, Case{kNoMore, false}, Case{kFail, false}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        notices.boxes.clear();
        ASSERT_TRUE(list(recipePage(kForce, 1, 1)));
        std::string reason;
        // The reason is filled for every result, success included; the box appears only when the
        // call returns false.
        EXPECT_EQ(c.success, store->decodeGetSynthesisData(contentOf(synthesistest::synthesized(kForce, c.result, "text")), reason));
        EXPECT_EQ("text", reason);
        EXPECT_EQ(c.success ? 0u : 1u, notices.boxes.size());
        EXPECT_EQ(1, page()->getDstCount()) << "nothing is stored";
    }
    std::string reason = "old";
    SythesisResponse silent = synthesistest::synthesized(kForce, kSuccess, "");
    // Clearing removes the field altogether. The decoder then writes an empty reason over "old",
    // so no earlier text lingers in the caller's string.
    silent.clear_failreason();
    EXPECT_TRUE(store->decodeGetSynthesisData(contentOf(silent), reason));
    EXPECT_EQ("", reason);
}

// A decode over a filled store sets the keep mark, and a release either uses up the mark or
// empties the pages. In list, list, release, release the first list finds nothing to replace, the
// second sets the mark, the first release takes the mark and leaves one page, and the second
// leaves none.
TEST_F(SynthesisDataManagerTest, ReleasingKeepsPagesJustReplacedOnceAndEmptiesThemAfter)
{
    struct Case {
        const char* name;
        std::vector<const char*> steps;
        int pagesLeft;
        bool markLeft;
    };
    // "list": a list decode; "cards"/"no cards": a card decode over a filled or an empty store;
    // "release": the entry screen leaving.
    const Case cases[] = {
        {"first list, release", {"list", "release"}, 0, false},
        {"replaced list, release", {"list", "list", "release"}, 1, false},
        {"replaced list, release twice", {"list", "list", "release", "release"}, 0, false},
        {"cards replaced, release", {"list", "cards", "cards", "release"}, 1, false},
        {"first cards, release", {"list", "no cards", "release"}, 0, false},
        {"replaced list, first cards", {"list", "list", "no cards"}, 1, false},
        {"replaced list", {"list", "list"}, 1, true},
    };
    // Pages and cards share the mark: replacing cards after a first list saves that list's page
    // from the release, and cleaning an empty card store takes away the mark that a replaced list
    // had set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per case, since a mark or page left by the case before would change the
        // result.
        SynthesisDataManager* fresh = SynthesisDataManager::create();
        for (const char* raw : c.steps) {
            const std::string step = raw;
            if (step == "list") {
                ASSERT_TRUE(fresh->decodeGetSynthesisListData(contentOf(recipePage(kForce, 1, 1))));
            } else if (step == "cards") {
                ASSERT_TRUE(fresh->decodeGetSynthesisCardListData(contentOf(cardKinds({1}))));
            } else if (step == "no cards") {
                // Calls the clean directly instead of decoding; the card store is empty at this
                // point in each sequence that uses the step.
                fresh->cleanSynthesisCardsData();
            } else {
                // Takes each step name not matched above, so a new kind of step needs its own
                // branch.
                fresh->releaseSynthesisGoodsData();
            }
        }
        EXPECT_EQ(c.pagesLeft, fresh->getSynthesisGoodsSize());
        EXPECT_EQ(c.markLeft, fresh->isKeptMarked());
    }
}

} // namespace
