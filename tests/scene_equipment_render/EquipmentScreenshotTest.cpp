/*
 * Renders four equipment screens off screen, saves a picture of each and checks that enough of it
 * is lit. Every entry of the table decodes its replies directly into the shared equipment data and
 * then shows its screen, so no server answer is awaited. The entries run in order on the same
 * data, and what one leaves there is visible to the next.
 */
#include "ScreenshotCheck.h"
#include "scene_equipment/EquipmentScreenFixture.h"

#include "support/OffscreenDrawing.h"

#include "Scene/Equipment/EquipmentInheriteLayer.h"
#include "Scene/Equipment/EquipmentMainLayer.h"
#include "Scene/Equipment/EquipmentSaleLayer.h"
#include "Scene/Equipment/EquipmentSelectLayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using equipmenttest::fillStep;
using equipmenttest::ids;
using equipmenttest::inheriteReply;
using equipmenttest::listPage;

class EquipmentScreenshotTest : public EquipmentScreenFixture {
protected:
    // A page of items that differ: worn, enhanced, of every quality and with two stats.
    static EquipmentResponse drawnPage(EquipmentEnum_EquipmentListType type)
    {
        EquipmentResponse page = listPage(1, type, ids(0, 5));
        // Every value follows from the index, so rows can be told apart in the picture: item 3
        // gets quality 4, attack 80, the name "+3" and price 400.
        for (int i = 0; i < page.equipmentbuf_size(); ++i) {
            EquipmentBuf* item = page.mutable_equipmentbuf(i);
            item->set_quality(i + 1);
            item->set_normalattack(20 * (i + 1));
            item->set_enhancename("+" + std::to_string(i));
            item->set_recycleprice(100 * (i + 1));
        }
        page.mutable_equipmentbuf(1)->set_wearername("Hero");
        return page;
    }

    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(EquipmentScreenshotTest, TheListTheSaleTheInheritanceAndThePickListDrawFilledByTheirReplies)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    // The name serves as the picture's name and as the trace in failure messages; show fills the
    // data and opens the screen.
    struct Screen {
        const char* name;
        std::function<void()> show;
    };
    // The lambdas capture nothing, so the fixture members they use have to be static, as drawnPage
    // is.
    const Screen screens[] = {
        {"EquipmentMainLayer",
         [] {
             data().decodeEquipmentListProtoData(
                 testsupport::contentOf(drawnPage(EquipmentEnum_EquipmentListType_NORMAL)));
             ScenesManager::shareManage()->showEquipmentMainLayer();
         }},
        {"EquipmentSaleLayer",
         [] {
             data().decodeEquipmentListProtoData(
                 testsupport::contentOf(drawnPage(EquipmentEnum_EquipmentListType_ONSOLD)));
             ScenesManager::shareManage()->showEquipmentSaleLayer();
         }},
        {"EquipmentInheriteLayer",
         [] {
             EquipmentInheriteResponse chosen = inheriteReply(EquipmentInheriteEnum_RequestType_SelectTarget,
                                                              EquipmentInheriteEnum_ResultType_Success, "", 120, 300);
             fillStep(chosen.mutable_jmequipmentenhancebuf(), "jm", 3);
             fillStep(chosen.mutable_smequipmentenhancebuf(), "sm", 6);
             data().decodeEquipmentInheriteProtoData(testsupport::contentOf(chosen));
             // This entry decodes no list itself. Items 3 and 1 come from the list an earlier
             // entry decoded, so it cannot be moved to the front of the table.
             data().getInheriteSrcEquipment()->copyAllFileds(data().getEquipmentAt(3));
             data().getInheriteDesEquipment()->copyAllFileds(data().getEquipmentAt(1));
             // The indexes must name the same items as the two copies above: 3 for the source and
             // 1 for the target.
             data().inheriteSrcIndex = 3;
             data().inheriteDesIndex = 1;
             ScenesManager::shareManage()->showEquipmentInheriteScene();
         }},
        {"EquipmentSelectLayer",
         [] {
             EquipmentResponse targets = drawnPage(EquipmentEnum_EquipmentListType_INHERITE_TARGET);
             // Gives one row a reason text, so the picture includes a target that differs from its
             // neighbours.
             targets.mutable_equipmentbuf(2)->set_reason("Too low");
             data().decodeEquipmentListProtoData(testsupport::contentOf(targets));
             EquipmentSelectLayer* pick = EquipmentSelectLayerLoader::load();
             // The side is set on the loaded layer before it is handed over to be shown.
             pick->setPickSide(EquipmentSelectLayer::kTargetSide);
             ScenesManager::shareManage()->showEquipmentInheriteSelectLayer(pick);
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.show();
        m_engine.stepSeconds(1.0);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, screen.name));
        EXPECT_GT(litSamples(frame), 300);
    }
}

} // namespace
