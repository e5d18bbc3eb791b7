/*
 * Opens each common dialog on an off-screen surface, saves a picture of it and checks that enough
 * of the frame is lit. Each expectation passes drawAndWrite a callback that fills in sample data
 * and opens one dialog. The helper clears the dialog before it, so the order of the expectations
 * does not affect the pictures.
 */
#include "CommonDialogsFixture.h"

#include "support/OffscreenDrawing.h"

#include "Data/MallData.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/Common/MessageTipsScene.h"
#include "Scene/Common/PowerBuy.h"

#include "engine/render/FramePixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

class CommonDialogsScreenshotTest : public commontest::CommonDialogsFixture {
protected:
    // Shows what the call opens, draws it, writes it as <name>.png and counts the lit samples.
    int drawAndWrite(const std::string& name, const std::function<void()>& open)
    {
        navigator()->removeAllSubLayer();
        m_engine.stepFrame();
        open();
        // Half a second of frames lets the dialog come up before the frame is read.
        m_engine.stepSeconds(0.5);
        const engine::FramePixels frame = m_drawing.readFrame();
        std::filesystem::create_directories(SCREENSHOT_DIR);
        const std::string path = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(frame.writePng(path)) << path;
        int lit = 0;
        // Every eighth pixel both ways gives 90 rows of 60, or 5400 samples. A sample is lit when
        // its three channels add up to more than 30, so the limit of 100 used below is about 2
        // percent of the frame.
        for (int y = 0; y < 720; y += 8) {
            for (int x = 0; x < 480; x += 8) {
                const auto pixel = frame.pixel(x, y);
                lit += pixel.r + pixel.g + pixel.b > 30 ? 1 : 0;
            }
        }
        return lit;
    }

    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(CommonDialogsScreenshotTest, EveryDialogDrawsFilled)
{
    // Without a drawing context there are no pixels to read, so the test is skipped, not failed.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    player()->name = "逍遥子";

    EXPECT_GT(drawAndWrite("FunctionLayer", [] {
        queueTips({functionOpenTip({ResponseHeader_AOPTips_FunctionOpen_ARENA, ResponseHeader_AOPTips_FunctionOpen_DRUG},
                                   "竞技场与合成功能已开启，快去看看吧！")});
        HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
    }), 100);

    EXPECT_GT(drawAndWrite("VipUpgradeTips", [] {
        ResponseHeader_AOPTips tip;
        tip.set_type(ResponseHeader_AOPTips_TipsType_VIP_UPGRADE);
        // A delayed tip, so it is fetched through the battle return handler and not the message
        // handler used above.
        tip.set_delay(true);
        tip.mutable_tipsvipupgrage()->set_before(2);
        tip.mutable_tipsvipupgrage()->set_after(3);
        tip.mutable_tipsvipupgrage()->set_desc("每日可购买体力次数增加到6次");
        queueTips({tip});
        HttpHandleEvent::shareManage()->handleTipsEventOnBattleReturn();
    }), 100);

    EXPECT_GT(drawAndWrite("PowerBuy", [] {
        MallData* mall = GameDataManager::shareManager()->getMallData();
        mall->maxPerday = 6;
        mall->canBuyTimes = 4;
        mall->needFee = 20;
        CommonTipsSceneManager::showPowerBuySubLayer();
    }), 100);

    EXPECT_GT(drawAndWrite("CommonGetGoodsTips", [] {
        CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
        // A failure here leaves only the callback; drawAndWrite still draws and counts.
        ASSERT_NE(nullptr, box);
        box->addGoods("强化装备所需的材料", "强化石", 1001, 12);
        box->addGoods("通用货币", "铜钱", 1002, 250000);
        box->setTile("", "首充礼包", "");
        box->showGetGoodsTips();
        navigator()->addSubLayer(box);
    }), 100);

    EXPECT_GT(drawAndWrite("MessageTipsScene", [] {
        MessageTipsScene* box = MessageTipsSceneLoader::load();
        ASSERT_NE(nullptr, box);
        std::string text;
        // Repeats the sentence six times so that the box has to lay out a long text.
        for (int i = 0; i < 6; ++i) text += "活动期间每日充值即可领取丰厚奖励，奖励将在活动结束后发放。";
        box->updateMessageTips("活动说明", text.c_str());
        navigator()->addSubLayer(box);
    }), 100);

    EXPECT_GT(drawAndWrite("StrengthenTips", [] {
        player()->level = 35;
        CommonTipsSceneManager::showStrengthenTipsSubLayer();
    }), 100);
}

} // namespace
