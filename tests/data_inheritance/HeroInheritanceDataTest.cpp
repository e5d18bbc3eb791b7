/*
 * Checks how GameDataManager decodes a HeroInheritResponse into the hero rows, the detail list,
 * the giver record, the result and the reason. The first detail record goes into the long-lived
 * giver object while element 0 of the detail list stays blank, so the receiver is found at element
 * 1. Rows and details are each replaced only when a reply carries some, but result and reason are
 * set by every readable reply. Many tests begin with holdGiverAndReceiver(), which puts the shared
 * holder into a known state that later replies are measured against.
 */
#include "Data/GameDataManager.h"
#include "Data/HeroInfo.h"
#include "Data/HeroInheritanceData.h"
#include "Data/InheritanceInfo.h"

#include "support/GameReplies.h"
#include "support/InheritanceReplies.h"
#include "support/LogCapture.h"

#include "engine/base/AutoreleasePool.h"

#include "HeroInheritService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using inheritancetest::addDetail;
using inheritancetest::addHeroRow;
using inheritancetest::inheritReply;
using testsupport::contentOf;

constexpr auto kIndex = HeroInheritEnum_HeroInheritRequestType_INHERIT_INDEX;
constexpr auto kHeroList = HeroInheritEnum_HeroInheritRequestType_HEROLIST;
constexpr auto kSelect = HeroInheritEnum_HeroInheritRequestType_SELECT;
constexpr auto kSuccess = HeroInheritEnum_HeroInheritResultType_Success;
constexpr auto kFail = HeroInheritEnum_HeroInheritResultType_Fail;

HeroInheritanceData& inheritance()
{
    return *GameDataManager::shareManager()->getHeroInheritData();
}

// Goes through the manager, not the holder, because the manager does the parsing. It returns 1
// when the reply was read and stored, even if the reply is a refusal, and 0 when the content was
// empty or unreadable.
int decode(const HeroInheritResponse& reply)
{
    return GameDataManager::shareManager()->decodeHeroInheritanceProtoData(contentOf(reply));
}

std::vector<std::string> heroIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < inheritance().getHeroListSize(); ++i) ids.push_back(inheritance().getHeroAtIndex(i)->heroId);
    return ids;
}

// The hero ids of the detail list, element 0 included.
std::vector<std::string> detailIds()
{
    // After a reply with details the first id is the empty string of the blank element; the
    // giver's id never appears here and has to be read from the giver record.
    std::vector<std::string> ids;
    for (int i = 0; i < inheritance().getInheritanceDetailsSize(); ++i) {
        ids.push_back(inheritance().getInheritanceDetailAtIndex(i)->heroId);
    }
    return ids;
}

// A first reply of rows "a", "b" and the giver "g" with the receiver "r", reason "before".
void holdGiverAndReceiver()
{
    HeroInheritResponse first = inheritReply(kIndex, kSuccess, "before");
    addHeroRow(first, "a");
    addHeroRow(first, "b");
    addDetail(first, "g");
    addDetail(first, "r");
    // A failed ASSERT leaves only this helper, not the test that called it. GoogleTest also
    // requires a function that uses ASSERT to return void.
    ASSERT_EQ(1, decode(first));
    ASSERT_EQ((std::vector<std::string>{"a", "b"}), heroIds());
    ASSERT_EQ((std::vector<std::string>{"", "r"}), detailIds());
    ASSERT_EQ("g", inheritance().giver->heroId);
}

class HeroInheritanceDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

// The giver object exists before the first reply, so code can read it without a null check and
// sees empty text and zero numbers. These checks need a holder that no reply has filled yet.
TEST_F(HeroInheritanceDataTest, TheHubHoldsOneEmptyHolderWithABlankGiverFromTheStart)
{
    HeroInheritanceData* held = GameDataManager::shareManager()->getHeroInheritData();
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(held, GameDataManager::shareManager()->getHeroInheritData());
    EXPECT_EQ(0, held->getHeroListSize());
    EXPECT_EQ(0, held->getInheritanceDetailsSize());
    EXPECT_EQ(kSuccess, held->resultType);
    EXPECT_EQ("", held->reason);
    ASSERT_NE(nullptr, held->giver.get());
    EXPECT_EQ("", held->giver->heroId);
    EXPECT_EQ(0, held->giver->level);
}

TEST_F(HeroInheritanceDataTest, AReplyFillsRowsInWireOrderTheGiverRecordAndTheReceiverAtElementOne)
{
    HeroInheritResponse reply = inheritReply(kHeroList, kSuccess, "ok");
    HeroInfoBuf* first = addHeroRow(reply, "h1", HeroInheritEnum_HeroInheritStatus_HAD_ACCEPT);
    first->set_growquality(4);
    addHeroRow(reply, "h2");
    addDetail(reply, "giver", 1);
    // The last argument is the first of six consecutive change values: -7 gives -7 up to -2.
    // Negative numbers check that a loss survives decoding, and the giver's 1 keeps the two
    // records distinct.
    addDetail(reply, "receiver", -7);

    ASSERT_EQ(1, decode(reply));
    EXPECT_EQ("ok", inheritance().reason);
    ASSERT_EQ((std::vector<std::string>{"h1", "h2"}), heroIds());
    const HeroInfo& row = *inheritance().getHeroAtIndex(0);
    EXPECT_EQ("name h1", row.name);
    EXPECT_EQ("career h1", row.career);
    EXPECT_EQ(7, row.heroSpriteId);
    EXPECT_EQ(10, row.level);
    EXPECT_EQ(4, row.growQuality);
    EXPECT_EQ(300, row.combatPower);
    EXPECT_EQ(HeroInheritEnum_HeroInheritStatus_HAD_ACCEPT, row.inheritStatus);
    // The second row was added without naming a status, so the first row's HAD_ACCEPT must not
    // carry over to it.
    EXPECT_EQ(HeroInheritEnum_HeroInheritStatus_NOT_ACCEPT, inheritance().getHeroAtIndex(1)->inheritStatus);

    // Element 0 stays blank: the first record went into the giver.
    ASSERT_EQ(2, inheritance().getInheritanceDetailsSize());
    const InheritanceInfo& blank = *inheritance().getInheritanceDetailAtIndex(0);
    EXPECT_EQ("", blank.heroId);
    EXPECT_EQ("", blank.heroName);
    EXPECT_EQ(0, blank.baseForce);
    EXPECT_EQ(0, blank.changeTrainOfForce);
    EXPECT_EQ("giver", inheritance().giver->heroId);
    EXPECT_EQ(1, inheritance().giver->changeTrainOfForce);

    const InheritanceInfo& receiver = *inheritance().getInheritanceDetailAtIndex(1);
    EXPECT_EQ("receiver", receiver.heroId);
    EXPECT_EQ("name receiver", receiver.heroName);
    EXPECT_EQ(1, receiver.careerType);
    EXPECT_EQ(5, receiver.heroSpriteId);
    EXPECT_EQ(20, receiver.level);
    // Neighbouring fields hold different numbers, so a decoder that swapped force, trick and spell
    // would fail here. The same idea applies to the groups below.
    EXPECT_EQ((std::vector<int>{100, 101, 102}),
              (std::vector<int>{receiver.baseForce, receiver.baseTrick, receiver.baseSpell}));
    EXPECT_EQ((std::vector<int>{10, 11, 12, 20, 21, 22}),
              (std::vector<int>{receiver.heroTrainOfForce, receiver.heroTrainOfTrick, receiver.heroTrainOfSpell,
                                receiver.heroDrugOfForce, receiver.heroDrugOfTrick, receiver.heroDrugOfSpell}));
    EXPECT_EQ((std::vector<int>{-7, -6, -5, -4, -3, -2}),
              (std::vector<int>{receiver.changeTrainOfForce, receiver.changeTrainOfTrick,
                                receiver.changeTrainOfSpell, receiver.changeDrugOfForce, receiver.changeDrugOfTrick,
                                receiver.changeDrugOfSpell}));
    EXPECT_EQ((std::vector<int>{200, 201, 202}),
              (std::vector<int>{receiver.sumForce, receiver.sumTrick, receiver.sumSpell}));
}

// Each case starts from rows "a", "b", giver "g" and receiver "r" and applies one more reply. An
// absent list means "no change" and not "now empty", so a reply with rows alone leaves giver and
// receiver standing. With details "g2", "r2", "x" the giver becomes "g2" and the list becomes "",
// "r2", "x". With "g2" alone the list shrinks to the blank element, and the former receiver is
// gone.
TEST_F(HeroInheritanceDataTest, ListsChangeOnlyWhenAReplyCarriesEntries)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> details;
        std::vector<std::string> heroIdsAfter;
        std::vector<std::string> detailIdsAfter;
        const char* giverAfter;
    };
    const std::vector<Case> cases = {
        {"neither", {}, {}, {"a", "b"}, {"", "r"}, "g"},
        {"rows only", {"c"}, {}, {"c"}, {"", "r"}, "g"},
        {"one detail record: no receiver", {}, {"g2"}, {"a", "b"}, {""}, "g2"},
        {"three detail records", {}, {"g2", "r2", "x"}, {"a", "b"}, {"", "r2", "x"}, "g2"},
        {"both", {"d", "e", "f"}, {"g3", "r3"}, {"d", "e", "f"}, {"", "r3"}, "g3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdGiverAndReceiver();
        // Remembers the address to prove that a new giver is written into the same object. Code
        // that holds on to the giver pointer sees the new values instead of a stale record.
        InheritanceInfo* giverBefore = inheritance().giver;
        HeroInheritResponse reply = inheritReply(kSelect);
        for (const std::string& id : c.rows) addHeroRow(reply, id);
        for (const std::string& id : c.details) addDetail(reply, id);

        EXPECT_EQ(1, decode(reply));
        EXPECT_EQ(c.heroIdsAfter, heroIds());
        EXPECT_EQ(c.detailIdsAfter, detailIds());
        EXPECT_EQ(c.giverAfter, inheritance().giver->heroId);
        EXPECT_EQ(giverBefore, inheritance().giver.get());
        // TearDown runs only once, after the whole table, so the pool is drained here for each
        // case. The next case then works with what the holder itself keeps alive.
        engine::AutoreleasePool::current().drain();
    }
}

// The giver is updated in place, so fields missing from the record keep the values of the previous
// giver. Here level becomes 33 and changeDrugOfSpell becomes -9, while the id "g", the base force
// 100 and changeDrugOfTrick 5 remain from the earlier reply.
TEST_F(HeroInheritanceDataTest, TheGiverRecordTakesOnlyTheFieldsTheFirstRecordCarries)
{
    holdGiverAndReceiver();
    HeroInheritResponse reply = inheritReply(kSelect);
    InheritDetailBuf* partial = reply.add_inheritdetailbuf();
    partial->set_level(33);
    partial->set_changedrugofspell(-9);
    // A second record is needed to give the list a receiver; the partial one is used up by the
    // giver.
    addDetail(reply, "r2");

    ASSERT_EQ(1, decode(reply));
    const InheritanceInfo& giver = *inheritance().giver;
    EXPECT_EQ(33, giver.level);
    EXPECT_EQ(-9, giver.changeDrugOfSpell);
    EXPECT_EQ("g", giver.heroId);
    EXPECT_EQ("name g", giver.heroName);
    EXPECT_EQ(100, giver.baseForce);
    EXPECT_EQ(5, giver.changeDrugOfTrick);
    EXPECT_EQ("r2", inheritance().getInheritanceDetailAtIndex(1)->heroId);
}

// The four steps run in sequence on one holder. A step without a reason follows each step that has
// one, which shows that the text is cleared and not inherited, after a Fail as well as after a
// Success.
TEST_F(HeroInheritanceDataTest, EachReplySetsTheResultAndAReasonOnlyItsOwn)
{
    struct Step {
        HeroInheritEnum_HeroInheritResultType result;
        const char* reason;
        const char* reasonAfter;
    };
    holdGiverAndReceiver();
    for (const Step& step : {Step{kFail, "too weak", "too weak"}, Step{kFail, nullptr, ""},
                             Step{kSuccess, "done", "done"}, Step{kSuccess, nullptr, ""}}) {
        SCOPED_TRACE(step.reasonAfter);
        HeroInheritResponse reply = inheritReply(kSelect, step.result, step.reason);
        addHeroRow(reply, "z");
        // A refusal is stored like any other reply.
        EXPECT_EQ(1, decode(reply));
        EXPECT_EQ(step.result, inheritance().resultType);
        EXPECT_EQ(step.reasonAfter, inheritance().reason);
        // Every step sends the row "z" again, and the list stays at one entry because rows are
        // replaced, not appended.
        EXPECT_EQ((std::vector<std::string>{"z"}), heroIds());
    }
}

TEST_F(HeroInheritanceDataTest, EmptyOrUnreadableContentGivesZeroAndChangesNothing)
{
    holdGiverAndReceiver();
    // Apart from the cleared result this is a full reply with its own reason and row, so storing
    // any of it before the parse check would show up as "lost" or "c".
    HeroInheritResponse withoutResult = inheritReply(kSelect, kFail, "lost");
    addHeroRow(withoutResult, "c");
    withoutResult.clear_resulttype();
    struct Case {
        const char* name;
        std::string content;
        const char* line;
    };
    // The log lines are compared as written, so rewording one in the manager means changing it
    // here too. Empty content has a line of its own; the other two cases share the parse failure
    // line.
    for (const Case& c : {Case{"empty", "", "[GameDataManager] decodeStuntProtoData List date = NULL"},
                          Case{"not a reply", "\xff\xff\xff", "[GameDataManager] decode skill List ProtoData list fail!"},
                          Case{"without its result", contentOf(withoutResult),
                               "[GameDataManager] decode skill List ProtoData list fail!"}}) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        EXPECT_EQ(0, GameDataManager::shareManager()->decodeHeroInheritanceProtoData(c.content));
        EXPECT_TRUE(log.logged(c.line));
        EXPECT_EQ("before", inheritance().reason);
        EXPECT_EQ(kSuccess, inheritance().resultType);
        EXPECT_EQ((std::vector<std::string>{"a", "b"}), heroIds());
        EXPECT_EQ((std::vector<std::string>{"", "r"}), detailIds());
        EXPECT_EQ("g", inheritance().giver->heroId);
    }
}

TEST_F(HeroInheritanceDataTest, LookUpsOutsideTheListsGiveNull)
{
    holdGiverAndReceiver();
    // Both lists hold two entries at this point, so 2 is the first index past the end.
    for (int index : {-1, 2, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(nullptr, inheritance().getHeroAtIndex(index));
        EXPECT_EQ(nullptr, inheritance().getInheritanceDetailAtIndex(index));
    }
    // Cleaning the detail list also removes the blank element 0, so the size drops to 0 rather
    // than 1. The giver lives outside both lists and keeps its values.
    inheritance().cleanHeroList();
    inheritance().cleanInheritanceDetailList();
    EXPECT_EQ(0, inheritance().getHeroListSize());
    EXPECT_EQ(0, inheritance().getInheritanceDetailsSize());
    EXPECT_EQ(nullptr, inheritance().getHeroAtIndex(0));
    EXPECT_EQ("g", inheritance().giver->heroId);
}

TEST_F(HeroInheritanceDataTest, ARowKeepsTheInitialValuesOfTheFieldsItLacks)
{
    HeroInfoBuf bare;
    bare.set_heroid("bare");
    // Calls the row decoder directly, without a reply around it. It adds one row to the list, so
    // the size of 1 relies on the list being empty beforehand.
    inheritance().decodeHeroInfoBuf(bare);
    ASSERT_EQ(1, inheritance().getHeroListSize());
    const HeroInfo& row = *inheritance().getHeroAtIndex(0);
    EXPECT_EQ("bare", row.heroId);
    // An absent quality reads -1, which keeps it distinct from a quality of 0 that was actually
    // sent.
    EXPECT_EQ(-1, row.growQuality);
    EXPECT_EQ(HeroInheritEnum_HeroInheritStatus_NOT_ACCEPT, row.inheritStatus);
    EXPECT_EQ(0, row.combatPower);
    EXPECT_EQ("", row.name);
}

} // namespace
