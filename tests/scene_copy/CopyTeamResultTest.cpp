/*
 * Checks where the confirm button of a team fight's result leads, with and without a chosen
 * dungeon. Both tests open the result through showTeamResult and tap the button: with "d1" it asks
 * for that dungeon's teams and leads to the team list, with an empty id it leads to the main
 * screen without a request.
 */
#include "CopyTeamFixture.h"

#include "Data/CopyDataManager.h"
#include "Scene/Copy/CopyResult.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/MainScene/MainLayer.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

using copytest::copyData;
using testsupport::contentOf;

class CopyTeamResultTest : public copytest::CopyTeamFixture {
protected:
    // The result of a won team fight over the running scene, with the chosen dungeon.
    CopyResult* showTeamResult(const std::string& teamMapId)
    {
        // The decoded fight and the dungeon id are both in the shared copy data before the scene
        // is shown. A result that was not found comes back as null, so callers assert on it first.
        EXPECT_TRUE(copyData().decodeGetCopyMapFight(
            contentOf(copytest::fightReply(MapEnum_MapRequestType_ARMYCOPY_FIGHT, "", "d1"))));
        copyData().teamMapId = teamMapId;
        CopySceneManager::shareManager()->showCopyResultScene();
        CopyResult* result = newestOnRunningScene<CopyResult>();
        m_engine.stepFrame();
        return result;
    }
};

TEST_F(CopyTeamResultTest, SureLeadsBackToTheTeamsOfTheChosenDungeonAndFightAgainStaysHidden)
{
    CopyResult* result = showTeamResult("d1");
    ASSERT_NE(nullptr, result);
    EXPECT_FALSE(member<engine::ControlButton>(result, "m_OnBattleAgainButton")->isVisible());
    MapResponse page = copytest::mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    copytest::addTeam(page, "t1", "d1", {"c1"});
    // Registered before the tap, so that the request meets a prepared reply.
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, page);
    const MapRequest sent = sentAfter([&] { tap(member<engine::ControlButton>(result, "m_OnSureButton")); });
    EXPECT_EQ(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, sent.requesttype());
    EXPECT_EQ("d1", sent.mapid());
    EXPECT_EQ(0, sent.pageno());
    EXPECT_NE(nullptr, waitForContent<CopyTeamList>());
}

TEST_F(CopyTeamResultTest, WithoutAChosenDungeonSureShowsTheMainScreenAndSendsNothing)
{
    CopyResult* result = showTeamResult("");
    ASSERT_NE(nullptr, result);
    tap(member<engine::ControlButton>(result, "m_OnSureButton"));
    EXPECT_FALSE(loadingShown());
    EXPECT_NE(nullptr, waitForContent<MainLayer>());
    EXPECT_TRUE(nothingSentFor(0));
}

} // namespace
