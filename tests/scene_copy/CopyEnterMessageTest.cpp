/*
 * Checks the enter dialog's buttons by the requests they send and by their effect on the held
 * checkpoint data. showDialog fills CopyDataManager with one attack-limited checkpoint, sets the
 * player's level and lets CopySceneBLL build the dialog from it. The elite reset is the longest
 * path: a price query, a confirm box, the reset itself, and then the cleared limit in the shared
 * data. Each scripted reply is set before the press that needs it.
 */
#include "Business/CopyBLL/CopySceneBLL.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Copy/CopyEnterMessage.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "MapService.pb.h"
#include "request.pb.h"

#include <gtest/gtest.h>

namespace {
namespace copyentermessagetest {

using copytest::addCheckPoint;
using copytest::copyData;
using copytest::mapReply;
using testsupport::contentOf;

constexpr int kMapService = RequestEnum_Command_MapService;

class CopyEnterMessageTest : public testsupport::ScreenFixture {
protected:
    // The level is set before the dialog is built, because the raids button's visibility depends
    // on it. Level and kind of map together select the case under test.
    CopyEnterMessage* showDialog(MapEnum_MapRequestType held, int level)
    {
        MapResponse index = mapReply(held);
        index.mutable_request()->set_mapnodeid("chapter");
        // Starts out limited so that the reset test can see the flag being cleared.
        addCheckPoint(index, "cp0")->set_isattacklimit(true);
        // Elite and normal indexes have separate decoders; the one used must match the kind in the
        // reply.
        if (held == MapEnum_MapRequestType_ELITECOPY_MAP_INDEX) {
            EXPECT_TRUE(copyData().decodeGetCopyMapEliteIndex(contentOf(index)));
        } else {
            EXPECT_TRUE(copyData().decodeGetCopyMapNormalIndex(contentOf(index)));
        }
        GameDataManager::shareManager()->getPlayerInfo()->level = level;
        m_logic = CopySceneBLL::create();
        return show(m_logic->initCopyEnterMessage(0));
    }

    MapRequest sentAfter(const std::function<void()>& press)
    {
        return requestSentBy<MapRequest>(kMapService, press);
    }

    // Holds the logic behind the current dialog for as long as the test presses its buttons.
    engine::Retained<CopySceneBLL> m_logic;
};

TEST_F(CopyEnterMessageTest, RaidsAreOfferedFromLevelTwelveOnANormalMap)
{
    // Levels 11 and 12 are the two sides of the limit, so a comparison that is off by one fails in
    // one of the passes.
    for (const auto& [level, shown] : std::vector<std::pair<int, bool>>{{11, false}, {12, true}}) {
        SCOPED_TRACE(level);
        CopyEnterMessage* dialog = showDialog(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, level);
        EXPECT_EQ(shown, member<engine::ControlButton>(dialog, "m_OnRaidsPressed")->isVisible());
    }
}

TEST_F(CopyEnterMessageTest, TheNormalEnterSendsTheCheckPointAndItsNode)
{
    CopyEnterMessage* dialog = showDialog(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, 20);
    const MapRequest sent = sentAfter([&] { tap(member<engine::ControlButton>(dialog, "m_OnEnterPressed")); });
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_FIGHT, sent.requesttype());
    EXPECT_EQ("cp0", sent.rivalid());
    // A normal fight carries the checkpoint's own node, not the chapter set in the index.
    EXPECT_EQ("node-cp0", sent.mapnodeid());
}

TEST_F(CopyEnterMessageTest, AnEliteResetAsksItsPriceOnTouchDownThenResetsAfterTheConfirmBox)
{
    CopyEnterMessage* dialog = showDialog(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, 20);
    auto* reset = member<engine::ControlButton>(dialog, "m_OnRaidsPressed");
    auto* title = dynamic_cast<engine::Label*>(reset->getTitleLabel());
    ASSERT_NE(nullptr, title);
    EXPECT_EQ("重置", title->getString());

    MapResponse price = mapReply(MapEnum_MapRequestType_ELITECOPY_TO_RESET);
    price.set_resetcost("Reset for 20?");
    replyWith(kMapService, price);
    // The request is awaited while the finger is still down; the release comes afterwards. A
    // button that acted only on release would send nothing here.
    MapRequest sent = sentAfter([&] { testsupport::TouchInjector::press(centreOf(reset)); });
    testsupport::TouchInjector::release(centreOf(reset));
    EXPECT_EQ(MapEnum_MapRequestType_ELITECOPY_TO_RESET, sent.requesttype());
    EXPECT_EQ("chapter", sent.mapnodeid());

    YesNoBox* box = nullptr;
    // The box is built from the price reply, so it appears some frames after the request.
    ASSERT_TRUE(stepUntil([&] { return (box = lastShown<YesNoBox>()) != nullptr; }));
    EXPECT_EQ(YesNoBox::kCopyResetEliteCount, box->getRequestCmd());
    m_engine.stepFrame();
    // Replaces the price reply before the confirm tap, which sends a request of another type.
    replyWith(kMapService, mapReply(MapEnum_MapRequestType_ELITECOPY_RESET));
    sent = sentAfter([&] { tap(member<engine::ControlButton>(box, "m_Confirm")); });
    EXPECT_EQ(MapEnum_MapRequestType_ELITECOPY_RESET, sent.requesttype());
    EXPECT_EQ("cp0", sent.rivalid());
    // The reset identifies its target by checkpoint alone; an unset node id and an empty one both
    // pass.
    EXPECT_FALSE(sent.has_mapnodeid() && !sent.mapnodeid().empty());
    // The limit is cleared in the held data only once the reply has been handled, hence the wait.
    ASSERT_TRUE(stepUntil([] { return !copyData().getCopyMapIndexAt(0)->isAttackLimit; }));
}

TEST_F(CopyEnterMessageTest, ClosingKeepsTheMapsCheckPoints)
{
    CopyEnterMessage* dialog = showDialog(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, 20);
    // Refills the map's data while the dialog is still open, as a new index reply would. The
    // release further down must find the mark of this refill and keep the checkpoint; if closing
    // the dialog had used the mark up, the size would not stay 1.
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(contentOf([] {
        MapResponse again = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
        addCheckPoint(again, "cp0");
        return again;
    }())));
    dialog->onClosePressed(nullptr);
    m_engine.stepFrame();
    copyData().releaseCopyMapData();
    EXPECT_EQ(1, copyData().getCopyMapSize()) << "the close left the refill's mark for the map";
}

} // namespace copyentermessagetest
} // namespace
