/*
 * Drives the equipment pop-up of the partner screen through taps and canned server replies, then
 * checks its labels, buttons, layout and the requests it sends. Tests about a worn item open the
 * pop-up from the partner screen: a reply is queued, a place is touched and frames are stepped
 * until the pop-up appears. The sale and other-player tests load the pop-up on its own and decode
 * the same reply into its record. In both cases the reply must be queued or decoded before the
 * step that uses it, and results are read after stepping the engine.
 */
#include "PartnerFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/EquimentItem.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerEquipIndex.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentPart.h"

#include "support/EquipmentReplies.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "EquipmentEnhanceService.pb.h"
#include "EquipmentService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Fixture for the pop-up tests. It builds the two inputs they share, a worn list and a detail
// reply, and offers two ways to get a pop-up on the scene: openPopup goes through the partner
// screen, showConfigured bypasses it. Both return null when no pop-up could be made, so each
// caller asserts on the pointer before using it.
class HeroPartnerEquitmentTest : public PartnerFixture {
protected:
    // Partner 1 wears a HAND item "h1", then a HEAD item "head1", then a SPELL_WEAPON "s1".
    static HeroResponse wornList()
    {
        HeroResponse list = partnerList(3);
        // The order of the calls below fixes the list positions: h1 is 0, head1 is 1 and s1 is 2.
        // Tests rely on this for the index the pop-up reports and for the items left after a
        // strip.
        auto wear = [&](const char* id, EquipmentEnum_EquipmentTypeBuf type) {
            GoodsBuf* item = list.mutable_battleforcebuf(1)->add_equimentlist();
            item->set_id(id);
            item->set_equipmenttype(type);
            item->set_spriteid(10001);
        };
        wear("h1", EquipmentEnum_EquipmentTypeBuf_HAND);
        wear("head1", EquipmentEnum_EquipmentTypeBuf_HEAD);
        wear("s1", EquipmentEnum_EquipmentTypeBuf_SPELL_WEAPON);
        return list;
    }
    // Builds a successful GetDetail reply for s1. The optional fill runs last, so it can override
    // or clear anything set here, as the test for odd states and prices does.
    static StoreResponse detail(const std::function<void(GoodsBuf&)>& fill = nullptr)
    {
        StoreResponse reply;
        reply.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_GetDetail);
        reply.set_result(StoreEnum_StoreResulttType_Success);
        GoodsBuf* item = reply.add_item();
        item->set_id("s1");
        item->set_name("Jade Staff");
        // The reply says HEAD although the worn list gives s1 as SPELL_WEAPON. The mismatch shows
        // which source is used: the type label follows this reply, while getEquitmentType and the
        // strip request follow the worn list.
        item->set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_HEAD);
        item->set_state(1);
        item->set_spriteid(10001);
        item->set_recycleprice(250);
        GoodsEquipmentDetailBuf* more = item->mutable_equipmentdetail();
        more->set_quality(2);
        more->set_enhancename("+5");
        more->mutable_condition()->set_level(30);
        // Careers 0, 4 and 5 are chosen so that the middle one has no name to print. The expected
        // condition text then holds two names with an extra blank between them and the level.
        more->mutable_condition()->add_career(0);
        more->mutable_condition()->add_career(4);
        more->mutable_condition()->add_career(5);
        // Three effects are set for two label lines, so the test can tell both the order of the
        // lines and that the trick attack of 7 is the one left out.
        more->mutable_equipmenteffect()->set_trickattack(7);
        more->mutable_equipmenteffect()->set_spelldefense(9);
        more->mutable_equipmenteffect()->set_life(40);
        if (fill) fill(*item);
        return reply;
    }
    static bool loading() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
    static std::string text(engine::Ref* node, const char* name) { return member<engine::Label>(node, name)->getString(); }

    // The partner screen on partner 1 taps place 3 and the server answers with the detail.
    HeroPartnerEquitment* openPopup(const StoreResponse& reply)
    {
        HeroPartnerScene* screen = openOn(wornList(), 1);
        if (!screen) return nullptr;
        // The reply has to be in place before the touch, because the touch sends the request that
        // it answers.
        replyWith(RequestEnum_Command_Store, reply);
        screen->touchEquipSendRequest(3);
        HeroPartnerEquitment* popup = nullptr;
        // The lambda stores the pop-up it finds in the outer variable, so a successful wait also
        // yields the result. EXPECT is used since gtest's ASSERT macros cannot return from a
        // function with a result; on a timeout the caller gets null.
        EXPECT_TRUE(stepUntil([&] { return (popup = newestOnRunningScene<HeroPartnerEquitment>()) != nullptr; }));
        m_engine.stepFrames(2);
        return popup;
    }
    // A pop-up as another screen opens it, without the partner screen, filled from the reply.
    HeroPartnerEquitment* showConfigured(const std::function<void(HeroPartnerEquitment*)>& configure)
    {
        HeroPartnerEquitment* popup = HeroPartnerEquitmentLoader::load();
        if (!popup) return nullptr;
        popup->setPosition(engine::Point(0, 82));
        // The mode is configured before the pop-up joins the scene, and the record is decoded
        // before that too, so the pop-up has both when its first frames run.
        configure(popup);
        EXPECT_TRUE(partners().decodeGetHeroGetEquitIndex(testsupport::contentOf(detail()), popup->getEquipIndex()));
        ScenesManager::shareManage()->addSubLayer(popup);
        m_engine.stepFrames(2);
        return popup;
    }
    // The buttons belong to the nested part, not to the pop-up itself, so the lookup goes through
    // getEquitmentPart. Looking them up on the pop-up would search the wrong object.
    static engine::ControlButton* button(HeroPartnerEquitment* popup, const char* name)
    {
        return member<engine::ControlButton>(popup->getEquitmentPart(), name);
    }
};

TEST_F(HeroPartnerEquitmentTest, PlaceThreeAsksTheDetailOfTheItemItShowsAndThePopUpShowsItsLines)
{
    HeroPartnerEquitment* popup = openPopup(detail());
    ASSERT_NE(nullptr, popup);
    const StoreRequest sent = lastRequest<StoreRequest>(RequestEnum_Command_Store);
    EXPECT_EQ(StoreEnum_StoreRequestType_GetDetail, sent.requesttype());
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_EQUIPMENT, sent.goodstypebuf());
    EXPECT_EQ("s1", sent.id()) << "the later of HAND and SPELL_WEAPON, the one the place shows";
    // s1 is the third entry of the worn list, so its zero-based index is 2 even though the place
    // touched is 3.
    EXPECT_EQ(2, popup->getEquitmentIndex());
    EXPECT_EQ(EquipmentEnum_EquipmentTypeBuf_SPELL_WEAPON, popup->getEquitmentType());
    EXPECT_EQ(HERO_SELECT_EQUIP_DETAIL, openScreen()->getRequestType());
    EXPECT_FALSE(loading());

    EXPECT_EQ("Jade Staff", text(popup, "m_EquipName"));
    EXPECT_EQ("头盔", text(popup, "m_EquipType"));
    EXPECT_EQ("+5", text(popup, "m_EquipStreng"));
    // Life first, then spell before trick; a third value is not shown.
    EXPECT_EQ("生命  40", text(popup, "m_ProAdd1"));
    EXPECT_EQ("法术防御  9", text(popup, "m_ProAdd2"));
    EXPECT_TRUE(member<engine::Label>(popup, "m_ProAdd2")->isVisible());
    EXPECT_EQ("已绑定", text(popup, "m_IsBind"));
    EXPECT_EQ("出售价格 : 250", text(popup, "m_EquipPrice"));
    // Textures are compared by pointer. This relies on the cache handing back the same object for
    // a path it has already loaded; the 10001 in the path is the sprite id from the reply.
    EXPECT_EQ(engine::TextureCache::instance().addImage("Texture/Org/hero_10001.png"),
              member<engine::Sprite>(popup, "m_EquipPic")->displayFrame()->getTexture());
    EXPECT_EQ("穿戴条件 : 武尊  天命     30级", text(popup->getEquitmentPart(), "m_EquipCondition"))
        << "career 4 adds only its blank";
}

TEST_F(HeroPartnerEquitmentTest, OddTypesBindStatesAndPricesKeepTheLayoutsTexts)
{
    // Uses a state of 3 and a price of 0, and removes the effects. The bind and price labels then
    // carry texts without a value, for instance the price label has no number, unlike the "250"
    // shown for a real price, and both effect lines are hidden.
    HeroPartnerEquitment* popup = openPopup(detail([](GoodsBuf& item) {
        item.set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_SPELL_WEAPON);
        item.set_state(3);
        item.set_recycleprice(0);
        item.mutable_equipmentdetail()->clear_equipmenteffect();
    }));
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("法器", text(popup, "m_EquipType"));
    EXPECT_EQ("绑定", text(popup, "m_IsBind"));
    EXPECT_EQ("价格", text(popup, "m_EquipPrice"));
    EXPECT_FALSE(member<engine::Label>(popup, "m_ProAdd1")->isVisible());
    EXPECT_FALSE(member<engine::Label>(popup, "m_ProAdd2")->isVisible());
}

// Checks the height of the accessory block against the number of non-zero values. For one value or
// more the expected heights equal 30 * (2 + lines / 2) with integer division: 1 gives 60, 2 and 3
// give 90, 4 gives 120 and 13 gives 240. With no values the block takes no height at all.
TEST_F(HeroPartnerEquitmentTest, TheAccessoryBlockGrowsByItsRowsAndMovesThePanelAndThePopUp)
{
    struct Case {
        int lines;
        int height;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 60}, {2, 90}, {3, 90}, {4, 120}, {13, 240}}) {
        SCOPED_TRACE(c.lines);
        const float layoutBack = 240.0f;
        HeroPartnerEquitment* popup = HeroPartnerEquitmentLoader::load();
        ASSERT_NE(nullptr, popup);
        popup->setPosition(engine::Point(0, 82));
        HeroPartnerEquipIndex& record = *popup->getEquipIndex();
        // The order matters for the last check: life comes first, so even the one-line case
        // contains it, and its value of 10 produces the line "+10".
        std::int32_t* values[] = {&record.widgetLife,       &record.widgetNormalAttack, &record.widgetNormalDefense,
                                  &record.widgetTrickAttack, &record.widgetTrickDefense, &record.widgetSpellAttack,
                                  &record.widgetSpellDefense, &record.widgetCrit,        &record.widgetHit,
                                  &record.widgetDodge,       &record.widgetOppVio,       &record.widgetBlock,
                                  &record.widgetTenacity};
        // Sets just the first c.lines values, each different and non-zero, and leaves the rest as
        // the loaded record has them. This happens before the pop-up is added, so the block is
        // built from the finished record.
        for (int i = 0; i < c.lines; ++i) *values[i] = 10 + i;
        ScenesManager::shareManage()->addSubLayer(popup);
        m_engine.stepFrames(2);
        EXPECT_EQ(c.height, popup->getWidgetHeight());
        // The pop-up starts at y 82 and moves with half the block height. At height 60 it ends at
        // 82 - 150 = -68, and at 240 it ends at 82 - 60 = 22.
        EXPECT_FLOAT_EQ(82.0f - (180 - c.height / 2), popup->getPosition().y);
        // The button panel moves down by the full block height, so its y is minus that height: 0
        // without accessories and -120 for four lines.
        EXPECT_FLOAT_EQ(82.0f - 82.0f - c.height, popup->getEquitmentPart()->getPosition().y);
        EXPECT_FLOAT_EQ(layoutBack + c.height, member<engine::NineSliceSprite>(popup, "m_Back")->getContentSize().height);
        std::vector<std::string> lines;
        for (engine::Node* child : popup->getChildren()) {
            // The block is found by elimination, as it is the child that is a layer, is not the
            // button panel and has children of its own. With no values nothing passes this filter,
            // so the collected list stays empty.
            if (dynamic_cast<engine::Label*>(child) || !dynamic_cast<engine::Layer*>(child) ||
                child == popup->getEquitmentPart() || child->getChildrenCount() == 0) {
                continue;
            }
            for (engine::Node* line : child->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(line)) lines.push_back(label->getString());
            }
        }
        if (c.lines == 0) {
            EXPECT_EQ(std::vector<std::string>{}, lines);
        } else {
            // One label more than the values is expected because the heading comes first. The size
            // is asserted before lines[1] is read, which would otherwise run past the end.
            ASSERT_EQ(static_cast<std::size_t>(c.lines + 1), lines.size());
            EXPECT_EQ("附加属性", lines.front());
            EXPECT_EQ("生命   +10", lines[1]);
        }
        // Removes this case's pop-up before the next one is loaded.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

// Follows a successful strip from the tap to the redrawn partner screen. The loading layer must be
// up right after the tap and gone at the end, the item must leave the partner's list, and the
// partner screen must be the same object as before, not a reopened one.
TEST_F(HeroPartnerEquitmentTest, AStripTakesTheItemOffRedrawsThePlacesAndCloses)
{
    HeroPartnerEquitment* popup = openPopup(detail());
    ASSERT_NE(nullptr, popup);
    HeroPartnerScene* screen = openScreen();
    EXPECT_TRUE(button(popup, "m_OnStripButton")->isVisible());
    EXPECT_FALSE(button(popup, "m_OnSellButton")->isVisible());
    EquipmentResponse stripped;
    stripped.mutable_request()->set_requesttype(EquipmentEnum_RequestType_STRIP);
    stripped.set_result(EquipmentEnum_ResulttType_Success);
    replyWith(RequestEnum_Command_Equipment, stripped);
    tap(button(popup, "m_OnStripButton"));
    EXPECT_TRUE(loading());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<HeroPartnerEquitment>() == nullptr; }));
    const EquipmentRequest sent = lastRequest<EquipmentRequest>(RequestEnum_Command_Equipment);
    EXPECT_EQ(EquipmentEnum_RequestType_STRIP, sent.requesttype());
    // SPELL_WEAPON comes from the worn list, not from the HEAD type in the detail reply.
    EXPECT_EQ(EquipmentEnum_EquipmentTypeBuf_SPELL_WEAPON, sent.equipmenttype());
    EXPECT_EQ("s1", sent.equipmentid());
    EXPECT_EQ("p1", sent.heroid());
    std::vector<std::string> worn;
    engine::Array* items = partners().getHeroPartnerAt(1)->equipmentList;
    for (std::size_t i = 0; i < items->count(); ++i) worn.push_back(static_cast<EquimentItem*>(items->objectAtIndex(i))->id);
    EXPECT_EQ((std::vector<std::string>{"h1", "head1"}), worn);
    EXPECT_EQ(screen, openScreen());
    EXPECT_FALSE(loading());
}

TEST_F(HeroPartnerEquitmentTest, ARefusedStripKeepsThePopUpAndTheGuidesStepThirteenSendsNothing)
{
    HeroPartnerEquitment* popup = openPopup(detail());
    ASSERT_NE(nullptr, popup);
    player().guideType = 0;
    player().guideStep = 13;
    // The count is taken before the tap, so an unchanged count proves that the guide at type 0,
    // step 13 blocks the request. No loading layer may remain either, since no reply would come to
    // remove it.
    const std::size_t sent = requestsOf(RequestEnum_Command_Equipment);
    tap(button(popup, "m_OnStripButton"));
    m_engine.stepFrames(2);
    EXPECT_EQ(sent, requestsOf(RequestEnum_Command_Equipment));
    EXPECT_FALSE(loading());

    // Moving the guide on to step 14 lets the same button send, so the refusal can be tested on
    // the same pop-up.
    player().guideStep = 14;
    EquipmentResponse refused;
    refused.mutable_request()->set_requesttype(EquipmentEnum_RequestType_STRIP);
    refused.set_result(EquipmentEnum_ResulttType_Fail);
    refused.set_reason("bag full");
    replyWith(RequestEnum_Command_Equipment, refused);
    tap(button(popup, "m_OnStripButton"));
    WindowsTips* box = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<WindowsTips>()) != nullptr; }));
    EXPECT_EQ("bag full", box->getMessageLabel()->getString());
    EXPECT_EQ(popup, newestOnRunningScene<HeroPartnerEquitment>());
    EXPECT_EQ(3u, partners().getHeroPartnerAt(1)->equipmentList->count());
}

TEST_F(HeroPartnerEquitmentTest, EnhanceAsksTheIndexAndARefusalShowsItsReason)
{
    HeroPartnerEquitment* popup = openPopup(detail());
    ASSERT_NE(nullptr, popup);
    EquipmentEnhanceResponse refused;
    refused.mutable_request()->set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
    refused.mutable_request()->set_equipmentid("s1");
    // In this message the outcome is in resultttype and the text shown to the player is in result.
    // The strip reply uses result and reason, and the store reply uses result and resultcontent.
    refused.set_resultttype(EquipmentEnhanceEnum_ResulttType_Fail);
    refused.set_result("not enhanceable");
    replyWith(RequestEnum_Command_EquipmentEnhance, refused);
    tap(button(popup, "m_onInheritanceButton"));
    EXPECT_TRUE(loading());
    WindowsTips* box = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<WindowsTips>()) != nullptr; }));
    EXPECT_EQ("not enhanceable", box->getMessageLabel()->getString());
    const EquipmentEnhanceRequest sent = lastRequest<EquipmentEnhanceRequest>(RequestEnum_Command_EquipmentEnhance);
    EXPECT_EQ(EquipmentEnhanceEnum_RequestType_EnhanceIndex, sent.requesttype());
    EXPECT_EQ("s1", sent.equipmentid());
    EXPECT_EQ(popup, newestOnRunningScene<HeroPartnerEquitment>());
    EXPECT_FALSE(loading());
}

// On success the enhance screen becomes the main scene content, so both the partner screen and the
// pop-up over it must be gone, along with the loading layer.
TEST_F(HeroPartnerEquitmentTest, AnAcceptedEnhanceIndexOpensTheEnhanceScreenInPlaceOfThePartnerScreen)
{
    HeroPartnerEquitment* popup = openPopup(detail());
    ASSERT_NE(nullptr, popup);
    EquipmentEnhanceResponse accepted;
    accepted.mutable_request()->set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
    accepted.mutable_request()->set_equipmentid("s1");
    accepted.set_resultttype(EquipmentEnhanceEnum_ResulttType_Success);
    equipmenttest::fillItem(accepted.mutable_equipmentbuf(), "s1");
    replyWith(RequestEnum_Command_EquipmentEnhance, accepted);
    tap(button(popup, "m_onInheritanceButton"));
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<EquipmentEnhanceLayer>() != nullptr; }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, openScreen());
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerEquitment>());
    EXPECT_FALSE(loading());
}

TEST_F(HeroPartnerEquitmentTest, TheBagsSaleAsksFirstAndOnlyAConfirmedSaleCloses)
{
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        // Select mode 0 swaps the buttons: the sell button is visible and the strip button hidden,
        // the reverse of what the partner screen's pop-up shows.
        HeroPartnerEquitment* popup = showConfigured([](HeroPartnerEquitment* shown) { shown->setSelectModeType(0); });
        ASSERT_NE(nullptr, popup);
        EXPECT_FALSE(button(popup, "m_OnStripButton")->isVisible());
        EXPECT_TRUE(button(popup, "m_OnSellButton")->isVisible());
        EXPECT_TRUE(button(popup, "m_onInheritanceButton")->isVisible());
        StoreResponse sale;
        sale.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_Recycle);
        sale.set_result(accepted ? StoreEnum_StoreResulttType_Success : StoreEnum_StoreResulttType_Fail);
        sale.set_resultcontent("cannot sell");
        replyWith(RequestEnum_Command_Store, sale);
        // Taken before the sell tap so that the count can show that the tap only opens the
        // question. The Recycle request goes out after the confirm button is tapped.
        const std::size_t stores = requestsOf(RequestEnum_Command_Store);
        tap(button(popup, "m_OnSellButton"));
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(YesNoBox::kHeroEquipmentSell, box->getRequestCmd());
        EXPECT_EQ(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(HeroPartnerEquitmentPart::kSellSureKey),
                  text(box, "m_Question"));
        EXPECT_EQ(stores, requestsOf(RequestEnum_Command_Store)) << "nothing is sold before the confirmation";
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(box, "m_Confirm"));
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrames(2);
        const StoreRequest sent = lastRequest<StoreRequest>(RequestEnum_Command_Store);
        EXPECT_EQ(StoreEnum_StoreRequestType_Recycle, sent.requesttype());
        EXPECT_EQ(StoreEnum_GoodsTypeBuf_EQUIPMENT, sent.goodstypebuf());
        EXPECT_EQ(1, sent.count());
        ASSERT_EQ(1, sent.shellid_size());
        EXPECT_EQ("s1", sent.shellid(0));
        EXPECT_FALSE(loading());
        if (accepted) {
            EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerEquitment>());
        } else {
            EXPECT_EQ(popup, newestOnRunningScene<HeroPartnerEquitment>());
            WindowsTips* reason = newestOnRunningScene<WindowsTips>();
            ASSERT_NE(nullptr, reason);
            EXPECT_EQ("cannot sell", reason->getMessageLabel()->getString());
        }
        // Clears what the refused pass leaves open, the pop-up and the reason box. Otherwise the
        // accepted pass could find the old pop-up when it expects none.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(HeroPartnerEquitmentTest, AnotherPlayersItemShowsItsConditionAndNoButton)
{
    // With setShowWho(0) the four buttons are hidden, yet the wearing condition is still filled in
    // as for an own item.
    HeroPartnerEquitment* popup = showConfigured([](HeroPartnerEquitment* shown) { shown->setShowWho(0); });
    ASSERT_NE(nullptr, popup);
    for (const char* name : {"m_OnStripButton", "m_OnSellButton", "m_onInheritanceButton", "m_OnShowButton"}) {
        EXPECT_FALSE(button(popup, name)->isVisible()) << name;
    }
    EXPECT_EQ("穿戴条件 : 武尊  天命     30级", text(popup->getEquitmentPart(), "m_EquipCondition"));
}

TEST_F(HeroPartnerEquitmentTest, CloseRemovesThePopUpAndATransportErrorShowsItsText)
{
    HeroPartnerEquitment* popup = openPopup(detail());
    ASSERT_NE(nullptr, popup);
    // The error callback is called directly, so no request is needed. It must show the text and
    // leave the pop-up open; only onCloseMenu removes it, which is visible after the next frame.
    popup->getEquitmentPart()->onExecuteHttpError(-2, "server away");
    m_engine.stepFrame();
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("server away", box->getMessageLabel()->getString());
    EXPECT_EQ(popup, newestOnRunningScene<HeroPartnerEquitment>());
    popup->onCloseMenu(nullptr);
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerEquitment>());
}

TEST_F(HeroPartnerEquitmentTest, ARefusedDetailShowsItsReasonAndNoPopUp)
{
    HeroPartnerScene* screen = openOn(wornList(), 1);
    ASSERT_NE(nullptr, screen);
    StoreResponse refused = detail();
    refused.set_result(StoreEnum_StoreResulttType_Fail);
    refused.set_resultcontent("no such item");
    replyWith(RequestEnum_Command_Store, refused);
    // Place 2 holds head1, and the request must name it even though the queued reply describes s1.
    // The id therefore comes from the worn list.
    screen->touchEquipSendRequest(2);
    WindowsTips* box = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<WindowsTips>()) != nullptr; }));
    EXPECT_EQ("no such item", box->getMessageLabel()->getString());
    EXPECT_EQ("head1", lastRequest<StoreRequest>(RequestEnum_Command_Store).id());
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerEquitment>());
    EXPECT_FALSE(loading());
}

} // namespace
