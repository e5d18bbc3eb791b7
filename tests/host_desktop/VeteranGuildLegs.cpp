#include "VeteranLegs.h"

#include "RoadCommands.h"

namespace playthrough {

std::vector<Leg> guildLegs()
{
    return {
        // The guild item shows the veteran a member of 逍遥派, so the guild map opens with its two
        // chat lines and its levels; the close asks for the line-up and shows the hub.
        {"guild",
         Tap{50, 336, 675},
         {
             {"guild_map", 350, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{400, 435, 60}},
             hubAgain(700),
         }},
        // The guild map's hall building opens the guild home; its contribute button opens the dialog,
        // whose contribution is thanked and whose close shows a fresh home. The leader types a new
        // announcement, which the home then shows. The tab bar's buildings tab shows the guild hall,
        // whose upgrade is accepted; the more tab shows the day's counts and its ranking the guilds,
        // whose back returns to the more menu. The bar's close goes back to the map, whose close shows
        // the hub.
        {"guild_home",
         Tap{50, 336, 675},
         {
             {"guild_map", 350, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{400, 240, 250}},
             {"home", 700, {CliqueService}, "Layer/BangPai_05 as CliqueHomeScene", Tap{750, 390, 495}},
             {"contribution", 950, {}, "Layer/BangPai_16 as CliqueContributionSubLayer", Tap{1000, 240, 490}},
             {"contributed", 1250, {CliqueService}, nullptr, Tap{1300, 425, 205}},
             {"home_fresh", 1600, {CliqueService}, "Layer/BangPai_05 as CliqueHomeScene", Tap{1650, 240, 495}},
             {"announcement_box", 1850, {}, "Layer/ShuRuKuang as SignatureChange", Tap{1900, 240, 310}, "明日午时升级大殿"},
             {"typed", 2100, {}, nullptr, Tap{2150, 240, 377}},
             {"announced", 2400, {CliqueService}, nullptr, Tap{2450, 245, 595}},
             {"buildings", 2750, {CliqueService}, "Layer/BangPai_08 as CliqueBuilding", Tap{2800, 240, 515}},
             {"upgraded", 3100, {CliqueService}, nullptr, Tap{3150, 340, 595}},
             {"more", 3450, {CliqueService}, "Layer/BangPai_10 as CliqueMore", Tap{3500, 130, 430}},
             {"ranking", 3800, {CliqueService}, "Layer/BangPai_01 as CliqueHallScene", Tap{3850, 435, 580}},
             {"more_again", 4150, {CliqueService}, "Layer/BangPai_10 as CliqueMore", Tap{4200, 435, 595}},
             {"guild_map_again", 4500, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{4550, 435, 60}},
             hubAgain(4900),
         }},
        // The guild home's members tab lists 逍遥派's three members; the applicants tab the two who ask
        // to join, and 青萝 is accepted. The appointments tab shows the chart, whose free vice leader's
        // seat opens the pick list; 铁山's check box asks, and the confirmed appointment shows him on
        // the chart. The declaration tab's modify takes a new declaration. The members tab again, and
        // 月灵's row opens her dialog, whose heroes button shows her heroes in the viewer; its return
        // shows the hub.
        {"guild_members",
         Tap{50, 336, 675},
         {
             {"guild_map", 350, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{400, 240, 250}},
             {"home", 700, {CliqueService}, "Layer/BangPai_05 as CliqueHomeScene", Tap{750, 150, 595}},
             {"members", 1050, {CliqueService}, "Layer/BangPai_06 as CliqueMemberScene", Tap{1100, 180, 60}},
             {"applicants", 1400, {CliqueService}, "Layer/BangPai_06 as CliqueMemberScene", Tap{1450, 320, 170}},
             {"accepted", 1550, {CliqueService}, nullptr, Tap{1750, 290, 60}},
             {"appointments", 2100, {CliqueService}, "Layer/BangPai_06 as CliqueMemberScene", Tap{2150, 395, 232}},
             {"pick_list", 2450, {CliqueService}, "Layer/BangPai_06 as CliqueMemberScene", Tap{2500, 415, 275}},
             {"appoint_question", 2750, {}, "Layer/Common/TongYongTiShi2.ccbi as YesNoBox", Tap{2800, 165, 435}},
             {"appointed", 3100, {CliqueService}, "Layer/BangPai_06 as CliqueMemberScene", Tap{3150, 400, 60}},
             {"declaration", 3400, {}, "Layer/BangPai_06 as CliqueMemberScene", Tap{3450, 240, 510}},
             {"declaration_box", 3650, {}, "Layer/ShuRuKuang as SignatureChange", Tap{3700, 240, 310}, "共探神庙，同享仙缘"},
             {"typed", 3900, {}, nullptr, Tap{3950, 240, 377}},
             {"declared", 4200, {CliqueService}, nullptr, Tap{4250, 70, 60}},
             {"members_again", 4550, {CliqueService}, "Layer/BangPai_06 as CliqueMemberScene", Tap{4600, 240, 420}},
             {"member_dialog", 4850, {}, "Part/BangPaiPart_07 as CliqueMemberMsgSubLayer", Tap{4900, 355, 370}},
             {"heroes", 5200, {Hero}, "Layer/ChaKanJueSeXinXi_01.ccbi as HeroInfoScene", Tap{5250, 440, 588}},
             hubAgain(5600),
         }},
        // The guild map's mine shows the ore and turns; a normal dig shows its goods and back returns
        // to the map. The temple's white incense shows its goods and asks the temple again; back. The
        // pavilion lists the magic souls, the first lowest; its row opens its detail, whose practise is taken and
        // refreshes the list under its overlay; close and back. The home's bar opens the more menu,
        // whose knack building lists its souls and whose back returns there; the bar's close goes to
        // the map, whose close shows the hub. The temple is left well within its 30 s poll.
        {"guild_functions",
         Tap{50, 336, 675},
         {
             {"guild_map", 350, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{400, 390, 200}},
             {"mine", 700, {CliqueService}, "Layer/BangPai_14 as CliqueMountain", Tap{750, 140, 440}},
             {"dug", 1000, {CliqueService}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips", Tap{1050, 240, 570}},
             {"mine_after_dig", 1200, {}, nullptr, Tap{1250, 435, 570}},
             {"guild_map_from_mine", 1550, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{1600, 100, 370}},
             {"temple", 1850, {CliqueService}, "Layer/BangPai_13 as CliqueTemple", Tap{1900, 100, 200}},
             {"incense_burned", 2150, {CliqueService, CliqueService}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips",
              Tap{2200, 240, 570}},
             {"temple_after_incense", 2350, {}, nullptr, Tap{2400, 435, 570}},
             {"guild_map_from_temple", 2700, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{2750, 380, 370}},
             {"souls", 3050, {CliqueService}, "Layer/BangPai_12 as CliqueSoul", Tap{3100, 397, 383}},
             {"soul_detail", 3350, {}, "Layer/BangPai_18 as CliqueSoulPart", Tap{3400, 240, 495}},
             {"practised", 3700, {CliqueService, CliqueService}, nullptr, Tap{3750, 425, 185}},
             {"souls_after_practise", 3950, {}, nullptr, Tap{4000, 435, 580}},
             {"guild_map_from_souls", 4300, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{4350, 240, 250}},
             {"home", 4650, {CliqueService}, "Layer/BangPai_05 as CliqueHomeScene", Tap{4700, 340, 595}},
             {"more", 5000, {CliqueService}, "Layer/BangPai_10 as CliqueMore", Tap{5050, 350, 250}},
             {"knack_souls", 5350, {CliqueService}, "Layer/BangPai_12 as CliqueSoul", Tap{5400, 435, 580}},
             {"more_again", 5700, {CliqueService}, "Layer/BangPai_10 as CliqueMore", Tap{5750, 435, 595}},
             {"guild_map_again", 6050, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{6100, 435, 60}},
             hubAgain(6450),
         }},
    };
}

} // namespace playthrough
