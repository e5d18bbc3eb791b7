/*
 * Lists the send operations for the bag, equipment, shops and recharge, with the message expected
 * from each. Several operations serve more than one request type and place or drop their arguments
 * accordingly, so such an operation appears in several rows with similar arguments and different
 * expected fields. The sale rows take their list from selection() and also cover what happens to
 * that list during the call. As in the other tables, the instantiation at the end hands the rows
 * to SendOperationTest, which is where the call and the expected message meet.
 */
#include "SendOperationTest.h"

#include "Data/Equipment.h"
#include "engine/base/Array.h"

#include "ChargeService.pb.h"
#include "EquipmentEnhanceService.pb.h"
#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "MaterialService.pb.h"
#include "MysteriousShopService.pb.h"
#include "ShopService.pb.h"
#include "storeService.pb.h"
#include "SynthesisService.pb.h"
#include "VipService.pb.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace nettest {
namespace {

// The sale screen's selection: one equipment per id, in order.
engine::Array* selection(std::initializer_list<const char*> ids)
{
    // Builds a fresh array for the caller. Ids are neither sorted nor checked for duplicates, so
    // the array mirrors the argument list.
    engine::Array* equipments = engine::Array::create();
    for (const char* id : ids) {
        Equipment* equipment = Equipment::create();
        // The id is the one field filled in, since the sale request is built from ids.
        equipment->id = id;
        equipments->addObject(equipment);
    }
    return equipments;
}

// The send operations of bag, equipment, shops and recharge.
const SendCase kGoodsCases[] = {
    {"GoodsListOfABagTab",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The 2 is the page. With the List type the tab is sent as well, which the next row
         // contrasts.
         f.sendGoodsListRequest(StoreEnum_StoreRequestType_List, StoreEnum_StoreGoodsType_ALL_TYPE, 2, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_List);
         r.set_storegoodstype(StoreEnum_StoreGoodsType_ALL_TYPE);
         r.set_pageno(2);
     })},
    {"GoodsListOfTheTemporaryStoreCarriesNoTab",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // A tab is passed here too, but for the temporary store it must be left out of the
         // message, so HERO_Type does not appear below.
         f.sendGoodsListRequest(StoreEnum_StoreRequestType_TempStoreIndex, StoreEnum_StoreGoodsType_HERO_Type, 3, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_TempStoreIndex);
         r.set_pageno(3);
     })},
    {"TempStore",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendTempStoreRequest(1, d); }, RequestEnum_Command_Store,
     false, request<StoreRequest>([](StoreRequest& r) {
         // A second way to the same request type as in the row above; this operation needs the
         // page alone and supplies the type.
         r.set_requesttype(StoreEnum_StoreRequestType_TempStoreIndex);
         r.set_pageno(1);
     })},
    {"GoodsClean",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendGoodsCleanRequest(d); }, RequestEnum_Command_Store,
     false, request<StoreRequest>([](StoreRequest& r) { r.set_requesttype(StoreEnum_StoreRequestType_Sort); })},
    {"GoodsExtendIndexCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The 4 is passed but not expected: asking for the extend index carries no times. The
         // next row passes the same 4 with the Extend type, where it is sent.
         f.sendGoodsExtendRequest(StoreEnum_StoreRequestType_ExtendIndex, 4, d);
     },
     RequestEnum_Command_Store, false,
     request<StoreRequest>([](StoreRequest& r) { r.set_requesttype(StoreEnum_StoreRequestType_ExtendIndex); })},
    {"GoodsExtendCarriesTheTimes",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendGoodsExtendRequest(StoreEnum_StoreRequestType_Extend, 4, d); },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Extend);
         // Together with the row above this fixes the rule that the times go out for Extend and
         // not for ExtendIndex.
         r.set_extendtimes(4);
     })},
    {"GoodsDetailCarriesNoCount",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The count 5 is dropped for a detail request, which names just the kind of goods and the
         // id.
         f.sendGoodsRequest(StoreEnum_StoreRequestType_GetDetail, StoreEnum_GoodsTypeBuf_TOOL, "g-1", 5, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_GetDetail);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_TOOL);
         r.set_id("g-1");
     })},
    {"GoodsRecycleSendsTheIdAsShell",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGoodsRequest(StoreEnum_StoreRequestType_Recycle, StoreEnum_GoodsTypeBuf_DRUG, "g-1", 5, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Recycle);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_DRUG);
         // Recycling needs the count, unlike the detail request.
         r.set_count(5);
         // The id goes into the repeated shellid field and the plain id stays unset. The sale rows
         // further down fill the same field with several ids.
         r.add_shellid("g-1");
     })},
    {"GoodsOpenBoxCarriesTheCount",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Passes 0 on purpose: the count belongs to this type, so it has to be present even when
         // it is zero.
         f.sendGoodsRequest(StoreEnum_StoreRequestType_OpenBox, StoreEnum_GoodsTypeBuf_ACTIVITY, "box", 0, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_OpenBox);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_ACTIVITY);
         r.set_count(0);
         // Opening a box uses the plain id again, so the shell list is special to recycling among
         // the types tried with this operation.
         r.set_id("box");
     })},
    {"StoreWithIdUsePowerToolSendsTheModel",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The same text argument means a model for this type and an item id for AddToStore in the
         // next row.
         f.sendStoreWithIDRequest(StoreEnum_StoreRequestType_UsePowerTool, "m-1", 0, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_UsePowerTool);
         // Goes to modelid, and id stays unset.
         r.set_modelid("m-1");
         // Zero is still sent.
         r.set_count(0);
     })},
    {"StoreWithIdAddToStoreSendsTheId",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendStoreWithIDRequest(StoreEnum_StoreRequestType_AddToStore, "t-1", 2, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_AddToStore);
         // Here the text goes to id, and modelid stays unset.
         r.set_id("t-1");
         r.set_count(2);
     })},
    {"HeroPartnerEquipIndex",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Produces the same three fields as the goods detail row, but through an operation that
         // takes the delegate first and has no count.
         f.sendHeroPartnerEquipIndexRequest(d, StoreEnum_StoreRequestType_GetDetail, StoreEnum_GoodsTypeBuf_HERO,
                                            "g-2");
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_GetDetail);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_HERO);
         r.set_id("g-2");
     })},
    {"HeroCardStore",
     [](HttpConnectManager& f, HttpDelegate* d) {
         const StoreEnum_StoreGoodsType tab = StoreEnum_StoreGoodsType_HERO_Type;
         const StoreEnum_StoreRequestType type = StoreEnum_StoreRequestType_RECRUIT_HERO;
         // The tab precedes the type in this call, the reverse of sendGoodsListRequest. The named
         // constants make the order readable.
         f.sendHeroCardStoreRequest(d, "card", tab, type);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_RECRUIT_HERO);
         r.set_storegoodstype(StoreEnum_StoreGoodsType_HERO_Type);
         r.set_id("card");
     })},
    {"EquipmentSaleSellsTheSelectionInOrderAndEmptiesIt",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The ids are out of alphabetical order on purpose: sorting them on the way would give
         // e-1, e-2, e-3 and no longer match the expected message.
         engine::Array* chosen = selection({"e-3", "e-1", "e-2"});
         f.sendEquipmentSaleRequest(chosen, d);
         // The operation empties the array it was given, so callers must not count on the
         // selection after the call. The formation request, in contrast, leaves its list
         // untouched. The check has to be made here, where the array is still in scope.
         EXPECT_EQ(0u, chosen->count());
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Recycle);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_EQUIPMENT);
         // Repeated fields keep their order, so these three calls must follow the order of the
         // selection.
         r.add_shellid("e-3");
         r.add_shellid("e-1");
         r.add_shellid("e-2");
     })},
    {"EquipmentSaleOfNothing", [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentSaleRequest(nullptr, d); },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Recycle);
         // A null selection still sends a request, with type and goods kind but no shell ids.
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_EQUIPMENT);
     })},
    {"HeroPartnerEquitPageLeavesANegativePageOut",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Page -1 means that no page is sent. The equipment id "e-1" is passed as well and is not
         // expected for this type.
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_EquipmentPage,
                                           EquipmentEnum_EquipmentTypeBuf_HEAD, "e-1", "h-1", -1);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
         r.set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_HEAD);
         // With the page and the equipment id left out, the hero and the equipment type remain.
         r.set_heroid("h-1");
     })},
    {"HeroPartnerEquitPageZeroIsSent",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Differs from the row above in the page: 0 is the lowest value that counts as a page, so
         // -1 is left out and 0 is sent.
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_EquipmentPage,
                                           EquipmentEnum_EquipmentTypeBuf_HAND, "e-1", "h-1", 0);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
         // Must be set although it is zero; dropping it would describe the message of the negative
         // page.
         r.set_pageno(0);
         r.set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_HAND);
         r.set_heroid("h-1");
     })},
    {"HeroPartnerEquitToEquip",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Passes page 4, which this type ignores.
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_TO_EQUIP, EquipmentEnum_EquipmentTypeBuf_FOOT,
                                           "e-1", "h-1", 4);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_TO_EQUIP);
         r.set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_FOOT);
         // Equipping is the type that needs the equipment id, which the two page rows leave out.
         r.set_equipmentid("e-1");
         r.set_heroid("h-1");
     })},
    {"HeroPartnerEquitOtherTypeCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // For a type the operation has no special fields for, such as List, the remaining
         // arguments are all dropped.
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_List, EquipmentEnum_EquipmentTypeBuf_FOOT,
                                           "e-1", "h-1", 4);
     },
     RequestEnum_Command_Equipment, false,
     request<EquipmentRequest>([](EquipmentRequest& r) { r.set_requesttype(EquipmentEnum_RequestType_List); })},
    {"EquipmentList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The true after the delegate goes with needUserInfo true in this row; the next row
         // passes false in the same position and expects false.
         f.sendEquipmentListRequest(d, true, EquipmentEnum_EquipmentListType_ONSOLD, 1);
     },
     RequestEnum_Command_Equipment, true, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_List);
         r.set_listtype(EquipmentEnum_EquipmentListType_ONSOLD);
         r.set_pageno(1);
     })},
    {"EquipmentInheriteTargetList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendEquipmentInheriteTargetListRequest(d, false, EquipmentEnum_EquipmentListType_INHERITE_TARGET, "e-5", 2);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_List);
         // The target list has the same request type as the equipment list and adds the id of the
         // equipment it is asked for.
         r.set_equipmentid("e-5");
         r.set_listtype(EquipmentEnum_EquipmentListType_INHERITE_TARGET);
         r.set_pageno(2);
     })},
    {"EquipmentEnhanceList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentEnhanceListRequest("e-5", d); },
     RequestEnum_Command_EquipmentEnhance, false, request<EquipmentEnhanceRequest>([](EquipmentEnhanceRequest& r) {
         // The index type is supplied by the operation; the caller gives the equipment id.
         r.set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
         r.set_equipmentid("e-5");
     })},
    {"EquipmentEnhance",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentEnhanceRequest("e-5", 10, true, d); },
     RequestEnum_Command_EquipmentEnhance, true, request<EquipmentEnhanceRequest>([](EquipmentEnhanceRequest& r) {
         r.set_requesttype(EquipmentEnhanceEnum_RequestType_Enhance);
         r.set_equipmentid("e-5");
         // The 10 is the count of the call, and the true that follows it matches needUserInfo
         // being true rather than any field here.
         r.set_enhancecount(10);
     })},
    {"EquipmentSynthetize",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendEquipmentSynthetizeRequest("e-6", EquipmentSynthetizeEnum_RequestType_Synthetize, d);
     },
     RequestEnum_Command_EquipmentSynthetize, false,
     request<EquipmentSynthetizeRequest>([](EquipmentSynthetizeRequest& r) {
         // The type follows the id in the call, the other way round from most operations that take
         // a type in this table.
         r.set_requesttype(EquipmentSynthetizeEnum_RequestType_Synthetize);
         r.set_equipmentid("e-6");
     })},
    {"EquipmentInheriteIndexCarriesAnEmptySource",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentInheriteIndexRequest(d); },
     RequestEnum_Command_EquipmentInherite, false, request<EquipmentInheriteRequest>([](EquipmentInheriteRequest& r) {
         r.set_requesttype(EquipmentInheriteEnum_RequestType_Index);
         // The source is set to empty text while the target is not set at all, so the two must not
         // be treated alike.
         r.set_sourceequipid("");
     })},
    {"EquipmentInherite",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType_InheritBySM, "src", "dst", d);
     },
     RequestEnum_Command_EquipmentInherite, false, request<EquipmentInheriteRequest>([](EquipmentInheriteRequest& r) {
         r.set_requesttype(EquipmentInheriteEnum_RequestType_InheritBySM);
         // Source comes first and target second in the call. Swapping them would reverse the
         // direction of the transfer, and the different texts make that visible.
         r.set_sourceequipid("src");
         r.set_targetequipid("dst");
     })},
    {"MaterialIndex", [](HttpConnectManager& f, HttpDelegate* d) { f.sendMaterialIndexRequest("model", d); },
     RequestEnum_Command_MaterialService, false, request<MaterialRequest>([](MaterialRequest& r) {
         // The type is chosen by the operation, so the caller names just the model.
         r.set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
         r.set_goodmodelid("model");
     })},
    {"SynthesisCarriesPageZero",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendSynthesisRequest(d, SythesisEnum_SythesisRequestType_JADE_INDEX,
                                SythesisEnum_SynthetizeTypeBuf_JADE_WHITE, "", 0);
     },
     RequestEnum_Command_SynthesisService, false, request<SythesisRequest>([](SythesisRequest& r) {
         r.set_requesttype(SythesisEnum_SythesisRequestType_JADE_INDEX);
         r.set_synthetizetype(SythesisEnum_SynthetizeTypeBuf_JADE_WHITE);
         r.set_synthesisid("");
         // Page 0 is sent here as it stands, together with the empty synthesis id.
         r.set_pageno(0);
     })},
    {"ShopList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendShopListRequest(3, d, 1); }, RequestEnum_Command_ShopService,
     false, request<ShopRequest>([](ShopRequest& r) {
         // The type is supplied by the operation, which differs from the power purchase below,
         // where the caller chooses it.
         r.set_requesttype(ShopEnum_ShopRequestType_INDEX);
         // The call has two plain numbers, one on each side of the delegate: 3 is the item type
         // and 1, at the end, the page. Both are integers, so the compiler would not notice a
         // swap.
         r.set_shopitemtype(3);
         r.set_pageno(1);
     })},
    {"ShopBuy", [](HttpConnectManager& f, HttpDelegate* d) { f.sendShopBuyRequest("item", 2, true, d); },
     RequestEnum_Command_ShopService, true, request<ShopRequest>([](ShopRequest& r) {
         r.set_requesttype(ShopEnum_ShopRequestType_BUY);
         r.set_salesitemid("item");
         // The count is the 2 after the item id; the true that follows it goes with needUserInfo.
         r.set_count(2);
     })},
    {"ShopBuyPower",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The same shape of call as buying an item, but without an item id and with the type
         // given by the caller. The flag is false here, and so is needUserInfo.
         f.sendShopBuyPowerRequest(ShopEnum_ShopRequestType_BUY_POWER_INDEX, 1, false, d);
     },
     RequestEnum_Command_ShopService, false, request<ShopRequest>([](ShopRequest& r) {
         r.set_requesttype(ShopEnum_ShopRequestType_BUY_POWER_INDEX);
         r.set_count(1);
     })},
    {"ShopGetPowerInTheBackground", [](HttpConnectManager& f, HttpDelegate*) { f.sendShopGetPowerRequestAsyn(); },
     RequestEnum_Command_ShopService, false,
     request<ShopRequest>([](ShopRequest& r) { r.set_requesttype(ShopEnum_ShopRequestType_GET_CURRENT_POWER); }), true},
    {"MysteryMallCarriesAnEmptyItem",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType_REFRESH_ALL, "", d);
     },
     RequestEnum_Command_MysteriousShopService, false, request<MysteriousShopRequest>([](MysteriousShopRequest& r) {
         r.set_requesttype(MysteriousShopEnum_MysteriousShopRequestType_REFRESH_ALL);
         // Refreshing the whole shop names no item, yet the field is expected to be present and
         // empty.
         r.set_salesitemid("");
     })},
    {"ChargeList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendChargeListRequest(d); }, RequestEnum_Command_ChargeService,
     false, request<ChargeRequest>([](ChargeRequest& r) {
         // No arguments besides the delegate, so the type is the whole message.
         r.set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
     })},
    {"VipList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendVipListRequest(d, VipEnum_VipRequestType_INDEX, ""); },
     RequestEnum_Command_VipService, false, request<VipRequest>([](VipRequest& r) {
         r.set_requesttype(VipEnum_VipRequestType_INDEX);
         // The empty item id is part of the message for the index type.
         r.set_vipitemid("");
     })},

};

} // namespace

// A row added to the table becomes a test without further registration, provided its name is new
// within the table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Goods, SendOperationTest, ::testing::ValuesIn(kGoodsCases), SendCaseName{});

} // namespace nettest
