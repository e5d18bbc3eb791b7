/*
 * Follows a normal-map fight from the tapped checkpoint to the result and back to the hub, and
 * checks the node grid and the taps that must not fight. showNormalMap decodes seven checkpoints
 * into the shared CopyDataManager before loading the hub, whose nodes are laid out from them. The
 * long test crosses several scenes, so it waits for each one to be running before it acts, and
 * scripts each server reply ahead of the tap that asks for it.
 */
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Copy/CopyDrama.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/Copy/CopyItem.h"
#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopyResult.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySceneManager.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/TouchInjector.h"

#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "request.pb.h"

#include <gtest/gtest.h>

namespace {
namespace copyfightroadtest {

using copytest::addCheckPoint;
using copytest::copyData;
using copytest::fightReply;
using copytest::mapReply;
using testsupport::contentOf;
using testsupport::TouchInjector;

constexpr int kMapService = RequestEnum_Command_MapService;

class CopyFightRoadTest : public testsupport::ScreenFixture {
protected:
    // The hub over a normal map of seven checkpoints; the fourth can be auto-raided.
    CopyNormalScene* showNormalMap()
    {
        MapResponse index = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
        // cp0 to cp4 are open, cp5 and cp6 are closed, and only cp3 is raidable, which gives the
        // tap tests one node of each kind.
        for (int i = 0; i < 7; ++i) addCheckPoint(index, "cp" + std::to_string(i), i < 5, i == 3);
        EXPECT_TRUE(copyData().decodeGetCopyMapNormalIndex(contentOf(index)));
        GameDataManager::shareManager()->getPlayerInfo()->guideType = -1;
        GameDataManager::shareManager()->getPlayerInfo()->level = 20;
        CopyScene* hub = show(CopySceneLoader::load());
        m_engine.stepFrame();
        // Null if the hub holds no normal map, so tests assert on it first.
        return dynamic_cast<CopyNormalScene*>(hub->getNormalMap());
    }

    // The hub as the game main scene's content.
    static CopyScene* findHub()
    {
        // Looks exactly two levels down, at the children of the running scene's children. It
        // returns null while no scene runs or while another screen is up, which lets a wait call
        // it on each frame.
        engine::Scene* running = engine::Director::instance().getRunningScene();
        if (!running) return nullptr;
        for (engine::Node* child : running->getChildren()) {
            for (engine::Node* inner : child->getChildren()) {
                if (auto* hub = dynamic_cast<CopyScene*>(inner)) return hub;
            }
        }
        return nullptr;
    }

    // The newest child of the running scene of kind T, whichever scene runs.
    template <class T>
    static T* onRunningScene()
    {
        return newestOnRunningScene<T>();
    }

    static CopyItem* nodeAt(CopyNormalScene* map, int index)
    {
        return static_cast<CopyItem*>(map->getCopyItems()->objectAtIndex(static_cast<std::size_t>(index)));
    }
};

TEST_F(CopyFightRoadTest, TheGridPutsIndexZeroAtTheTopLeftAndTheRemainderAtTheBottom)
{
    CopyNormalScene* map = showNormalMap();
    ASSERT_NE(nullptr, map);
    ASSERT_EQ(7u, map->getCopyItems()->count());
    // Three columns stand 160 apart at x 80, 240 and 400, and the rows go down from y 400 by 160.
    // Index 6 is alone in the third row, at 400 - 2 * 160 = 80.
    EXPECT_EQ(engine::Point(80, 400), nodeAt(map, 0)->getPosition());
    EXPECT_EQ(engine::Point(400, 400), nodeAt(map, 2)->getPosition());
    EXPECT_EQ(engine::Point(80, 80), nodeAt(map, 6)->getPosition());
    // The layout also writes each place back to the checkpoint data, so the data and the node must
    // agree.
    EXPECT_EQ(engine::Point(80, 80), copyData().getCopyMapIndexAt(6)->position);
}

TEST_F(CopyFightRoadTest, TapFightDramaPlaybackResultSureAndBackToTheHub)
{
    CopyNormalScene* map = showNormalMap();
    ASSERT_NE(nullptr, map);

    MapResponse fight = fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "cp0", "node-cp0");
    // A line before the fight makes the drama scene come first; the test depends on it to see the
    // drama at all.
    fight.add_dramabefore()->set_spriteid(7);
    fight.mutable_dramabefore(0)->set_dramadesc("Stand aside!");
    replyWith(kMapService, fight);
    // cp0 is open and not raidable, so the tap sends the fight without a dialog in between.
    MapRequest sent = requestSentBy<MapRequest>(kMapService, [&] { tap(nodeAt(map, 0)->m_CopyBG); });
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_FIGHT, sent.requesttype());
    EXPECT_EQ("cp0", sent.rivalid());
    EXPECT_EQ("node-cp0", sent.mapnodeid());

    // The line before the fight plays in a scene of its own; the next accepted tap starts the battle.
    CopyDrama* drama = nullptr;
    // Waits for the input lock to end as well as for the scene, because a tap made while the drama
    // is locked would not count. The child list is checked for being empty before its front is
    // read.
    ASSERT_TRUE(stepUntil([&] {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        drama = running && !running->getChildren().empty() ? dynamic_cast<CopyDrama*>(running->getChildren().front())
                                                           : nullptr;
        return drama != nullptr && !drama->isInputLocked();
    }));
    // The single line is already shown, so the one tap that follows ends the drama.
    EXPECT_EQ(1, drama->getShownCount());
    TouchInjector::tap(engine::Point(240, 360));
    // The battle is the running scene itself, not a child of it, so the scene pointer is what gets
    // cast.
    ASSERT_TRUE(stepUntil([] { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }));

    // The playback's end lays the result over the battle.
    CopySceneManager::shareManager()->showCopyResultScene();
    CopyResult* result = onRunningScene<CopyResult>();
    ASSERT_NE(nullptr, result);
    m_engine.stepFrame();

    // Scripted before the sure button is pressed, because that press asks for the index of the
    // node just fought, and the hub comes up from the reply.
    MapResponse index = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    addCheckPoint(index, "cp0");
    replyWith(kMapService, index);
    sent = requestSentBy<MapRequest>(kMapService, [&] { tap(member<engine::ControlButton>(result, "m_OnSureButton")); });
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, sent.requesttype());
    EXPECT_EQ("node-cp0", sent.mapnodeid());
    ASSERT_TRUE(stepUntil([&] { return findHub() != nullptr; }));
    // Going back to the hub must also drop the fight's result, so that none is left over for the
    // next fight.
    EXPECT_EQ(0, copyData().getCopyMapResultSize());
}

TEST_F(CopyFightRoadTest, AClosedCheckPointSendsNothingAndAnAutoRaidedOneOpensTheDialog)
{
    CopyNormalScene* map = showNormalMap();
    ASSERT_NE(nullptr, map);
    // One count covers both taps: the closed cp5 must send nothing, and the raidable cp3 must open
    // the dialog without sending a fight.
    const std::size_t before = server().requestCount();
    tap(nodeAt(map, 5)->m_CopyBG);
    m_engine.stepFrame();
    tap(nodeAt(map, 3)->m_CopyBG);
    CopyEnterMessage* dialog = lastShown<CopyEnterMessage>();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(before, server().requestCount());
}

} // namespace copyfightroadtest
} // namespace
