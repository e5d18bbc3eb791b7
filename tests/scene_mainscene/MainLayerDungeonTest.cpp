/*
 * Presses the hub's dungeon button and checks what the reply to its request leads to. The reply is
 * queued first, the press waits for the hub's first frame, and frames are then stepped until the
 * copy screen is the content of the main frame. A good reply clears the task target left in the
 * shared copy data; a bad one must leave the hub up.
 */
#include "HubFixture.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"

#include "Data/CopyDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopyScene.h"

#include "engine/ui/ControlButton.h"

#include "MapService.pb.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMapService = RequestEnum_Command_MapService;

class MainLayerDungeonTest : public HubFixture {
protected:
    CopyDataManager& copyData() { return *GameDataManager::shareManager()->getCopyDataManager(); }
    // A task's target and elite map left behind, as the task screens leave them.
    void holdTaskTarget()
    {
        copyData().setCheckPointId("cp1", 1, 3);
        copyData().setEliteMapNodeId("elite-1");
        copyData().enteredByExperience = false;
    }
    // After the hub's first frame, whose online-gift index takes the remembered command.
    void pressDungeon(MainLayer* layer)
    {
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(layer, "m_ExperienceButton"));
    }
    CopyScene* dungeonHub()
    {
        GameMainScene* shown = frame();
        // Null for a missing frame as well as for another content layer, so it can be polled while
        // the hub is still up.
        return shown ? dynamic_cast<CopyScene*>(shown->getContentLayer()) : nullptr;
    }
};

TEST_F(MainLayerDungeonTest, TheDungeonButtonForgetsTheTaskTargetAndOpensTheLastNormalMap)
{
    // Guide type -1 brings up neither tip nor mask, so nothing of the guide covers the button.
    player().guideType = -1;
    MainLayer* layer = showHub();
    ASSERT_NE(nullptr, layer);
    holdTaskTarget();
    MapResponse index = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX);
    copytest::addCheckPoint(index, "cp0");
    copytest::addCheckPoint(index, "cp1");
    replyWith(kMapService, index);

    pressDungeon(layer);
    ASSERT_TRUE(stepUntil([&] { return dungeonHub() != nullptr; }));
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX, lastRequest<MapRequest>(kMapService).requesttype());
    // These four held "cp1", 1, 3 and "elite-1" before the press, so empty and zero values prove a
    // reset.
    EXPECT_EQ("", copyData().getCheckPointId());
    EXPECT_EQ(0, copyData().getCompleteProgress());
    EXPECT_EQ(0, copyData().getAttackNumber());
    EXPECT_EQ("", copyData().getEliteMapNodeId());
    EXPECT_TRUE(copyData().enteredByExperience);
    auto* map = dynamic_cast<CopyNormalScene*>(dungeonHub()->getNormalMap());
    ASSERT_NE(nullptr, map);
    // One item for each check point in the reply, cp0 and cp1.
    EXPECT_EQ(2u, map->getCopyItems()->count());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

TEST_F(MainLayerDungeonTest, ARefusedForeignOrFailedReplyKeepsTheHub)
{
    // A well-formed reply whose result is Fail; the second case sends the same content under the
    // shop's command.
    const std::string refused =
        testsupport::contentOf(copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX,
                                                  MapEnum_MapResultType_Fail));
    expectHubKept(kMapService, {
        {"refused", testsupport::okReply(kMapService, refused), false},
        {"another command",
         testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_ShopService), &refused), false},
        {"server error", testsupport::replyBytes(testsupport::replyHeader(kMapService, "500"), nullptr), true},
    }, [this](MainLayer* layer) { pressDungeon(layer); });
}

} // namespace
