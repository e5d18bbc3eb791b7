/*
 * Draws the enhance panel, the synthesis panel and the material pop-up off screen, one after the
 * other in a single scene, and saves a picture of each. The order matters, as the synthesis panel
 * is opened from the enhance container.
 */
#include "EnhanceFixture.h"
#include "ScreenshotCheck.h"

#include "support/OffscreenDrawing.h"

#include "Data/MaterialData.h"
#include "Scene/Equipment/SynthetizeSubLayer.h"

#include "MaterialService.pb.h"

#include <gtest/gtest.h>

namespace {

class EnhanceScreenshotTest : public EnhanceFixture {
protected:
    // Draws what is shown, writes it under the name and checks it is not blank.
    void shoot(const char* name)
    {
        // Half a second of frames runs first, so the picture is not taken at the moment of
        // opening.
        m_engine.stepSeconds(0.5);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, name));
        EXPECT_GT(litSamples(frame), 300) << name;
    }

    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(EnhanceScreenshotTest, TheEnhanceAndSynthesisPanelsAndTheMaterialPopUpDraw)
{
    // Without an off-screen context there is nothing to read back, so the test is skipped before
    // any screen opens.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    player().coupon = 4000;
    EquipmentEnhanceLayer* container = openContainer(enhanceReply(5));
    ASSERT_NE(nullptr, container);
    shoot("EnhanceSubLayer");

    replyWith(kSynthetize, synthesisReply(EquipmentSynthetizeEnum_ResulttType_Success, {{7, 10}, {12, 10}, {0, 3}}));
    pressAndAwaitReply([&] { container->onSynthetizeButtonPressed(nullptr); });
    ASSERT_NE(nullptr, panel<SynthetizeSubLayer>(container));
    shoot("SynthetizeSubLayer");

    MaterialResponse places;
    places.mutable_request()->set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
    places.set_result(MaterialEnum_MaterialResultType_Success);
    PlaceToObtain* place = places.add_placetoobtain();
    place->set_desc("普通副本 3-2 掉落");
    place->set_copytype(MaterialEnum_MaterialCopyType_NORMAL_COPY);
    place->set_mapid("map3");
    place->set_checkpointid("cp2");
    place->set_cango(true);
    MaterialData* material = GameDataManager::shareManager()->getMaterialData();
    // The look-up reply is decoded straight into the holder instead of being asked for by touching
    // a slot. The name and description are therefore set by hand before the pop-up is shown.
    ASSERT_TRUE(material->decodeMaterialProtoData(testsupport::contentOf(places), nullptr));
    material->materialName = "精铁";
    material->materialDescription = "锻造装备所需的材料，可在副本中获得。";
    ScenesManager::shareManage()->showMaterialSubLayer();
    shoot("MaterialSubLayer");
}

} // namespace
