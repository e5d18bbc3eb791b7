#include "VeteranLegs.h"

#include "RoadCommands.h"

namespace playthrough {

std::vector<Leg> tavernLegs()
{
    return {
        // The tavern button opens the tavern on its soul panel; its practice tab lists the practice
        // places. 铁山's cool-down is cleared, the fourth place's opening is refused for the player's VIP
        // level, and the tavern's return goes back to the hub.
        {"practice_places",
         kTavernButton,
         {
             tavern("tavern", 250, kPracticeTab),
             practicePlaces(500, Tap{550, 223, 570}),
             {"cool_down", 750, {HeroPracticeService}, "Layer/DongFu_03 as HeroPracticeCleanTime", Tap{800, 240, 430}},
             {"cool_down_cleared", 845, {HeroPracticeService}, nullptr, Tap{1000, 312, 570}},
             {"unlock", 1250, {HeroPracticeService}, "Layer/DongFu_02 as HeroPracticeUnLock", Tap{1300, 240, 430}},
             {"unlock_refused", 1345, {HeroPracticeService}, nullptr, Tap{1500, 395, 260}},
             {"places_again", 1750, {}, nullptr, topReturn(1800)},
             hubAgain(2050),
         }},
        // The experience practice lists the partners who may practise; 石敢当 is chosen, sure asks
        // for the strengthened mode's cost, and the strengthened practice's result lies over the
        // places asked again. The tavern's return goes back to the hub.
        {"practice",
         kTavernButton,
         {
             tavern("tavern", 250, kPracticeTab),
             practicePlaces(500, Tap{550, 120, 165}),
             {"partners", 800, {HeroPracticeService}, "Layer/DongFu_06 as HeroPracticeSelectPartner", Tap{850, 200, 137}},
             {"partner_chosen", 1050, {}, nullptr, Tap{1100, 340, 600}},
             {"mode", 1300, {HeroPracticeService}, "Layer/DongFu_04 as HeroPracticeSelectMode", Tap{1350, 240, 383}},
             {"mode_strengthened", 1550, {}, nullptr, Tap{1600, 240, 470}},
             {"result", 1850, {HeroPracticeService, HeroPracticeService, HeroPracticeService},
              "Layer/DongFu_05 as HeroPracticeSuccess", Tap{1900, 240, 450}},
             {"places_again", 2100, {}, "Layer/DongFu_01 as HeroPracticeScene", topReturn(2150)},
             hubAgain(2400),
         }},
        // The soul panel's enter opens the soul shop on 燕归来, who is invited for star souls; 玄冥子's
        // invitation is refused for want of god souls, and 白狐 is called back into the line-up. The
        // shop's return opens the tavern, whose return goes back to the hub.
        {"soul_shop",
         kTavernButton,
         {
             tavern("tavern", 250, kSoulEnter),
             soulShop("soul_shop", 500, Tap{550, 120, 580}),
             {"invited", 595, {Hero}, nullptr, Tap{750, 97, 225}},
             {"xuanming_chosen", 950, {}, nullptr, Tap{1000, 120, 580}},
             {"invite_refused", 1045, {Hero}, nullptr, Tap{1200, 240, 225}},
             {"baihu_chosen", 1400, {}, nullptr, Tap{1450, 120, 580}},
             {"called_back", 1495, {Hero}, nullptr, Tap{1650, 430, 580}},
             tavern("tavern_again", 1900, topReturn(1950)),
             hubAgain(2200),
         }},
        // The soul shop's hunt button opens the soul draw: a god draw is refused with today's draws
        // used up, a star draw runs the roulette to 秋水魂, and the bottom bar's main item goes back to
        // the hub.
        {"soul_draw",
         kTavernButton,
         {
             tavern("tavern", 250, kSoulEnter),
             soulShop("soul_shop", 500, Tap{550, 300, 580}),
             {"draw", 800, {GodSoulService}, "Layer/JiuGuan_02.ccbi as HeroSoulGetSoul", Tap{850, 370, 598}},
             {"god_draw_refused", 895, {GodSoulService}, nullptr, Tap{1050, 110, 598}},
             {"drawing", 1250, {GodSoulService}, nullptr, std::nullopt},
             // The roulette slows down for eleven seconds or more before it stops; the main item
             // leaves the screen whether it has stopped or not.
             {"drawn", 2100, {}, nullptr, mainItem(2150)},
             hubAgain(2400),
         }},
        // The tavern's mystery-shop tab lists four offers; the top one, 回春丹, is bought, the message
        // box tells so and the offers are asked again. Refreshing all asks the server's question in
        // the confirm box, which is confirmed: four new offers come with the server's toast. The
        // tavern's return goes back to the hub.
        {"mystery_shop",
         kTavernButton,
         {
             tavern("tavern", 250, Tap{300, 170, 90}),
             {"shop", 550, {MysteriousShopService}, "Layer/ShenMiShangDian_01 as MysteryMallLayer", Tap{600, 402, 220}},
             {"bought", 850, {MysteriousShopService, MysteriousShopService}, "Layer/Common/TongYongTiShi.ccbi as WindowsTips",
              Tap{900, 240, 435}},
             {"shop_again", 1100, {}, nullptr, Tap{1150, 350, 598}},
             {"refresh_question", 1400, {MysteriousShopService}, "Layer/Common/TongYongTiShi2.ccbi as YesNoBox",
              Tap{1450, 165, 435}},
             {"refreshed", 1545, {MysteriousShopService}, nullptr, topReturn(1750)},
             hubAgain(2050),
         }},
    };
}

} // namespace playthrough
