/*
 * Serialized replies are fed to HeroPracticeDataManager, and the checks show which stored values
 * each decode sets, keeps or clears. The helpers build protobuf responses, contentOf turns them
 * into strings, and the getters read back what the manager took from them. Each test runs on its
 * own manager, so records, error text and release marks do not carry over. Inside a test the order
 * of calls matters: pointers fetched early are compared later to tell a refilled record from a
 * replaced one.
 */
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroPracticeIndexData.h"
#include "Data/HeroPracticeResultData.h"

#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "HeroPracticeService.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::contentOf;

// The request type goes into the nested request message and the result beside it. Optional parts
// stay unset, so a test adds just the part it is about and can also check what happens without it.
HeroPracticeResponse reply(HeroPracticeEnum_HeroPracticeRequestType type,
                           HeroPracticeEnum_HeroPracticeResultType result = HeroPracticeEnum_HeroPracticeResultType_SUCCESS)
{
    HeroPracticeResponse response;
    response.mutable_request()->set_requesttype(type);
    response.set_result(result);
    return response;
}

// The reason given here is the text a test then expects from getErrorMessage.
std::string failure(HeroPracticeEnum_HeroPracticeRequestType type, const std::string& reason)
{
    HeroPracticeResponse response = reply(type, HeroPracticeEnum_HeroPracticeResultType_FAILURE);
    response.set_reason(reason);
    return contentOf(response);
}

// Values are derived from the position, so a swapped field or a wrong order shows up in the
// checks.
std::string indexReply(int placeCount)
{
    HeroPracticeResponse response = reply(HeroPracticeEnum_HeroPracticeRequestType_INDEX);
    for (int i = 0; i < placeCount; ++i) {
        HeroPracticeVacancy* place = response.add_vacancylist();
        // The cast relies on the state numbers 0 to 2, which the index test reads back as IDLE,
        // COOLING and LOCK. With five places, places 3 and 4 wrap round to 0 and 1.
        place->set_state(static_cast<HeroPracticeEnum_HeroPracticeVacancyStateType>(i % 3));
        // Place 1 leaves the cool-down unset, which is not the same as sending 0; places 0 and 2
        // get 60000 and 180000.
        if (i != 1) place->set_cd(60000 * (i + 1));
        place->set_spriteid(500 + i);
        place->set_cost(10 * i);
        place->set_unlocklevel(20 + i);
    }
    return contentOf(response);
}

// The cast is unchecked and a negative place would become a huge index, so callers assert the
// count or stay within the places they built.
HeroPracticeIndexPartData* placeAt(HeroPracticeIndexData* index, int place)
{
    return static_cast<HeroPracticeIndexPartData*>(index->places->objectAtIndex(static_cast<std::size_t>(place)));
}

// gtest builds a new fixture for each test. The retain in the constructor is the fixture's own
// reference and is paired with the release in the destructor.
class HeroPracticeDataManagerTest : public ::testing::Test {
protected:
    HeroPracticeDataManagerTest() : practice(HeroPracticeDataManager::create()) { practice->retain(); }
    ~HeroPracticeDataManagerTest() override
    {
        // The fixture's reference goes first; the drain after it lets go of what the pool still
        // holds before the next test starts.
        practice->release();
        engine::AutoreleasePool::current().drain();
    }

    HeroPracticeDataManager* practice;
};

// Asking the hub twice must give the same pointer. The empty state is checked on the fixture's own
// manager, because the hub's one is shared and its content would depend on what ran before.
TEST_F(HeroPracticeDataManagerTest, TheHubHoldsOneHolderWithNothingStored)
{
    HeroPracticeDataManager* held = GameDataManager::shareManager()->getHeroPracticeDataManager();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held, GameDataManager::shareManager()->getHeroPracticeDataManager());
    EXPECT_EQ(practice->getIndexistSize(), 0);
    EXPECT_EQ(practice->getIndexListAt(0), nullptr);
    EXPECT_EQ(practice->getResultData(), nullptr);
    EXPECT_EQ(practice->getSelectHero(), 0);
    EXPECT_EQ(practice->getSelectItem(), 0);
    EXPECT_EQ(practice->getStrengFree(), 0);
}

TEST_F(HeroPracticeDataManagerTest, IndexRepliesStoreThePlacesInReplyOrder)
{
    ASSERT_TRUE(practice->decodeGetHeroPracticeIndexList(indexReply(3)));
    // The size counts index records, not places: three places still give 1.
    ASSERT_EQ(practice->getIndexistSize(), 1);
    // With one record held, 0 is the one valid position; both neighbours must give null instead of
    // reading outside the list.
    EXPECT_EQ(practice->getIndexListAt(-1), nullptr);
    EXPECT_EQ(practice->getIndexListAt(1), nullptr);
    HeroPracticeIndexData* index = practice->getIndexListAt(0);
    ASSERT_NE(index, nullptr);
    // This has to stop the test on failure, since the lines below read places 0 to 2.
    ASSERT_EQ(index->places->count(), 3u);
    EXPECT_EQ(placeAt(index, 0)->cd, 60000);
    EXPECT_EQ(placeAt(index, 0)->state, HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE);
    // A place without a cool-down in the reply keeps 0.
    EXPECT_EQ(placeAt(index, 1)->cd, 0);
    EXPECT_EQ(placeAt(index, 1)->state, HeroPracticeEnum_HeroPracticeVacancyStateType_COOLING);
    EXPECT_EQ(placeAt(index, 2)->state, HeroPracticeEnum_HeroPracticeVacancyStateType_LOCK);
    // Place 2 carries 500 + 2, 10 * 2 and 20 + 2.
    EXPECT_EQ(placeAt(index, 2)->spriteId, 502);
    EXPECT_EQ(placeAt(index, 2)->cost, 20);
    EXPECT_EQ(placeAt(index, 2)->unlockLevel, 22);

    // An empty list still makes one record, with no places.
    ASSERT_TRUE(practice->decodeGetHeroPracticeIndexList(indexReply(0)));
    // Still 1 after a second accepted reply: the new index takes the place of the old one and is
    // not appended.
    ASSERT_EQ(practice->getIndexistSize(), 1);
    EXPECT_EQ(practice->getIndexListAt(0)->places->count(), 0u);
}

TEST_F(HeroPracticeDataManagerTest, RefusedAndBrokenRepliesChangeNothingAndLeaveNoOldText)
{
    ASSERT_TRUE(practice->decodeGetHeroPracticeIndexList(indexReply(2)));
    // Kept to compare identity, so that a refused reply that swapped the record for another would
    // be noticed.
    HeroPracticeIndexData* stored = practice->getIndexListAt(0);

    // This refusal also leaves "busy" behind, which the first round of the loop below needs as old
    // text to be cleared.
    EXPECT_FALSE(practice->decodeGetHeroPracticeIndexList(failure(HeroPracticeEnum_HeroPracticeRequestType_INDEX, "busy")));
    EXPECT_EQ(practice->getErrorMessage(), "busy");
    EXPECT_EQ(practice->getIndexListAt(0), stored);

    struct Case {
        const char* name;
        std::string content;
    };
    const Case broken[] = {{"empty", ""}, {"unreadable", "\x0a\x05garbage"}};
    for (const Case& item : broken) {
        SCOPED_TRACE(item.name);
        EXPECT_FALSE(practice->decodeGetHeroPracticeIndexList(item.content));
        EXPECT_FALSE(practice->decodeGetHeroPracticeResult(item.content));
        EXPECT_FALSE(practice->decodeGetHeroPracticeCleanTimeResult(item.content));
        EXPECT_EQ(practice->getErrorMessage(), "");
        EXPECT_EQ(practice->getIndexListAt(0), stored);
        // A failed decode must not leave an empty result record behind, as screens could take it
        // for a real one.
        EXPECT_EQ(practice->getResultData(), nullptr);
    }
}

TEST_F(HeroPracticeDataManagerTest, TipsGoIntoTheIndexRecordMadeWhenMissing)
{
    HeroPracticeResponse clear = reply(HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD);
    clear.mutable_clearcooldowntips()->set_order(3);
    clear.mutable_clearcooldowntips()->set_countdown(90061000);
    clear.mutable_clearcooldowntips()->set_cost(15);
    ASSERT_TRUE(practice->decodeGetHeroPracticeCleanTime(contentOf(clear)));
    ASSERT_EQ(practice->getIndexistSize(), 1);
    HeroPracticeIndexData* index = practice->getIndexListAt(0);
    // The record made for the tips has an empty places array, not a null one, so its count can be
    // read at once.
    EXPECT_EQ(index->places->count(), 0u);
    EXPECT_EQ(index->cooldownTips.order, 3);
    EXPECT_EQ(index->cooldownTips.countdown, 90061000);
    EXPECT_EQ(index->cooldownTips.cost, 15);

    HeroPracticeResponse unlock = reply(HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY);
    unlock.mutable_unlockvacancytips()->set_order(5);
    unlock.mutable_unlockvacancytips()->set_cost(200);
    ASSERT_TRUE(practice->decodeGetHeroPracticeUnLock(contentOf(unlock)));
    // The second kind of tips joins the record that the first one made.
    EXPECT_EQ(practice->getIndexListAt(0), index);
    EXPECT_EQ(index->unlockTips.order, 5);
    EXPECT_EQ(index->unlockTips.cost, 200);

    // Without tips nothing changes, and the reply is still accepted.
    EXPECT_TRUE(practice->decodeGetHeroPracticeUnLock(contentOf(reply(HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY))));
    EXPECT_EQ(index->unlockTips.cost, 200);
    EXPECT_FALSE(practice->decodeGetHeroPracticeCleanTime(failure(HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD, "no")));
    EXPECT_EQ(index->cooldownTips.cost, 15);

    // Both calls reset the tips inside the record; the record itself stays usable.
    index->cleanCooldownData();
    index->cleanUnLockData();
    // Before the two calls this sum was 3 + 15 + 5 + 200 = 223; with just the unlock tips reset it
    // would be 18.
    EXPECT_EQ(index->cooldownTips.order + index->cooldownTips.cost + index->unlockTips.order + index->unlockTips.cost, 0);
    EXPECT_EQ(index->cooldownTips.countdown, 0);
}

// One reply of the clear type goes through both confirmation decoders, and both accept it on
// success: acceptance follows the result, not the request type.
TEST_F(HeroPracticeDataManagerTest, ConfirmationsKeepTheReasonWhateverTheResult)
{
    struct Case {
        const char* name;
        HeroPracticeEnum_HeroPracticeResultType result;
        bool hasReason;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {"success with text", HeroPracticeEnum_HeroPracticeResultType_SUCCESS, true, true, "cleared"},
        {"success without text", HeroPracticeEnum_HeroPracticeResultType_SUCCESS, false, true, ""},
        {"failure with text", HeroPracticeEnum_HeroPracticeResultType_FAILURE, true, false, "cleared"},
        {"failure without text", HeroPracticeEnum_HeroPracticeResultType_FAILURE, false, false, ""},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        HeroPracticeResponse response = reply(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD, item.result);
        if (item.hasReason) response.set_reason("cleared");
        // Plants an old text, so that an empty message afterwards proves it was cleared. It is
        // planted again before the second decoder, because the first one has already overwritten
        // it.
        practice->decodeGetHeroPracticeIndexList(failure(HeroPracticeEnum_HeroPracticeRequestType_INDEX, "older"));
        EXPECT_EQ(practice->decodeGetHeroPracticeCleanTimeResult(contentOf(response)), item.accepted);
        EXPECT_EQ(practice->getErrorMessage(), item.message);
        practice->decodeGetHeroPracticeIndexList(failure(HeroPracticeEnum_HeroPracticeRequestType_INDEX, "older"));
        EXPECT_EQ(practice->decodeGetHeroPracticeUnLockResult(contentOf(response)), item.accepted);
        EXPECT_EQ(practice->getErrorMessage(), item.message);
    }
    // Neither the confirmations nor the refused index replies may create an index record.
    EXPECT_EQ(practice->getIndexistSize(), 0);
}

TEST_F(HeroPracticeDataManagerTest, ResultRepliesTakeTheLastPartPresentAsTheKind)
{
    HeroPracticeResponse exp = reply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
    HeroPracticeResult_PracticeForExp* gain = exp.mutable_heropracticeresult()->mutable_practiceforexp();
    gain->set_spriteid(77);
    gain->set_exp(1500);
    gain->set_oldlevel(12);
    gain->set_newlevel(13);
    ASSERT_TRUE(practice->decodeGetHeroPracticeResult(contentOf(exp)));
    HeroPracticeResultData* result = practice->getResultData();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->kind, HeroPracticeEnum_HeroPracticeType_EXP);
    EXPECT_EQ(result->expResult.spriteId, 77);
    EXPECT_EQ(result->expResult.exp, 1500);
    EXPECT_EQ(result->expResult.oldLevel, 12);
    EXPECT_EQ(result->expResult.newLevel, 13);

    HeroPracticeResponse both = reply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
    // Money and spirit are both present: both amounts are stored, but the spirit part decides the
    // kind.
    both.mutable_heropracticeresult()->mutable_practiceformoney()->set_money(900);
    both.mutable_heropracticeresult()->mutable_practiceforspirit()->set_spirit(40);
    ASSERT_TRUE(practice->decodeGetHeroPracticeResult(contentOf(both)));
    // The same record is refilled, and the old values are cleared first: exp drops from 1500 to 0
    // although this reply does not mention it.
    EXPECT_EQ(practice->getResultData(), result);
    EXPECT_EQ(result->kind, HeroPracticeEnum_HeroPracticeType_SPIRIT);
    EXPECT_EQ(result->moneyResult.money, 900);
    EXPECT_EQ(result->spiritResult.spirit, 40);
    EXPECT_EQ(result->expResult.exp, 0);

    // No result at all: every value 0, the kind as it was.
    ASSERT_TRUE(practice->decodeGetHeroPracticeResult(contentOf(reply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE))));
    EXPECT_EQ(result->kind, HeroPracticeEnum_HeroPracticeType_SPIRIT);
    // Without the clearing, this sum would still be 900 + 40 = 940.
    EXPECT_EQ(result->moneyResult.money + result->spiritResult.spirit, 0);
}

// getStrengFree returns the cost of the single vacancy in the mode reply. A vacancy without a cost
// and a reply without a vacancy are both accepted and leave the 30 in place.
TEST_F(HeroPracticeDataManagerTest, ModeRepliesSetTheCostOnlyWhenTheyCarryOne)
{
    HeroPracticeResponse mode = reply(HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE);
    mode.mutable_singlevacancy()->set_state(HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE);
    mode.mutable_singlevacancy()->set_cost(30);
    ASSERT_TRUE(practice->decodeGetHeroPracticeMode(contentOf(mode)));
    EXPECT_EQ(practice->getStrengFree(), 30);
    mode.mutable_singlevacancy()->clear_cost();
    EXPECT_TRUE(practice->decodeGetHeroPracticeMode(contentOf(mode)));
    EXPECT_TRUE(practice->decodeGetHeroPracticeMode(contentOf(reply(HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE))));
    EXPECT_EQ(practice->getStrengFree(), 30);
}

// Decoding while data of that kind is still held sets a mark. A release uses up the mark and keeps
// the data; a release without a mark drops it.
TEST_F(HeroPracticeDataManagerTest, TheIndexListAndTheResultKeepTheirOwnMarks)
{
    // A second index reply before the first screen goes: that screen's release keeps the newer list.
    practice->decodeGetHeroPracticeIndexList(indexReply(2));
    practice->decodeGetHeroPracticeIndexList(indexReply(5));
    practice->releaseIndexListData();
    ASSERT_EQ(practice->getIndexistSize(), 1);
    // Five places, not two, so the list that survived is the one from the second reply.
    EXPECT_EQ(practice->getIndexListAt(0)->places->count(), 5u);
    practice->releaseIndexListData();
    EXPECT_EQ(practice->getIndexistSize(), 0);

    // The result's first decode sets no mark, so its release drops it; a refill sets a mark that
    // an index release does not use up.
    practice->decodeGetHeroPracticeResult(contentOf(reply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE)));
    practice->releaseResultData();
    EXPECT_EQ(practice->getResultData(), nullptr);
    // The result was dropped just above, so this counts as a first decode again and the next line
    // is the one that sets the mark.
    practice->decodeGetHeroPracticeResult(contentOf(reply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE)));
    practice->decodeGetHeroPracticeResult(contentOf(reply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE)));
    // No index is held at this point, so this decode sets no mark and the release below drops the
    // list at once. With one mark shared by both kinds, that release would use up the result's
    // mark and the size would stay 1.
    practice->decodeGetHeroPracticeIndexList(indexReply(1));
    practice->releaseIndexListData();
    EXPECT_EQ(practice->getIndexistSize(), 0);
    // The result's own mark is still there: this release uses it, and the one after it drops the
    // record.
    practice->releaseResultData();
    EXPECT_NE(practice->getResultData(), nullptr);
    practice->releaseResultData();
    EXPECT_EQ(practice->getResultData(), nullptr);
}

} // namespace
