/*
 * Checks how the material holder kept by GameDataManager takes in serialized MaterialResponse
 * messages. The tests build a reply with reply() and addPlace(), turn it into content with
 * contentOf() and hand that to decodeMaterialProtoData(), then read the places back by index. A
 * success replaces the stored places, a refusal changes only the caller's reason, and unreadable
 * content changes neither. The holder is shared state that the fixture does not clear, so a test
 * first decodes a success to set its own starting list.
 */
#include "Data/GameDataManager.h"
#include "Data/MaterialData.h"
#include "Data/MaterialPlace.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "MaterialService.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace materialdatatest {

using testsupport::contentOf;

MaterialData& data()
{
    return *GameDataManager::shareManager()->getMaterialData();
}

MaterialResponse reply(MaterialEnum_MaterialResultType result)
{
    MaterialResponse response;
    response.mutable_request()->set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
    response.set_result(result);
    return response;
}

// Derives the texts from mapId, so "m2" gives "desc m2" and "cp m2" and a mixed-up field shows in
// a comparison. A reason such as "closed m2" is set only for a place that cannot be entered;
// otherwise the field stays absent.
void addPlace(MaterialResponse& response, const std::string& mapId, bool canGo,
              MaterialEnum_MaterialCopyType copyType = MaterialEnum_MaterialCopyType_NORMAL_COPY)
{
    PlaceToObtain* place = response.add_placetoobtain();
    place->set_desc("desc " + mapId);
    place->set_copytype(copyType);
    place->set_mapid(mapId);
    place->set_checkpointid("cp " + mapId);
    place->set_cango(canGo);
    if (!canGo) place->set_reason("closed " + mapId);
}

class MaterialDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

// The zero count holds only while nothing has been decoded into the holder yet.
TEST_F(MaterialDataTest, TheHubMakesOneHolderAndKeepsIt)
{
    MaterialData* first = GameDataManager::shareManager()->getMaterialData();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, GameDataManager::shareManager()->getMaterialData());
    EXPECT_EQ(0, first->getMaterialPlaceSize());
}

TEST_F(MaterialDataTest, ASuccessKeepsEveryPlaceInWireOrderWithItsFields)
{
    MaterialResponse places = reply(MaterialEnum_MaterialResultType_Success);
    addPlace(places, "m1", true);
    addPlace(places, "m2", false, MaterialEnum_MaterialCopyType_ELITE_COPY);
    // A place with an empty map id is still a place: it must be kept as the third entry, not
    // skipped.
    addPlace(places, "", true);
    std::string reason = "untouched";
    ASSERT_TRUE(data().decodeMaterialProtoData(contentOf(places), &reason));
    // On success the caller's string is left alone, so a caller must not read it as a fresh
    // message.
    EXPECT_EQ("untouched", reason);
    ASSERT_EQ(3, data().getMaterialPlaceSize());
    const MaterialPlace* second = data().getMateialPlaceAtIndex(1);
    EXPECT_EQ("desc m2", second->desc);
    EXPECT_EQ(MaterialEnum_MaterialCopyType_ELITE_COPY, second->copyType);
    EXPECT_EQ("m2", second->mapId);
    EXPECT_EQ("cp m2", second->checkpointId);
    EXPECT_FALSE(second->canGo);
    EXPECT_EQ("closed m2", second->reason);
    EXPECT_EQ("m1", data().getMateialPlaceAtIndex(0)->mapId);
    EXPECT_TRUE(data().getMateialPlaceAtIndex(2)->mapId.empty());
}

TEST_F(MaterialDataTest, ARefusalHandsItsReasonAndKeepsThePlaces)
{
    MaterialResponse places = reply(MaterialEnum_MaterialResultType_Success);
    addPlace(places, "kept", true);
    // The reason pointer is optional; null is accepted when the caller does not want the text.
    ASSERT_TRUE(data().decodeMaterialProtoData(contentOf(places), nullptr));

    struct Case {
        const char* name;
        bool hasReason;
        const char* expected;
    };
    for (const Case& c : {Case{"with a reason", true, "No such material"}, Case{"without one", false, ""}}) {
        SCOPED_TRACE(c.name);
        MaterialResponse refused = reply(MaterialEnum_MaterialResultType_Fail);
        if (c.hasReason) refused.set_failreason("No such material");
        // The preset value proves that a refusal overwrites the string even when it carries no
        // reason: "before" becomes empty.
        std::string reason = "before";
        EXPECT_FALSE(data().decodeMaterialProtoData(contentOf(refused), &reason));
        EXPECT_EQ(c.expected, reason);
        ASSERT_EQ(1, data().getMaterialPlaceSize());
        EXPECT_EQ("kept", data().getMateialPlaceAtIndex(0)->mapId);
    }
}

TEST_F(MaterialDataTest, ASuccessWithoutPlacesEmptiesTheListAndBadContentChangesNothing)
{
    MaterialResponse places = reply(MaterialEnum_MaterialResultType_Success);
    addPlace(places, "a", true);
    ASSERT_TRUE(data().decodeMaterialProtoData(contentOf(places), nullptr));
    std::string reason = "before";
    // Content that cannot be parsed also returns false, but unlike a refusal it leaves the reason
    // as it was. The return value alone therefore does not tell the two apart.
    EXPECT_FALSE(data().decodeMaterialProtoData("", &reason));
    EXPECT_FALSE(data().decodeMaterialProtoData("\x08", &reason)) << "the required result is cut off";
    EXPECT_EQ("before", reason);
    EXPECT_EQ(1, data().getMaterialPlaceSize());

    ASSERT_TRUE(data().decodeMaterialProtoData(contentOf(reply(MaterialEnum_MaterialResultType_Success)), &reason));
    EXPECT_EQ(0, data().getMaterialPlaceSize());
}

TEST_F(MaterialDataTest, APlacePastTheEndIsANewEmptyOne)
{
    MaterialResponse places = reply(MaterialEnum_MaterialResultType_Success);
    addPlace(places, "a", true);
    addPlace(places, "b", true);
    ASSERT_TRUE(data().decodeMaterialProtoData(contentOf(places), nullptr));
    // With two places stored, 2 is the first index past the end, 5 lies further out and -1 lies
    // before the start. Each gives a blank record instead of null, so callers have to check the
    // size to know whether a place is real.
    for (int index : {2, 5, -1}) {
        SCOPED_TRACE(index);
        const MaterialPlace* place = data().getMateialPlaceAtIndex(index);
        ASSERT_NE(nullptr, place);
        EXPECT_TRUE(place->mapId.empty());
        EXPECT_FALSE(place->canGo);
    }
    data().cleanMaterialData();
    EXPECT_EQ(0, data().getMaterialPlaceSize());
}

} // namespace materialdatatest
} // namespace
