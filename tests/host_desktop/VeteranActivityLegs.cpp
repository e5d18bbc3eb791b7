#include "VeteranLegs.h"

#include "RoadCommands.h"

#include <initializer_list>
#include <optional>

namespace playthrough {
namespace {

// The stops of a leg put together in their order.
std::vector<Stop> inTurn(std::initializer_list<std::vector<Stop>> parts)
{
    std::vector<Stop> stops;
    for (const std::vector<Stop>& part : parts) stops.insert(stops.end(), part.begin(), part.end());
    return stops;
}

// Where the rows of the dungeon list lie: the first at the bottom, the next ones above it.
constexpr int kFirstDungeonRow = 570;
constexpr int kSecondDungeonRow = 410;
constexpr int kThirdDungeonRow = 230;

// From the hub's activity button to the teams of the dungeon on `row`, left by `leave` or `pull`:
// the seven-day board, whose bar opens the meal, whose bar opens the team-dungeon card, whose enter
// lists the dungeons; the teams show two of the day's three entries used.
std::vector<Stop> dungeonsTeams(int row, std::optional<Tap> leave, std::optional<Drag> pull = std::nullopt)
{
    return {
        {"board", 350, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer",
         Tap{400, 375, 90}},
        {"meal", 700, {ActivityService}, "Layer/RenShenGuo.ccbi as ActivityScene", Tap{750, 175, 90}},
        {"card", 1050, {}, "Layer/FuBen_11.ccbi as CopyMainScene", Tap{1100, 240, 590}},
        {"dungeons", 1400, {MapService}, nullptr, Tap{1450, 240, row}},
        {"teams", 1750, {MapService}, "Layer/FuBen_02 as CopyTeamList", leave, std::nullopt, pull},
    };
}

// The teams' list pulled up past its lowest row, which asks for the next page.
Drag teamsPull(int frame)
{
    return Drag{frame, 240, 400, 240, 250};
}

// 凌霄's room, joined with its first poll on the way and shot in `frame`: the three wait until the
// next poll finds their fight won and the award pop-up opens; its confirm shows the room finished,
// left by `leave`.
std::vector<Stop> wonFightRoom(int frame, Tap leave)
{
    return {
        {"room", frame, {MapService, MapService}, "Layer/FuBen_07 as CopyTeamScene", std::nullopt},
        {"award", frame + 350, {MapService}, "Part/CopyArmyAwardTips as CopyGetAwardTips", Tap{frame + 400, 240, 460}},
        {"room_finished", frame + 700, {}, nullptr, leave},
    };
}

} // namespace

std::vector<Leg> activityLegs()
{
    return {
        // The hub's activity button asks the level-rush index, whose header lists the seven-day
        // gifts first, so the seven-day board opens: day 2's gift is taken, its goods shown and
        // confirm rebuilds the board. The bar's worship icon opens the worship, whose visit is
        // accepted; the dialog's confirm rebuilds it from the index, now at two visits. The bar's
        // level-rush icon lists the three gifts: the second one's picture shows its contents, whose
        // close lists the gifts again; its take shows what came, and close lists them again. The
        // bar's meal and, from the meal's bar, the team-dungeon card follow; the bar's return goes
        // back to the hub.
        {"seven_day",
         Tap{50, 420, 160},
         {
             {"board", 350, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer",
              Tap{400, 365, 230}},
             {"goods", 700, {GeneralActivityService}, "Layer/TiShiKuang.ccbi as OnlineGiftLayer", Tap{750, 240, 525}},
             {"board_again", 1050, {}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer", Tap{1100, 175, 90}},
             {"worship", 1400, {GeneralActivityService}, "Layer/SanTianBaiShen.ccbi as WorshipScene", Tap{1450, 240, 560}},
             {"visited", 1750, {GeneralActivityService}, "Layer/XinShouMuBiao_2.ccbi as RushLevelGiftPartMsg",
              Tap{1800, 240, 545}},
             {"worship_again", 2100, {GeneralActivityService}, "Layer/SanTianBaiShen.ccbi as WorshipScene", Tap{2150, 275, 90}},
             {"level_rush", 2450, {GeneralActivityService}, "Layer/XinShouMuBiao.ccbi as RushLevelGiftLayer",
              Tap{2500, 355, 261}},
             {"contents", 2800, {Gift}, "Layer/XinShouMuBiao_2.ccbi as RushLevelGiftPartMsg", Tap{2850, 425, 95}},
             {"level_rush_again", 3150, {GeneralActivityService}, "Layer/XinShouMuBiao.ccbi as RushLevelGiftLayer",
              Tap{3200, 355, 347}},
             {"taken", 3500, {GeneralActivityService}, "Layer/XinShouMuBiao_2.ccbi as RushLevelGiftPartMsg", Tap{3550, 425, 95}},
             {"level_rush_refreshed", 3850, {GeneralActivityService}, "Layer/XinShouMuBiao.ccbi as RushLevelGiftLayer",
              Tap{3900, 375, 90}},
             {"meal", 4200, {ActivityService}, "Layer/RenShenGuo.ccbi as ActivityScene", Tap{4250, 175, 90}},
             {"team_card", 4550, {}, "Layer/FuBen_11.ccbi as CopyMainScene", barReturn(4600)},
             hubAgain(4900),
         }},
        // From the hub to the first dungeon's teams, where two more award times are offered and one is
        // bought: the teams come again under the purchase's message, and the offer asked again has one
        // left. A team built makes him its captain in a room of his own, which he dismisses; back
        // among the teams he joins 凌霄's, whose fight is won. He leaves the room for the teams, whose
        // return lists the dungeons again, and the bottom bar's main item shows the hub.
        {"team_dungeon",
         Tap{50, 420, 160},
         inTurn({
             dungeonsTeams(kFirstDungeonRow, Tap{1800, 400, 600}),
             {
                 {"award_times", 2100, {MapService}, "Part/FuBenPart_07 as CopyTeamBuyTips", Tap{2150, 240, 430}},
                 {"bought", 2450, {MapService, MapService}, "Layer/Common/TongYongTiShi.ccbi as WindowsTips",
                  Tap{2500, 240, 435}},
                 {"teams_again", 2800, {}, nullptr, Tap{2850, 400, 600}},
                 {"award_times_left", 3150, {MapService}, "Part/FuBenPart_07 as CopyTeamBuyTips", Tap{3200, 395, 260}},
                 {"offer_closed", 3500, {}, nullptr, Tap{3550, 90, 610}},
                 {"own_room", 3850, {MapService, MapService, MapService}, "Layer/FuBen_07 as CopyTeamScene",
                  Tap{3900, 390, 265}},
                 {"dismissed", 4200, {MapService, MapService}, "Layer/FuBen_02 as CopyTeamList", Tap{4250, 240, 365}},
             },
             wonFightRoom(4450, Tap{5200, 390, 465}),
             {
                 {"teams_left", 5550, {MapService, MapService}, "Layer/FuBen_02 as CopyTeamList", Tap{5600, 420, 180}},
                 {"dungeons_again", 5900, {MapService}, nullptr, mainItem(5950)},
                 hubAgain(6250),
             },
         })},
        // The same way to the first dungeon's teams, whose list pulled up past its lowest row shows
        // the second page's team below the first page's two; pulled again, it has no more. The
        // quick join puts him in 凌霄's team; its fight is won, and after the award pop-up the room's
        // replay plays the fight back into the team result, whose confirm shows the teams again.
        // Their return lists the dungeons, and the bottom bar's main item shows the hub.
        {"team_fight",
         Tap{50, 420, 160},
         inTurn({
             dungeonsTeams(kFirstDungeonRow, std::nullopt, teamsPull(1800)),
             {
                 {"second_page", 2100, {MapService}, nullptr, std::nullopt, std::nullopt, teamsPull(2150)},
                 {"no_more_teams", 2450, {MapService}, nullptr, Tap{2500, 240, 610}},
             },
             wonFightRoom(2700, Tap{3450, 240, 610}),
             {
                 {"battle", 3750, {}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
                 {"result", 4350, {}, "Layer/ZhanDouJieSu_PVE as CopyResult", Tap{4400, 240, 590}},
                 {"teams_again", 4750, {MapService}, "Layer/FuBen_02 as CopyTeamList", Tap{4800, 420, 180}},
                 {"dungeons_again", 5100, {MapService}, nullptr, mainItem(5150)},
                 hubAgain(5450),
             },
         })},
        // From the hub to the second dungeon's teams, 铁衣's and 石破天's. A team built there makes
        // him its captain; 凌霄 joins, and he removes him, then switches the automatic start on.
        // Dismissed, the room gives way to the second dungeon's teams, whose return lists the
        // dungeons: the third one refuses him below its level, and the bottom bar's main item shows
        // the hub.
        {"team_captain",
         Tap{50, 420, 160},
         inTurn({
             dungeonsTeams(kSecondDungeonRow, Tap{1800, 90, 610}),
             {
                 {"joined", 2050, {MapService, MapService}, "Layer/FuBen_07 as CopyTeamScene", Tap{2150, 390, 345}},
                 {"removed", 2350, {MapService, MapService}, nullptr, Tap{2380, 30, 600}},
                 {"auto_start", 2650, {MapService, MapService}, nullptr, Tap{2680, 390, 265}},
                 {"dismissed", 3000, {MapService, MapService}, "Layer/FuBen_02 as CopyTeamList", Tap{3050, 420, 180}},
                 {"dungeons_again", 3350, {MapService}, nullptr, Tap{3400, 240, kThirdDungeonRow}},
                 {"third_refused", 3440, {MapService}, nullptr, mainItem(3750)},
                 hubAgain(4050),
             },
         })},
        // The hub's activity button opens the seven-day board; the bar's meal lists the meal, the
        // team dungeons and the world boss, whose icon opens the boss card. Enter shows the boss in
        // the field; its fight is played back into the result, whose close finds the boss dead. The
        // damage award is opened and taken (the server's words toasted), its close shows the boss
        // screen again, whose close goes back to the card, and the bar's return to the hub.
        {"boss",
         Tap{50, 420, 160},
         {
             {"board", 350, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer",
              Tap{400, 375, 90}},
             {"meal", 700, {ActivityService}, "Layer/RenShenGuo.ccbi as ActivityScene", Tap{750, 275, 90}},
             {"card", 1000, {}, "Layer/ShiJieBOSS.ccbi as BossIndexScene", Tap{1050, 240, 590}},
             {"boss", 1350, {BossService}, "Layer/ShiJieBOSS_01.ccbi as BossLayer", Tap{1400, 240, 580}},
             {"battle", 1700, {BossService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
             {"result", 2300, {}, "Layer/ShiJieBOSS_04.ccbi as BossFightResultScene", Tap{2350, 440, 100}},
             {"boss_dead", 2700, {BossService}, "Layer/ShiJieBOSS_01.ccbi as BossLayer", Tap{2750, 240, 580}},
             {"award", 3050, {BossService}, "Layer/ShiJieBOSS_03.ccbi as BossHarmAwardScene", Tap{3100, 240, 520}},
             {"taken", 3145, {BossService}, nullptr, Tap{3450, 440, 100}},
             {"boss_again", 3750, {BossService}, "Layer/ShiJieBOSS_01.ccbi as BossLayer", Tap{3800, 440, 40}},
             {"card_again", 4100, {}, "Layer/ShiJieBOSS.ccbi as BossIndexScene", barReturn(4150)},
             hubAgain(4450),
         }},
        // The hub's activity button opens the seven-day board, whose bar is dragged to its end and
        // its recharge icon asks the recharge index: the 500 tier's contents are shown and closed, its
        // draw is refused (below its recharge); the ranking lists five, its award is given, and after
        // its close go-recharge opens the recharge list, whose mall button and the mall's return go
        // back to the hub.
        {"recharge_activity",
         Tap{50, 420, 160},
         {
             {"board", 350, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer",
              std::nullopt, std::nullopt, Drag{400, 400, 90, 10, 90}},
             {"bar_dragged", 600, {}, nullptr, Tap{650, 305, 90}},
             {"recharge", 950, {RechargeActivity}, "Layer/ChonZhiHuoDong_01.ccbi as ChargeActivityScene", Tap{1000, 200, 360}},
             {"contents", 1300, {RechargeActivity}, "Layer/ChonZhiHuoDong_03.ccbi as ChargeActivityScenePartMsg",
              Tap{1350, 425, 110}},
             {"recharge_again", 1600, {}, nullptr, Tap{1650, 200, 448}},
             {"draw_refused", 1695, {RechargeActivity}, nullptr, Tap{1900, 130, 550}},
             {"ranking", 2250, {RechargeActivity}, "Layer/ChonZhiHuoDong_02.ccbi as ChargeActivityRank", Tap{2300, 240, 585}},
             {"rank_award", 2600, {RechargeActivity}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips", Tap{2650, 240, 570}},
             {"ranking_again", 2900, {}, nullptr, Tap{2950, 440, 90}},
             {"recharge_last", 3200, {}, nullptr, Tap{3250, 350, 550}},
             {"recharge_list", 3550, {ChargeService}, "Layer/ShangCheng_02 as ChargeLayer", Tap{3600, 60, 80}},
             {"mall", 3900, {ShopService}, "Layer/ShangCheng_01 as GameMallLayer", Tap{3950, 430, 30}},
             hubAgain(4250),
         }},
        // The same way to the bar's consume icon, which asks the consume index: the 300 tier's award
        // shows its goods and the row its drawn button; the ranking lists seven, the player last, its
        // award is given, and after its close the bar's return goes back to the hub.
        {"consume_activity",
         Tap{50, 420, 160},
         {
             {"board", 350, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer",
              std::nullopt, std::nullopt, Drag{400, 400, 90, 10, 90}},
             {"bar_dragged", 600, {}, nullptr, Tap{650, 405, 90}},
             {"consume", 950, {ConsumeActivityService}, "Layer/XiaoFeiHuoDong.ccbi as ConsumeActivityScene",
              Tap{1000, 407, 365}},
             {"drawn", 1300, {ConsumeActivityService}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips", Tap{1350, 240, 570}},
             {"consume_again", 1600, {}, nullptr, Tap{1650, 400, 242}},
             {"ranking", 1950, {ConsumeActivityService}, "Layer/ChonZhiHuoDong_02.ccbi as ChargeActivityRank",
              Tap{2000, 240, 585}},
             {"rank_award", 2300, {ConsumeActivityService}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips",
              Tap{2350, 240, 570}},
             {"ranking_again", 2600, {}, nullptr, Tap{2650, 440, 90}},
             {"consume_last", 2900, {}, nullptr, barReturn(2950)},
             hubAgain(3250),
         }},
        // The hub's activity button opens the seven-day board, whose bar opens the meal; the meal's
        // bar is dragged to its last three icons. The treasure bowl opens on the running bowl, a swipe
        // shows the ended one and a swipe back the running one, whose rebate is taken (the bowls come
        // again on the next frame); the description opens in its box. The first recharge lists its
        // three awards, which are taken into the goods box. The money tree is shaken, and its return
        // shows the meal, from whose bar the first recharge opens again, taken already, under the
        // coupon shortage box; its coupon button opens the money-tree box in its place, which is shaken
        // and closed. The bar's return shows the hub.
        {"money_tree",
         Tap{50, 420, 160},
         {
             {"board", 350, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer",
              Tap{400, 375, 90}},
             {"meal", 700, {ActivityService}, "Layer/RenShenGuo.ccbi as ActivityScene", std::nullopt, std::nullopt,
              Drag{750, 400, 90, 10, 90}},
             {"bar_dragged", 1000, {}, nullptr, Tap{1050, 205, 90}},
             {"treasure_bowl", 1350, {RebateService}, "Layer/JvBaoPen.ccbi as TreasureBowlScene", std::nullopt, std::nullopt,
              Drag{1400, 100, 450, 350, 450}},
             {"ended_bowl", 1700, {}, nullptr, std::nullopt, std::nullopt, Drag{1750, 350, 450, 100, 450}},
             {"bowl_again", 2050, {}, nullptr, Tap{2100, 140, 590}},
             {"taken", 2400, {RebateService, RebateService}, nullptr, Tap{2450, 420, 220}},
             {"description", 2750, {RebateService}, "Layer/HuoDongShuoMing.ccbi as MessageTipsScene", Tap{2800, 240, 560}},
             {"bowl_closed", 3100, {}, nullptr, Tap{3150, 305, 90}},
             {"first_recharge", 3450, {FirstRechargeGiftService}, "Layer/ShouChonLiBao.ccbi as FirstCharge", Tap{3500, 140, 580}},
             {"awards", 3800, {FirstRechargeGiftService}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips", Tap{3850, 240, 570}},
             {"awards_closed", 4150, {}, nullptr, Tap{4200, 405, 90}},
             {"money_tree", 4500, {MoneyCharmService}, "Layer/ZhaoCaiShu.ccbi as MoneyCharmScene", Tap{4550, 240, 600}},
             {"shaken", 4850, {MoneyCharmService}, nullptr, Tap{4900, 420, 600}},
             {"meal_again", 5200, {}, "Layer/RenShenGuo.ccbi as ActivityScene", Tap{5250, 305, 90}},
             {"shortage", 5550, {FirstRechargeGiftService}, "Part/TiShiKuang_01.ccbi as CommonTips", Tap{5600, 240, 410}},
             {"money_tree_box", 5900, {MoneyCharmService}, "Part/TiShiKuang_02.ccbi as MoneyCharmTips", Tap{5950, 240, 470}},
             {"box_shaken", 6250, {MoneyCharmService}, nullptr, Tap{6300, 405, 165}},
             {"box_closed", 6600, {}, nullptr, barReturn(6650)},
             hubAgain(7000),
         }},
    };
}

} // namespace playthrough
