#include "VeteranLegs.h"

#include "RoadCommands.h"

namespace playthrough {

std::vector<Leg> fightLegs()
{
    return {
        // The dungeon button opens the normal map; 黑风寨's dialog asks the raid state, and with no
        // raid the setup opens: the largest count is begun and the raid's progress counts down. It
        // is finished at once after a question, its three fights listed, and the return goes back
        // through the map.
        {"raid",
         kDungeonButton,
         {
             dungeonHub("dungeon", 250, Tap{300, 400, 230}),
             {"enter", 500, {}, "Layer/FuBen_03 as CopyEnterMessage", Tap{550, 315, 520}},
             {"raid_setup", 750, {MapService}, "Layer/FuBen_12 as CopyMode", Tap{800, 360, 265}},
             {"raid_count", 950, {}, nullptr, Tap{1000, 240, 500}},
             {"raid_progress", 1250, {MapService, MapService}, "Layer/FuBen_04 as CopyModeResult", Tap{1300, 240, 610}},
             {"finish_question", 1500, {MapService}, "Layer/Common/TongYongTiShi2.ccbi as YesNoBox", Tap{1550, 165, 435}},
             {"raid_results", 1750, {MapService, MapService}, nullptr, Tap{1800, 430, 80}},
             dungeonHub("dungeon_again", 2050, topReturn(2100)),
             hubAgain(2350),
         }},
        // The elite tab lists the elite maps and the checkpoints of 精英·昆仑; 天机阁's reset is
        // refused, the raid button opens the elite raid's setup over its raidable checkpoint, and the
        // begun raid counts down. The return lists the elite maps again, and the hub's return goes
        // back to the hub.
        {"elite",
         kDungeonButton,
         {
             dungeonHub("dungeon", 250, Tap{300, 180, 80}),
             {"elite_map", 550, {MapService, MapService}, "Layer/FuBen_14 as CopyEliteScene", Tap{600, 240, 300}},
             {"enter", 800, {}, "Layer/FuBen_03 as CopyEnterMessage", Tap{850, 315, 520}},
             {"reset_refused", 895, {MapService}, nullptr, Tap{1050, 430, 150}},
             {"elite_map_again", 1250, {}, nullptr, Tap{1300, 400, 596}},
             {"elite_raid_setup", 1550, {MapService}, "Layer/FuBen_10 as CopyModeForElite", Tap{1600, 240, 610}},
             {"elite_raid_progress", 1850, {MapService, MapService}, nullptr, Tap{1900, 430, 80}},
             {"elite_hub", 2150, {MapService, MapService}, "Layer/FuBen_14 as CopyEliteScene", topReturn(2200)},
             hubAgain(2450),
         }},
        // 寒潭 on the normal map is fought and lost: the result shows the defeat and the get-stronger
        // box opens over it. Its equipment shortcut asks for the equipment list and opens the
        // equipment screen, whose return goes back to the hub.
        {"lost_fight",
         kDungeonButton,
         {
             dungeonHub("dungeon", 250, Tap{300, 80, 557}),
             {"battle", 600, {MapService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
             {"result", 1150, {}, "Layer/ZhanDouJieSu_PVE as CopyResult", std::nullopt},
             {"strengthen", 1200, {}, "Part/WoYaoQiangLi.ccbi as StrengthenTips", Tap{1250, 232, 366}},
             {"equipment_list", 1550, {Equipment}, "Layer/ZhuangBei_01 as EquipmentMainLayer", Tap{1600, 430, 35}},
             hubAgain(1900),
         }},
        // The hub's arena button opens the duel's entry screen; Enter lists three random opponents and
        // the advanced button two stronger ones. The first row's fight is won: its battle plays and
        // ends on the result, whose confirm lists the advanced opponents again. The list's return
        // opens the entry screen, whose bar's return goes back to the hub.
        {"duel",
         kArenaButton,
         {
             {"entry", 250, {}, "Layer/DouFa_03 as MatchMagicalScene", Tap{300, 240, 580}},
             {"list", 550, {MatchService}, "Layer/DouFa as MatchLayer", Tap{600, 397, 145}},
             {"advanced", 850, {MatchService}, nullptr, Tap{900, 240, 240}},
             {"battle", 1200, {MatchService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
             // The result's own animation ends the fight some 850 frames after the tap on a loaded
             // machine, and a tap during it would end the fight instead of pressing confirm.
             {"result", 1900, {}, "Layer/ZhanDouJieSu_DF as MatchResult", Tap{1950, 240, 640}},
             {"list_again", 2250, {MatchService}, "Layer/DouFa as MatchLayer", Tap{2300, 430, 30}},
             {"entry_again", 2550, {}, "Layer/DouFa_03 as MatchMagicalScene", barReturn(2600)},
             {"hub", 2900, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
         }},
        // The duel bar's arena icon opens the arena's entry card, whose Enter shows the arena with its
        // three opponents; the arena's return opens the card again, and the bar's return goes back to
        // the hub.
        {"arena",
         kArenaButton,
         {
             {"entry", 250, {}, "Layer/DouFa_03 as MatchMagicalScene", Tap{300, 165, 90}},
             {"card", 550, {}, "Layer/JingJiChang_03 as ArenaMainScene", Tap{600, 240, 580}},
             {"arena", 900, {ArenaService}, "Layer/JingJiChang_01 as ArenaLayer", Tap{950, 430, 30}},
             {"card_again", 1250, {}, "Layer/JingJiChang_03 as ArenaMainScene", barReturn(1300)},
             {"hub", 1600, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
         }},
        // Through the duel bar's arena icon and the entry card into the arena, which opens on its top
        // opponent; a drag up the column shows its foot, where 玄冥, the lowest opponent, is
        // challenged: both battles play and the result lies over the last; its sure brings the
        // arena back, whose return opens the card, and the bar's return shows the hub.
        {"arena_fight",
         kArenaButton,
         {
             {"entry", 250, {}, "Layer/DouFa_03 as MatchMagicalScene", Tap{300, 165, 90}},
             {"card", 550, {}, "Layer/JingJiChang_03 as ArenaMainScene", Tap{600, 240, 580}},
             {"arena", 900, {ArenaService}, "Layer/JingJiChang_01 as ArenaLayer", std::nullopt, std::nullopt,
              Drag{950, 300, 500, 300, 200}},
             {"arena_foot", 1100, {}, nullptr, Tap{1150, 300, 580}},
             {"battle", 1450, {ArenaService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
             // Two battles play before the result; it is shot and left well after they end.
             {"result", 3800, {}, "Layer/ZhanDouJieSu_PVP as ArenaResult", Tap{3850, 240, 550}},
             {"arena_again", 4200, {ArenaService}, "Layer/JingJiChang_01 as ArenaLayer", Tap{4250, 430, 30}},
             {"card_again", 4550, {}, "Layer/JingJiChang_03 as ArenaMainScene", barReturn(4600)},
             {"hub", 4900, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
         }},
        // The more menu's tower button opens the map on its first page of floors. A drag up the map
        // asks for the second page, and a short drag lays it out; floor 3 is tapped, its detail's
        // fight is won and played back, and the result's confirm loads the map afresh. Floor 7's gold
        // box is opened, its goods shown and confirmed; its detail again opens the floor's ranking on
        // the tower list, whose return shows the more menu, and the bottom bar's main item the hub.
        {"tower",
         Tap{50, 330, 590},
         {
             {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 210, 160}},
             {"map", 650, {ClimbTowerService}, "Layer/ShiLianChang_04 as ClimbTowerScene", std::nullopt, std::nullopt,
              Drag{700, 240, 500, 240, 400}},
             {"dragged", 1000, {ClimbTowerService}, nullptr, std::nullopt, std::nullopt, Drag{1050, 240, 300, 240, 294}},
             {"floors", 1300, {}, nullptr, Tap{1350, 240, 487}},
             {"floor_detail", 1500, {}, nullptr, Tap{1550, 170, 370}},
             {"battle", 1850, {ClimbTowerService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
             {"result", 2400, {}, "Layer/ZhanDouJieSu_SLC as TowerFightResultScene", Tap{2450, 240, 590}},
             {"map_again", 2750, {ClimbTowerService}, "Layer/ShiLianChang_04 as ClimbTowerScene", Tap{2800, 240, 512}},
             {"box_detail", 3000, {}, nullptr, Tap{3050, 170, 370}},
             {"box_opened", 3300, {ClimbTowerService}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips",
              Tap{3350, 240, 570}},
             {"map_last", 3550, {}, nullptr, Tap{3600, 240, 512}},
             {"box_detail_again", 3800, {}, nullptr, Tap{3850, 310, 370}},
             {"floor_ranking", 4150, {RankService}, "Layer/PaiHangBang as RankScene", Tap{4200, 430, 30}},
             {"more_again", 4500, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", mainItem(4550)},
             hubAgain(4850),
         }},
    };
}

} // namespace playthrough
