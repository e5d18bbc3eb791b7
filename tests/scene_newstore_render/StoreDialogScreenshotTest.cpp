/*
 * Draws five store dialogs one after another over the same scene, writes a picture of each and
 * checks that something was drawn. The expansion options and the goods detail record are filled in
 * first, because most of the loaders take no arguments and the dialogs rely on shared game data.
 */
#include "ScreenshotCheck.h"
#include "scene_newstore/StoreDialogFixture.h"

#include "support/OffscreenDrawing.h"

#include "Scene/NewStore/DevideLayer.h"
#include "Scene/NewStore/ExpandLayer.h"
#include "Scene/NewStore/ExpandSelector.h"
#include "Scene/NewStore/ExpandTips.h"
#include "Scene/NewStore/GoodsDetailsLayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class StoreDialogScreenshotTest : public StoreDialogFixture {
protected:
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(StoreDialogScreenshotTest, TheCountExpansionDetailsNoticeAndConfirmationDialogsDraw)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    holdOptions({{5, "扩充5格，花费50元宝"}, {10, "扩充10格，花费100元宝"}, {20, "扩充20格，花费200元宝"}},
                "选择扩充的格数");
    GoodsDetailList& detail = *goods().getGoodsDetailList();
    detail.goodsTypeBuf = StoreEnum_GoodsTypeBuf_DRUG;
    detail.name = "回春丹";
    detail.description = "服用后恢复少量气血，战斗之外使用。";
    detail.id = "g1";
    detail.useLevel = 12;
    detail.count = 4;
    detail.recyclePrice = 30;

    struct Screen {
        const char* name;
        // A function instead of a finished node, so that each dialog is built only when its turn
        // comes, just before it is shown.
        std::function<engine::Node*()> make;
    };
    const Screen screens[] = {
        {"DevideLayer",
         [] {
             DevideLayer* dialog = DevideLayerLoader::load();
             dialog->goodsCount = 12;
             dialog->maxUseCount = 12;
             dialog->goodsId = "g1";
             dialog->devideType = DevideLayer::kOpenBox;
             return dialog;
         }},
        {"ExpandLayer", [] { return ExpandLayerLoader::load(); }},
        {"GoodsDetailsLayer", [] { return GoodsDetailsLayerLoader::load(); }},
        {"ExpandTips",
         [] {
             ExpandTips* notice = ExpandTipsLoader::load();
             notice->showBagFull();
             return notice;
         }},
        {"ExpandSelector", [] { return ExpandSelectorLoader::load(ExpandSelector::kConfirm, 5); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        engine::Node* dialog = screen.make();
        ASSERT_NE(nullptr, dialog);
        show(dialog);
        // Half a second of engine time passes before the frame is read, so the dialog is not
        // captured at the very moment it is added.
        m_engine.stepSeconds(0.5);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, screen.name));
        EXPECT_GT(litSamples(frame), 300);
        // The dialog must be gone before the next one is shown, or both would appear in the next
        // picture and the lit samples could come from the wrong one.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace
