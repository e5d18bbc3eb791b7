#include "Data/GameDataManager.h"
#include "Data/StuntData.h"
#include "Data/StuntUnit.h"

#include "support/GameReplies.h"
#include "support/LogCapture.h"
#include "support/StuntReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "SkillService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stunttest::addSchool;
using stunttest::addTenStepSchool;
using stunttest::skillReply;
using testsupport::contentOf;

StuntData& skills()
{
    return *GameDataManager::shareManager()->getStuntData();
}

bool decode(const SkillResponse& reply)
{
    return GameDataManager::shareManager()->decodeStuntProtoData(contentOf(reply));
}

std::vector<std::string> schoolNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < skills().getStuntUnitsCount(); ++i) names.push_back(skills().getStuntUnitAtIndex(i)->skillName);
    return names;
}

// A first reply of two schools with 50 spirit and the reason "before".
void holdTwoSchools()
{
    SkillResponse first = skillReply();
    first.set_spirit(50);
    first.set_reason("before");
    addTenStepSchool(first, "fan", SkillEnum_SkillStatusBuf_ACTIVATE, 2);
    addTenStepSchool(first, "wu", SkillEnum_SkillStatusBuf_COMPREHEND, 10);
    ASSERT_TRUE(decode(first));
    ASSERT_EQ((std::vector<std::string>{"fan", "wu"}), schoolNames());
}

class StuntDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(StuntDataTest, TheHubHoldsOneEmptySkillHolderFromTheStart)
{
    StuntData* held = GameDataManager::shareManager()->getStuntData();
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(held, GameDataManager::shareManager()->getStuntData());
    EXPECT_EQ(0, held->getStuntUnitsCount());
    EXPECT_EQ(0, held->spirit);
    EXPECT_EQ("", held->reason);
    EXPECT_EQ(0, held->currentIndex);
    EXPECT_EQ(nullptr, held->getStuntUnitAtIndex(0));
}

TEST_F(StuntDataTest, ASuccessCopiesEverySchoolAndSecondarySkillInWireOrder)
{
    SkillResponse reply = skillReply();
    reply.set_spirit(300);
    SkillCfgBuf* fan = addSchool(reply, "fan", SkillEnum_SkillStatusBuf_COMPREHEND, 10, {15, 25});
    fan->set_spirit(77);
    fan->set_showspriteid(4100);
    addSchool(reply, "wu", SkillEnum_SkillStatusBuf_ACTIVATE, 0, {});
    addSchool(reply, "zong", SkillEnum_SkillStatusBuf_COMPREHENDED, 4, {5});

    testsupport::LogCapture log;
    ASSERT_TRUE(decode(reply));
    EXPECT_EQ(300, skills().spirit);
    EXPECT_EQ(SkillEnum_SkillResultTypeBuf_Success, skills().resultType);
    ASSERT_EQ((std::vector<std::string>{"fan", "wu", "zong"}), schoolNames());

    const StuntUnit& first = *skills().getStuntUnitAtIndex(0);
    EXPECT_EQ("id-fan", first.skillId);
    EXPECT_EQ(SkillEnum_SkillStatusBuf_COMPREHEND, first.skillStatus);
    EXPECT_EQ(10, first.currentLevel);
    EXPECT_EQ(77, first.spirit);
    EXPECT_EQ(4100, first.showSpriteId);
    ASSERT_EQ(2, first.getStuntInfoCount());
    const StuntInfo& second = *first.getStuntInfoAtIndex(1);
    EXPECT_EQ("fan-1", second.id);
    EXPECT_EQ("step 1", second.name);
    EXPECT_EQ(2, second.level);
    EXPECT_EQ("desc fan 1", second.desc);
    EXPECT_EQ(25, second.spirit);

    // A school without secondary skills is kept, empty.
    EXPECT_EQ(0, skills().getStuntUnitAtIndex(1)->getStuntInfoCount());
    EXPECT_EQ(1, skills().getStuntUnitAtIndex(2)->getStuntInfoCount());
    EXPECT_TRUE(log.logged("[StuntData] bindingStuntProtoData skill size : 3"));
    EXPECT_TRUE(log.logged("[StuntData] bindingStuntProtoData No SkillSecondaryCfg ~~~"));
    EXPECT_TRUE(log.logged("[StuntData] bindingStuntProtoData skill secondary size : 2"));
}

TEST_F(StuntDataTest, ASuccessWithoutSchoolsTakesTheSpiritAndKeepsTheSchools)
{
    holdTwoSchools();
    SkillResponse reply = skillReply();
    reply.set_spirit(120);
    testsupport::LogCapture log;
    EXPECT_TRUE(decode(reply));
    EXPECT_EQ(120, skills().spirit);
    EXPECT_EQ((std::vector<std::string>{"fan", "wu"}), schoolNames());
    EXPECT_EQ("", skills().reason) << "a reply without a reason leaves none";
    EXPECT_TRUE(log.logged("[StuntData] bindingStuntProtoData No SkillCfg ~~~"));
}

TEST_F(StuntDataTest, AFailKeepsEverythingButTheResultAndTakesTheReasonItCarriesOrNone)
{
    struct Case {
        const char* name;
        bool withReason;
        const char* reasonAfter;
    };
    for (const Case& c : {Case{"with a reason", true, "too little spirit"}, Case{"without one", false, ""}}) {
        SCOPED_TRACE(c.name);
        holdTwoSchools();
        SkillResponse refused = skillReply(SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL,
                                           SkillEnum_SkillResultTypeBuf_Fail);
        if (c.withReason) refused.set_reason("too little spirit");
        refused.set_spirit(999);
        addTenStepSchool(refused, "other", SkillEnum_SkillStatusBuf_ACTIVATE, 0);

        EXPECT_FALSE(decode(refused));
        EXPECT_EQ(c.reasonAfter, skills().reason);
        EXPECT_EQ(SkillEnum_SkillResultTypeBuf_Fail, skills().resultType);
        EXPECT_EQ(50, skills().spirit);
        EXPECT_EQ((std::vector<std::string>{"fan", "wu"}), schoolNames());
    }
}

TEST_F(StuntDataTest, EmptyOrUnreadableContentChangesNothingButTheReason)
{
    holdTwoSchools();
    SkillResponse withoutResult = skillReply();
    withoutResult.clear_resulttype();
    withoutResult.set_reason("never read");
    addTenStepSchool(withoutResult, "other", SkillEnum_SkillStatusBuf_ACTIVATE, 0);
    struct Case {
        const char* name;
        std::string content;
        const char* line;
    };
    const Case cases[] = {
        {"empty", "", "[GameDataManager] decodeStuntProtoData List date = NULL"},
        {"not a reply", "\xff\xff garbage", "[GameDataManager] decode skill List ProtoData list fail!"},
        {"no result", contentOf(withoutResult), "[GameDataManager] decode skill List ProtoData list fail!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        EXPECT_FALSE(GameDataManager::shareManager()->decodeStuntProtoData(c.content));
        EXPECT_TRUE(log.logged(c.line));
        EXPECT_EQ("", skills().reason) << "no earlier reason is left for the failure";
        EXPECT_EQ(SkillEnum_SkillResultTypeBuf_Success, skills().resultType);
        EXPECT_EQ((std::vector<std::string>{"fan", "wu"}), schoolNames());
    }
}

TEST_F(StuntDataTest, AReplacedSchoolLivesOnWhileAScreenHoldsIt)
{
    holdTwoSchools();
    StuntUnit* shown = skills().getStuntUnitAtIndex(1);
    shown->retain();
    SkillResponse next = skillReply();
    addTenStepSchool(next, "dao", SkillEnum_SkillStatusBuf_ACTIVATE, 0);
    ASSERT_TRUE(decode(next));
    engine::AutoreleasePool::current().drain();

    EXPECT_EQ((std::vector<std::string>{"dao"}), schoolNames());
    EXPECT_EQ(1u, shown->getReferenceCount());
    EXPECT_EQ("wu", shown->skillName);
    EXPECT_EQ(10, shown->getStuntInfoCount());
    shown->release();
}

TEST_F(StuntDataTest, IndexesOutsideTheListsGiveNull)
{
    holdTwoSchools();
    const StuntUnit& school = *skills().getStuntUnitAtIndex(0);
    for (int index : {-1, 2, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(nullptr, skills().getStuntUnitAtIndex(index));
    }
    for (int index : {-1, 10}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(nullptr, school.getStuntInfoAtIndex(index));
    }
    EXPECT_NE(nullptr, school.getStuntInfoAtIndex(9));
    skills().cleanStuntUnits();
    EXPECT_EQ(0, skills().getStuntUnitsCount());
}

} // namespace
