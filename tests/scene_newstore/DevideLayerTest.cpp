/*
 * Exercises the count dialog by itself, outside the bag, in its three modes: recycling, opening a
 * box and using a power tool. The dialog is set up field by field, shown, and then driven through
 * its slider, its count label and its two buttons. Sure reads the label, explains a bad count in a
 * box and otherwise sends one request, during which both buttons do nothing. A readable store
 * reply is toasted and closes the dialog, whatever its result, while an unreadable one or a
 * transport error leaves it open for another try.
 */
#include "scene_newstore/StoreDialogFixture.h"

#include "support/ChildrenOf.h"
#include "support/RecordingDelegate.h"

#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/NewStore/DevideLayer.h"

#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

namespace {

class DevideLayerTest : public StoreDialogFixture {
protected:
    // The dialog over a stack of 12 "g1" (model "m1") drugs, in the mode, at most `maximum`.
    DevideLayer* openDialog(int mode, int maximum = 12)
    {
        // The fields are filled in before the dialog is shown, as it takes its opening count and
        // slider range from the maximum.
        DevideLayer* dialog = DevideLayerLoader::load();
        if (!dialog) return nullptr;
        dialog->goodsCount = 12;
        dialog->maxUseCount = maximum;
        dialog->goodsType = StoreEnum_GoodsTypeBuf_DRUG;
        // Power tools are used by model, so in that mode the id field holds the model id instead
        // of the record's.
        dialog->goodsId = mode == DevideLayer::kUsePowerTool ? "m1" : "g1";
        dialog->devideType = mode;
        dialog->goodsIndex = 0;
        m_Dialog = dialog;
        return show(dialog);
    }
    void pressSure() { tap(member<engine::ControlButton>(m_Dialog, "m_Sure")); }
    void pressCancel() { tap(member<engine::ControlButton>(m_Dialog, "m_Cancel")); }
    // Sure with the count label showing the text.
    void pressSureShowing(const char* text)
    {
        // Writing the label directly allows texts the slider could not produce, such as "3a" or an
        // empty one.
        member<engine::Label>(m_Dialog, "m_Count")->setString(text);
        pressSure();
    }
    static std::string timeOutText()
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut");
    }

    // Keeps the dialog alive after it has closed, so tests can still ask whether it is open or
    // read its count. Opening another dialog replaces the one held.
    engine::Retained<DevideLayer> m_Dialog;
};

TEST_F(DevideLayerTest, OpensOnItsMaximumWithTheSliderFromOneAndTheOpenTipForUseAndOpen)
{
    struct Case {
        int mode;
        int maximum;
        bool openTip;
    };
    // A maximum of 1 is the edge case: the slider then starts and ends at 1.
    for (const Case& c : {Case{DevideLayer::kRecycle, 1, false}, Case{DevideLayer::kOpenBox, 7, true},
                          Case{DevideLayer::kUsePowerTool, 5, true}}) {
        SCOPED_TRACE(c.mode);
        DevideLayer* dialog = openDialog(c.mode, c.maximum);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(std::to_string(c.maximum), labelText(dialog, "m_Count"));
        ASSERT_NE(nullptr, dialog->getSlider());
        EXPECT_FLOAT_EQ(1.0f, dialog->getSlider()->getMinimumValue());
        EXPECT_FLOAT_EQ(static_cast<float>(c.maximum), dialog->getSlider()->getMaximumValue());
        EXPECT_FLOAT_EQ(static_cast<float>(c.maximum), dialog->getSlider()->getValue());
        EXPECT_FALSE(member<engine::NineSliceSprite>(dialog, "m_InputSprite")->isVisible());
        // Compares both ways: the tip must appear for opening and using, and must not for
        // recycling.
        EXPECT_EQ(c.openTip, labelText(dialog, "m_Tips") == "请选择使用或开启的数量");
        pressCancel();
        m_engine.stepFrame();
        EXPECT_FALSE(isOpen(dialog));
    }
    EXPECT_TRUE(storeRequests().empty());
}

TEST_F(DevideLayerTest, ACountThatIsNotANumberOrIsZeroIsExplainedAndNeverSent)
{
    ASSERT_NE(nullptr, openDialog(DevideLayer::kRecycle));
    struct Case {
        const char* shown;
        const char* explained;
    };
    // Text that is not a plain number, a minus sign included, gets one message, while zero and
    // nothing at all get the other.
    for (const Case& c : {Case{"3a", "输入的数量有误"}, Case{"-2", "输入的数量有误"}, Case{"0", "请选择数量"},
                          Case{"", "请选择数量"}}) {
        SCOPED_TRACE(c.shown);
        pressSureShowing(c.shown);
        ASSERT_NE(nullptr, lastBoxMessage());
        EXPECT_EQ(c.explained, *lastBoxMessage());
        // A rejected count is wiped from the label, so each case has to write its own text.
        EXPECT_EQ("", labelText(m_Dialog, "m_Count"));
        EXPECT_FALSE(m_Dialog->isRequesting());
        // Removes the box, so that the next case cannot pass on the message left by this one.
        ScenesManager::shareManage()->removeSubLayer(lastShown<WindowsTips>());
        m_engine.stepFrame();
    }
    EXPECT_TRUE(storeRequests().empty());
    EXPECT_TRUE(isOpen(m_Dialog));
}

TEST_F(DevideLayerTest, EachModeSendsItsRequestWithTheSlidersWholeCount)
{
    struct Case {
        int mode;
        StoreEnum_StoreRequestType type;
    };
    for (const Case& c : {Case{DevideLayer::kUsePowerTool, StoreEnum_StoreRequestType_UsePowerTool},
                          Case{DevideLayer::kRecycle, StoreEnum_StoreRequestType_Recycle},
                          Case{DevideLayer::kOpenBox, StoreEnum_StoreRequestType_OpenBox}}) {
        SCOPED_TRACE(c.mode);
        answer(c.type, storeReply(c.type, StoreEnum_StoreResulttType_Success, "done"));
        // The recorded requests pile up over the passes, so each pass counts from where it began.
        const std::size_t before = storeRequests().size();
        ASSERT_NE(nullptr, openDialog(c.mode));
        // The fraction is dropped, not rounded: 3.7 gives 3 in the label, in the request and in
        // the use count.
        m_Dialog->getSlider()->setValue(3.7f);
        EXPECT_EQ("3", labelText(m_Dialog, "m_Count"));
        pressSure();
        ASSERT_TRUE(stepUntil([&] { return !isOpen(m_Dialog); }));
        const std::vector<StoreRequest> sent = storeRequests();
        ASSERT_EQ(before + 1, sent.size());
        const StoreRequest& request = sent.back();
        EXPECT_EQ(c.type, request.requesttype());
        EXPECT_EQ(3, request.count());
        EXPECT_EQ(3, m_Dialog->getUseCount());
        // The id travels in a different field for each mode: the model id alone for a power tool,
        // a one-entry list for recycling and the plain id for a box. The latter two also send the
        // goods type.
        if (c.mode == DevideLayer::kUsePowerTool) {
            EXPECT_EQ("m1", request.modelid());
            EXPECT_FALSE(request.has_id());
        } else if (c.mode == DevideLayer::kRecycle) {
            ASSERT_EQ(1, request.shellid_size());
            EXPECT_EQ("g1", request.shellid(0));
            EXPECT_EQ(StoreEnum_GoodsTypeBuf_DRUG, request.goodstypebuf());
        } else {
            EXPECT_EQ("g1", request.id());
            EXPECT_EQ(StoreEnum_GoodsTypeBuf_DRUG, request.goodstypebuf());
        }
    }
}

TEST_F(DevideLayerTest, WhileRequestingSureAndCancelAreIgnoredAndTheReplyIsToastedAndCloses)
{
    for (StoreEnum_StoreResulttType result : {StoreEnum_StoreResulttType_Success, StoreEnum_StoreResulttType_Fail}) {
        SCOPED_TRACE(result);
        const std::size_t before = storeRequests().size();
        const std::string text = result == StoreEnum_StoreResulttType_Success ? "sold" : "cannot sell";
        answer(StoreEnum_StoreRequestType_Recycle, storeReply(StoreEnum_StoreRequestType_Recycle, result, text));
        ASSERT_NE(nullptr, openDialog(DevideLayer::kRecycle));
        pressSure();
        EXPECT_TRUE(m_Dialog->isRequesting());
        EXPECT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
        // Moving the slider while the request is out would make a second send visible as a count
        // of 2. One request with the opening count of 12 shows that the second sure did nothing.
        m_Dialog->getSlider()->setValue(2.0f);
        pressSure();
        pressCancel();
        EXPECT_TRUE(isOpen(m_Dialog));
        // A refused sale closes the dialog as well; the two results differ only in the toast's
        // text and the result stored in the goods data.
        ASSERT_TRUE(stepUntil([&] { return !isOpen(m_Dialog); }));
        EXPECT_EQ(before + 1, storeRequests().size());
        EXPECT_EQ(12, storeRequests().back().count());
        EXPECT_EQ(std::vector<std::string>{text}, testsupport::toastsOver(scene()));
        EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
        EXPECT_EQ(result, goods().result);
        // The next pass expects exactly one toast over the scene, so this pass's must go first.
        for (PopTipsView* toast : testsupport::childrenOf<PopTipsView>(scene())) toast->removeFromParent();
    }
}

TEST_F(DevideLayerTest, AnUnreadableReplyLeavesTheDialogOpenWithAnEmptyCount)
{
    // The envelope is a good one for the store command and only its body cannot be decoded, so
    // this is not a transport error.
    answerBytes(StoreEnum_StoreRequestType_Recycle, testsupport::okReply(kStore, "not a store reply"));
    ASSERT_NE(nullptr, openDialog(DevideLayer::kRecycle));
    pressSure();
    // The dialog stays open here, so there is no closing to wait for and the test waits on the
    // replies instead.
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_TRUE(isOpen(m_Dialog));
    EXPECT_FALSE(m_Dialog->isRequesting());
    EXPECT_EQ("", labelText(m_Dialog, "m_Count"));
    EXPECT_TRUE(testsupport::toastsOver(scene()).empty());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

TEST_F(DevideLayerTest, ATransportErrorShowsItsTextOrTheTimeOutTextAndSureThenAsksForACount)
{
    // With an empty time-out text the comparisons below would prove nothing.
    ASSERT_FALSE(timeOutText().empty());
    const std::vector<TransportError> cases = transportErrors(timeOutText());
    for (const TransportError& c : cases) {
        SCOPED_TRACE(c.what);
        answerBytes(StoreEnum_StoreRequestType_OpenBox, c.reply);
        ASSERT_NE(nullptr, openDialog(DevideLayer::kOpenBox));
        pressSure();
        // Waits for the exact text, since some errors bring their own and others fall back on the
        // time-out text.
        ASSERT_TRUE(stepUntil([&] { return lastBoxMessage() && *lastBoxMessage() == c.text; }));
        EXPECT_TRUE(isOpen(m_Dialog));
        EXPECT_FALSE(m_Dialog->isRequesting());
        // Clears both the message box and the dialog that stayed open, ready for the next case.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
    // The label was emptied by the send: sure now explains instead of sending.
    ASSERT_NE(nullptr, openDialog(DevideLayer::kOpenBox));
    const std::size_t before = storeRequests().size();
    // A newly opened dialog shows its maximum, so the test empties the label itself.
    pressSureShowing("");
    ASSERT_NE(nullptr, lastBoxMessage());
    EXPECT_EQ("请选择数量", *lastBoxMessage());
    EXPECT_EQ(before, storeRequests().size());
}

TEST_F(DevideLayerTest, ALateReplyToAnotherBagRequestIsNotTakenForTheSaleWhichAppliesOnce)
{
    answer(StoreEnum_StoreRequestType_List, storetest::reply(StoreEnum_StoreRequestType_List, {storetest::goods("x")}));
    answer(StoreEnum_StoreRequestType_Recycle,
           storeReply(StoreEnum_StoreRequestType_Recycle, StoreEnum_StoreResulttType_Success, "sold"));
    // The sale's answer is prepared first, as both requests below go out one right after the other
    // with no frame stepped between them.
    ASSERT_NE(nullptr, openDialog(DevideLayer::kRecycle));
    // A page asked for just before: its reply reaches the slot the sale took over.
    testsupport::RecordingDelegate bag;
    HttpConnectManager::shareConnectManager()->sendGoodsListRequest(StoreEnum_StoreRequestType_List,
                                                                    StoreEnum_StoreGoodsType_ALL_TYPE, 1, &bag);
    pressSure();
    ASSERT_TRUE(stepUntil([&] { return !isOpen(m_Dialog); }));
    ASSERT_EQ(2u, storeRequests().size());
    // The first request's delegate hears nothing, because the sale has taken over its slot.
    EXPECT_TRUE(bag.events.empty());
    // One single "sold" means that the list reply neither closed the dialog nor was toasted, and
    // that the sale was applied once.
    EXPECT_EQ(std::vector<std::string>{"sold"}, testsupport::toastsOver(scene()));
    EXPECT_EQ(StoreEnum_StoreResulttType_Success, goods().result);
    EXPECT_EQ("sold", goods().resultContent);
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

} // namespace
