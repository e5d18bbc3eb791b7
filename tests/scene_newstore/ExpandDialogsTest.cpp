/*
 * Drives two store dialogs by tapping their buttons: a plain notice that the bag is full, and a
 * selector whose mode decides whether it closes, leads to recharging or buys more room. The
 * purchase tests prepare the server's answer first, then open the selector, tap sure and step the
 * engine until the reply has been dealt with. A readable reply to the purchase or an unreadable
 * body closes the selector, while a transport error or a reply to some other request leaves it
 * open. The reply text passes through the shared goods data, so some tests plant a text there
 * beforehand.
 */
#include "scene_newstore/StoreDialogFixture.h"

#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/NewStore/ExpandSelector.h"
#include "Scene/NewStore/StoreDialogSupport.h"
#include "Scene/NewStore/ExpandTips.h"

#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

class ExpandDialogsTest : public StoreDialogFixture {
protected:
    ExpandSelector* openSelector(int mode, int count)
    {
        ExpandSelector* dialog = ExpandSelectorLoader::load(mode, count);
        if (!dialog) return nullptr;
        // Retained before it is shown, so that tests can still ask a closed selector about its
        // state.
        m_Selector = dialog;
        return show(dialog);
    }
    engine::ControlButton* button(engine::Ref* dialog, const char* name) const
    {
        return member<engine::ControlButton>(dialog, name);
    }
    std::size_t extendRequestCount() const
    {
        std::size_t count = 0;
        for (const StoreRequest& request : storeRequests()) {
            // Counts since the start of the test, not since the last dialog. A test that buys in a
            // loop has to compare with the count it took before the tap.
            if (request.requesttype() == StoreEnum_StoreRequestType_Extend) ++count;
        }
        return count;
    }

    engine::Retained<ExpandSelector> m_Selector;
};

TEST_F(ExpandDialogsTest, TheBagFullNoticeShowsItsTextAndEitherButtonClosesIt)
{
    for (const char* pressed : {"m_Sure", "m_Cancel"}) {
        SCOPED_TRACE(pressed);
        // A new notice for each button, because the press closes the one it belongs to.
        ExpandTips* notice = ExpandTipsLoader::load();
        ASSERT_NE(nullptr, notice);
        engine::Retained<ExpandTips> kept;
        // Holds a reference of its own, since the notice is still passed to `isOpen` after it has
        // been closed.
        kept = notice;
        notice->showBagFull();
        show(notice);
        EXPECT_EQ("仓库已满，是否扩充仓库？", labelText(notice, "m_Result"));
        EXPECT_EQ(notice->getFullTips(), labelText(notice, "m_Result"));
        tap(button(notice, pressed));
        m_engine.stepFrame();
        EXPECT_FALSE(isOpen(notice));
        EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    }
    EXPECT_TRUE(storeRequests().empty());
}

TEST_F(ExpandDialogsTest, TheSelectorShowsRechargeInItsRechargeModeAndSureInTheOthers)
{
    // Set before any selector is loaded: all three modes show the text held in the goods data.
    goods().resultContent = "held text";
    for (int mode : {ExpandSelector::kNotice, ExpandSelector::kRecharge, ExpandSelector::kConfirm}) {
        SCOPED_TRACE(mode);
        ExpandSelector* dialog = openSelector(mode, 3);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(mode, dialog->mode);
        EXPECT_EQ(mode == ExpandSelector::kRecharge, button(dialog, "m_Charge")->isVisible());
        EXPECT_EQ(mode != ExpandSelector::kRecharge, button(dialog, "m_Sure")->isVisible());
        EXPECT_TRUE(button(dialog, "m_Cancel")->isVisible());
        EXPECT_EQ("held text", labelText(dialog, "m_Result"));
        tap(button(dialog, "m_Cancel"));
        m_engine.stepFrame();
        EXPECT_FALSE(isOpen(dialog));
    }
    EXPECT_TRUE(storeRequests().empty());
}

TEST_F(ExpandDialogsTest, TheRechargeButtonOpensTheRechargeListOverTheOffersHeld)
{
    ASSERT_NE(nullptr, openSelector(ExpandSelector::kRecharge, 3));
    tap(button(m_Selector, "m_Charge"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ChargeLayer>() != nullptr; }));
    // The offers are already held, so the list has to open without asking the server for them.
    EXPECT_EQ(0u, requestsOf(RequestEnum_Command_ChargeService));
    EXPECT_TRUE(storeRequests().empty());
}

TEST_F(ExpandDialogsTest, ANoticesSureCloses)
{
    ASSERT_NE(nullptr, openSelector(ExpandSelector::kNotice, 3));
    tap(button(m_Selector, "m_Sure"));
    m_engine.stepFrame();
    EXPECT_FALSE(isOpen(m_Selector));
    EXPECT_TRUE(storeRequests().empty());
}

TEST_F(ExpandDialogsTest, AConfirmBuysItsCountOnceAndItsReplyIsToastedOverTheOpenerAndCloses)
{
    for (StoreEnum_StoreResulttType result : {StoreEnum_StoreResulttType_Success, StoreEnum_StoreResulttType_MaxExtend}) {
        SCOPED_TRACE(result);
        // The text differs in each pass, so a toast left from the first result can't satisfy the
        // check for the second.
        const std::string text = "result " + std::to_string(result);
        answer(StoreEnum_StoreRequestType_Extend, storeReply(StoreEnum_StoreRequestType_Extend, result, text));
        const std::size_t before = extendRequestCount();
        ASSERT_NE(nullptr, openSelector(ExpandSelector::kConfirm, 3));
        tap(button(m_Selector, "m_Sure"));
        EXPECT_TRUE(m_Selector->isSent());
        // Tapped again while the first request is still out. The count below must rise by exactly
        // one, so `isSent` has to block the second tap.
        tap(button(m_Selector, "m_Sure"));
        ASSERT_TRUE(stepUntil([&] { return !isOpen(m_Selector); }));
        ASSERT_EQ(before + 1, extendRequestCount());
        // The count given to the loader is the number of extensions requested: 3 in, 3 in the
        // request.
        EXPECT_EQ(3, storeRequests().back().extendtimes());
        const std::vector<std::string> toasts = testsupport::toastsOver(scene());
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(text, toasts.back());
    }
}

TEST_F(ExpandDialogsTest, AReplyThatDoesNotReadClosesTheConfirmWithoutAnEarlierText)
{
    // Planted so that a selector that toasted the held text without having read a new one would
    // show up as a toast.
    goods().resultContent = "an earlier reply's text";
    // The transport succeeds and only the body can't be parsed, so this takes the reply path and
    // not the error path: the selector closes without a message.
    answerBytes(StoreEnum_StoreRequestType_Extend, testsupport::okReply(kStore, "not a store reply"));
    ASSERT_NE(nullptr, openSelector(ExpandSelector::kConfirm, 3));
    tap(button(m_Selector, "m_Sure"));
    ASSERT_TRUE(stepUntil([&] { return !isOpen(m_Selector); }));
    EXPECT_TRUE(testsupport::toastsOver(scene()).empty());
}

TEST_F(ExpandDialogsTest, RepliesBeforeSureOrToAnotherRequestChangeNothing)
{
    ASSERT_NE(nullptr, openSelector(ExpandSelector::kConfirm, 3));
    // Another request's reply reaching the slot before sure.
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    answer(StoreEnum_StoreRequestType_ExtendIndex,
           storeReply(StoreEnum_StoreRequestType_ExtendIndex, StoreEnum_StoreResulttType_Success, "index"));
    // Names the selector as the receiver, so the reply reaches it although its own sure was never
    // tapped.
    HttpConnectManager::shareConnectManager()->sendGoodsExtendRequest(StoreEnum_StoreRequestType_ExtendIndex, 0,
                                                                      m_Selector);
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_TRUE(isOpen(m_Selector));

    // Sure sent, and the reply echoes another request.
    answer(StoreEnum_StoreRequestType_Extend,
           storeReply(StoreEnum_StoreRequestType_ExtendIndex, StoreEnum_StoreResulttType_Success, "late"));
    tap(button(m_Selector, "m_Sure"));
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_TRUE(isOpen(m_Selector));
    // The reply was handled but names another request, so the selector still counts its purchase
    // as out and goes on waiting.
    EXPECT_TRUE(m_Selector->isSent());
    EXPECT_TRUE(testsupport::toastsOver(scene()).empty());
    // The selector must also remain the connector's delegate, or the real reply would have nowhere
    // to go.
    EXPECT_EQ(m_Selector.get(), connector->getHttpDelegate());
}

TEST_F(ExpandDialogsTest, ATransportErrorShowsItsTextOrTheFixedTextAndTheConfirmStays)
{
    const std::vector<TransportError> cases = transportErrors(kStoreNetworkErrorText);
    ASSERT_NE(nullptr, openSelector(ExpandSelector::kConfirm, 3));
    for (const TransportError& c : cases) {
        SCOPED_TRACE(c.what);
        answerBytes(StoreEnum_StoreRequestType_Extend, c.reply);
        tap(button(m_Selector, "m_Sure"));
        // The null check comes first because there may be no box yet while the engine is being
        // stepped.
        ASSERT_TRUE(stepUntil([&] { return lastBoxMessage() && *lastBoxMessage() == c.text; }));
        EXPECT_TRUE(isOpen(m_Selector));
        // The flag has to be cleared on an error, otherwise the tap in the next pass would be
        // ignored.
        EXPECT_FALSE(m_Selector->isSent());
        ScenesManager::shareManage()->removeSubLayer(lastShown<WindowsTips>());
        m_engine.stepFrame();
    }
    // One request for each of the two error cases, all from the same selector.
    EXPECT_EQ(2u, extendRequestCount());
}

} // namespace
