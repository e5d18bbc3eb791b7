/*
 * Tests the dialog that offers up to four bag extensions and buys the one pressed. Options and tip
 * are put into the shared goods data before the dialog is opened, since it builds its buttons and
 * texts from them. A press sends one request and blocks further presses until the reply: success
 * and refusals close the dialog with a toast over the scene, lack of money leads to the recharge
 * list, and a transport error is toasted over the dialog, which stays usable. The last test covers
 * its two kinds of opener, the navigator and another screen that holds it as a child.
 */
#include "scene_newstore/StoreDialogFixture.h"

#include "support/ChildrenOf.h"

#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/NewStore/ExpandLayer.h"
#include "Scene/NewStore/StoreDialogSupport.h"

#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

// Both tables are indexed by slot from 0 while the member names count from 1, so slot 2 is
// "m_Expand3" with "m_Extend3Des". They need one entry for each of the dialog's option slots.
const char* const kButtons[] = {"m_Expand1", "m_Expand2", "m_Expand3", "m_Expand4"};
const char* const kTexts[] = {"m_Extend1Des", "m_Extend2Des", "m_Extend3Des", "m_Extend4Des"};

class ExpandLayerTest : public StoreDialogFixture {
protected:
    ExpandLayer* openDialog(int openType)
    {
        ExpandLayer* dialog = ExpandLayerLoader::load();
        if (!dialog) return nullptr;
        // Set before the dialog is shown, and needed for closing, which works differently for each
        // kind of opener.
        dialog->openType = openType;
        m_Dialog = dialog;
        return show(dialog);
    }
    // Takes the number as it appears in the member name, from 1 to 4; 3 reads index 2. It acts on
    // `m_Dialog`, so that must be set first.
    void pressOption(int number) { tap(member<engine::ControlButton>(m_Dialog, kButtons[number - 1])); }
    void pressClose() { tap(member<engine::ControlButton>(m_Dialog, "m_Close")); }
    std::vector<StoreRequest> extendRequests() const
    {
        std::vector<StoreRequest> sent;
        for (const StoreRequest& request : storeRequests()) {
            if (request.requesttype() == StoreEnum_StoreRequestType_Extend) sent.push_back(request);
        }
        return sent;
    }

    engine::Retained<ExpandLayer> m_Dialog;
};

TEST_F(ExpandLayerTest, OneToFourOptionsShowTheirButtonsAndTextsAndMoreOrNoneShowOnlyTheTip)
{
    const std::vector<std::pair<int, std::string>> five = {{5, "a"}, {10, "b"}, {20, "c"}, {40, "d"}, {80, "e"}};
    for (std::size_t held : {0u, 1u, 2u, 4u, 5u}) {
        SCOPED_TRACE(held);
        holdOptions({five.begin(), five.begin() + static_cast<long>(held)}, "tip " + std::to_string(held));
        ExpandLayer* dialog = openDialog(ExpandLayer::kOpenedByNavigator);
        ASSERT_NE(nullptr, dialog);
        // Too many options show none, not the first four: 4 held gives 4 buttons, 5 held gives 0
        // and leaves only the tip.
        const std::size_t shown = held <= ExpandLayer::kOptionSlots ? held : 0;
        for (std::size_t slot = 0; slot < ExpandLayer::kOptionSlots; ++slot) {
            EXPECT_EQ(slot < shown, member<engine::ControlButton>(dialog, kButtons[slot])->isVisible()) << slot;
            EXPECT_EQ(slot < shown, member<engine::Label>(dialog, kTexts[slot])->isVisible()) << slot;
            // The text is compared only for visible slots; a hidden label's content is left open.
            if (slot < shown) {
                EXPECT_EQ(five[slot].second, labelText(dialog, kTexts[slot]));
            }
        }
        EXPECT_EQ("tip " + std::to_string(held), labelText(dialog, "m_ExtendTips"));
        EXPECT_TRUE(member<engine::ControlButton>(dialog, "m_Close")->isVisible());
        pressClose();
        m_engine.stepFrame();
        EXPECT_FALSE(isOpen(dialog));
    }
}

TEST_F(ExpandLayerTest, TheThirdOfFiveTenAndTwentyBuysTwentyOnceWhileItsRequestIsOut)
{
    holdOptions({{5, "5 cells"}, {10, "10 cells"}, {20, "20 cells"}}, "choose");
    StoreResponse bought = storeReply(StoreEnum_StoreRequestType_Extend, StoreEnum_StoreResulttType_Success, "bigger");
    // The new capacity comes from the reply and must end up in the shared goods data, checked as
    // 60 below.
    bought.set_maxcount(60);
    answer(StoreEnum_StoreRequestType_Extend, bought);
    ASSERT_NE(nullptr, openDialog(ExpandLayer::kOpenedByNavigator));
    pressOption(3);
    EXPECT_TRUE(m_Dialog->isRequesting());
    pressOption(3);
    // A different option is blocked as well. Had it gone out, there would be a second request, for
    // 5.
    pressOption(1);
    ASSERT_TRUE(stepUntil([&] { return !isOpen(m_Dialog); }));
    const std::vector<StoreRequest> sent = extendRequests();
    ASSERT_EQ(1u, sent.size());
    // The amount is the first number of the third option, 20, and not the position of the button.
    EXPECT_EQ(20, sent[0].extendtimes());
    EXPECT_EQ(20, m_Dialog->extendTimes);
    EXPECT_EQ(60, goods().maxCount);
    EXPECT_EQ(std::vector<std::string>{"bigger"}, testsupport::toastsOver(scene()));
}

TEST_F(ExpandLayerTest, ARefusalIsToastedAndClosesTheDialog)
{
    for (StoreEnum_StoreResulttType result :
         {StoreEnum_StoreResulttType_Fail, StoreEnum_StoreResulttType_Max, StoreEnum_StoreResulttType_MaxExtend}) {
        SCOPED_TRACE(result);
        holdOptions({{5, "5 cells"}}, "choose");
        const std::string reason = "reason " + std::to_string(result);
        answer(StoreEnum_StoreRequestType_Extend, storeReply(StoreEnum_StoreRequestType_Extend, result, reason));
        ASSERT_NE(nullptr, openDialog(ExpandLayer::kOpenedByNavigator));
        // Requests add up over the passes, so each pass waits for the count to go beyond this one.
        const std::size_t before = extendRequests().size();
        pressOption(1);
        // Both parts are needed: the count shows that this pass's request went out, the flag that
        // its reply has been handled.
        ASSERT_TRUE(stepUntil([&] { return extendRequests().size() > before && !m_Dialog->isRequesting(); }));
        m_engine.stepFrame();
        EXPECT_FALSE(isOpen(m_Dialog));
        EXPECT_EQ(std::vector<std::string>{reason}, testsupport::toastsOver(scene()));
        ScenesManager::shareManage()->removeAllSubLayer();
        // The toast check compares the whole list, so a toast left over from this pass would make
        // the next one fail.
        for (PopTipsView* toast : testsupport::childrenOf<PopTipsView>(scene())) toast->removeFromParent();
        m_engine.stepFrame();
    }
}

TEST_F(ExpandLayerTest, TooLittleMoneyOpensTheRechargeListOverTheOffersHeldWithoutAToast)
{
    holdOptions({{5, "5 cells"}}, "choose");
    answer(StoreEnum_StoreRequestType_Extend, storeReply(StoreEnum_StoreRequestType_Extend, StoreEnum_StoreResulttType_LackMoney, "元宝不足"));
    ASSERT_NE(nullptr, openDialog(ExpandLayer::kOpenedByNavigator));
    pressOption(1);
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ChargeLayer>() != nullptr; }));
    // The dialog leads on to the recharge list instead of showing the refusal text "元宝不足".
    EXPECT_EQ(std::vector<std::string>{}, testsupport::toastsOver(m_Dialog));
    EXPECT_EQ(0u, requestsOf(RequestEnum_Command_ChargeService)) << "the offers held are shown";
}

TEST_F(ExpandLayerTest, ATransportErrorIsToastedOverTheDialogWhichStaysForAnotherChoice)
{
    holdOptions({{5, "5 cells"}, {10, "10 cells"}}, "choose");
    const std::vector<TransportError> cases = transportErrors(kStoreNetworkErrorText);
    ASSERT_NE(nullptr, openDialog(ExpandLayer::kOpenedByNavigator));
    for (const TransportError& c : cases) {
        SCOPED_TRACE(c.what);
        answerBytes(StoreEnum_StoreRequestType_Extend, c.reply);
        pressOption(2);
        ASSERT_TRUE(stepUntil([&] {
            // Looks at the dialog and not the scene, because here the dialog stays open and
            // carries the toast itself.
            const std::vector<std::string> shown = testsupport::toastsOver(m_Dialog);
            return !shown.empty() && shown.back() == c.text;
        }));
        EXPECT_TRUE(isOpen(m_Dialog));
        // Once the error is handled the dialog must accept a press again; the next pass uses the
        // same one.
        EXPECT_FALSE(m_Dialog->isRequesting());
    }
    // One request for each of the two error cases, so neither press was swallowed.
    EXPECT_EQ(2u, extendRequests().size());
}

TEST_F(ExpandLayerTest, AReplyToAnotherBagRequestChangesNothing)
{
    holdOptions({{5, "5 cells"}}, "choose");
    // The server echoes a request that is not the purchase: a late reply to an earlier one.
    answer(StoreEnum_StoreRequestType_Extend,
           storeReply(StoreEnum_StoreRequestType_ExtendIndex, StoreEnum_StoreResulttType_Success, "late"));
    ASSERT_NE(nullptr, openDialog(ExpandLayer::kOpenedByNavigator));
    pressOption(1);
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_TRUE(isOpen(m_Dialog));
    // The purchase still counts as unanswered, because the reply names another request. The held
    // text and the single option must survive as well, which the next checks show.
    EXPECT_TRUE(m_Dialog->isRequesting());
    EXPECT_EQ("choose", goods().resultContent);
    EXPECT_TRUE(testsupport::toastsOver(scene()).empty());
    EXPECT_EQ(1u, goods().extendDesBuf->count());
}

TEST_F(ExpandLayerTest, TheNavigatorOpensItAsItsOwnOpenerAndAChildOfAnotherScreenClosesFromThatScreen)
{
    holdOptions({{5, "5 cells"}}, "choose");
    ScenesManager::shareManage()->showExandLayer();
    m_engine.stepFrame();
    engine::Retained<ExpandLayer> fromNavigator;
    fromNavigator = lastShown<ExpandLayer>();
    ASSERT_NE(nullptr, fromNavigator.get());
    EXPECT_EQ(ExpandLayer::kOpenedByNavigator, fromNavigator->openType);
    EXPECT_EQ(1, ScenesManager::shareManage()->getSubLayerCount());
    // `pressClose` works on `m_Dialog`, so the dialog the navigator made has to be put there
    // first.
    m_Dialog = fromNavigator.get();
    pressClose();
    m_engine.stepFrame();
    EXPECT_FALSE(isOpen(fromNavigator));
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());

    // The temporary store holds the dialog as a child of its own.
    engine::Node* store = engine::Node::create();
    store->setContentSize(engine::Size(480.0f, 720.0f));
    scene()->addChild(store);
    ExpandLayer* child = ExpandLayerLoader::load();
    ASSERT_NE(nullptr, child);
    child->openType = ExpandLayer::kOpenedByTempStore;
    store->addChild(child);
    m_Dialog = child;
    m_engine.stepFrame();
    pressClose();
    m_engine.stepFrame();
    // This dialog is a child of the store and was not opened through the navigator, so closing
    // shows in its lost parent. The reference in `m_Dialog` keeps it alive for the question.
    EXPECT_EQ(nullptr, m_Dialog->getParent());
}

} // namespace
