/*
 * Drives the equipment chooser from the touch on an empty place of the partner screen until
 * another screen takes over. Each test opens it for partner 1 on place 4, queues the replies it
 * needs before the action that asks for them, and steps the engine until they are handled. Row
 * views and the entries in the shared partner data are both read, because a mark or a page must
 * show up in the two alike. The chooser also has to keep its busy and returning states right while
 * a reply is awaited, which the paging and leaving tests follow.
 */
#include "PartnerFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/Equipment.h"
#include "Data/HeroPartnerWearEquitment.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/GameMall/GameMallLayer.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentCell.h"
#include "Scene/HeroPartner/HeroPartnerInEquitment.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/EquipmentReplies.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "EquipmentService.pb.h"
#include "ShopService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HeroPartnerInEquitmentTest : public PartnerFixture {
protected:
    // Builds the answer to a page request with one item per id, in the order given. The result
    // tells the chooser whether it may ask for more: Success leaves paging open when there are
    // items, NoMore ends it. An empty id list gives a page without items, which the chooser treats
    // as a case of its own.
    static EquipmentResponse page(EquipmentEnum_ResulttType result, std::vector<std::string> ids)
    {
        EquipmentResponse reply;
        reply.mutable_request()->set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
        reply.set_result(result);
        reply.set_selectrestype(EquipmentEnum_EquipmentSelectResType_EQUIPMENT_PAGE);
        for (const std::string& id : ids) {
            EquipmentBuf* item = reply.add_equipmentbuf();
            equipmenttest::fillItem(item, id);
            item->set_name("name of " + id);
            // These values overwrite whatever fillItem put there, so the row texts rest on numbers
            // seen here: level 20 becomes the 20级 at the end of the career line.
            item->set_life(0);
            item->set_level(20);
            item->set_normalattack(15);
        }
        return reply;
    }
    static bool loading() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
    static HeroPartnerInEquitment* shownChooser() { return mainSceneContent<HeroPartnerInEquitment>(); }

    // Partner 1 taps its empty place 4 (BODY) and the server answers with a first page.
    HeroPartnerInEquitment* openChooser(const EquipmentResponse& first)
    {
        HeroPartnerScene* screen = openOn(3, 1);
        // A screen that did not open is passed on as null, so every caller asserts on the result
        // before using it.
        if (!screen) return nullptr;
        // Queued before the touch, so the answer is ready when the request goes out.
        replyWith(RequestEnum_Command_Equipment, first);
        screen->touchEquipSendRequest(4);
        HeroPartnerInEquitment* chooser = nullptr;
        // The condition assigns while it tests, so the chooser found in the last step is still in
        // the pointer after the loop. If it never comes, the pointer stays null and the failure is
        // recorded here.
        EXPECT_TRUE(stepUntil([&] { return (chooser = shownChooser()) != nullptr; }));
        m_engine.stepFrame();
        return chooser;
    }
    // Gives null for a row that has no cell and for a cell without children, so a test can assert
    // once. The row view is expected as the first child of its table cell; a child put before it
    // would make the cast fail.
    static HeroPartnerEquitmentCell* rowAt(HeroPartnerInEquitment* chooser, unsigned int index)
    {
        CUITableViewCell* cell = chooser->getEquitTable()->cellAtIndex(index);
        return cell && !cell->getChildren().empty() ? dynamic_cast<HeroPartnerEquitmentCell*>(cell->getChildren().front())
                                                    : nullptr;
    }
    // Calls the table's callback directly, so neither scrolling nor hit testing takes part. The
    // cell is passed on unchecked.
    static void touchRow(HeroPartnerInEquitment* chooser, unsigned int index)
    {
        chooser->tableCellTouched(chooser->getEquitTable(), chooser->getEquitTable()->cellAtIndex(index));
    }
    // Reads the entry behind a row from the shared data of list 0. The index is the row's own,
    // because rows and entries have the same order. The cast is unchecked and relies on the list
    // holding Equipment.
    static Equipment* entry(int index)
    {
        return static_cast<Equipment*>(
            partners().getHeroPartnerEquitAt(0)->equipmentList->objectAtIndex(static_cast<std::size_t>(index)));
    }
};

TEST_F(HeroPartnerInEquitmentTest, AnEquipmentPageShowsTheChooserUnmovedWithOneRowPerItem)
{
    EquipmentResponse first = page(EquipmentEnum_ResulttType_Success, {"A", "B"});
    EquipmentBuf* lifeAndSpell = first.mutable_equipmentbuf(0);
    // With attack at zero, life and spell defence are the values that A's two attribute labels
    // have to show.
    lifeAndSpell->set_normalattack(0);
    lifeAndSpell->set_life(120);
    lifeAndSpell->set_spelldefense(8);
    lifeAndSpell->set_enhancename("+3");
    // The careers are mixed on purpose: 0, 5 and 2 have names and appear in this order, not
    // sorted. The values -1 and 9 lie outside the names and must add nothing, not even a blank.
    for (int career : {0, 4, 5, -1, 2, 9}) lifeAndSpell->add_carrertype(career);
    // This leaves B without a value to show, so both of its attribute labels must be hidden.
    first.mutable_equipmentbuf(1)->set_normalattack(0);
    HeroPartnerInEquitment* chooser = openChooser(first);
    ASSERT_NE(nullptr, chooser);
    EXPECT_EQ(engine::Point(0, 0), chooser->getPosition());
    EXPECT_EQ(99, chooser->getZOrder());
    EXPECT_EQ(nullptr, openScreen()) << "the chooser replaced the partner screen";
    EXPECT_EQ(engine::Size(460, 110), chooser->tableCellSizeForIndex(chooser->getEquitTable(), 0));
    ASSERT_EQ(2u, chooser->numberOfCellsInTableView(chooser->getEquitTable()));
    // The shop is offered only for an empty list, so two items must bring no question box.
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());

    // The list holds the page in reverse: A is row 1.
    HeroPartnerEquitmentCell* a = rowAt(chooser, 1);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("name of A", member<engine::Label>(a, "m_Name")->getString());
    EXPECT_EQ("+3", member<engine::Label>(a, "m_EnhanceInfo")->getString());
    // The label names do not fix what they show: here m_NormalAttack carries life and
    // m_TrickAttack carries spell defence. The labels take the values an item has.
    EXPECT_EQ("生命+120", member<engine::Label>(a, "m_NormalAttack")->getString());
    EXPECT_EQ("法术防御+8", member<engine::Label>(a, "m_TrickAttack")->getString());
    EXPECT_TRUE(member<engine::Label>(a, "m_NormalAttack")->isVisible());
    EXPECT_TRUE(member<engine::Label>(a, "m_TrickAttack")->isVisible());
    // Traced piece by piece: career 0 adds a blank and its name, 4 a lone blank, 5 and 2 a blank
    // and a name each, and the level comes last after two blanks.
    EXPECT_EQ(" 武尊  天命 羽圣  20级", member<engine::Label>(a, "m_CarrerName")->getString())
        << "career 4 adds only its blank";
    EXPECT_FALSE(member<engine::Sprite>(a, "m_Selected")->isVisible());

    HeroPartnerEquitmentCell* b = rowAt(chooser, 0);
    ASSERT_NE(nullptr, b);
    EXPECT_FALSE(member<engine::Label>(b, "m_NormalAttack")->isVisible());
    EXPECT_FALSE(member<engine::Label>(b, "m_TrickAttack")->isVisible());
    // Without careers just the two blanks and the level remain.
    EXPECT_EQ("  20级", member<engine::Label>(b, "m_CarrerName")->getString());
}

TEST_F(HeroPartnerInEquitmentTest, TouchingRowsMovesTheOneMarkAndTouchingItAgainClearsIt)
{
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {"A", "B", "C"}));
    ASSERT_NE(nullptr, chooser);
    touchRow(chooser, 0);
    EXPECT_EQ(0, chooser->getSelectIndex());
    EXPECT_TRUE(entry(0)->selected);
    EXPECT_TRUE(rowAt(chooser, 0)->getSelected());
    // Moving the mark has to clear row 0 in the entry and in its view, since a view left marked
    // would show two choices while only one index is kept.
    touchRow(chooser, 2);
    EXPECT_EQ(2, chooser->getSelectIndex());
    EXPECT_FALSE(entry(0)->selected);
    EXPECT_TRUE(entry(2)->selected);
    EXPECT_FALSE(rowAt(chooser, 0)->getSelected());
    EXPECT_TRUE(rowAt(chooser, 2)->getSelected());
    touchRow(chooser, 2);
    // An index of -1 stands for no choice, the state in which the sure button sends nothing.
    EXPECT_EQ(-1, chooser->getSelectIndex());
    EXPECT_FALSE(entry(2)->selected);
    EXPECT_FALSE(rowAt(chooser, 2)->getSelected());
}

TEST_F(HeroPartnerInEquitmentTest, SureEquipsTheMarkedItemOnceThenReopensThePartnerScreenOnTheSamePartner)
{
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {"A", "B"}));
    ASSERT_NE(nullptr, chooser);
    // Counts requests of every kind, so anything sent by the press without a mark would be
    // noticed.
    const std::size_t sent = server().requestCount();
    tap(member<engine::ControlButton>(chooser, "m_OnSureButton"));
    m_engine.stepFrames(2);
    EXPECT_EQ(sent, server().requestCount()) << "nothing is marked";

    EquipmentResponse equipped;
    equipped.mutable_request()->set_requesttype(EquipmentEnum_RequestType_TO_EQUIP);
    equipped.set_result(EquipmentEnum_ResulttType_Success);
    // Two answers are needed: one for the equip, and one for the partner list that the chooser
    // asks for once the equip succeeds.
    replyWith(RequestEnum_Command_Equipment, equipped);
    replyWith(RequestEnum_Command_Hero, partnerList(3));
    // The page is held in reverse, so row 1 of A, B is A, the id checked in the request below.
    touchRow(chooser, 1);
    const std::size_t equipsBefore = requestsOf(RequestEnum_Command_Equipment);
    // No frame runs between the presses, so the second one meets an equip whose reply is still
    // awaited. The count may rise by 1 only; a second equip would make it 2.
    chooser->onSureButton(nullptr, 0);
    chooser->onSureButton(nullptr, 0);
    EXPECT_FALSE(loading()) << "the equip shows no overlay";
    HeroPartnerScene* reopened = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (reopened = openScreen()) != nullptr; }));
    EXPECT_EQ(1, reopened->getSelectHero());
    EXPECT_EQ(equipsBefore + 1, requestsOf(RequestEnum_Command_Equipment)) << "a second press waits for the reply";
    const EquipmentRequest request = lastRequest<EquipmentRequest>(RequestEnum_Command_Equipment);
    EXPECT_EQ(EquipmentEnum_RequestType_TO_EQUIP, request.requesttype());
    EXPECT_EQ(EquipmentEnum_EquipmentTypeBuf_BODY, request.equipmenttype());
    EXPECT_EQ("A", request.equipmentid());
    EXPECT_EQ("p1", request.heroid());
    // The page number belongs to page requests and has to be left unset in an equip.
    EXPECT_FALSE(request.has_pageno());
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
}

TEST_F(HeroPartnerInEquitmentTest, ARefusedEquipShowsItsReasonAndKeepsTheChooser)
{
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {"A"}));
    ASSERT_NE(nullptr, chooser);
    EquipmentResponse refused;
    refused.mutable_request()->set_requesttype(EquipmentEnum_RequestType_TO_EQUIP);
    refused.set_result(EquipmentEnum_ResulttType_Fail);
    refused.set_reason("level too low");
    replyWith(RequestEnum_Command_Equipment, refused);
    // A successful equip asks for the partner list, so an unchanged count shows that the refusal
    // did not take that path.
    const std::size_t lists = requestsOf(RequestEnum_Command_Hero);
    touchRow(chooser, 0);
    chooser->onSureButton(nullptr, 0);
    WindowsTips* box = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (box = newestOnRunningScene<WindowsTips>()) != nullptr; }));
    EXPECT_EQ("level too low", box->getMessageLabel()->getString());
    // The extra frames give a wrong change of screen time to happen before the chooser is
    // compared.
    m_engine.stepFrames(2);
    EXPECT_EQ(chooser, shownChooser());
    EXPECT_EQ(lists, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(HeroPartnerInEquitmentTest, PullingPastTheEndAsksTheNextPageAndMovesByTheRowsInserted)
{
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {"A", "B"}));
    ASSERT_NE(nullptr, chooser);
    ASSERT_FALSE(partners().getHeroPartnerEquitAt(0)->noMore);
    // Three items on the second page and two on the first make the number inserted differ from the
    // number before and the total after.
    replyWith(RequestEnum_Command_Equipment, page(EquipmentEnum_ResulttType_NoMore, {"C", "D", "E"}));
    CUITableView* table = chooser->getEquitTable();
    // An offset above 0 is past the end of the list and asks for the next page at once: the
    // overlay and the busy state are there before a frame is stepped.
    table->setContentOffset(engine::Point(0, 5), false);
    EXPECT_TRUE(loading());
    EXPECT_TRUE(chooser->isBusy());
    ASSERT_TRUE(stepUntil([&] { return !chooser->isBusy(); }));
    const EquipmentRequest request = lastRequest<EquipmentRequest>(RequestEnum_Command_Equipment);
    EXPECT_EQ(EquipmentEnum_RequestType_EquipmentPage, request.requesttype());
    // The first page counts as 1, so the next request asks for 2, and the stored page number is 2
    // once the reply has been taken in.
    EXPECT_EQ(2, request.pageno());
    EXPECT_EQ(EquipmentEnum_EquipmentTypeBuf_BODY, request.equipmenttype());
    EXPECT_EQ("p1", request.heroid());
    EXPECT_FALSE(loading());
    EXPECT_EQ(5u, chooser->numberOfCellsInTableView(table));
    EXPECT_EQ(2, partners().getHeroPartnerEquitAt(0)->pageNo);
    // The offset grows from 5 to 335. Moving by all five rows would give 555 instead.
    EXPECT_FLOAT_EQ(5.0f + 3 * 110.0f, table->getContentOffset().y) << "three rows of 110 points went in";

    // No page is left: a further pull sends nothing and shows no overlay.
    const std::size_t sent = server().requestCount();
    table->setContentOffset(engine::Point(0, 400), false);
    m_engine.stepFrames(3);
    EXPECT_FALSE(loading());
    EXPECT_EQ(sent, server().requestCount());
}

TEST_F(HeroPartnerInEquitmentTest, AnEmptyPageKeepsPagingOffAndATransportErrorAllowsItAgain)
{
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {"A"}));
    ASSERT_NE(nullptr, chooser);
    // A Success without items differs from NoMore in its result, yet it must end paging too, or
    // each further pull would ask for the same missing page.
    replyWith(RequestEnum_Command_Equipment, page(EquipmentEnum_ResulttType_Success, {}));
    chooser->getEquitTable()->setContentOffset(engine::Point(0, 5), false);
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    // The chooser stays busy here, unlike after a page with items, and that holds back further
    // pulls.
    EXPECT_TRUE(chooser->isBusy());
    EXPECT_TRUE(partners().getHeroPartnerEquitAt(0)->noMore);
    // Called directly, without a failed request behind it. The error must clear the busy state and
    // tell the player in a message box.
    chooser->onExecuteHttpError(-2, "server away");
    m_engine.stepFrame();
    EXPECT_FALSE(chooser->isBusy());
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
}

TEST_F(HeroPartnerInEquitmentTest, AnEmptyListOffersTheShopWhoseConfirmAsksForTheShopList)
{
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {}));
    ASSERT_NE(nullptr, chooser);
    YesNoBox* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    // The box acts on its command when confirmed, so this value decides that the shop is asked.
    EXPECT_EQ(YesNoBox::kHeroEquipmentShop, box->getRequestCmd());
    EXPECT_EQ(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(HeroPartnerInEquitment::kNoEquipmentKey),
              member<engine::Label>(box, "m_Question")->getString());
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(box, "m_Confirm"));
    ASSERT_TRUE(stepUntilRepliesHandled());
    const ShopRequest request = lastRequest<ShopRequest>(RequestEnum_Command_ShopService);
    EXPECT_EQ(ShopEnum_ShopRequestType_INDEX, request.requesttype());
    // Type 2 is the shop category asked for, starting at page 1. The chooser stays shown, as this
    // test queues no shop list that could open the mall.
    EXPECT_EQ(2, request.shopitemtype());
    EXPECT_EQ(1, request.pageno());
    EXPECT_EQ(chooser, shownChooser());
}

TEST_F(HeroPartnerInEquitmentTest, AnAcceptedShopListOpensTheMallOnItsEquipmentCategory)
{
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {}));
    ASSERT_NE(nullptr, chooser);
    ShopResponse shop;
    shop.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_INDEX);
    shop.mutable_request()->set_shopitemtype(2);
    shop.mutable_request()->set_pageno(1);
    for (const char* title : {"热卖", "道具", "装备"}) {
        ShopItem* category = shop.add_shopitem();
        category->set_id(title);
        category->set_title(title);
        category->set_spriteid(0);
        // The item has already been added, so the size less one is its own index: 0, 1 and 2. The
        // equipment category is thus the third, matching type 2 in the request.
        category->set_type(shop.shopitem_size() - 1);
    }
    replyWith(RequestEnum_Command_ShopService, shop);
    YesNoBox* box = newestOnRunningScene<YesNoBox>();
    ASSERT_NE(nullptr, box);
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(box, "m_Confirm"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<GameMallLayer>() != nullptr; }));
    // The highlight follows the requested type 2, not the first category.
    EXPECT_EQ(2, newestOnRunningScene<GameMallLayer>()->getHightLightIndex());
    EXPECT_EQ(nullptr, shownChooser());
    EXPECT_FALSE(loading());
}

TEST_F(HeroPartnerInEquitmentTest, ReturnAndCancelAskTheListAndAnAcceptedOneReopensThePartnerScreen)
{
    // Both ways out share one path, so each is taken through a refusal and then a success. The
    // second round opens a new partner screen and chooser of its own.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "return");
        HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {"A"}));
        ASSERT_NE(nullptr, chooser);
        HeroResponse refused = partnerList(0);
        refused.set_result(HeroEnum_HeroResulttType_FAIL);
        refused.set_reason("later");
        replyWith(RequestEnum_Command_Hero, refused);
        if (cancel) {
            tap(member<engine::ControlButton>(chooser, "m_OnCancelButton"));
        } else {
            chooser->onReturnMenu(nullptr);
        }
        EXPECT_TRUE(loading());
        ASSERT_TRUE(stepUntil([] { return !loading(); }));
        // The returning state outlives the refusal.
        EXPECT_TRUE(chooser->isReturning());
        EXPECT_EQ(chooser, shownChooser()) << "a refused list keeps the chooser";
        replyWith(RequestEnum_Command_Hero, partnerList(3));
        // This press works although the chooser is still returning, so a refused list must not
        // shut the player in.
        chooser->onCancelButton(nullptr, 0);
        HeroPartnerScene* reopened = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (reopened = openScreen()) != nullptr; }));
        EXPECT_EQ(1, reopened->getSelectHero());
    }
}

TEST_F(HeroPartnerInEquitmentTest, TheGuidePointsAtTheRowsThenAtSure)
{
    player().guideType = 0;
    // Opening the chooser at step 7 moves the guide to 8, the first mark moves it to 9, and
    // further touches leave it there.
    player().guideStep = 7;
    HeroPartnerInEquitment* chooser = openChooser(page(EquipmentEnum_ResulttType_Success, {"A"}));
    ASSERT_NE(nullptr, chooser);
    m_engine.stepFrame();
    EXPECT_EQ(8, player().guideStep);
    EXPECT_TRUE(chooser->isTouchEnabled());
    touchRow(chooser, 0);
    m_engine.stepFrames(2);
    EXPECT_EQ(9, player().guideStep);
    EXPECT_TRUE(chooser->isTouchEnabled());
    // This touch takes the mark off again, and the guide must neither go back nor run on because
    // of it.
    touchRow(chooser, 0);
    m_engine.stepFrames(2);
    EXPECT_EQ(9, player().guideStep);
}

} // namespace
