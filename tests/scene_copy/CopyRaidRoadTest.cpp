/*
 * Follows the raid button of the checkpoint dialog to the screen it leads to. The tap asks the
 * server for the raid state, and the answer decides: a running raid or waiting results open the
 * progress screen, no raid opens the setup. On the way the checkpoint's ids and stamina cost are
 * put into the shared copy data.
 */
#include "Business/CopyBLL/CopySceneBLL.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/Copy/CopyMode.h"
#include "Scene/Copy/CopyModeResult.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

#include "MapService.pb.h"
#include "request.pb.h"

#include <gtest/gtest.h>

namespace {
namespace copyraidroadtest {

using copytest::addCheckPoint;
using copytest::copyData;
using copytest::mapReply;
using testsupport::contentOf;

constexpr int kMapService = RequestEnum_Command_MapService;

class CopyRaidRoadTest : public testsupport::ScreenFixture {
protected:
    // The enter dialog of a raidable normal checkpoint costing 6 stamina, for a level-12 player.
    CopyEnterMessage* showDialog()
    {
        MapResponse index = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
        addCheckPoint(index, "cp0", true, true)->set_power(6);
        // The checkpoints must be decoded first, because the dialog is built for index 0 of that
        // list.
        EXPECT_TRUE(copyData().decodeGetCopyMapNormalIndex(contentOf(index)));
        GameDataManager::shareManager()->getPlayerInfo()->level = 12;
        m_logic = CopySceneBLL::create();
        return show(m_logic->initCopyEnterMessage(0));
    }

    // Kept in the fixture so that the logic object outlives showDialog() while its dialog is in
    // use; the next call replaces it.
    engine::Retained<CopySceneBLL> m_logic;
};

TEST_F(CopyRaidRoadTest, RaidsAskTheRaidStateAndOpenTheProgressOrTheSetupForTheCheckPoint)
{
    struct Case {
        const char* what;
        MapResponse state;
        bool progress;
    };
    const Case cases[] = {
        {"a running raid", copytest::raidRunningReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 60000), true},
        {"results to collect", copytest::raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 1, 1), true},
        {"no raid", mapReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, MapEnum_MapResultType_NO_HOOK), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts on a scene of its own, without the screen the case before left.
        m_engine.runScene(engine::Scene::create());
        // The copy data outlives a case, so a plain reply without raid data is decoded before the
        // next dialog opens.
        copyData().decodeGetCopyMapOnHook(contentOf(mapReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER)));
        CopyEnterMessage* dialog = showDialog();
        ASSERT_NE(nullptr, dialog);
        replyWith(kMapService, c.state);
        tap(member<engine::ControlButton>(dialog, "m_OnRaidsPressed"));
        // The screen replaces the map's content and closes every pop-up, the dialog with them.
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CopyEnterMessage>() == nullptr; }));
        // The two checks together demand exactly one of the screens, so opening neither or the
        // wrong one fails.
        EXPECT_EQ(c.progress, mainSceneContent<CopyModeResult>() != nullptr);
        EXPECT_EQ(!c.progress, mainSceneContent<CopyMode>() != nullptr);
        const MapRequest sent = lastRequest<MapRequest>(kMapService);
        EXPECT_EQ(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, sent.requesttype());
        EXPECT_TRUE(sent.has_mapnodeid());
        EXPECT_EQ("", sent.mapnodeid());
        // These hold in all three cases, also when the progress screen opens; the 6 is the stamina
        // cost that showDialog() gave the checkpoint.
        EXPECT_EQ("cp0", copyData().getMapId());
        EXPECT_EQ("node-cp0", copyData().getNodeMapId());
        EXPECT_EQ(6, copyData().getNeedPower());
    }
}

} // namespace copyraidroadtest
} // namespace
