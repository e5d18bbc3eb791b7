/*
 * Checks four paths of the shared hub: stamina meal replies, equipment buffers, the outer response
 * envelope and the mock battle. The first three follow one rule, that a field the message does not
 * carry leaves its target as it was, and the tests show it by decoding sparse messages over filled
 * targets or preset out-arguments. The meal rows build on each other through the hub's
 * ActivityData, while the equipment and envelope tests bring their own targets. The mock battle
 * goes the other way: the hub produces bytes and the test parses them.
 */
#include "Data/ActivityData.h"
#include "Data/Equipment.h"
#include "Data/GameDataManager.h"

#include "support/GameData.h"
#include "support/GameReplies.h"
#include "support/LogCapture.h"

#include "engine/base/AutoreleasePool.h"

#include "ActivityService.pb.h"
#include "EquipmentService.pb.h"
#include "battleService.pb.h"
#include "response.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testsupport::contentOf;
using testsupport::hub;


// An empty result or a null reason leaves the field unset rather than blank, so the decoder can be
// given a reply that lacks it.
ActivityResponse mealReply(std::optional<ActivityEnum_ActivityResultType> result, const char* reason)
{
    ActivityResponse reply;
    reply.mutable_request()->set_requesttype(ActivityEnum_ActivityRequestType_RECOVERYPOWER);
    if (result) reply.set_result(*result);
    if (reason) reply.set_reason(reason);
    return reply;
}

class OtherRepliesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(OtherRepliesTest, StaminaMealReplies)
{
    ActivityResponse both = mealReply(ActivityEnum_ActivityResultType_SUCCESS, "open");
    both.mutable_recoverypower()->set_noon(ActivityEnum_ActivityEatStatus_CAN_EAT);
    both.mutable_recoverypower()->set_evening(ActivityEnum_ActivityEatStatus_OUT_OF_TIME);
    ActivityResponse refused = mealReply(ActivityEnum_ActivityResultType_FAIL, "eaten already");
    refused.mutable_recoverypower()->set_noon(ActivityEnum_ActivityEatStatus_HAD_EAT);
    ActivityResponse noonOnly = mealReply(std::nullopt, nullptr);
    noonOnly.mutable_recoverypower()->set_noon(ActivityEnum_ActivityEatStatus_HAD_EAT);
    struct Case {
        const char* label;
        ActivityResponse reply;
        bool decoded;
        const char* reason;
        int noon;
        int evening;
    };
    // The rows run in order on one ActivityData, and later ones expect values left by earlier
    // ones. The refusal carries HAD_EAT for noon, yet noon stays 1 from the first row, as only the
    // reason is taken. The last row then moves noon to 2, while evening 3 and the reason remain.
    // The plain numbers also pin the values of the enum.
    const Case cases[] = {
        {"both meals", both, true, "open", 1, 3},
        {"FAIL keeps its reason only", refused, false, "eaten already", 1, 3},
        {"no result counts as success; absent fields stay", noonOnly, true, "eaten already", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.decoded, hub().decodeActivityProtoData(contentOf(c.reply)));
        const ActivityData& meals = *hub().getActivityData();
        EXPECT_EQ(c.reason, meals.reason);
        EXPECT_EQ(c.noon, meals.noon);
        EXPECT_EQ(c.evening, meals.evening);
    }
}

TEST_F(OtherRepliesTest, EquipmentFillerCopiesWhatTheBufferCarries)
{
    // Each number and each string is used for one field only, so a value copied into the wrong
    // field fails a check.
    EquipmentBuf source;
    source.set_id("e1");
    source.set_ownerid("owner");
    source.set_wearername("Hanli");
    source.set_modelid("m1");
    source.set_name("Blade");
    source.set_quality(3);
    source.set_level(20);
    source.set_life(100);
    source.set_normalattack(11);
    source.set_normaldefense(12);
    source.set_trickattack(13);
    source.set_trickdefense(14);
    source.set_spellattack(15);
    source.set_spelldefense(16);
    source.set_recyclable(1);
    source.set_recycleprice(250);
    source.set_enhance(4);
    source.set_enhancename("+4");
    source.set_spriteid(77);
    source.set_reason("worn");
    Equipment* equipment = Equipment::create();
    hub().decodeEquipment(source, equipment);
    EXPECT_EQ("e1", equipment->id);
    EXPECT_EQ("owner", equipment->ownerId);
    EXPECT_EQ("Hanli", equipment->wearerName);
    EXPECT_EQ("m1", equipment->modelId);
    EXPECT_EQ("Blade", equipment->name);
    EXPECT_EQ(3, equipment->quality);
    EXPECT_EQ(20, equipment->level);
    EXPECT_EQ(100, equipment->life);
    EXPECT_EQ(11, equipment->normalAttack);
    EXPECT_EQ(12, equipment->normalDefense);
    EXPECT_EQ(13, equipment->trickAttack);
    EXPECT_EQ(14, equipment->trickDefense);
    EXPECT_EQ(15, equipment->spellAttack);
    EXPECT_EQ(16, equipment->spellDefense);
    EXPECT_EQ(1, equipment->recyclable);
    EXPECT_EQ(250, equipment->recyclePrice);
    EXPECT_EQ(4, equipment->enhance);
    EXPECT_EQ("+4", equipment->enhanceName);
    EXPECT_EQ(77, equipment->spriteId);
    EXPECT_EQ("worn", equipment->reason);

    // The same object is filled again from a buffer that has only a name; the id, level and reason
    // of the first fill have to remain.
    EquipmentBuf sparse;
    sparse.set_name("Renamed");
    hub().decodeEquipment(sparse, equipment);
    EXPECT_EQ("Renamed", equipment->name);
    EXPECT_EQ("e1", equipment->id);
    EXPECT_EQ(20, equipment->level);
    EXPECT_EQ("worn", equipment->reason);
}

TEST_F(OtherRepliesTest, EnvelopeSplitter)
{
    // The length is passed because the plain C string constructor would stop at the first zero
    // byte and keep only "a".
    const std::string withZeros("a\0b\0\0c", 6);
    Response withHeaderOnly;
    *withHeaderOnly.mutable_header() = testsupport::replyHeader(RequestEnum_Command_Hero);
    Response headless;
    // This message gets no header, so the table writes it with SerializePartialAsString, which
    // skips the check for required fields.
    headless.set_serialized_content("orphan");
    struct Case {
        const char* label;
        std::string data;
        bool split;
        // Null means that the row makes no demand on the log.
        const char* line;
        int command;
        std::string content;
    };
    const Case cases[] = {
        {"content with zero bytes", testsupport::okReply(RequestEnum_Command_Login, withZeros), true, nullptr,
         RequestEnum_Command_Login, withZeros},
        {"no content leaves the out-argument", withHeaderOnly.SerializeAsString(), true, nullptr,
         RequestEnum_Command_Hero, "before"},
        {"empty", "", false, "[GameDataManager] decodeResponse data is NULL!", -1, "before"},
        {"not an envelope", std::string("\xff\xff", 2), false, "[GameDataManager] decodeResponse response fail!", -1,
         "before"},
        {"no header", headless.SerializePartialAsString(), false,
         "[GameDataManager] decodeResponse data response head is NULL!", -1, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::LogCapture log;
        // The values -1 and "before" mark the out-arguments as untouched. A failed split has to
        // leave both alone, while a header without content sets the command and leaves the
        // content.
        int command = -1;
        std::string content = "before";
        EXPECT_EQ(c.split, hub().decodeResponse(command, c.data, content));
        if (c.line) {
            EXPECT_TRUE(log.logged(c.line));
        }
        EXPECT_EQ(c.command, command);
        EXPECT_EQ(c.content, content);
    }
}

TEST_F(OtherRepliesTest, MockBattleIsThreeAgainstThreeWon)
{
    testsupport::LogCapture log;
    const std::string bytes = hub().mockBattle();
    EXPECT_TRUE(log.logged("mockBattle End"));
    Battle battle;
    // A partial parse accepts a battle whose required fields are not all set.
    ASSERT_TRUE(battle.ParsePartialFromString(bytes));
    EXPECT_FALSE(battle.has_round());
    EXPECT_EQ(BattleEnum_BattleResultType_WIN, battle.result().resulttype());
    struct Expected {
        SiteID site;
        const char* id;
        int spriteId;
    };
    // The ids alternate between the camps: players hold the odd ones and enemies the even ones.
    // Each sprite id is the number in the id, so "003" goes with sprite 3.
    const Expected players[] = {{PlayerSite_1, "001", 1}, {PlayerSite_2, "003", 3}, {PlayerSite_3, "005", 5}};
    const Expected enemies[] = {{EnemySite_1, "002", 2}, {EnemySite_2, "004", 4}, {EnemySite_3, "006", 6}};
    // The sizes are asserted first because the loop reads indexes 0 to 2 of both camps.
    ASSERT_EQ(3, battle.troop().playercamp_size());
    ASSERT_EQ(3, battle.troop().enemycamp_size());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(players[i].site, battle.troop().playercamp(i).site());
        EXPECT_EQ(players[i].id, battle.troop().playercamp(i).unit().id());
        EXPECT_EQ(players[i].spriteId, battle.troop().playercamp(i).unit().spriteid());
        EXPECT_EQ(enemies[i].site, battle.troop().enemycamp(i).site());
        EXPECT_EQ(enemies[i].id, battle.troop().enemycamp(i).unit().id());
        EXPECT_EQ(enemies[i].spriteId, battle.troop().enemycamp(i).unit().spriteid());
    }
}

} // namespace
