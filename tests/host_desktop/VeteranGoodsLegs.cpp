#include "VeteranLegs.h"

#include "RoadCommands.h"

namespace playthrough {

std::vector<Leg> goodsLegs()
{
    return {
        // The equipment item of the hub's bottom bar lists the items, worn ones first; the first row
        // (龙吟剑) opens its enhancing, which is taken once and refused the second time, past the
        // role's level. Return goes back through the list.
        {"equipment",
         Tap{50, 144, 675},
         {
             {"equipment_list", 300, {Equipment}, "Layer/ZhuangBei_01 as EquipmentMainLayer", Tap{350, 240, 190}},
             {"enhance", 600, {EquipmentEnhance}, "Layer/ZhuangBei_02 as EquipmentEnhanceLayer", Tap{650, 240, 580}},
             {"enhanced", 900, {EquipmentEnhance}, nullptr, Tap{950, 240, 580}},
             {"enhance_refused", 995, {EquipmentEnhance}, nullptr, Tap{1200, 430, 89}},
             {"equipment_again", 1450, {Equipment}, "Layer/ZhuangBei_01 as EquipmentMainLayer", Tap{1500, 430, 35}},
             hubAgain(1750),
         }},
        // The backpack item of the hub's bottom bar opens the bag on its All tab; the equipment tab
        // lists the items, sorting lists the tab again, and the temporary store button opens the
        // store, whose first record is moved into the bag (the store lists its page again). Return
        // goes back through the bag.
        {"bag",
         Tap{50, 240, 675},
         {
             {"bag", 300, {Store}, "Layer/CangKu as NewStoreLayer", Tap{350, 140, 80}},
             {"bag_equipment", 600, {Store}, nullptr, Tap{650, 430, 550}},
             {"bag_sorted", 900, {Store, Store}, nullptr, Tap{950, 330, 550}},
             {"temp_store", 1200, {Store}, "Layer/CangKu_02 as TempStoreLayer", Tap{1250, 388, 157}},
             {"temp_added", 1500, {Store, Store}, nullptr, Tap{1550, 430, 35}},
             {"bag_again", 1800, {Store}, "Layer/CangKu as NewStoreLayer", Tap{1850, 430, 35}},
             hubAgain(2100),
         }},
        // The bag's expand button lists the extensions: five more cells are bought; asked again,
        // twenty more are refused at the bag's limit.
        {"bag_expansion",
         Tap{50, 240, 675},
         {
             {"bag", 300, {Store}, "Layer/CangKu as NewStoreLayer", Tap{350, 230, 550}},
             {"expansion", 600, {Store}, "Part/CangKuPart_03 as ExpandLayer", Tap{650, 370, 260}},
             {"extended", 900, {Store}, nullptr, Tap{950, 230, 550}},
             {"expansion_again", 1200, {Store}, "Part/CangKuPart_03 as ExpandLayer", Tap{1250, 370, 380}},
             {"extension_refused", 1295, {Store}, nullptr, Tap{1500, 430, 35}},
             hubAgain(1800),
         }},
        // The more menu's synthesis button lists the force drugs; Begin synthesises the complete 小还丹
        // and the list is asked again, the server's words in a message box. The card tab asks for the
        // white cards' recipes, then the card kinds, and shows them; the return opens the more menu,
        // whose close shows the hub.
        {"synthesis",
         Tap{50, 330, 590},
         {
             {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 353, 339}},
             {"drugs", 650, {SynthesisService}, "Layer/HeCheng_01 as SynthesisScene", Tap{700, 240, 570}},
             {"synthesized", 1000, {SynthesisService, SynthesisService}, "Layer/Common/TongYongTiShi.ccbi as WindowsTips",
              Tap{1050, 240, 435}},
             {"drugs_again", 1250, {}, nullptr, Tap{1300, 220, 85}},
             {"cards", 1600, {SynthesisService, SynthesisService}, "Layer/HeCheng_03 as SynthesisCardScene",
              Tap{1650, 430, 85}},
             {"more_again", 1950, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{2000, 440, 60}},
             {"hub", 2250, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
         }},
        // The hub's mall item opens the mall on its first category; the first item's buy button opens
        // the buy dialog, Max sets ten and Confirm buys them, the mall's coupon shown anew under the
        // purchase's toast. Return asks for the player's role and shows the hub.
        {"mall",
         Tap{50, 432, 675},
         {
             {"mall", 300, {ShopService}, "Layer/ShangCheng_01 as GameMallLayer", Tap{350, 388, 330}},
             {"buy", 550, {}, "Part/ShangChengPart_05 as SalesItemDetail", Tap{600, 400, 392}},
             {"max", 800, {}, nullptr, Tap{850, 165, 470}},
             {"bought", 895, {ShopService}, nullptr, Tap{1100, 430, 30}},
             hubAgain(1400),
         }},
        // The mall's recharge button opens the recharge list; its first offer's session check holds,
        // the host takes the payment and a second later the charge list is asked again and shown
        // afresh, without the first-recharge bonus. Its mall button reopens the mall, which no longer
        // stamps its recharge button 首充, and whose VIP button opens the VIP screen: VIP1's row
        // is expanded and its level gift taken. The VIP screen's return opens the mall, whose return
        // goes back to the hub.
        {"recharge",
         Tap{50, 432, 675},
         {
             {"mall", 300, {ShopService}, "Layer/ShangCheng_01 as GameMallLayer", Tap{350, 345, 80}},
             {"recharge", 600, {ChargeService}, "Layer/ShangCheng_02 as ChargeLayer", Tap{650, 115, 334}},
             {"paid", 1000, {SessionService, ChargeService}, "Layer/ShangCheng_02 as ChargeLayer", Tap{1050, 60, 80}},
             {"mall_again", 1300, {ShopService}, "Layer/ShangCheng_01 as GameMallLayer", Tap{1350, 435, 80}},
             {"vip", 1600, {VipService}, "Layer/ShangCheng_03 as VIPLayer", Tap{1650, 100, 205}},
             {"expanded", 1850, {}, nullptr, Tap{1900, 240, 637}},
             {"gift", 1995, {VipService}, nullptr, Tap{2200, 430, 30}},
             {"mall_last", 2500, {ShopService}, "Layer/ShangCheng_01 as GameMallLayer", Tap{2550, 430, 30}},
             hubAgain(2850),
         }},
        // The same offer's payment is cancelled in the host's box: nothing is charged, the charge list
        // is not asked again and still offers the first-recharge bonus. Its return goes back to the
        // hub (the mall asked again would answer as after a payment).
        {"recharge_cancelled",
         Tap{50, 432, 675},
         {
             {"mall", 300, {ShopService}, "Layer/ShangCheng_01 as GameMallLayer", Tap{350, 345, 80}},
             {"recharge", 600, {ChargeService}, "Layer/ShangCheng_02 as ChargeLayer", Tap{650, 115, 334}},
             {"cancelled", 1000, {SessionService}, nullptr, Tap{1050, 430, 30}},
             hubAgain(1350),
         },
         "--pay-fails"},
    };
}

} // namespace playthrough
