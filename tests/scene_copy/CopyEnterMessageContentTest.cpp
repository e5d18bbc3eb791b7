/*
 * Checks what the enter dialog shows for a checkpoint and what its enter button sends on an elite
 * map. showDialog builds a one-checkpoint index of the requested kind, has the fixture hold it,
 * and lets CopySceneBLL create the dialog from index 0 of that held data. The tests then read the
 * labels, goods slots and buttons by member name. A test that opens a second dialog closes the
 * first and steps a frame before doing so.
 */
#include "CopyScreenFixture.h"

#include "Business/CopyBLL/CopySceneBLL.h"
#include "Scene/Copy/CopyEnterMessage.h"

#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"

#include "battleService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

class CopyEnterMessageContentTest : public CopyScreenFixture {
protected:
    // The dialog of checkpoint cp0 of a map of the kind held, with the goods its first clear and
    // its normal clears give.
    CopyEnterMessage* showDialog(MapEnum_MapRequestType held, int firstAwards, int normalAwards)
    {
        MapResponse index = copytest::mapReply(held);
        index.mutable_request()->set_mapnodeid("chapter");
        MapCheckPointBuf* point = copytest::addCheckPoint(index, "cp0", true, true);
        // The values set here and below all differ, so a number written to the wrong label is
        // caught.
        point->set_minlevel(30);
        point->set_power(6);
        point->set_combatpower(1200);
        BattleResult* gains = point->mutable_battleresult();
        gains->mutable_attributegain()->set_expadd(70);
        gains->mutable_attributegain()->set_couponadd(8);
        gains->mutable_attributegain()->set_practicepointadd(9);
        // Counts run on across both lists: with 2 first-clear and 4 normal awards, the first list
        // gets 1 and 2 and the second 3 to 6. A slot's count therefore tells which award landed in
        // it.
        for (int i = 0; i < firstAwards + normalAwards; ++i) {
            GoodsBuf* goods = i < firstAwards ? gains->add_firstawards() : gains->add_normalawards();
            goods->set_count(i + 1);
            goods->set_spriteid(1);
        }
        holdIndex(index);
        m_logic = CopySceneBLL::create();
        CopyEnterMessage* dialog = show(m_logic->initCopyEnterMessage(0));
        // One frame runs before the dialog is handed back, so tests read and tap it after it has
        // been stepped.
        m_engine.stepFrame();
        return dialog;
    }
    static std::string textOf(CopyEnterMessage* dialog, const char* name)
    {
        return member<engine::Label>(dialog, name)->getString();
    }

    // Keeps the logic object that built the dialog referenced while a test uses that dialog; the
    // next showDialog call replaces it.
    engine::Retained<CopySceneBLL> m_logic;
};

TEST_F(CopyEnterMessageContentTest, TheCheckPointsNeedsAndGainsFillTheLabels)
{
    CopyEnterMessage* dialog = showDialog(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, 0, 0);
    ASSERT_NE(nullptr, dialog);
    const std::pair<const char*, std::string> labels[] = {
        {"m_Name", "Point cp0"}, {"m_Level", "30"},   {"m_CombPower", "1200"}, {"m_Power", "6"},
        {"m_ExpAdd", "70"},      {"m_CouponAdd", "8"}, {"m_PracticeAdd", "9"},
    };
    for (const auto& [name, text] : labels) EXPECT_EQ(text, textOf(dialog, name)) << name;
}

TEST_F(CopyEnterMessageContentTest, GoodsFillTheFourSlotsFirstClearAwardsFirst)
{
    struct Case {
        int firstAwards;
        int normalAwards;
        int filled;
    };
    // The first case has six awards for four slots: the two first-clear ones take slots 1 and 2,
    // the first two normal ones take 3 and 4, and the rest are not shown. The other cases leave
    // one list empty, and the slots still fill from the first without a gap.
    const Case cases[] = {{2, 4, 4}, {1, 0, 1}, {0, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstAwards << " first-clear and " << c.normalAwards << " normal awards");
        CopyEnterMessage* dialog = showDialog(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, c.firstAwards, c.normalAwards);
        ASSERT_NE(nullptr, dialog);
        for (int slot = 1; slot <= CopyEnterMessage::kGoodsSlots; ++slot) {
            const std::string n = std::to_string(slot);
            const bool filled = slot <= c.filled;
            EXPECT_EQ(filled, member<engine::Sprite>(dialog, ("m_GetGoods" + n).c_str())->isVisible()) << slot;
            EXPECT_EQ(filled, member<engine::Sprite>(dialog, ("m_GetGoodsBG" + n).c_str())->isVisible()) << slot;
            auto* count = member<engine::Label>(dialog, ("m_GetGoodsCount" + n).c_str());
            EXPECT_EQ(filled, count->isVisible()) << slot;
            if (filled) {
                // Slot n must show count n, which holds only if first-clear awards come first and
                // each list keeps its order.
                EXPECT_EQ(n, count->getString());
                EXPECT_GT(centreOf(count).y, centreOf(member<engine::Node>(dialog, ("m_GetGoods" + n).c_str())).y)
                    << "the count stands in its picture's upper half, off the band where a picture writes its name";
            }
        }
        dialog->onClosePressed(nullptr);
        m_engine.stepFrame();
    }
}

TEST_F(CopyEnterMessageContentTest, OnAnEliteMapTheResetKeepsThePlaceAndSizeAndTheEnterNamesTheNodeAsMap)
{
    CopyEnterMessage* normal = showDialog(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, 0, 0);
    ASSERT_NE(nullptr, normal);
    auto* raids = member<engine::ControlButton>(normal, "m_OnRaidsPressed");
    // Place, anchor and size are copied out here because the normal dialog is closed before the
    // comparison.
    const engine::Point place = raids->getPosition();
    const engine::Point anchor = raids->getAnchorPoint();
    const engine::Size size = raids->getPreferredSize();
    normal->onClosePressed(nullptr);
    m_engine.stepFrame();

    CopyEnterMessage* elite = showDialog(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, 0, 0);
    ASSERT_NE(nullptr, elite);
    // The same member serves as the raids button on a normal map and as the reset button on an
    // elite one, so the change of role must not move or resize it.
    auto* reset = member<engine::ControlButton>(elite, "m_OnRaidsPressed");
    EXPECT_EQ(place, reset->getPosition());
    EXPECT_EQ(anchor, reset->getAnchorPoint());
    EXPECT_EQ(size, reset->getPreferredSize());
    EXPECT_TRUE(reset->isVisible());

    // Only the outgoing request is examined, so a refusal is enough as the reply.
    replyWith(kMapService, copytest::mapReply(MapEnum_MapRequestType_ELITECOPY_FIGHT, MapEnum_MapResultType_Fail));
    const MapRequest sent =
        requestSentBy<MapRequest>(kMapService, [&] { tap(member<engine::ControlButton>(elite, "m_OnEnterPressed")); });
    EXPECT_EQ(MapEnum_MapRequestType_ELITECOPY_FIGHT, sent.requesttype());
    EXPECT_EQ("cp0", sent.rivalid());
    // An elite fight names the chapter in the map id, while a normal fight names the checkpoint's
    // own node in the node id.
    EXPECT_EQ("chapter", sent.mapid());
}

} // namespace
