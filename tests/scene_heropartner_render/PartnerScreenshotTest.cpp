/*
 * Opens the partner screens on scripted replies, draws them off-screen and keeps a PNG of what
 * appeared. The static builders make the replies; a test then opens a screen, waits until it is
 * shown and calls shoot, which steps frames, reads the pixels back and rejects a picture that is
 * nearly blank. The wait has to come before shoot, since shoot takes whatever is on the screen at
 * that moment.
 */
#include "PartnerFixture.h"

#include "Scene/HeroInheritance/HeroInheritanceScene.h"
#include "Scene/HeroPartner/HeroPartnerExit.h"
#include "Scene/HeroPartner/HeroPartnerMessage.h"
#include "Scene/HeroPartner/HeroPartnerTrain.h"
#include "Scene/MainScene/GameMainScene.h"

#include "support/InheritanceReplies.h"
#include "support/OffscreenDrawing.h"

#include "engine/render/FramePixels.h"
#include "engine/ui/ControlButton.h"

#include "EquipmentService.pb.h"
#include "HeroInheritService.pb.h"
#include "HeroTrainService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class PartnerScreenshotTest : public PartnerFixture {
protected:
    static HeroResponse drawnList()
    {
        HeroResponse list = partnerList(3);
        // Full figures of the stand-in art; heads and the worn sword take the default picture.
        for (BattleForceBuf& partner : *list.mutable_battleforcebuf()) partner.set_spriteid(10001);
        // Index 1 is the second of the three partners and the index the tests pass on when they
        // open a screen, so the sword is worn by that partner.
        GoodsBuf* worn = list.mutable_battleforcebuf(1)->add_equimentlist();
        worn->set_id("sword");
        worn->set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_HAND);
        return list;
    }
    static HeroTrainResponse trainIndex()
    {
        HeroTrainResponse reply;
        reply.mutable_request()->set_requesttype(HeroTrainEnum_HeroTrainRequestType_TrainIndex);
        reply.mutable_request()->set_heroid("p1");
        reply.set_result(HeroTrainEnum_HeroTrainResulttType_Success);
        HeroTrainBuf* buffer = reply.mutable_herotrainbuf();
        // The braced list compiles because these setters share one signature; a field of another
        // type has to be set outside the loop.
        for (auto set : {&HeroTrainBuf::set_viplevel, &HeroTrainBuf::set_level, &HeroTrainBuf::set_careertype,
                         &HeroTrainBuf::set_normaltraincost, &HeroTrainBuf::set_strengthentraincost,
                         &HeroTrainBuf::set_platinumtraincost, &HeroTrainBuf::set_diamondtraincost,
                         &HeroTrainBuf::set_userpursesum}) {
            (buffer->*set)(1);
        }
        buffer->set_forcetrainvalue(100);
        buffer->set_forcetrainmaxvalue(500);
        buffer->set_tricktrainvalue(90);
        buffer->set_tricktrainmaxvalue(500);
        buffer->set_spelltrainvalue(80);
        buffer->set_spelltrainmaxvalue(500);
        buffer->set_usercoupon(10);
        return reply;
    }
    template <class T>
    static T* content()
    {
        // Null covers three cases: no main scene, a content layer of another type, or one that is
        // not running yet. That lets stepUntil poll it while the screens are still changing.
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        auto* shown = frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
        return shown && shown->isRunning() ? shown : nullptr;
    }
    // Draws what is shown into the screenshot of the name and checks it is not blank.
    void shoot(const std::string& name)
    {
        m_engine.stepFrames(2);
        const engine::FramePixels frame = m_drawing.readFrame();
        std::filesystem::create_directories(SCREENSHOT_DIR);
        const std::string path = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
        // The picture is written before the brightness check, so a failed check still leaves a PNG
        // to look at.
        EXPECT_TRUE(frame.writePng(path));
        int lit = 0;
        // Every eighth pixel each way gives 60 x 90 = 5400 samples, and more than 300 of them,
        // about 5.6 percent, must be lit. A sample of 10, 10, 10 sums to 30 and counts as dark;
        // 11, 10, 10 counts as lit.
        for (int y = 0; y < 720; y += 8) {
            for (int x = 0; x < 480; x += 8) {
                const auto pixel = frame.pixel(x, y);
                lit += pixel.r + pixel.g + pixel.b > 30 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 300) << name;
    }

    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(PartnerScreenshotTest, ThePartnerScreensDrawFilledByTheirReplies)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    player().userId = "nobody";
    HeroPartnerScene* screen = openOn(drawnList(), 1);
    ASSERT_NE(nullptr, screen);
    shoot("HeroPartnerScene");

    tap(member<engine::ControlButton>(screen, "m_OnExitPressed"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<HeroPartnerExit>() != nullptr; }));
    shoot("HeroPartnerExit");
    // Takes the exit pop-up away, or it could lie over the screens drawn next.
    ScenesManager::shareManage()->removeAllSubLayer();

    // The reply is scripted before the press, because the press is what sends the request.
    replyWith(RequestEnum_Command_HeroTrain, trainIndex());
    screen->onCulturePressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([] { return content<HeroPartnerTrain>() != nullptr; }));
    shoot("HeroPartnerTrain");

    ASSERT_TRUE(partners().decodeGetHeroPartnerList(testsupport::contentOf(drawnList())));
    HeroPartnerMessage* page = HeroPartnerMessageLoader::load();
    ASSERT_NE(nullptr, page);
    page->setSelectHero(1);
    ScenesManager::shareManage()->showPartnerMessageScene(page);
    ASSERT_TRUE(stepUntil([] { return content<HeroPartnerMessage>() != nullptr; }));
    shoot("HeroPartnerMessage");
}

TEST_F(PartnerScreenshotTest, TheInheritanceScreenDrawsTheIndexReply)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    HeroPartnerScene* screen = openOn(drawnList(), 1);
    ASSERT_NE(nullptr, screen);
    replyWith(RequestEnum_Command_HeroInheritService, inheritancetest::indexReply("p1", "p2"));
    tap(member<engine::ControlButton>(screen, "m_OnNotOpenButton"));
    ASSERT_TRUE(stepUntil([] { return content<HeroInheritanceScene>() != nullptr; }));
    shoot("HeroInheritanceScene");
}

} // namespace
