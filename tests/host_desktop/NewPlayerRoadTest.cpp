#include "PlayRoad.h"
#include "RoadCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace playthrough;

// The road with the stops of `more` after those of `road`.
std::vector<Stop> joined(std::vector<Stop> road, const std::vector<Stop>& more)
{
    road.insert(road.end(), more.begin(), more.end());
    return road;
}

// A new player's way from the logos to role creation, whose tap makes his role.
const std::vector<Stop> kToRoleCreation = {
    // The channel's logo is built in code, without a layout file; nothing is sent yet.
    {"channel_logo", 60, {}, nullptr, std::nullopt},
    {"splash", 210, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
    // The version check, then the announcements on the board; its tap goes to the channel login,
    // which the host reports at once.
    {"board", 400, {PreLoginService, PreLoginService}, "Layer/LoginScene_08.ccbi as LoginAnnounce", Tap{420, 240, 608}},
    {"login", 650, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{700, 350, 475}},
    {"zone_list", 950, {Login}, "Layer/LoginScene_05.ccbi as ZoneListLayer", Tap{1000, 230, 340}},
    {"zone_chosen", 1150, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{1200, 240, 580}},
    {"role_creation", 1350, {}, "Scene/CareerSelectScene.ccbi as CareerSelectScene", Tap{1400, 240, 660}},
};

// The road of a new player, as far as the game goes. Each screen is shot well after its reply
// came and left a good while later, so a loaded machine's slower frames still see the screen.
const std::vector<Stop> kNewPlayerRoad = joined(kToRoleCreation, {
    // The role is made, the line-up fetched, and the hub asks for its online gift.
    {"hub", 1700, {SelectCareer, Hero, GeneralActivityService}, "Scene/GameMainScene.ccbi as GameMainScene",
     Tap{1750, 420, 380}},
    // The task button, and the story task's way to its checkpoint on the normal map.
    {"tasks", 1950, {TaskService}, "Layer/YouXiRenWu.ccbi as TaskScene", Tap{2000, 390, 205}},
    {"dungeon", 2250, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{2300, 80, 230}},
    // The fight's report plays: both fighters stand on the field from its start near frame 2480
    // to the result near 2950, and its end lays the result over the battle.
    {"fighting", 2540, {}, nullptr, std::nullopt},
    {"battle", 2600, {MapService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
    // The result's own animation ends the fight near frame 2950 on a loaded machine, and a tap
    // during it would end the fight instead of pressing Sure.
    {"result", 3050, {}, "Layer/ZhanDouJieSu_PVE as CopyResult", Tap{3100, 240, 590}},
    // Sure asks for the map again, and the dungeon hub's return goes back to the main hub.
    {"dungeon_again", 3350, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{3400, 430, 80}},
    {"hub_again", 3650, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{3700, 336, 675}},
    // Without a guild, the guild item opens the hall, where the lower guild's application is
    // taken (its toast is shot); create shows the founding conditions, whose return opens a new
    // hall, and search opens the search. The bar's main item goes back to the hub.
    {"guild_hall", 3950, {CliqueService}, "Layer/BangPai_01 as CliqueHallScene", Tap{4000, 397, 263}},
    {"guild_applied", 4095, {CliqueService}, nullptr, Tap{4250, 90, 580}},
    {"guild_create", 4500, {CliqueService}, "Layer/BangPai_02 as CliqueHallCreate", Tap{4550, 435, 580}},
    {"guild_hall_again", 4800, {CliqueService}, "Layer/BangPai_01 as CliqueHallScene", Tap{4850, 230, 580}},
    {"guild_search", 5100, {}, "Layer/BangPai_03 as CliqueHallFind", Tap{5150, 48, 675}},
    {"hub_after_guild", 5450, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{5500, 50, 590}},
    // The hub's 聊天 opens the public channel, whose return goes back to the hub; 斗法 opens the
    // duel's entry, whose 进入 lists the opponents; the list's return and the bar's return go back.
    {"chat", 5800, {Chat}, "Layer/LiaoTian as ChatScene", Tap{5850, 430, 30}},
    {"hub_after_chat", 6200, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{6250, 420, 520}},
    {"duel_entry", 6500, {}, "Layer/DouFa_03 as MatchMagicalScene", Tap{6550, 240, 580}},
    {"duel_list", 6850, {MatchService}, "Layer/DouFa as MatchLayer", Tap{6900, 430, 30}},
    {"duel_entry_again", 7200, {}, "Layer/DouFa_03 as MatchMagicalScene", Tap{7250, 453, 56}},
    {"hub_after_duel", 7550, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{7600, 330, 160}},
    // 在线 takes the online gift, refused before its time; closing the box builds the hub again.
    // 冲级 opens the level-rush gifts and 活动 the seven-day board, both over the activity bar; the
    // bar's main item goes back each time.
    {"online_gift", 7850, {GeneralActivityService}, "Layer/ZaiXianLiBaoPart.ccbi as OnlineGiftLayer", Tap{7900, 415, 100}},
    {"hub_after_online", 8100, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{8150, 240, 160}},
    {"level_rush", 8400, {GeneralActivityService}, "Layer/XinShouMuBiao.ccbi as RushLevelGiftLayer", Tap{8450, 50, 675}},
    {"hub_after_rush", 8750, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{8800, 420, 160}},
    {"activities", 9100, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer", Tap{9150, 50, 675}},
    {"hub_after_activities", 9450, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{9500, 420, 590}},
    // 副本 opens the last map played, six checkpoints with the first open; the bar goes back.
    {"dungeon_from_hub", 9800, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{9850, 48, 675}},
    // His role in the line-up opens the partner screen, whose weapon place lists the sword he
    // can wear; chosen and confirmed, the screen shows it worn.
    {"hub_after_dungeon", 10100, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{10150, 140, 260}},
    {"partner", 10400, {Hero}, "Layer/HuoBan_01.ccbi as PartnerScene", Tap{10450, 290, 310}},
    {"weapons", 10700, {Equipment}, "Layer/ChuanZhuangBei.ccbi as HeroPartnerInEquipment", Tap{10750, 240, 145}},
    {"weapon_chosen", 10850, {}, nullptr, Tap{10900, 150, 570}},
    {"partner_armed", 11150, {Equipment, Hero}, "Layer/HuoBan_01.ccbi as PartnerScene", Tap{11200, 48, 675}},
    {"hub_last", 11450, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
});

// A story task's checkpoint fought from frame `at`: the won fight completes the task, whose tip,
// held over the result, comes back on the map and leads to the detail, where the award is taken.
std::vector<Stop> storyTaskFought(const std::string& task, int at)
{
    return {
        {task + "_fight", at, {MapService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
        {task + "_result", at + 450, {}, "Layer/ZhanDouJieSu_PVE as CopyResult", Tap{at + 500, 240, 590}},
        {task + "_completed", at + 800, {MapService}, "Part/RenWuPart.ccbi as TaskCompleteTips", Tap{at + 850, 240, 450}},
        {task + "_award", at + 1150, {TaskService, TaskService}, "Part/YouXiRenWuPart_01.ccbi as TaskDesc", Tap{at + 1200, 240, 570}},
    };
}

// A story task followed from its detail's way (shot at frame `at`) to the checkpoint tapped at
// `checkpointX` and fought; the task screen's tip after its award leads home.
std::vector<Stop> storyTaskDone(const std::string& task, int at, int checkpointX)
{
    return joined(joined({
        {task + "_way", at, {TaskService, TaskService}, "Part/YouXiRenWuPart_01.ccbi as TaskDesc", Tap{at + 50, 240, 570}},
        {task + "_checkpoint", at + 350, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{at + 400, checkpointX, 239}},
    }, storyTaskFought(task, at + 750)), {
        {task + "_home", at + 2250, {TaskService, TaskService}, "Layer/AssistTips.ccbi as AssistTips", Tap{at + 2300, 48, 675}},
    });
}

// After a story task's award late in the guide (from frame `at`), the hand points at the next task's
// row, taken to its detail, whose way opens the map with the hand on the checkpoint at (x, y).
std::vector<Stop> nextStoryTaskTaken(const std::string& task, int at, int checkpointX, int checkpointY)
{
    return {
        {task + "_row", at, {TaskService, TaskService}, nullptr, Tap{at + 50, 390, 205}},
        {task + "_way", at + 350, {TaskService, TaskService}, "Part/YouXiRenWuPart_01.ccbi as TaskDesc", Tap{at + 400, 240, 570}},
        {task + "_checkpoint", at + 700, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{at + 750, checkpointX, checkpointY}},
    };
}

// The new player's guide, from the role made with the guide on: each tip, mask and hand is shot
// where it stands, and each tap lands on the control the guide leaves touchable.
// Its legs in turn: the welcome to the first task taken, the first task done, the duel and the
// friends to the second task taken, the second task done, the gifts to the fourth checkpoint, and
// the third, fourth and fifth tasks down the map's second row to the last result.
const std::vector<Stop> kNewPlayerGuideRoad = joined(joined(joined(joined(joined(joined(joined(joined(joined(joined(kToRoleCreation, {
    // The role's reply starts the guide: the hub's welcome tip, closed by a tap anywhere, and the
    // dungeon map button under the hand.
    {"welcome_tip", 1900, {SelectCareer, Hero, GeneralActivityService}, "Layer/AssistTips.ccbi as AssistTips",
     Tap{1950, 240, 500}},
    {"dungeon_button", 2100, {}, "Animation/YinDao_Ani_02.ccbi as PlayerGuideAnimation", Tap{2150, 420, 590}},
    // The first checkpoint, its fight, and the result's tip over its sure button.
    {"first_checkpoint", 2400, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{2450, 85, 239}},
    {"first_fight", 2800, {MapService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
    {"first_result", 3250, {}, "Layer/ZhanDouJieSu_PVE as CopyResult", Tap{3300, 240, 590}},
    // The map again, left by the bar's main item; the hub's line-up opens the partner screen.
    {"map_return", 3600, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{3650, 48, 675}},
    {"partner_card", 3950, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{4000, 140, 260}},
    // His weapon place lists the sword, chosen and worn; the tip leads home.
    {"weapon_place", 4250, {Hero}, "Layer/HuoBan_01.ccbi as PartnerScene", Tap{4300, 290, 310}},
    {"weapon_row", 4550, {Equipment}, "Layer/ChuanZhuangBei.ccbi as HeroPartnerInEquipment", Tap{4600, 240, 145}},
    {"weapon_sure", 4700, {}, nullptr, Tap{4750, 150, 570}},
    {"partner_home", 5050, {Equipment, Hero}, "Layer/HuoBan_01.ccbi as PartnerScene", Tap{5100, 48, 675}},
    // The task button; the story task is taken from its row, whose detail points at its way.
    {"task_button", 5400, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{5450, 420, 380}},
    {"take_task", 5750, {TaskService}, "Layer/YouXiRenWu.ccbi as TaskScene", Tap{5800, 390, 205}},
    }),
    storyTaskDone("first_task", 6100, 245)),
    {
    // The duel: its entry, the first opponent fought and won, the result's tip, and home.
    {"duel_button", 8700, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{8750, 420, 520}},
    {"duel_entry", 9050, {}, "Layer/DouFa_03 as MatchMagicalScene", Tap{9100, 240, 580}},
    {"duel_opponent", 9400, {MatchService}, "Layer/DouFa as MatchLayer", Tap{9450, 240, 240}},
    {"duel_fight", 9800, {MatchService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
    {"duel_result", 10450, {}, "Layer/ZhanDouJieSu_DF as MatchResult", Tap{10500, 240, 640}},
    {"duel_home", 10800, {MatchService}, "Layer/DouFa as MatchLayer", Tap{10850, 48, 675}},
    {"more_button", 11150, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{11200, 330, 590}},
    // The more menu's friends: the quick add's tip, the recommended list's top row added, and home.
    {"more_friends", 11500, {}, nullptr, Tap{11550, 130, 540}},
    {"friends_quick_add", 11850, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{11900, 370, 600}},
    {"friend_recommended", 12200, {FriendSerivice}, "Layer/Haoyou_02 as FriendRecommend", Tap{12250, 240, 150}},
    {"friends_home", 12550, {FriendSerivice}, "Layer/AssistTips.ccbi as AssistTips", Tap{12600, 48, 675}},
    // The next story task, taken and followed to the third checkpoint, completed and its award taken.
    {"task_button_again", 12900, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{12950, 420, 380}},
    {"take_second_task", 13250, {TaskService}, "Layer/YouXiRenWu.ccbi as TaskScene", Tap{13300, 390, 205}},
    }),
    storyTaskDone("second_task", 13600, 400)),
    {
    {"more_button_again", 16200, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{16250, 330, 590}},
    // The more menu's gifts: the newcomer's gift taken into the goods box, whose sure leads home,
    // where the hand rests on the task button.
    {"more_gifts", 16550, {}, nullptr, Tap{16600, 352, 238}},
    {"gift_take", 16900, {Gift}, "Layer/LiBao.ccbi as GiftScene", Tap{16950, 240, 210}},
    {"gift_goods", 17250, {Gift, Gift}, nullptr, Tap{17300, 240, 570}},
    {"gifts_home", 17600, {}, "Layer/AssistTips.ccbi as AssistTips", Tap{17650, 48, 675}},
    {"task_pointer", 17950, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{18000, 420, 380}},
    // The third story task, taken and followed to the fourth checkpoint under the hand.
    {"take_third_task", 18300, {TaskService}, "Layer/YouXiRenWu.ccbi as TaskScene", Tap{18350, 390, 205}},
    {"third_task_way", 18650, {TaskService, TaskService}, "Part/YouXiRenWuPart_01.ccbi as TaskDesc", Tap{18700, 240, 570}},
    {"fourth_checkpoint", 19000, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{19050, 85, 395}},
    }),
    storyTaskFought("third_task", 19400)),
    nextStoryTaskTaken("fourth_task", 20900, 245, 395)),
    storyTaskFought("fourth_task", 22000)),
    nextStoryTaskTaken("fifth_task", 23500, 400, 395)),
    {
    // The last fight's result ends the guide and saves it.
    {"last_fight", 24600, {MapService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
    {"last_result", 25050, {}, "Layer/ZhanDouJieSu_PVE as CopyResult", std::nullopt},
    });

// The new player's pictures: his role in the hub's line-up, against the hub's empty black beside it,
// and both fighters in the middle of the fight, against the field beside them. (The battle's last
// shot may already hold the result panel on a loaded machine, so its fighters are checked before.)
const std::vector<PicturePoint> kNewPlayerPictures = {
    {"hub", "the role in the line-up", 145, 390, 320, 420},
    {"fighting", "the player's fighter", 100, 265, 20, 265},
    {"fighting", "the enemy's fighter", 240, 435, 330, 435},
    {"hub_again", "the role in the line-up", 145, 390, 320, 420},
};

TEST(PlayThroughTest, TheDesktopHostPlaysTheNewPlayersRoadAgainstTheStandInServer)
{
    playRoad("new_player", kNewPlayerRoad, "new_player", 0, kNewPlayerPictures);
}

TEST(PlayThroughTest, TheDesktopHostPlaysTheNewPlayersGuideAgainstTheStandInServer)
{
    playRoad("new_player_guide", kNewPlayerGuideRoad, "new_player_guide");
}

} // namespace
