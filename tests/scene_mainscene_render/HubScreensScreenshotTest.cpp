/*
 * Draws the details panel, the More menu and the formation screen off screen, one after another
 * over the same hub, and checks that each picture is written and not blank. The builders below
 * supply the data: role details are decoded before the hub is shown, the formation right before
 * its screen opens. Without an off-screen context the test is skipped.
 */
#include "HubFixture.h"
#include "ScreenshotCheck.h"

#include "support/GameReplies.h"
#include "support/OffscreenDrawing.h"

#include "Data/EmBattleDataManager.h"

#include "EmbattleService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Current values stay below their maximums, such as 3000 of 5000 and 150 of 200. The 3 of 6 for
// the formation agrees with the three placed heroes and six places built in formationIndex.
RoleDetailBuf roleDetails()
{
    RoleDetailBuf details;
    details.set_id(4096);
    details.set_nick("Mo");
    details.set_vipspriteid(0);
    details.set_level(33);
    details.set_combatpower(12345);
    details.set_exp(3000);
    details.set_maxexp(5000);
    details.set_reputation(200);
    details.set_maxreputation(400);
    details.set_reputationlevel(4);
    details.set_upembattle(3);
    details.set_maxembattle(6);
    details.set_starsoul(11);
    details.set_godsoul(12);
    details.set_purse(13);
    details.set_coupon(14);
    details.set_currentpower(150);
    details.set_maxpower(200);
    details.set_nextrecoverpowertime(300000);
    details.set_allrecoverpowertime(3723000);
    return details;
}

// Places 0, 1 and 3 get a hero, 2 and 4 are left empty, and 5 alone has status 0, so the picture
// covers filled, empty and differing places.
EmbattleResponse formationIndex()
{
    EmbattleResponse reply;
    reply.mutable_request()->set_requesttype(EmbattleEnum_EmbattleRequestType_Index);
    reply.set_resulttype(EmbattleEnum_EmbattleResulttType_Success);
    const char* free[] = {"f1", "f2"};
    for (const char* id : free) reply.add_freeembattlebuf()->set_id(id);
    for (int place : {0, 1, 3}) {
        // The pointer leads into the reply, which owns the new entry; it must not be deleted.
        EmbattleBuf* hero = reply.add_inembattlebuf();
        hero->set_id("p" + std::to_string(place));
        hero->set_name("name " + std::to_string(place));
        hero->set_index(place);
    }
    for (int i = 0; i < 6; ++i) {
        StatusBuf* place = reply.add_statusbuf();
        place->set_index(i);
        place->set_status(i < 5 ? 1 : 0);
        place->set_openlevel(30);
    }
    return reply;
}

class HubScreensScreenshotTest : public HubFixture {
protected:
    // Made after the HubFixture base and destroyed before it, once for each test.
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(HubScreensScreenshotTest, ThePanelTheMenuAndTheFormationDrawAndTheirScreenshotsAreNotBlank)
{
    // Leaves the test here and reports it as skipped, so a machine that cannot draw off screen
    // does not count as a failure.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    HeroResponse details;
    details.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_Detail);
    details.set_result(HeroEnum_HeroResulttType_SUCCESS);
    *details.mutable_roledetail() = roleDetails();
    ASSERT_TRUE(GameDataManager::shareManager()->decodeMainDetailsData(testsupport::contentOf(details)));
    player().name = "Mo";
    player().level = 33;
    ASSERT_NE(nullptr, showHub());

    struct Screen {
        // Serves both as the trace label and as the name of the picture file, so the names must
        // differ.
        const char* name;
        std::function<void()> show;
    };
    const Screen screens[] = {
        {"MainDetails", [] { ScenesManager::shareManage()->showMainDetails(); }},
        {"MainMoreLayer", [] { ScenesManager::shareManage()->showMainMoreLayer(); }},
        {"EmBattleScene",
         [] {
             GameDataManager::shareManager()->getEmBattleDataManager()->decodeGetEmBattleIndex(
                 testsupport::contentOf(formationIndex()));
             ScenesManager::shareManage()->showEmBattleScene();
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.show();
        // The menu's buttons have slid in by then.
        m_engine.stepSeconds(0.7);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, screen.name));
        // One pixel in eight each way gives 60 x 90 = 5400 samples of the 480 x 720 frame; more
        // than 300 of them must be lit, about one in eighteen.
        EXPECT_GT(litSamples(frame), 300);
    }
}

} // namespace
