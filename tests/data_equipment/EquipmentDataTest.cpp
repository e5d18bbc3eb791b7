/*
 * Feeds protobuf replies to the one equipment holder of the hub and checks what it keeps: the
 * paged list, enhancement steps, sale results, inheritance previews and the synthesis recipe. The
 * reply tests build a message with a helper, pass its bytes to a decode method and then read the
 * holder's getters and public fields. The returned bool tells whether a reply was taken; the
 * outcome of the game action comes back separately as a result value. Filling and copying are
 * checked on records made on the spot. State stays in the holder between calls, so the order of
 * replies within a test matters.
 */
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/EquipmentEnhance.h"
#include "Data/EquipmentSynthetizeNeedItem.h"
#include "Data/GameDataManager.h"

#include "support/EquipmentReplies.h"
#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "EquipmentEnhanceService.pb.h"
#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {
namespace equipmentdatatest {

using equipmenttest::fillItem;
using equipmenttest::fillStep;
using equipmenttest::listReply;
using testsupport::contentOf;

// Goes through the hub on every call and keeps no pointer of its own. It dereferences without a
// check; the first test asserts that the hub's holder is not null.
EquipmentData& data()
{
    return *GameDataManager::shareManager()->getEquipmentData();
}

// Copies the ids out in list order, so one comparison covers the size, the order and the content
// of the list, and the result stays valid when a later page clears the records.
std::vector<std::string> listIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < data().getEquipmentListSize(); ++i) ids.push_back(data().getEquipmentAt(i)->id);
    return ids;
}

// Drains the records the tests make, as the end of a frame does.
class EquipmentDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(EquipmentDataTest, HubHoldsOneHolderWithFreshRecords)
{
    EquipmentData* holder = GameDataManager::shareManager()->getEquipmentData();
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(holder, GameDataManager::shareManager()->getEquipmentData());
    // These are creation values, so the checks need a holder that no reply has reached yet. The -1
    // in both inheritance indexes stands for no choice made, since 0 would be a valid list
    // position.
    EXPECT_EQ(EquipmentEnum_EquipmentListType_NORMAL, holder->getListType());
    EXPECT_EQ(-1, holder->inheriteSrcIndex);
    EXPECT_EQ(-1, holder->inheriteDesIndex);
    EXPECT_EQ((std::array<int, 6>{-1, -1, -1, -1, -1, -1}), holder->getEquipment()->carrerType);
    // Source and target must be two separate records; with a shared one, filling the target would
    // overwrite the source.
    EXPECT_NE(holder->getInheriteSrcEquipment(), holder->getInheriteDesEquipment());
}

TEST_F(EquipmentDataTest, PagesAppendInOrderAndAnOutOfOrderPageIsDropped)
{
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(1, EquipmentEnum_EquipmentListType_NORMAL, {"a", "b"})));
    // Page 3 cannot follow page 1: taking it would leave a hole where page 2 belongs. The decoder
    // answers false and keeps both the list and the page number.
    EXPECT_FALSE(data().decodeEquipmentListProtoData(listReply(3, EquipmentEnum_EquipmentListType_NORMAL, {"x"})));
    // A first page normally restarts the list, but this one carries a failure result. It must be
    // refused before anything is cleared, or "a" and "b" would be lost.
    EXPECT_FALSE(data().decodeEquipmentListProtoData(listReply(1, EquipmentEnum_EquipmentListType_NORMAL, {"y"},
                                                               EquipmentEnum_ResulttType_Fail)));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), listIds());
    EXPECT_EQ(1, data().getPageNo());
    EXPECT_FALSE(data().getNoMore());

    // The dropped page 3 did not move the page number, so page 2 is still the next one expected
    // and is appended behind the first.
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(2, EquipmentEnum_EquipmentListType_NORMAL, {"c"})));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), listIds());
    EXPECT_EQ(2, data().getPageNo());
    // The added count covers the last accepted page alone: one record here, although the list now
    // holds three.
    EXPECT_EQ(1, data().getAddedCount());
    // A repeated page is dropped as well.
    EXPECT_FALSE(data().decodeEquipmentListProtoData(listReply(2, EquipmentEnum_EquipmentListType_NORMAL, {"c"})));
    EXPECT_EQ(3, data().getEquipmentListSize());
}

TEST_F(EquipmentDataTest, AnotherListTypeOrTheFirstPageStartsAfresh)
{
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(1, EquipmentEnum_EquipmentListType_NORMAL, {"a", "b"})));
    // Page 2 would also be next in order after page 1, so only the change of list type explains
    // the result: the list is {"s"} and not {"a", "b", "s"}. The page number is taken from the
    // reply, so a new type may start at page 2.
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(2, EquipmentEnum_EquipmentListType_ONSOLD, {"s"})));
    EXPECT_EQ((std::vector<std::string>{"s"}), listIds());
    EXPECT_EQ(EquipmentEnum_EquipmentListType_ONSOLD, data().getListType());
    EXPECT_EQ(2, data().getPageNo());

    // An empty first page of the same type still clears the list. With nothing added, it also
    // raises the no-more flag.
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(1, EquipmentEnum_EquipmentListType_ONSOLD, {})));
    EXPECT_TRUE(listIds().empty());
    EXPECT_EQ(1, data().getPageNo());
    EXPECT_EQ(0, data().getAddedCount());
    EXPECT_TRUE(data().getNoMore());
    // The next first page clears the no-more flag again.
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(1, EquipmentEnum_EquipmentListType_ONSOLD, {"t"})));
    EXPECT_FALSE(data().getNoMore());
}

TEST_F(EquipmentDataTest, NoMoreAppendsItsRecordsAndEndsThePaging)
{
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(1, EquipmentEnum_EquipmentListType_NORMAL, {"a"})));
    // The last page is announced by its result value, and its records still count: 1 + 4 = 5 in
    // the list, with an added count of 4. A decoder that took this value for a failure would lose
    // the tail of the list.
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(2, EquipmentEnum_EquipmentListType_NORMAL,
                                                              {"b", "c", "d", "e"}, EquipmentEnum_ResulttType_NoMore)));
    EXPECT_EQ(5, data().getEquipmentListSize());
    EXPECT_EQ(4, data().getAddedCount());
    EXPECT_TRUE(data().getNoMore());
}

TEST_F(EquipmentDataTest, BadContentChangesNothing)
{
    ASSERT_TRUE(data().decodeEquipmentListProtoData(listReply(1, EquipmentEnum_EquipmentListType_NORMAL, {"a"})));
    // The output arguments start with recognisable values, so a decoder that wrote to them before
    // it had parsed the content would show up in the checks after the loop.
    std::string text = "kept";
    StoreEnum_StoreResulttType sale = StoreEnum_StoreResulttType_Max;
    std::string reason = "kept";
    EquipmentSynthetizeEnum_ResulttType synthesis = EquipmentSynthetizeEnum_ResulttType_Fail;
    // Every decoder gets both kinds of bad content, nothing at all and bytes that do not parse as
    // a reply. The list is filled beforehand so that an early clear would be noticed.
    for (const std::string& content : {std::string(), std::string("\xff\xff\x01", 3)}) {
        EXPECT_FALSE(data().decodeEquipmentListProtoData(content));
        EXPECT_FALSE(data().decodeEquipmentEnhanceListProtoData(content, text));
        EXPECT_FALSE(data().decodeEquipmentSaleProtoData(content, sale, text));
        EXPECT_FALSE(data().decodeEquipmentInheriteProtoData(content));
        EXPECT_FALSE(data().decodeEquipmentSynthetizeProtoData(content, reason, synthesis));
    }
    EXPECT_EQ((std::vector<std::string>{"a"}), listIds());
    EXPECT_EQ("kept", text);
    EXPECT_EQ(StoreEnum_StoreResulttType_Max, sale);
    EXPECT_EQ(EquipmentSynthetizeEnum_ResulttType_Fail, synthesis);
}

TEST_F(EquipmentDataTest, FillerKeepsSixCareerTypesAndWhatTheWireLeavesOut)
{
    // Pairs the career types put on the wire with the six slots the record must hold afterwards.
    struct Case {
        std::vector<int> careers;
        std::array<int, 6> expected;
    };
    // The three rows cover too many, too few and no career types. Eight values fill the six slots
    // and the last two, 7 and 8, are ignored; with two values the other four slots stay at -1.
    // Writing past the sixth slot would overrun the fixed array.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6}},
        {{4, 5}, {4, 5, -1, -1, -1, -1}},
        {{}, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        EquipmentBuf buf;
        fillItem(&buf, "x");
        for (int career : c.careers) buf.add_carrertype(career);
        Equipment* record = Equipment::create();
        // Set before decoding, because the filler must write only what the message carries. A
        // filler that reset the record first would lose this name.
        record->wearerName = "held";
        data().decodeEquipment(buf, record);
        EXPECT_EQ(c.expected, record->carrerType);
        EXPECT_EQ("held", record->wearerName);
        EXPECT_EQ("name x", record->name);
        EXPECT_EQ(100, record->life);
    }
    // The hub's filler is the same one.
    EquipmentBuf buf;
    // This message has a career type and nothing else, which shows that the hub's entry point also
    // accepts a sparse message.
    buf.add_carrertype(9);
    Equipment* record = Equipment::create();
    GameDataManager::shareManager()->decodeEquipment(buf, record);
    EXPECT_EQ(9, record->carrerType[0]);
}

// The numeric fields from quality to spriteId get different values, apart from the 1 of
// recyclable, so two fields swapped in the copy would fail the comparison. A field added to the
// record needs a line here as well as in the copy method.
TEST_F(EquipmentDataTest, CopyAllFiledsTakesEveryFieldWithMarkAndReason)
{
    Equipment* from = Equipment::create();
    from->id = "1";
    from->ownerId = "o";
    from->wearerName = "w";
    from->modelId = "m";
    from->name = "n";
    from->quality = 5;
    from->carrerType = {1, 2, 3, 4, 5, 6};
    from->level = 7;
    from->life = 8;
    from->normalAttack = 9;
    from->normalDefense = 10;
    from->trickAttack = 11;
    from->trickDefense = 12;
    from->spellAttack = 13;
    from->spellDefense = 14;
    from->recyclable = 1;
    from->recyclePrice = 15;
    from->enhance = 16;
    from->enhanceName = "+16";
    from->spriteId = 17;
    // The selection mark and the reason belong to the copy too, so a copied record keeps its state
    // on the screen side as well as its item values.
    from->selected = true;
    from->reason = "r";
    Equipment* to = Equipment::create();
    to->copyAllFileds(from);
    // The expected values are written out as literals except for the career array, so they do not
    // depend on the source record staying unchanged during the copy. The tuples are split into
    // three groups to keep a failure readable.
    EXPECT_EQ(std::make_tuple("1", "o", "w", "m", "n", 5, from->carrerType, 7),
              std::make_tuple(to->id, to->ownerId, to->wearerName, to->modelId, to->name, to->quality,
                              to->carrerType, to->level));
    EXPECT_EQ(std::make_tuple(8, 9, 10, 11, 12, 13, 14),
              std::make_tuple(to->life, to->normalAttack, to->normalDefense, to->trickAttack, to->trickDefense,
                              to->spellAttack, to->spellDefense));
    EXPECT_EQ(std::make_tuple(1, 15, 16, "+16", 17, true, "r"),
              std::make_tuple(to->recyclable, to->recyclePrice, to->enhance, to->enhanceName, to->spriteId,
                              to->selected, to->reason));
}

// Spreads one number over all parts of the reply, so a check can tell which reply a value came
// from. With firstLevel 3 the text is "text 3", the item is "e3" and the two steps have levels 3
// and 4. The requested id stays "e", which keeps it apart from the id of the returned item.
EquipmentEnhanceResponse enhanceReply(EquipmentEnhanceEnum_ResulttType result, int firstLevel)
{
    EquipmentEnhanceResponse reply;
    reply.mutable_request()->set_requesttype(EquipmentEnhanceEnum_RequestType_Enhance);
    reply.mutable_request()->set_equipmentid("e");
    reply.set_resultttype(result);
    reply.set_result("text " + std::to_string(firstLevel));
    fillItem(reply.mutable_equipmentbuf(), "e" + std::to_string(firstLevel));
    fillStep(reply.add_equipmentenhancebuf(), "s", firstLevel);
    fillStep(reply.add_equipmentenhancebuf(), "s", firstLevel + 1);
    return reply;
}

TEST_F(EquipmentDataTest, EnhanceStepsAndItemChangeOnlyOnSuccess)
{
    std::string text;
    ASSERT_TRUE(data().decodeEquipmentEnhanceListProtoData(
        contentOf(enhanceReply(EquipmentEnhanceEnum_ResulttType_Success, 3)), text));
    EXPECT_EQ("text 3", text);
    ASSERT_EQ(2, data().getEquipmentEnhanceListSize());
    // The second step is firstLevel + 1, so 3 gives level 4, and fillStep gave that level a price
    // of 400.
    EXPECT_EQ(4, data().getEquipmentEnhanceAt(1)->enhanceLevel);
    EXPECT_EQ(400, data().getEquipmentEnhanceAt(1)->money);
    EXPECT_EQ("e3", data().getEquipment()->id);

    // A reply about a failed enhancement is still a readable reply, so the decoder answers true
    // and hands over result and text. The steps and the item stay those of the first reply, 3 and
    // "e3", although this one carries 8 and "e8".
    ASSERT_TRUE(data().decodeEquipmentEnhanceListProtoData(
        contentOf(enhanceReply(EquipmentEnhanceEnum_ResulttType_EnhanceFail_NotEnoughMoney, 8)), text));
    EXPECT_EQ(EquipmentEnhanceEnum_ResulttType_EnhanceFail_NotEnoughMoney, data().enhanceResultType);
    EXPECT_EQ("text 8", text);
    EXPECT_EQ(3, data().getEquipmentEnhanceAt(0)->enhanceLevel);
    EXPECT_EQ("e3", data().getEquipment()->id);

    // Without a text of its own the reply leaves the caller's text.
    EquipmentEnhanceResponse silent = enhanceReply(EquipmentEnhanceEnum_ResulttType_Success, 5);
    // Clearing the field makes it absent rather than empty. The decoder must test for presence, or
    // it would overwrite the caller's text with an empty string.
    silent.clear_result();
    text = "caller";
    ASSERT_TRUE(data().decodeEquipmentEnhanceListProtoData(contentOf(silent), text));
    EXPECT_EQ("caller", text);
    EXPECT_EQ(EquipmentEnhanceEnum_ResulttType_Success, data().enhanceResultType);
    // The missing text does not hold back the rest: the steps are replaced, so the first level
    // moves from 3 to 5.
    EXPECT_EQ(5, data().getEquipmentEnhanceAt(0)->enhanceLevel);
}

TEST_F(EquipmentDataTest, SaleWithoutAResultIsRefused)
{
    // When withResult is false, sent is not used, and read tells what the caller must get in its
    // place.
    struct Case {
        bool withResult;
        StoreEnum_StoreResulttType sent;
        StoreEnum_StoreResulttType read;
    };
    const Case cases[] = {
        {true, StoreEnum_StoreResulttType_Success, StoreEnum_StoreResulttType_Success},
        {true, StoreEnum_StoreResulttType_LackMoney, StoreEnum_StoreResulttType_LackMoney},
        {false, StoreEnum_StoreResulttType_Success, StoreEnum_StoreResulttType_Fail},
    };
    for (const Case& c : cases) {
        StoreResponse reply;
        reply.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_Recycle);
        if (c.withResult) reply.set_result(c.sent);
        reply.set_resultcontent("sold");
        // Starts at a value that no row expects, so each row proves that the decoder wrote the
        // result.
        StoreEnum_StoreResulttType result = StoreEnum_StoreResulttType_Max;
        std::string text;
        // True means that the reply was parsed, not that the sale went through: the row without a
        // result also returns true but reads as a failure. Callers have to look at the result
        // argument before they treat the item as sold.
        ASSERT_TRUE(data().decodeEquipmentSaleProtoData(contentOf(reply), result, text));
        EXPECT_EQ(c.read, result);
        EXPECT_EQ("sold", text);
    }
}

TEST_F(EquipmentDataTest, InheritanceKeepsPreviewsOfATargetChoiceOnly)
{
    EquipmentInheriteResponse reply;
    // The request type echoed in the reply decides whether the previews are taken, so it has to be
    // set before the reply is decoded.
    reply.mutable_request()->set_requesttype(EquipmentInheriteEnum_RequestType_SelectTarget);
    reply.set_resulttype(EquipmentInheriteEnum_ResultType_Success);
    fillStep(reply.mutable_jmequipmentenhancebuf(), "jm", 6);
    fillStep(reply.mutable_smequipmentenhancebuf(), "sm", 9);
    reply.set_inheritbyjmcost(50);
    reply.set_inheritbysmcost(70);
    reply.set_result("chosen");
    ASSERT_TRUE(data().decodeEquipmentInheriteProtoData(contentOf(reply)));
    EXPECT_EQ(6, data().getEquipmentEnhanceJM()->enhanceLevel);
    EXPECT_EQ(9, data().getEquipmentEnhanceSM()->enhanceLevel);
    EXPECT_EQ(50, data().inheritByJMCost);
    EXPECT_EQ(70, data().inheritBySMCost);
    EXPECT_EQ("chosen", data().inheriteResult);

    // A target choice with the JM preview alone keeps the SM one.
    reply.clear_smequipmentenhancebuf();
    fillStep(reply.mutable_jmequipmentenhancebuf(), "jm", 7);
    // With both costs absent, the holder must keep the earlier ones; reading them without a
    // presence check would turn 50 into 0.
    reply.clear_inheritbyjmcost();
    reply.clear_inheritbysmcost();
    ASSERT_TRUE(data().decodeEquipmentInheriteProtoData(contentOf(reply)));
    EXPECT_EQ(7, data().getEquipmentEnhanceJM()->enhanceLevel);
    EXPECT_EQ(9, data().getEquipmentEnhanceSM()->enhanceLevel);
    EXPECT_EQ(50, data().inheritByJMCost);

    // Another request keeps both previews but takes its result.
    reply.mutable_request()->set_requesttype(EquipmentInheriteEnum_RequestType_InheritByJM);
    reply.set_resulttype(EquipmentInheriteEnum_ResultType_Inherite_NotEnoughStones);
    // The reply does carry a JM step, with level 1, so the 7 read afterwards proves that the
    // holder ignored it and not that there was nothing to take.
    fillStep(reply.mutable_jmequipmentenhancebuf(), "jm", 1);
    reply.set_result("no stones");
    ASSERT_TRUE(data().decodeEquipmentInheriteProtoData(contentOf(reply)));
    EXPECT_EQ(7, data().getEquipmentEnhanceJM()->enhanceLevel);
    EXPECT_EQ(EquipmentInheriteEnum_ResultType_Inherite_NotEnoughStones, data().inheriteResultType);
    EXPECT_EQ("no stones", data().inheriteResult);
}

// Builds a reply with two different items: "made ..." inside the recipe and "after ..." beside it,
// so a mix-up of the two shows in the id. The minimum level is ten times the length of the tag:
// "a" gives 10, "bb" gives 20 and "ccc" gives 30.
EquipmentSynthetizeResponse synthesisReply(EquipmentSynthetizeEnum_ResulttType result, const std::string& tag)
{
    EquipmentSynthetizeResponse reply;
    reply.mutable_request()->set_requesttype(EquipmentSynthetizeEnum_RequestType_Synthetize);
    reply.set_resulttype(result);
    EquipmentSynthetizeBuf* synthesis = reply.mutable_euipmentsynthetizebuf();
    synthesis->set_id("syn");
    synthesis->set_type(1);
    synthesis->set_minlevel(static_cast<int>(tag.size()) * 10);
    synthesis->set_maxlevel(99);
    fillItem(synthesis->mutable_equipmentbuf(), "made " + tag);
    EquipmentSynthetizeNeedItemBuf* need = synthesis->add_needitems();
    need->set_goodstype(2);
    need->set_goodsmodelid("g " + tag);
    need->set_goodsmodelname("stone");
    need->set_count(3);
    need->set_description("d");
    need->set_own(1);
    need->set_spriteid(44);
    fillItem(reply.mutable_equipmentbuf(), "after " + tag);
    reply.set_failreason("why " + tag);
    return reply;
}

TEST_F(EquipmentDataTest, SynthesisLevelMismatchRefreshesTheRecipeNotTheCurrentItem)
{
    std::string reason;
    EquipmentSynthetizeEnum_ResulttType result = EquipmentSynthetizeEnum_ResulttType_Fail;
    ASSERT_TRUE(data().decodeEquipmentSynthetizeProtoData(
        contentOf(synthesisReply(EquipmentSynthetizeEnum_ResulttType_Success, "a")), reason, result));
    EXPECT_EQ(EquipmentSynthetizeEnum_ResulttType_Success, result);
    // On success both items are taken, each into its own record.
    EXPECT_EQ("after a", data().getEquipment()->id);
    EXPECT_EQ("made a", data().getSynthetizeEquipment()->id);
    EXPECT_EQ(10, data().synthetizeMinLevel);

    ASSERT_TRUE(data().decodeEquipmentSynthetizeProtoData(
        contentOf(synthesisReply(EquipmentSynthetizeEnum_ResulttType_Synthetize_LevelNotMatch, "bb")), reason,
        result));
    EXPECT_EQ(EquipmentSynthetizeEnum_ResulttType_Synthetize_LevelNotMatch, result);
    EXPECT_EQ("why bb", reason);
    // The mismatch reply carries "after bb", but the current item must stay as it was, while the
    // recipe moves on to "made bb" and its minimum level from 10 to 20.
    EXPECT_EQ("after a", data().getEquipment()->id);
    EXPECT_EQ("made bb", data().getSynthetizeEquipment()->id);
    EXPECT_EQ(20, data().synthetizeMinLevel);
    // Both replies brought one needed item. A count of 1 shows that the list is replaced;
    // appending would give 2.
    ASSERT_EQ(1u, data().getNeedItems()->count());
    auto* need = static_cast<EquipmentSynthetizeNeedItem*>(data().getNeedItems()->objectAtIndex(0));
    EXPECT_EQ(std::make_tuple(2, "g bb", "stone", 3, "d", 1, 44),
              std::make_tuple(need->goodsType, need->goodsModelId, need->goodsModelName, need->count,
                              need->description, need->own, need->spriteId));

    // Any other result keeps the recipe.
    ASSERT_TRUE(data().decodeEquipmentSynthetizeProtoData(
        contentOf(synthesisReply(EquipmentSynthetizeEnum_ResulttType_Synthetize_NotSynthetizable, "ccc")), reason,
        result));
    EXPECT_EQ(EquipmentSynthetizeEnum_ResulttType_Synthetize_NotSynthetizable, result);
    EXPECT_EQ("made bb", data().getSynthetizeEquipment()->id);
    // A minimum level of 30 would mean that the refused reply had reached the recipe. Its result
    // value is still handed to the caller.
    EXPECT_EQ(20, data().synthetizeMinLevel);
}

} // namespace equipmentdatatest
} // namespace
