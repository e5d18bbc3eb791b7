/*
 * Checks how GodHeadData turns a serialized GodHeadResponse into four lists (stones, places, cfgs
 * and heroes) plus a few scalar values. A reply is appended to the lists, but a Success first
 * empties those tied to its request type, so the result and the type together decide whether old
 * records survive. Content that fails to parse must leave lists and scalars alike untouched. Most
 * checks compare record ids through listsNow(). The fixture drains the autorelease pool but does
 * not clear the holder, so checks on exact sizes depend on what the holder contained before.
 */
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"

#include "support/GameReplies.h"
#include "support/GodHeadReplies.h"
#include "support/LogCapture.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using godheadtest::addCfg;
using godheadtest::addHero;
using godheadtest::addPlace;
using godheadtest::addStone;
using godheadtest::godHeadReply;
using testsupport::contentOf;

GodHeadData& data()
{
    return *GameDataManager::shareManager()->getGodHeadData();
}

// One record of each list, all named by the tag.
GodHeadResponse fullReply(GodHeadEnum_GodHeadRequestType type, GodHeadEnum_GodHeadResultTypeBuf result,
                          const std::string& tag)
{
    GodHeadResponse reply = godHeadReply(type, result);
    addStone(reply, tag);
    addPlace(reply, tag, 1);
    addCfg(reply, tag, 1);
    addHero(reply, tag);
    return reply;
}

// Snapshot of the four lists by id only, in stored order. It copies the strings, so it stays valid
// after later decodes replace the records, which lets a test compare before and after.
struct Lists {
    std::vector<std::string> stones, places, cfgs, heroes;
    bool operator==(const Lists& other) const
    {
        return stones == other.stones && places == other.places && cfgs == other.cfgs && heroes == other.heroes;
    }
};

// Reads through the public size and getter pairs. The loops stay within the sizes, which matters
// because the getters return null outside them and the result is dereferenced at once.
Lists listsNow()
{
    Lists lists;
    for (int i = 0; i < data().getGodHeadListSize(); ++i) lists.stones.push_back(data().getGodHeadAt(i)->uuid);
    for (int i = 0; i < data().getFairyWrapperListSize(); ++i) lists.places.push_back(data().getFairyWrapperAt(i)->id);
    for (int i = 0; i < data().getGodHeadCfgListSize(); ++i) lists.cfgs.push_back(data().getGodHeadCfgAt(i)->id);
    for (int i = 0; i < data().getRoleListSize(); ++i) lists.heroes.push_back(data().getRoleAt(i)->heroId);
    return lists;
}

// GoogleTest finds this by argument-dependent lookup when a comparison of Lists fails, so it has
// to stay in the same namespace as Lists. It prints the counts, not the ids.
void PrintTo(const Lists& lists, std::ostream* out)
{
    *out << "stones " << lists.stones.size() << ", places " << lists.places.size() << ", cfgs " << lists.cfgs.size()
         << ", heroes " << lists.heroes.size();
}

// Records are autoreleased by the decoder, as in a frame.
class GodHeadDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

// Both getters must return the same object, so data decoded through one name is visible through
// the other.
TEST_F(GodHeadDataTest, TheHubHoldsOneHolderUnderBothNames)
{
    GameDataManager* hub = GameDataManager::shareManager();
    ASSERT_NE(nullptr, hub->getGodHeadData());
    EXPECT_EQ(hub->getGodHeadData(), hub->getGodHeadInfo());
    EXPECT_EQ(0, data().getGodHeadListSize());
    EXPECT_EQ(0, data().fragment);
    EXPECT_EQ(0, data().result);
}

TEST_F(GodHeadDataTest, OnlyASuccessEmptiesTheListsItsRequestTypeNames)
{
    // One bit per list, so a table entry can name several: type 3 maps to 1 | 2 = 3, stones and
    // places. kAll is 1 + 2 + 4 + 8 = 15, and 0 means that even a Success only appends.
    enum Emptied { kStones = 1, kPlaces = 2, kCfgs = 4, kHeroes = 8, kAll = 15 };
    const std::vector<std::pair<int, int>> cases = {
        {1, kAll},     {2, kPlaces}, {3, kStones | kPlaces}, {4, kStones}, {5, kStones}, {6, kStones},
        {7, kAll},     {8, kAll},    {9, kAll},              {10, kAll},   {11, kCfgs},  {12, 0},
        {13, kAll},    {14, 0},      {15, kPlaces},          {16, kAll},   {17, kAll},   {18, 0},
        {19, kHeroes},
    };
    for (const auto& [type, emptied] : cases) {
        for (const auto result : {GodHeadEnum_GodHeadResultTypeBuf_Success, GodHeadEnum_GodHeadResultTypeBuf_Fail}) {
            SCOPED_TRACE(testing::Message() << "request type " << type << ", result " << result);
            // Each pairing of type and result starts from empty lists; otherwise records of the
            // previous pairing would show up wherever nothing is emptied.
            data().cleanGodHeadData();
            const auto requestType = static_cast<GodHeadEnum_GodHeadRequestType>(type);
            ASSERT_TRUE(data().decodeGodHeadData(contentOf(fullReply(requestType, result, "old"))));
            ASSERT_TRUE(data().decodeGodHeadData(contentOf(fullReply(requestType, result, "new"))));
            const bool success = result == GodHeadEnum_GodHeadResultTypeBuf_Success;
            // Works out one list's ids after both replies. For type 3 with Success, stones and
            // places hold only "new", while cfgs and heroes hold "old", "new". With Fail the mask
            // is ignored and all four hold both.
            auto expected = [&](int list) {
                const bool empties = success && (emptied & list) != 0;
                return empties ? std::vector<std::string>{"new"} : std::vector<std::string>{"old", "new"};
            };
            // The first reply's Success already emptied what was there before it, so both
            // replies appended onto one empty start.
            EXPECT_EQ((Lists{expected(kStones), expected(kPlaces), expected(kCfgs), expected(kHeroes)}), listsNow());
            EXPECT_EQ(result, data().result);
        }
    }
}

// The two replies show different rules for absent fields: fragment, capacity and result keep their
// last values, while failReason is reset to empty. A message from an earlier refusal thus cannot
// linger.
TEST_F(GodHeadDataTest, ScalarsTakeWhatTheReplyCarriesAndTheReasonIsEmptiedWithoutOne)
{
    GodHeadResponse first = godHeadReply(GodHeadEnum_GodHeadRequestType_Hunt, GodHeadEnum_GodHeadResultTypeBuf_Fail);
    first.set_failreason("Package full");
    first.set_fragment(7);
    first.set_capacity(40);
    ASSERT_TRUE(data().decodeGodHeadData(contentOf(first)));
    EXPECT_EQ("Package full", data().failReason);
    EXPECT_EQ(1, data().result);

    // Built by hand to leave the result unset. The stored result is still the earlier Fail, and an
    // absent result must not count as a Success that empties lists.
    GodHeadResponse second;
    second.mutable_request()->set_requesttype(GodHeadEnum_GodHeadRequestType_HuntIndex);
    addStone(second, "kept");
    ASSERT_TRUE(data().decodeGodHeadData(contentOf(second)));
    EXPECT_EQ("", data().failReason);
    EXPECT_EQ(7, data().fragment);
    EXPECT_EQ(40, data().capacity);
    EXPECT_EQ(1, data().result) << "a reply without a result keeps the last one";
    // The first reply carried no stone, so the single one comes from the second; this count needs
    // a holder that had no stones at the start.
    EXPECT_EQ(1, data().getGodHeadListSize()) << "and empties nothing";
}

// A loose stone without an index keeps -1, the initial value of the record, whereas a stone inside
// a hero's layout reads 0, the protobuf default. Code that tests for a missing index must know
// which kind of stone it has.
TEST_F(GodHeadDataTest, StonesKeepTheirDefaultsForAbsentFieldsAndInlaidOnesTakeTheWireDefaults)
{
    GodHeadResponse reply = godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    GodHeadBuf* loose = reply.add_godheadbuf();
    loose->set_uuid("loose");
    loose->set_quality(5);
    RoleGodheadBuf* hero = addHero(reply, "hero");
    hero->set_godpower(300);
    hero->set_level(12);
    GodheadLayout* slot = hero->add_godheadlayout();
    slot->set_index(3);
    slot->mutable_godheadbuf()->set_uuid("inlaid");
    slot->mutable_godheadbuf()->set_quality(2);
    // The indexes are sent as 5 and then 0 to show that they play no part in the order: openLevels
    // comes out as 30, 10, just as the entries arrived.
    GodHeadOpenLevelBuf* open = hero->add_openlevel();
    open->set_index(5);
    open->set_openleve(30);
    open = hero->add_openlevel();
    open->set_index(0);
    open->set_openleve(10);
    ASSERT_TRUE(data().decodeGodHeadData(contentOf(reply)));

    const GodHead* stone = data().getGodHeadAt(0);
    ASSERT_NE(nullptr, stone);
    EXPECT_EQ(-1, stone->index);
    EXPECT_EQ(5, stone->quality);
    const GodHeadRole* role = data().getRoleAt(0);
    ASSERT_NE(nullptr, role);
    EXPECT_EQ(300, role->godPower);
    EXPECT_EQ(12, role->level);
    EXPECT_EQ((std::vector<std::int32_t>{30, 10}), role->openLevels);
    ASSERT_EQ(1, role->getGodHeadLayoutSize());
    // The argument is a position in the list, not the slot number: the layout at position 0
    // carries index 3.
    const RoleGodHeadLayout* layout = role->getGodHeadLayoutAt(0);
    EXPECT_EQ(3, layout->index);
    EXPECT_EQ("inlaid", layout->godHead->uuid);
    EXPECT_EQ(0, layout->godHead->index);
    EXPECT_EQ(nullptr, role->getGodHeadLayoutAt(-1));
    EXPECT_EQ(nullptr, role->getGodHeadLayoutAt(1));
}

TEST_F(GodHeadDataTest, ContentThatDoesNotReadChangesNothing)
{
    // Uses Fail and distinct scalar values, so that any part of the later Success replies leaking
    // through would change something the loop checks.
    GodHeadResponse held = fullReply(GodHeadEnum_GodHeadRequestType_HuntIndex, GodHeadEnum_GodHeadResultTypeBuf_Fail, "held");
    held.set_failreason("kept reason");
    held.set_fragment(9);
    ASSERT_TRUE(data().decodeGodHeadData(contentOf(held)));
    const Lists before = listsNow();

    GodHeadResponse success = fullReply(GodHeadEnum_GodHeadRequestType_HuntIndex, GodHeadEnum_GodHeadResultTypeBuf_Success, "x");
    const std::string whole = contentOf(success);
    GodHeadResponse withoutRequest = success;
    withoutRequest.clear_request();
    GodHeadResponse stoneWithoutUuid = success;
    stoneWithoutUuid.mutable_godheadbuf(0)->clear_uuid();
    // The damaged variants come from one good reply, so the damage alone explains the refusal. A
    // single stone lacking its uuid is enough to reject the whole reply, including its intact
    // records.
    const std::vector<std::pair<const char*, std::string>> contents = {
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() - 3)},
        {"without the request", contentOf(withoutRequest)},
        {"a stone without its uuid", contentOf(stoneWithoutUuid)},
        // The schema's enum has no 20: the echoed request then lacks its required type.
        {"a request type outside the list", std::string("\x0a\x02\x08\x14", 4)},
    };
    for (const auto& [name, content] : contents) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(data().decodeGodHeadData(content));
        EXPECT_EQ(before, listsNow());
        EXPECT_EQ("kept reason", data().failReason);
        EXPECT_EQ(9, data().fragment);
        EXPECT_EQ(1, data().result);
    }
}

TEST_F(GodHeadDataTest, GettersGiveNullOutsideTheirLists)
{
    ASSERT_TRUE(data().decodeGodHeadData(
        contentOf(fullReply(GodHeadEnum_GodHeadRequestType_HuntIndex, GodHeadEnum_GodHeadResultTypeBuf_Success, "one"))));
    // Each list holds one record, so 1 is the first index past the end; -1 and 1 << 30 cover a
    // negative and a very large value.
    for (const int index : {-1, 1, 1 << 30}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(nullptr, data().getGodHeadAt(index));
        EXPECT_EQ(nullptr, data().getRoleAt(index));
        EXPECT_EQ(nullptr, data().getGodHeadCfgAt(index));
        EXPECT_EQ(nullptr, data().getFairyWrapperAt(index));
    }
    EXPECT_NE(nullptr, data().getGodHeadAt(0));
}

// Text from a reply must be passed to the logger as a value, not as the format. Used as a format,
// "%s" and "%n" would be taken as conversions with no matching arguments, which is undefined
// behaviour.
TEST_F(GodHeadDataTest, ServerTextReachesTheLogAsAnArgument)
{
    GodHeadResponse reply = godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    addHero(reply, "%s%n%s");
    // The capture has to exist before the decode, since the line is logged while the reply is
    // being read.
    testsupport::LogCapture log;
    ASSERT_TRUE(data().decodeGodHeadData(contentOf(reply)));
    EXPECT_TRUE(log.logged("heroId:%s%n%s"));
}

} // namespace
