/*
 * Drives the buy prompt from the partner screen: an empty equipment place is touched, a canned
 * equipment reply opens the prompt, and taps on its buttons lead to further requests whose content
 * and count are checked. An accepted purchase is followed by a partner list request, and the
 * partner screen is reopened when that list arrives. Replies are set up before the action that
 * triggers the request, and the tests then step the engine until the effect shows. Request counts
 * are compared with a snapshot taken earlier, so traffic from opening the screens does not matter.
 */
#include "PartnerFixture.h"

#include "Data/HeroPartner.h"
#include "Scene/Common/CommonTypeJump.h"
#include "Scene/HeroPartner/HeroPartnerBuyEquiTips.h"

#include "support/Toasts.h"

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "EquipmentService.pb.h"
#include "ShopService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HeroPartnerBuyEquiTipsTest : public PartnerFixture {
protected:
    // The three amounts differ on purpose of the price check: current coupon 300, original coupon
    // 500 and current shenbi 7. A label reading "300" can therefore come from just one of these
    // fields.
    static EquipmentResponse offer()
    {
        EquipmentResponse reply;
        reply.mutable_request()->set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
        reply.set_result(EquipmentEnum_ResulttType_Success);
        reply.set_selectrestype(EquipmentEnum_EquipmentSelectResType_BUY);
        SalesItem* item = reply.mutable_salesitem();
        item->set_id("offer1");
        item->set_name("Iron Boots");
        item->set_title("Boots for the road");
        item->set_spriteid(10001);
        item->set_count(1);
        item->mutable_current()->set_coupon(300);
        item->mutable_original()->set_coupon(500);
        item->mutable_current()->set_shenbi(7);
        return reply;
    }
    // The reason is filled in for accepted results too. The success path expects kPurchased as the
    // sole toast, so it also proves that the reason is not shown after an accepted purchase.
    static EquipmentResponse purchase(EquipmentEnum_ResulttType result)
    {
        EquipmentResponse reply;
        reply.mutable_request()->set_requesttype(EquipmentEnum_RequestType_BUY_EQUIP);
        reply.set_result(result);
        reply.set_reason("not enough coupons");
        return reply;
    }
    static bool loading() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
    static std::vector<std::string> toasts() { return testsupport::toastsOver(engine::Director::instance().getRunningScene()); }

    // Buys the offer: the purchase's result, the toast, the partner list on the next frame and
    // the partner screen again on partner 2 with the bought item.
    void buyAndExpectTheReopenedScreen(EquipmentEnum_ResulttType result)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so callers should
        // not put steps after the call that depend on its success.
        HeroPartnerBuyEquiTips* prompt = openPrompt();
        ASSERT_NE(nullptr, prompt);
        // Holding a reference to the old screen keeps its memory from being reused, so the
        // reopened screen cannot turn up at the same address and be mistaken for it.
        engine::Retained<HeroPartnerScene> before;
        before = openScreen();
        replyWith(RequestEnum_Command_Equipment, purchase(result));
        // The screen was opened with 3 partners and this list has 4, so a size of 4 afterwards
        // shows that the new list replaced the old one. The bought item goes to index 2, the
        // partner the prompt was opened for.
        HeroResponse list = partnerList(4);
        GoodsBuf* bought = list.mutable_battleforcebuf(2)->add_equimentlist();
        bought->set_id("offer1");
        bought->set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_FOOT);
        replyWith(RequestEnum_Command_Hero, list);
        // Taken before the tap so that the later check of listsBefore + 1 proves exactly one list
        // request per purchase.
        const std::size_t listsBefore = requestsOf(RequestEnum_Command_Hero);
        tap(member<engine::ControlButton>(prompt, "m_OnBuyButton"));
        ASSERT_TRUE(loading());
        // Stops at the first frame with a toast. The overlay check below must run before any more
        // frames, because the list reply will take the overlay away.
        ASSERT_TRUE(stepUntil([] { return !toasts().empty(); }));
        EXPECT_EQ(std::vector<std::string>{HeroPartnerBuyEquiTips::kPurchased}, toasts());
        EXPECT_TRUE(loading()) << "the overlay stays until the list arrives";
        HeroPartnerScene* reopened = reopenedAfter(before);
        ASSERT_NE(nullptr, reopened);
        EXPECT_EQ(2, reopened->getSelectHero());
        EXPECT_EQ(4, partners().getHeroPartnerListSize());
        EXPECT_EQ(1u, partners().getHeroPartnerAt(2)->equipmentList->count());
        EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerBuyEquiTips>());
        EXPECT_EQ(listsBefore + 1, requestsOf(RequestEnum_Command_Hero));
        EXPECT_FALSE(loading());

        // The last equipment request is still the purchase, since what follows it is a Hero
        // command. It must name the place's type, the offered item and the partner, and leave the
        // page number unset.
        const EquipmentRequest sent = lastRequest<EquipmentRequest>(RequestEnum_Command_Equipment);
        EXPECT_EQ(EquipmentEnum_RequestType_BUY_EQUIP, sent.requesttype());
        EXPECT_EQ(EquipmentEnum_EquipmentTypeBuf_FOOT, sent.equipmenttype());
        EXPECT_EQ("offer1", sent.equipmentid());
        EXPECT_EQ("p2", sent.heroid());
        EXPECT_FALSE(sent.has_pageno());
        EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    }

    // The partner screen on partner 2 taps its empty place 6 (FOOT) and the server offers an item.
    HeroPartnerBuyEquiTips* openPrompt()
    {
        HeroPartnerScene* screen = openOn(3, 2);
        // ASSERT macros need a void function, so failures are passed on as null and each caller
        // asserts on the result.
        if (!screen) return nullptr;
        replyWith(RequestEnum_Command_Equipment, offer());
        screen->touchEquipSendRequest(6);
        HeroPartnerBuyEquiTips* prompt = nullptr;
        // The lambda stores the prompt while testing for it. If stepping ends without one, the
        // expectation fails and null is returned.
        EXPECT_TRUE(stepUntil([&] { return (prompt = newestOnRunningScene<HeroPartnerBuyEquiTips>()) != nullptr; }));
        m_engine.stepFrame();
        return prompt;
    }
};

TEST_F(HeroPartnerBuyEquiTipsTest, AnEmptyPlaceAsksForItsTypeAndPlaceThreeForHand)
{
    HeroPartnerScene* screen = openOn(3, 1);
    ASSERT_NE(nullptr, screen);
    // Indexed by place - 1: place 1 expects ADORN, place 3 HAND and place 6 FOOT.
    const EquipmentEnum_EquipmentTypeBuf expected[] = {
        EquipmentEnum_EquipmentTypeBuf_ADORN, EquipmentEnum_EquipmentTypeBuf_HEAD,  EquipmentEnum_EquipmentTypeBuf_HAND,
        EquipmentEnum_EquipmentTypeBuf_BODY,  EquipmentEnum_EquipmentTypeBuf_WAIST, EquipmentEnum_EquipmentTypeBuf_FOOT,
    };
    for (int place = 1; place <= 6; ++place) {
        SCOPED_TRACE(place);
        screen->touchEquipSendRequest(place);
        // Overlay, request type and equipment type are checked before any frame is stepped, so
        // they must be set by the touch itself and not by the reply.
        EXPECT_TRUE(loading());
        EXPECT_EQ(HERO_SELECT_EQUIP_LIST, screen->getRequestType());
        EXPECT_EQ(expected[place - 1], screen->getCurrentEquipType());
        // Each round waits for its reply, so the next place is touched with no request outstanding
        // and the overlay gone.
        ASSERT_TRUE(stepUntilRepliesHandled());
        const EquipmentRequest sent = lastRequest<EquipmentRequest>(RequestEnum_Command_Equipment);
        EXPECT_EQ(EquipmentEnum_RequestType_EquipmentPage, sent.requesttype());
        EXPECT_EQ(expected[place - 1], sent.equipmenttype());
        EXPECT_EQ("p1", sent.heroid());
        EXPECT_FALSE(sent.has_pageno());
        EXPECT_FALSE(loading()) << "the empty reply takes the overlay away";
    }
}

TEST_F(HeroPartnerBuyEquiTipsTest, ABuyAnswerShowsTheOfferWithItsCurrentCouponPrice)
{
    HeroPartnerBuyEquiTips* prompt = openPrompt();
    ASSERT_NE(nullptr, prompt);
    EXPECT_EQ("Iron Boots", member<engine::Label>(prompt, "m_Name")->getString());
    EXPECT_EQ("Boots for the road", member<engine::Label>(prompt, "m_Desc")->getString());
    EXPECT_EQ("300", member<engine::Label>(prompt, "m_Coupion")->getString());
    EXPECT_NE(nullptr, openScreen()) << "the prompt stands over the partner screen";
}

TEST_F(HeroPartnerBuyEquiTipsTest, AMysteryShopAnswerOpensTheJumpBoxIntoTheShop)
{
    HeroPartnerScene* screen = openOn(3, 2);
    ASSERT_NE(nullptr, screen);
    // Differs from the normal offer in the select result type alone, so that field is what decides
    // between the buy prompt and the jump box.
    EquipmentResponse shop = offer();
    shop.set_selectrestype(EquipmentEnum_EquipmentSelectResType_MYTERIOUS_SHOP);
    replyWith(RequestEnum_Command_Equipment, shop);
    screen->touchEquipSendRequest(6);
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrames(2);
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerBuyEquiTips>());
    CommonTypeJump* jump = newestOnRunningScene<CommonTypeJump>();
    ASSERT_NE(nullptr, jump);
    EXPECT_NE(nullptr, jump->getJumpButton());
    EXPECT_EQ(screen, openScreen());
    EXPECT_FALSE(loading());
}

TEST_F(HeroPartnerBuyEquiTipsTest, AnAcceptedPurchaseReloadsTheListAndReopensThePartnerScreenOnTheSamePartner)
{
    buyAndExpectTheReopenedScreen(EquipmentEnum_ResulttType_Success);
}

// Runs the same flow as the Success case with another result value, so NoMore must also toast,
// reload the list and reopen the screen.
TEST_F(HeroPartnerBuyEquiTipsTest, APurchaseAnsweredNoMoreCountsAsAccepted)
{
    buyAndExpectTheReopenedScreen(EquipmentEnum_ResulttType_NoMore);
}

TEST_F(HeroPartnerBuyEquiTipsTest, ARefusedPurchaseToastsItsReasonAndKeepsThePrompt)
{
    HeroPartnerBuyEquiTips* prompt = openPrompt();
    ASSERT_NE(nullptr, prompt);
    replyWith(RequestEnum_Command_Equipment, purchase(EquipmentEnum_ResulttType_Fail));
    const std::size_t listsBefore = requestsOf(RequestEnum_Command_Hero);
    tap(member<engine::ControlButton>(prompt, "m_OnBuyButton"));
    // This wait depends on the tap having put the overlay up; otherwise the condition would hold
    // before the reply was handled.
    ASSERT_TRUE(stepUntil([] { return !loading(); }));
    m_engine.stepFrames(2);
    EXPECT_EQ(prompt, newestOnRunningScene<HeroPartnerBuyEquiTips>());
    EXPECT_EQ(std::vector<std::string>{"not enough coupons"}, toasts());
    // A refusal must not start the list reload that follows an accepted purchase.
    EXPECT_EQ(listsBefore, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(HeroPartnerBuyEquiTipsTest, AfterAPurchaseARefusedListIsRetriedWithoutBuyingAgain)
{
    HeroPartnerBuyEquiTips* prompt = openPrompt();
    ASSERT_NE(nullptr, prompt);
    replyWith(RequestEnum_Command_Equipment, purchase(EquipmentEnum_ResulttType_Success));
    HeroResponse refused = partnerList(0);
    refused.set_result(HeroEnum_HeroResulttType_FAIL);
    refused.set_reason("list later");
    replyWith(RequestEnum_Command_Hero, refused);
    tap(member<engine::ControlButton>(prompt, "m_OnBuyButton"));
    // After the purchase is accepted the prompt's request kind moves to kPartnerList and stays
    // there when the list is refused. That state makes the next tap on the buy button ask for the
    // list instead of buying.
    ASSERT_TRUE(stepUntil([&] { return prompt->getBuyRequestKind() == HeroPartnerBuyEquiTips::kPartnerList && !loading(); }));
    ASSERT_TRUE(stepUntilRepliesHandled());
    EXPECT_EQ(prompt, newestOnRunningScene<HeroPartnerBuyEquiTips>());
    // Both counts are taken after the refused list, so the second tap must add 0 equipment
    // requests and 1 list request.
    const std::size_t purchases = requestsOf(RequestEnum_Command_Equipment);
    const std::size_t lists = requestsOf(RequestEnum_Command_Hero);

    engine::Retained<HeroPartnerScene> before;
    before = openScreen();
    replyWith(RequestEnum_Command_Hero, partnerList(3));
    tap(member<engine::ControlButton>(prompt, "m_OnBuyButton"));
    ASSERT_NE(nullptr, reopenedAfter(before));
    EXPECT_EQ(purchases, requestsOf(RequestEnum_Command_Equipment)) << "the item is not bought twice";
    EXPECT_EQ(lists + 1, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(HeroPartnerBuyEquiTipsTest, CancelAndCloseRemoveThePromptAndSendNothing)
{
    // The prompt is opened afresh in each round, because the previous round removed it.
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "cancel");
        HeroPartnerBuyEquiTips* prompt = openPrompt();
        ASSERT_NE(nullptr, prompt);
        // Counts requests of every command, so neither way out may send anything at all.
        const std::size_t sent = server().requestCount();
        if (close) {
            prompt->onCloseMenu(nullptr);
        } else {
            tap(member<engine::ControlButton>(prompt, "m_OnCancelButton"));
        }
        m_engine.stepFrames(2);
        EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerBuyEquiTips>());
        EXPECT_EQ(sent, server().requestCount());
    }
}

TEST_F(HeroPartnerBuyEquiTipsTest, ATransportErrorToastsAndKeepsThePrompt)
{
    HeroPartnerBuyEquiTips* prompt = openPrompt();
    ASSERT_NE(nullptr, prompt);
    // No request is in flight here. The overlay is raised by hand so that its absence afterwards
    // is the error handler's doing.
    ScenesManager::shareManage()->showLoading("");
    prompt->onExecuteHttpError(-2, "server away");
    m_engine.stepFrame();
    EXPECT_FALSE(loading());
    EXPECT_EQ(std::vector<std::string>{"server away"}, toasts());
    EXPECT_EQ(prompt, newestOnRunningScene<HeroPartnerBuyEquiTips>());
}

} // namespace
