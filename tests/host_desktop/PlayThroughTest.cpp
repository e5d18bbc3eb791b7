#include "HostProcess.h"

#include "Scenario.h"
#include "StandInServer.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"

#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int PreLoginService = RequestEnum_Command_PreLoginService;
constexpr int Login = RequestEnum_Command_Login;
constexpr int SelectCareer = RequestEnum_Command_SelectCareer;
constexpr int Hero = RequestEnum_Command_Hero;
constexpr int GeneralActivityService = RequestEnum_Command_GeneralActivityService;
constexpr int TaskService = RequestEnum_Command_TaskService;
constexpr int MapService = RequestEnum_Command_MapService;
constexpr int HeroDrug = RequestEnum_Command_HeroDrug;
constexpr int HeroTrain = RequestEnum_Command_HeroTrain;
constexpr int HeroInheritService = RequestEnum_Command_HeroInheritService;
constexpr int Equipment = RequestEnum_Command_Equipment;
constexpr int EquipmentEnhance = RequestEnum_Command_EquipmentEnhance;
constexpr int Store = RequestEnum_Command_Store;
constexpr int Embattle = RequestEnum_Command_Embattle;
constexpr int ShopService = RequestEnum_Command_ShopService;
constexpr int HeroPracticeService = RequestEnum_Command_HeroPracticeService;
constexpr int GodSoulService = RequestEnum_Command_GodSoulService;
constexpr int GodHead = RequestEnum_Command_GodHead;
constexpr int SkillService = RequestEnum_Command_SkillService;
constexpr int RealmService = RequestEnum_Command_RealmService;
constexpr int PlatformService = RequestEnum_Command_PlatformService;
constexpr int CliqueService = RequestEnum_Command_CliqueService;
constexpr int RankService = RequestEnum_Command_RankService;
constexpr int SynthesisService = RequestEnum_Command_SynthesisService;
constexpr int ChargeService = RequestEnum_Command_ChargeService;
constexpr int SessionService = RequestEnum_Command_SessionService;
constexpr int VipService = RequestEnum_Command_VipService;
constexpr int MysteriousShopService = RequestEnum_Command_MysteriousShopService;
constexpr int Gift = RequestEnum_Command_Gift;
constexpr int FriendSerivice = RequestEnum_Command_FriendSerivice;
constexpr int Chat = RequestEnum_Command_Chat;
constexpr int MatchService = RequestEnum_Command_MatchService;
constexpr int ArenaService = RequestEnum_Command_ArenaService;
constexpr int CustomerService = RequestEnum_Command_CustomerService;
constexpr int ClimbTowerService = RequestEnum_Command_ClimbTowerService;
constexpr int Message = RequestEnum_Command_Message;
constexpr int GetAnnouncement = RequestEnum_Command_GetAnnouncement;
constexpr int ActivityService = RequestEnum_Command_ActivityService;
constexpr int BossService = RequestEnum_Command_BossService;
constexpr int RechargeActivity = RequestEnum_Command_RechargeActivity;
constexpr int ConsumeActivityService = RequestEnum_Command_ConsumeActivityService;
constexpr int RebateService = RequestEnum_Command_RebateService;
constexpr int FirstRechargeGiftService = RequestEnum_Command_FirstRechargeGiftService;
constexpr int MoneyCharmService = RequestEnum_Command_MoneyCharmService;

// A tap at a button's place on the surface, pressed in `frame` and lifted in the next.
struct Tap {
    int frame;
    int x;
    int y;
};

// A drag on the surface: pressed at (x, y) in `frame`, moved to (toX, toY) over the next four
// frames and lifted there in the frame after.
struct Drag {
    int frame;
    int x;
    int y;
    int toX;
    int toY;
};

// One stop of the road: the frame its screen is shot in, the commands the game sends on the way
// there, the layout root that screen shows (none while the game shows nothing), the tap that
// leaves it (none where the game goes on by itself) and, where that tap opens the text dialog,
// the text the player types into it, or else the drag that leaves it.
struct Stop {
    std::string name;
    int frame;
    std::vector<int> commands;
    const char* layoutRoot;
    std::optional<Tap> leave;
    std::optional<std::string> typed = std::nullopt;
    std::optional<Drag> drag = std::nullopt;
};

// A point of a stop's screen where a picture shows, and a point of the same screen where only
// the backdrop does (design points from the bottom-left, as taps): a drawn picture's pixel differs
// clearly from the backdrop's.
struct PicturePoint {
    std::string stop;
    std::string picture;
    int x;
    int y;
    int backdropX;
    int backdropY;
};

// The RGBA pixel at a design point of a screenshot; transparent black outside it.
std::array<int, 4> shotPixel(const engine::Image& shot, int x, int y)
{
    const int row = shot.getHeight() - 1 - y;
    if (x < 0 || row < 0 || x >= shot.getWidth() || row >= shot.getHeight()) return {0, 0, 0, 0};
    const std::uint8_t* at = &shot.getPixels()[(std::size_t(row) * std::size_t(shot.getWidth()) + std::size_t(x)) * 4];
    return {at[0], at[1], at[2], at[3]};
}

void expectPicturesDrawn(const std::string& shots, const std::vector<PicturePoint>& pictures)
{
    constexpr int kClearDifference = 60;
    for (const PicturePoint& point : pictures) {
        SCOPED_TRACE(point.stop + ": " + point.picture);
        const std::string path = shots + "/" + point.stop + ".png";
        std::ifstream file(path, std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        engine::Image shot;
        ASSERT_TRUE(shot.initWithBytes(bytes.data(), bytes.size(), path));
        const std::array<int, 4> picture = shotPixel(shot, point.x, point.y);
        const std::array<int, 4> backdrop = shotPixel(shot, point.backdropX, point.backdropY);
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) difference += std::abs(picture[channel] - backdrop[channel]);
        EXPECT_GT(difference, kClearDifference) << "picture " << testing::PrintToString(picture) << ", backdrop "
                                                << testing::PrintToString(backdrop);
    }
}

// The host plays the road headless, drawing off-screen, against the stand-in server answering
// from the scenario; the screen of each stop from `firstShot` on is shot as SHOTS/FOLDER/NAME.png.
// Every payment the game hands to the host is reported as made.
// Where `pictures` name a stop's picture points, its shot must show the pictures there. Where
// given, `moreArguments` adds host options made from the server's endpoint, and `ran` keeps what
// the host printed.
void playRoad(const std::string& scenario, const std::vector<Stop>& road, const std::string& folder,
              std::size_t firstShot = 0, const std::vector<PicturePoint>& pictures = {},
              const std::function<std::string(const std::string& endpoint)>& moreArguments = nullptr,
              hosttest::HostRun* ran = nullptr)
{
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::load(STANDIN_SCENARIOS "/" + scenario + ".txtpb"), log);
    const std::string shots = std::string(PLAYTHROUGH_SHOTS) + "/" + folder;
    std::filesystem::create_directories(shots);

    std::ostringstream arguments;
    arguments << "--headless --fps 60 --frames " << road.back().frame << " --endpoint " << server.endpoint()
              << " --login player,open-id,session-id --pay-succeeds";
    if (moreArguments) arguments << " " << moreArguments(server.endpoint());
    std::vector<int> commands;
    std::vector<std::string> shown;
    for (std::size_t at = 0; at < road.size(); ++at) {
        const Stop& stop = road[at];
        if (at >= firstShot) arguments << " --screenshot '" << shots << "/" << stop.name << ".png@" << stop.frame << "'";
        commands.insert(commands.end(), stop.commands.begin(), stop.commands.end());
        if (stop.leave) arguments << " --tap " << stop.leave->frame << ":" << stop.leave->x << "," << stop.leave->y;
        if (stop.leave && stop.typed) arguments << " --type '" << *stop.typed << "@" << stop.leave->frame << "'";
        if (stop.drag) {
            arguments << " --drag " << stop.drag->frame << ":" << stop.drag->x << "," << stop.drag->y << ":"
                      << stop.drag->toX << "," << stop.drag->toY;
        }
        if (stop.layoutRoot) shown.push_back(std::string(engine::kGameLogTag) + ": loadLayoutToNode: " + stop.layoutRoot);
    }
    testsupport::TempDir host;
    const hosttest::HostRun run = hosttest::runHost(host, arguments.str());
    server.stop();
    if (ran) *ran = run;

    ASSERT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.has("engine: desktop host endpoint: " + server.endpoint())) << run.joined();
    std::vector<int> received;
    for (const testsupport::GameRequest& request : server.requests()) received.push_back(request.command());
    EXPECT_EQ(commands, received) << log.str();
    EXPECT_TRUE(run.inOrder(shown)) << run.joined();
    for (std::size_t at = firstShot; at < road.size(); ++at) {
        SCOPED_TRACE(road[at].name);
        EXPECT_TRUE(hosttest::isPng(shots + "/" + road[at].name + ".png")) << run.joined();
    }
    expectPicturesDrawn(shots, pictures);
}

// The road of a new player, as far as the game goes. Each screen is shot well after its reply
// came and left a good while later, so a loaded machine's slower frames still see the screen.
const std::vector<Stop> kNewPlayerRoad = {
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
    {"hub_after_guild", 5450, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
};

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

// The veteran's road from the logos to the hub: his zone finds his role, so entering goes
// straight to the hub. Every leg of his road starts where this one ends, so its waits are longer
// than the new player's: a slow login would cost every leg.
const std::vector<Stop> kVeteranLogin = {
    {"login-channel_logo", 60, {}, nullptr, std::nullopt},
    {"login-splash", 210, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
    {"login-board", 450, {PreLoginService, PreLoginService}, "Layer/LoginScene_08.ccbi as LoginAnnounce",
     Tap{500, 240, 608}},
    {"login-login", 800, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{850, 350, 475}},
    {"login-zone_list", 1150, {Login}, "Layer/LoginScene_05.ccbi as ZoneListLayer", Tap{1200, 230, 340}},
    {"login-zone_chosen", 1450, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{1500, 240, 580}},
    {"login-hub", 1850, {Hero, GeneralActivityService}, "Scene/GameMainScene.ccbi as GameMainScene", std::nullopt},
};

TEST(PlayThroughTest, TheVeteranLogsInToTheHubWithHisOwnRole)
{
    playRoad("veteran", kVeteranLogin, "veteran");
}

// A leg of the veteran's road: from the hub through one feature's screens and back to the hub.
// Its frames count from the frame the hub is shot in at its start, and each leg is played by a
// run of its own after the login road, so a feature appends its leg to kVeteranLegs and touches
// no other. Its shots are named LEG-STOP.
struct Leg {
    std::string name;
    // The tap that leaves the hub.
    Tap leaveHub;
    std::vector<Stop> stops;
};

// The hub again at the end of a leg: the line-up is fetched and the online gift asked anew.
Stop hubAgain(int frame)
{
    return {"hub", frame, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt};
}

// The hub's partner card, which opens the partner screen on the player's own role.
constexpr Tap kPartnerCard{50, 100, 270};

// The partner screen, asked for its partner list, left by `leave`.
Stop partnerScreen(const char* name, int frame, Tap leave)
{
    return {name, frame, {Hero}, "Layer/HuoBan_01.ccbi as PartnerScene", leave};
}

// The return item every partner screen has at the same place, pressed in the frame.
Tap partnerReturn(int frame)
{
    return Tap{frame, 440, 588};
}

// The hub's tavern button, which opens the tavern on its soul panel.
constexpr Tap kTavernButton{50, 420, 450};
// The tavern's practice tab and the soul panel's enter button, tapped in frame 300 of a leg.
constexpr Tap kPracticeTab{300, 260, 90};
constexpr Tap kSoulEnter{300, 240, 520};

// The tavern frame, shown in the frame and left by `leave`.
Stop tavern(const char* name, int frame, Tap leave)
{
    return {name, frame, {}, "Layer/QiYuShouYe as TavernTopView", leave};
}

// The return item at the top right of the tavern and of the dungeon hub, pressed in the frame.
Tap topReturn(int frame)
{
    return Tap{frame, 430, 80};
}

// The practice places on the tavern's practice tab, asked for their index.
Stop practicePlaces(int frame, Tap leave)
{
    return {"places", frame, {HeroPracticeService}, "Layer/DongFu_01 as HeroPracticeScene", leave};
}

// The soul shop, asked for its first page of heroes.
Stop soulShop(const char* name, int frame, Tap leave)
{
    return {name, frame, {Hero}, "Layer/JiuGuan_03.ccbi as HeroSoulScene", leave};
}

// The bottom bar's main item, which shows the hub from any screen, pressed in the frame.
Tap mainItem(int frame)
{
    return Tap{frame, 48, 675};
}

// The hub's dungeon button, which opens the dungeon hub on the last normal map.
constexpr Tap kDungeonButton{50, 420, 590};

// The dungeon hub on a map asked for, left by `leave`.
Stop dungeonHub(const char* name, int frame, Tap leave)
{
    return {name, frame, {MapService}, "Layer/FuBen_01 as CopyScene", leave};
}

// The hub's arena button, which opens the duel's entry screen.
constexpr Tap kArenaButton{50, 420, 520};

// The return at the top right of the arena and duel bar, pressed in the frame: it shows the hub
// without asking for the line-up.
Tap barReturn(int frame)
{
    return Tap{frame, 453, 56};
}

// Legs shoot a refusal's toast soon after the tap (it shows for a second), and tap on only
// after a generous wait for the reply.
const std::vector<Leg> kVeteranLegs = {
    // The hub's online gift is still counting down, so taking it is refused and the online gift
    // dialog opens, whose close asks for the hub again; the player summary opens the details,
    // whose buy button offers stamina, which is bought (the details are asked again), and the
    // return goes back to the hub.
    {"hub",
     Tap{50, 330, 160},
     {
         {"online_refused", 250, {GeneralActivityService}, "Layer/ZaiXianLiBaoPart.ccbi as OnlineGiftLayer",
          Tap{300, 415, 100}},
         {"hub_again", 600, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{650, 160, 60}},
         {"details", 900, {Hero}, "Layer/ShouYeXinXi.ccbi as MainDetails", Tap{950, 150, 530}},
         {"power_offer", 1200, {ShopService}, "Part/ShouYeXinXiPart.ccbi as PowerBuy", Tap{1250, 240, 505}},
         {"power_bought", 1500, {ShopService, Hero}, nullptr, Tap{1550, 410, 65}},
         hubAgain(1850),
     }},
    // The partner card of the hub's strip opens the partner screen on the player's own role; a
    // head of the strip chooses 月灵, whose worn 秋水剑 shows its details over the screen; the
    // return item goes back to the hub.
    {"partners",
     kPartnerCard,
     {
         partnerScreen("partner_screen", 250, Tap{300, 186, 116}),
         {"partner_chosen", 450, {}, nullptr, Tap{500, 290, 315}},
         {"equipment_details", 750, {Store}, "Layer/ZhuangBeiXinXi.ccbi as HeroPartnerEquitment", Tap{800, 440, 228}},
         {"details_closed", 1000, {}, nullptr, partnerReturn(1050)},
         hubAgain(1350),
     }},
    // The drug button opens the force drugs of the player's own role: a second-grade drug is
    // taken, one more of the used-up first grade is refused, and the return goes back through
    // the partner screen.
    {"drugs",
     kPartnerCard,
     {
         partnerScreen("partner_screen", 250, Tap{300, 126, 605}),
         {"drugs", 500, {HeroDrug}, "Layer/HuoBan_04.ccbi as HeroPartnerDrug", Tap{550, 70, 274}},
         {"drug_taken", 750, {HeroDrug}, nullptr, Tap{800, 70, 220}},
         {"drug_refused", 845, {HeroDrug}, nullptr, partnerReturn(1050)},
         partnerScreen("partner_again", 1300, partnerReturn(1350)),
         hubAgain(1600),
     }},
    // The training button: platinum training is refused for the player's VIP level, a normal
    // training rolls new values and is kept, and the return goes back through the partner screen.
    {"training",
     kPartnerCard,
     {
         partnerScreen("partner_screen", 250, Tap{300, 206, 605}),
         {"training", 500, {HeroTrain}, "Layer/HuoBan_02.ccbi as HeroPartnerTrain", Tap{550, 400, 490}},
         {"training_refused", 595, {HeroTrain}, nullptr, Tap{800, 400, 350}},
         {"training_rolled", 1050, {HeroTrain}, nullptr, Tap{1100, 160, 500}},
         {"training_kept", 1350, {HeroTrain}, nullptr, partnerReturn(1400)},
         partnerScreen("partner_again", 1650, partnerReturn(1700)),
         hubAgain(1950),
     }},
    // A head of the partner screen's strip chooses 铁山, whose inheritance button opens the
    // inheritance screen on him and 月灵; inherit asks for confirmation, and the normal
    // inheritance is taken. The return goes back through the partner screen.
    {"inheritance",
     kPartnerCard,
     {
         partnerScreen("partner_screen", 250, Tap{300, 290, 116}),
         {"partner_chosen", 450, {}, nullptr, Tap{500, 366, 605}},
         {"inheritance", 750, {HeroInheritService}, "Layer/HuoBan_07.ccbi as HeroInheritanceScene",
          Tap{800, 240, 600}},
         {"confirm", 1000, {}, "Layer/HuoBan_08.ccbi as InheritanceResult", Tap{1050, 240, 525}},
         {"inherited", 1095, {HeroInheritService}, nullptr, Tap{1300, 430, 35}},
         partnerScreen("partner_again", 1550, partnerReturn(1600)),
         hubAgain(1850),
     }},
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
    // The hub's more menu opens the formation: a tap on 铁山 drops him on his own place, which
    // sends the line-up and is taken; a tap on the locked fourth place says when it opens. Return
    // asks for the line-up, and the hub's frame shows the hub with it.
    {"formation",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 339}},
         {"formation", 600, {Embattle}, "Layer/BuZhen.ccbi as EmBattleScene", Tap{650, 100, 180}},
         {"line_up_taken", 900, {Embattle}, nullptr, Tap{950, 100, 320}},
         {"place_locked", 995, {}, nullptr, Tap{1200, 410, 90}},
         hubAgain(1450),
     }},
    // The hub's task button lists every task. The first row's details take its award, and the
    // list, asked again, shows the task gone; the New Year award, now the fourth row, is refused.
    {"tasks",
     Tap{50, 420, 380},
     {
         {"tasks", 300, {TaskService}, "Layer/YouXiRenWu.ccbi as TaskScene", Tap{350, 390, 205}},
         {"task_details", 550, {TaskService}, "Part/YouXiRenWuPart_01.ccbi as TaskDesc", Tap{600, 240, 570}},
         {"award_taken", 850, {TaskService, TaskService}, nullptr, Tap{900, 390, 535}},
         {"new_year_details", 1100, {TaskService}, "Part/YouXiRenWuPart_01.ccbi as TaskDesc", Tap{1150, 240, 570}},
         {"award_refused", 1195, {TaskService}, nullptr, Tap{1400, 380, 570}},
         {"tasks_again", 1600, {}, nullptr, Tap{1650, 430, 35}},
         hubAgain(1900),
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
    // The god-head button opens the hunting: a hunt at the first place finds 天罡石, insight is
    // refused, and the backpack shows the stones and the god heads the player wears. Its return
    // opens the hunting again, whose return asks for the player's role and shows the hub.
    {"god_heads",
     Tap{50, 140, 590},
     {
         {"hunting", 300, {GodHead}, "Layer/GodHead_01 as GodHeadScene", Tap{350, 55, 150}},
         {"hunted", 550, {GodHead}, nullptr, Tap{600, 185, 550}},
         {"insight_refused", 645, {GodHead}, nullptr, Tap{800, 300, 600}},
         {"backpack", 1050, {GodHead}, "Layer/GodHead_02 as GodHeadSubScene", Tap{1100, 400, 608}},
         {"hunting_again", 1350, {GodHead}, "Layer/GodHead_01 as GodHeadScene", Tap{1400, 430, 550}},
         hubAgain(1650),
     }},
    // The skill button opens the detail of the newest school, 道: its seventh step is activated,
    // the eighth is refused for want of spirit, the map shows the seven schools, 道 opens its
    // detail again, and the return goes back to the hub.
    {"skills",
     Tap{50, 235, 590},
     {
         {"skill_detail", 250, {SkillService}, "Layer/JueZhao_01 as StuntSubScene", Tap{300, 150, 610}},
         {"activated", 345, {SkillService}, nullptr, Tap{500, 150, 610}},
         {"activate_refused", 545, {SkillService}, nullptr, Tap{700, 300, 610}},
         {"schools", 950, {SkillService}, "Layer/JueZhao_02 as StuntScene", Tap{1000, 120, 320}},
         {"skill_detail_again", 1250, {}, "Layer/JueZhao_01 as StuntSubScene", Tap{1300, 430, 80}},
         hubAgain(1550),
     }},
    // The more menu's realm button lists the line-up's realms: the player's upgrade is taken and
    // the list asked again, 月灵's head chooses her, and her upgrade is refused for want of realm
    // experience in a message box. The return opens the more menu, whose close shows the hub.
    {"realm",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 439}},
         {"realm", 600, {RealmService}, "Layer/JingJie as RealmScene", Tap{650, 320, 590}},
         {"upgraded", 900, {RealmService, RealmService}, nullptr, Tap{950, 186, 95}},
         {"yueling_chosen", 1150, {}, nullptr, Tap{1200, 320, 590}},
         {"upgrade_refused", 1400, {RealmService}, "Layer/Common/TongYongTiShi.ccbi as WindowsTips",
          Tap{1450, 240, 435}},
         {"realm_again", 1650, {}, nullptr, Tap{1700, 430, 590}},
         {"more_again", 1950, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{2000, 440, 60}},
         {"hub", 2250, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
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
         {"raid_progress", 1250, {MapService, MapService}, "Layer/FuBen_04 as CopyModeResult", Tap{1300, 240, 660}},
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
         {"elite_map_again", 1250, {}, nullptr, Tap{1300, 400, 625}},
         {"elite_raid_setup", 1550, {MapService}, "Layer/FuBen_10 as CopyModeForElite", Tap{1600, 240, 660}},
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
    // The more menu's settings entry offers the unbound veteran the binding; a tap on the music
    // slider's track lowers the music. The binding pop-up takes a new name and the password twice,
    // its binding is accepted, and the fresh settings show the new name without the entry. The
    // return opens the more menu, whose close shows the hub.
    {"settings",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 353, 539}},
         {"settings", 600, {}, "Layer/YouXiSheZhi_01.ccbi as SetScene", Tap{650, 200, 190}},
         {"music_lowered", 800, {}, nullptr, Tap{850, 330, 315}},
         {"binding", 1050, {}, "Part/YouXiSheZhiPart_02.ccbi as BindingAccount", Tap{1100, 270, 260}, "xiaoyao2027"},
         {"name_typed", 1250, {}, nullptr, Tap{1300, 270, 320}, "qingyun88"},
         {"password_typed", 1450, {}, nullptr, Tap{1500, 270, 380}, "qingyun88"},
         {"confirmed", 1650, {}, nullptr, Tap{1700, 240, 460}},
         {"bound", 1950, {PlatformService}, "Layer/YouXiSheZhi_01.ccbi as SetScene", Tap{2000, 410, 65}},
         {"more_again", 2300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{2350, 440, 60}},
         {"hub", 2650, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
    // The guild item shows the veteran a member of 逍遥派, so the guild map opens with its two
    // chat lines and its levels; the close asks for the line-up and shows the hub.
    {"guild",
     Tap{50, 336, 675},
     {
         {"guild_map", 350, {CliqueService}, "Layer/BangPai_11 as CliqueIndexScene", Tap{400, 435, 60}},
         hubAgain(700),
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
    // The mall's recharge button opens the recharge list; its first offer's session check holds,
    // the host takes the payment and a second later the charge list is asked again and shown
    // afresh. Its mall button reopens the mall, whose VIP button opens the VIP screen: VIP1's row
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
    // The online gift's first take is refused: its dialog counts the last seconds down and the
    // take is given, its goods listed, and confirm goes back to the hub. The more menu's gift
    // button lists the gifts: the login gift is taken and its goods shown over the list asked
    // again, the level gift shows what it gives, a gift code is typed and accepted, and the
    // return goes back through the more menu.
    {"gifts",
     Tap{50, 330, 160},
     {
         {"online_counting", 120, {GeneralActivityService}, "Layer/ZaiXianLiBaoPart.ccbi as OnlineGiftLayer", std::nullopt},
         {"online_ready", 330, {}, nullptr, Tap{380, 240, 540}},
         {"online_goods", 650, {GeneralActivityService}, "Layer/TiShiKuang.ccbi as OnlineGiftLayer", Tap{700, 240, 525}},
         {"hub_again", 1000, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{1050, 330, 590}},
         {"more", 1350, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{1400, 353, 238}},
         {"gifts", 1700, {Gift}, "Layer/LiBao.ccbi as GiftScene", Tap{1750, 240, 312}},
         {"gift_taken", 2050, {Gift, Gift}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips", Tap{2100, 240, 570}},
         {"gifts_left", 2350, {}, nullptr, Tap{2400, 240, 209}},
         {"gift_detail", 2650, {Gift}, "Layer/HuoDeWuPinTiShi.ccbi as CommonGetGoodsTips", Tap{2700, 240, 570}},
         {"detail_closed", 2950, {}, nullptr, Tap{3000, 90, 110}},
         {"code_entry", 3250, {}, "Layer/LiBao_02.ccbi as GiftCdKeyScene", Tap{3300, 240, 323}, "ZIRQ-2026"},
         {"code_typed", 3550, {}, nullptr, Tap{3600, 240, 400}},
         {"code_accepted", 3630, {Gift}, nullptr, Tap{3900, 410, 210}},
         {"code_closed", 4150, {}, nullptr, Tap{4200, 430, 35}},
         {"more_again", 4500, {Hero}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{4550, 440, 60}},
         {"hub", 4850, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
    // The more menu's friends button opens the friend hub; 凌霄's card gives him a rose after the
    // check's question, the flower ranking shows the total and the male list, and the returns go
    // back through the flowers, the card and the hub to the more menu, whose close shows the hub.
    {"friends",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 539}},
         {"friends", 600, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{650, 240, 305}},
         {"card", 900, {}, "Layer/Haoyou_03 as FriendDetailItem", Tap{950, 380, 520}},
         {"flowers", 1200, {FriendSerivice}, "Layer/SongHua as FlowerGive", Tap{1250, 90, 515}},
         {"confirm", 1500, {FriendSerivice}, "Part/SendFlowerConfirm as FlowerGiveConfirm", Tap{1550, 160, 415}},
         {"given", 1595, {FriendSerivice}, nullptr, Tap{1800, 240, 590}},
         {"ranking", 2100, {FriendSerivice}, "Layer/XianHuaBang as TopFlower", Tap{2150, 240, 100}},
         {"male", 2400, {FriendSerivice}, nullptr, Tap{2450, 430, 30}},
         {"flowers_again", 2750, {FriendSerivice}, "Layer/SongHua as FlowerGive", Tap{2800, 430, 30}},
         {"card_again", 3050, {}, "Layer/Haoyou_03 as FriendDetailItem", Tap{3100, 430, 30}},
         {"friends_again", 3400, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{3450, 430, 30}},
         {"more_again", 3750, {Hero}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{3800, 440, 60}},
         {"hub", 4100, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
    // The friend hub's fast add lists three players and 青萝 is added; the return opens the hub,
    // whose blacklist tab lists two players; 黑风's card closes back to the blacklist tab, and the
    // hub's return goes to the more menu, whose close shows the hub.
    {"friend_recommend",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 539}},
         {"friends", 600, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{650, 370, 600}},
         {"recommend", 900, {FriendSerivice}, "Layer/Haoyou_02 as FriendRecommend", Tap{950, 240, 360}},
         {"added", 995, {FriendSerivice}, nullptr, Tap{1200, 430, 30}},
         {"friends_again", 1500, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{1550, 290, 215}},
         {"blacklist", 1800, {FriendSerivice}, nullptr, Tap{1850, 240, 305}},
         {"blacklist_card", 2100, {}, "Layer/Haoyou_04 as BlackListDetailItem", Tap{2150, 240, 590}},
         {"blacklist_again", 2450, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{2500, 430, 30}},
         {"more_again", 2800, {Hero}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{2850, 440, 60}},
         {"hub", 3150, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
    // The friend hub's guild tab lists the three members of 逍遥派; the hub's return goes to the
    // more menu, whose close shows the hub.
    {"friend_guild",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 539}},
         {"friends", 600, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{650, 190, 215}},
         {"guild", 900, {CliqueService}, "Part/BangPaiPart_03 as CliqueMemberItem", Tap{950, 430, 30}},
         {"more_again", 1250, {Hero}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{1300, 440, 60}},
         {"hub", 1600, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
    // The settings' customer-service button opens the submit screen: the loss type is chosen, a
    // question typed and sent, and the server's words shown in a message box. My questions lists
    // his three questions; the top one opens its thread, whose staff answer is asked again under
    // (the thread is reloaded with the follow-up) and then evaluated as fair (the server's words
    // toasted, the thread reloaded). Back lists the questions again, and their close asks the bind
    // state and shows the settings, whose return opens the more menu, whose close shows the hub.
    {"customer_service",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 353, 539}},
         {"settings", 600, {}, "Layer/YouXiSheZhi_01.ccbi as SetScene", Tap{650, 150, 380}},
         {"submit", 900, {}, "Layer/GM_01.ccbi as CustomerSymSubmit", Tap{950, 230, 240}},
         {"type_chosen", 1100, {}, nullptr, Tap{1150, 240, 370}, "背包里的龙吟剑不见了"},
         {"typed", 1350, {}, nullptr, Tap{1400, 240, 520}},
         {"sent", 1650, {CustomerService}, "Layer/Common/TongYongTiShi.ccbi as WindowsTips", Tap{1700, 240, 435}},
         {"submit_again", 1900, {}, nullptr, Tap{1950, 320, 120}},
         {"questions", 2250, {CustomerService}, "Layer/GM_02.ccbi as CustomerSymCheck", Tap{2300, 240, 228}},
         {"thread", 2600, {CustomerService}, "Layer/GM_03.ccbi as CustomerSymCheckDesc", Tap{2650, 240, 260}},
         {"follow_up", 2850, {}, "Part/GM_Part02.ccbi as CustomerSymAddAsk", Tap{2900, 240, 300}, "还是少了48元宝"},
         {"follow_up_typed", 3100, {}, nullptr, Tap{3150, 240, 415}},
         {"thread_again", 3500, {CustomerService, CustomerService}, "Layer/GM_03.ccbi as CustomerSymCheckDesc",
          Tap{3550, 240, 575}},
         {"evaluation", 3800, {}, "Layer/GM_04.ccbi as CustomerSymHow", Tap{3850, 210, 290}},
         {"verdict", 4000, {}, nullptr, Tap{4050, 240, 420}},
         {"evaluated", 4095, {CustomerService}, nullptr, std::nullopt},
         {"thread_evaluated", 4450, {CustomerService}, "Layer/GM_03.ccbi as CustomerSymCheckDesc", Tap{4500, 410, 65}},
         {"questions_again", 4800, {CustomerService}, "Layer/GM_02.ccbi as CustomerSymCheck", Tap{4850, 410, 65}},
         {"settings_again", 5150, {PlatformService}, "Layer/YouXiSheZhi_01.ccbi as SetScene", Tap{5200, 410, 65}},
         {"more_again", 5500, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{5550, 440, 60}},
         {"hub", 5850, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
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
    // Through the duel bar's arena icon and the entry card into the arena, where 玄冥, the lowest
    // opponent, is challenged: both battles play and the result lies over the last; its sure
    // brings the arena back, whose return opens the card, and the bar's return shows the hub.
    {"arena_fight",
     kArenaButton,
     {
         {"entry", 250, {}, "Layer/DouFa_03 as MatchMagicalScene", Tap{300, 165, 90}},
         {"card", 550, {}, "Layer/JingJiChang_03 as ArenaMainScene", Tap{600, 240, 580}},
         {"arena", 900, {ArenaService}, "Layer/JingJiChang_01 as ArenaLayer", Tap{950, 300, 580}},
         {"battle", 1250, {ArenaService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
         // Two battles play before the result; it is shot and left well after they end.
         {"result", 3600, {}, "Layer/ZhanDouJieSu_PVP as ArenaResult", Tap{3650, 240, 550}},
         {"arena_again", 4000, {ArenaService}, "Layer/JingJiChang_01 as ArenaLayer", Tap{4050, 430, 30}},
         {"card_again", 4350, {}, "Layer/JingJiChang_03 as ArenaMainScene", barReturn(4400)},
         {"hub", 4700, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
    // The more menu's tower button opens the map on its first page of floors. A drag up the map
    // asks for the second page, and a short drag lays it out; floor 3 is tapped, its detail's
    // fight is won and played back, and the result's confirm loads the map afresh. Floor 7's gold
    // box is opened, its goods shown and confirmed, and the bottom bar's main item shows the hub.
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
         {"map_last", 3550, {}, nullptr, mainItem(3600)},
         hubAgain(3900),
     }},
    // The rankings from the more menu: the combat power tab, back to the level tab, 云中鹤 looked up,
    // back to the same list, back to the more menu, whose close shows the hub.
    {"rankings",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 353, 439}},
         {"level", 600, {RankService}, "Layer/PaiHangBang as RankScene", Tap{650, 180, 72}},
         {"power", 900, {RankService}, nullptr, Tap{950, 70, 72}},
         {"level_again", 1200, {RankService}, nullptr, Tap{1250, 240, 390}},
         {"stranger", 1500, {FriendSerivice}, "Layer/RankUserHandler as RankItemTips", Tap{1550, 430, 30}},
         {"level_kept", 1800, {}, "Layer/PaiHangBang as RankScene", Tap{1950, 430, 30}},
         {"more_again", 2250, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{2300, 440, 60}},
         {"hub", 2600, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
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
    // The hub's chat button opens the public channel under its top message; the top and guild tabs
    // show their channels and the public tab the public one again, where a typed message is sent
    // and the channel comes back with it. 赤炎's message opens the action box on him: he is added
    // (the server's words toasted) and, after the question, blacklisted; close leaves the chat,
    // whose return shows the hub.
    {"chat",
     Tap{50, 50, 590},
     {
         {"public", 300, {Chat}, "Layer/LiaoTian as ChatScene", Tap{350, 300, 75}},
         {"top", 650, {Chat}, nullptr, Tap{700, 70, 75}},
         {"guild", 1000, {Chat}, nullptr, Tap{1050, 185, 75}},
         {"public_again", 1350, {Chat}, nullptr, Tap{1400, 125, 110}, "今晚一起打世界BOSS"},
         {"typed", 1650, {}, nullptr, Tap{1700, 290, 110}},
         {"sent", 2000, {Chat}, nullptr, Tap{2050, 240, 394}},
         {"player", 2350, {FriendSerivice}, "Part/LiaoTianPart_02 as ChatFunctionLayer", Tap{2400, 155, 385}},
         {"added", 2445, {FriendSerivice}, nullptr, Tap{2700, 155, 440}},
         {"ignore", 3000, {}, "Layer/Common/TongYongTiShi2.ccbi as YesNoBox", Tap{3050, 165, 435}},
         {"ignored", 3350, {FriendSerivice}, nullptr, Tap{3400, 240, 495}},
         {"chat_again", 3700, {}, nullptr, Tap{3750, 430, 30}},
         hubAgain(4100),
     }},
    // The more menu's message button opens the message centre on all his mail: the system
    // notice opens (marked read) and closes back to the reloaded list, 青萝's friend request is
    // agreed to, 凌霄's private message opens their conversation, where a message is written and
    // sent, the duel report opens (marked read) and its replay plays the lost battle, whose result
    // confirms back to the centre; its close asks for the role and opens the more menu again.
    {"mail",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 330, 160}},
         {"centre", 600, {Message}, "Layer/YouXiXinXi.ccbi as MessageScene", Tap{650, 240, 185}},
         {"notice", 900, {Message}, "Part/XinXiPart01.ccbi as MessageSystemDetailLayer", Tap{950, 425, 135}},
         {"centre_again", 1250, {Message}, nullptr, Tap{1300, 240, 285}},
         {"request", 1550, {Message}, "Part/XinXiPart02.ccbi as MessageRequestDetailLayer", Tap{1600, 110, 525}},
         {"agreed", 1900, {FriendSerivice, Message}, nullptr, Tap{1950, 240, 385}},
         {"conversation", 2250, {Message}, "Part/XinXiPart03.ccbi as MessagePrivateDetailLayer", Tap{2300, 160, 549},
          "八点见"},
         {"typed", 2500, {}, nullptr, Tap{2550, 365, 550}},
         {"sent", 2800, {Message}, nullptr, Tap{2850, 435, 85}},
         {"centre_third", 3150, {Message}, nullptr, Tap{3200, 240, 485}},
         {"report", 3450, {Message}, "Part/XinXiPart04.ccbi as MessageBattleDetailLayer", Tap{3500, 110, 525}},
         {"battle", 3800, {Message}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
         {"result", 4500, {}, "Layer/ZhanDouJieSu_ZB.ccbi as MessageBattleResult", Tap{4550, 240, 510}},
         {"centre_last", 4850, {Message}, "Layer/YouXiXinXi.ccbi as MessageScene", Tap{4900, 430, 30}},
         {"more_again", 5200, {Hero}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{5250, 440, 60}},
         {"hub", 5550, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
     }},
    // The more menu's announcement button pushes the board over the hub's scene with the three
    // announcements (their pictures are not served, so the rows keep their frames); the first one
    // opens, its sure tells the server it was read, and the board's close shows the more menu in
    // the main scene again, whose close shows the hub.
    {"announcements",
     Tap{50, 330, 590},
     {
         {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 238}},
         {"board", 650, {GetAnnouncement}, "Scene/AnnounceScene.ccbi as AnnounceScene", Tap{700, 240, 142}},
         {"announcement", 950, {}, "Layer/AnnounceDetailLayer.ccbi as AnnouncementDetailLayer", Tap{1000, 245, 570}},
         {"board_again", 1250, {GetAnnouncement}, nullptr, Tap{1300, 240, 650}},
         {"more_again", 1600, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{1650, 440, 60}},
         {"hub", 1950, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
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
          std::nullopt, std::nullopt, Drag{400, 420, 90, 30, 90}},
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
    // shows its goods and the row its drawn button; the ranking lists six, its award is given,
    // and after its close the bar's return goes back to the hub.
    {"consume_activity",
     Tap{50, 420, 160},
     {
         {"board", 350, {GeneralActivityService, GeneralActivityService}, "Layer/QiRiLi_01.ccbi as SevenDayGiftLayer",
          std::nullopt, std::nullopt, Drag{400, 420, 90, 30, 90}},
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
          Drag{750, 420, 90, 30, 90}},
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

// Names the leg in the test's description.
void PrintTo(const Leg& leg, std::ostream* out)
{
    *out << leg.name;
}

class VeteranLegTest : public testing::TestWithParam<Leg> {};

TEST_P(VeteranLegTest, TheVeteranPlaysTheLegFromTheHubBackToIt)
{
    const Leg& leg = GetParam();
    std::vector<Stop> road = kVeteranLogin;
    const int start = kVeteranLogin.back().frame;
    road.back().leave = Tap{start + leg.leaveHub.frame, leg.leaveHub.x, leg.leaveHub.y};
    for (Stop stop : leg.stops) {
        stop.name = leg.name + "-" + stop.name;
        stop.frame += start;
        if (stop.leave) stop.leave->frame += start;
        if (stop.drag) stop.drag->frame += start;
        road.push_back(stop);
    }
    playRoad("veteran", road, "veteran", kVeteranLogin.size());
}

INSTANTIATE_TEST_SUITE_P(Veteran, VeteranLegTest, testing::ValuesIn(kVeteranLegs),
                         [](const testing::TestParamInfo<Leg>& info) { return info.param.name; });

// A developer road: the host opens a developer tool in place of the channel logo (the library of
// the tests has the tools) and plays it against the veteran scenario; its shots are named
// developer/TOOL-STOP. The host must print each of `printed` (as a part of a line) and never
// `neverPrinted`, a masked answer typed into a password box.
struct DeveloperRoad {
    std::string tool;
    std::vector<Stop> stops;
    std::vector<std::string> printed = {};
    std::string neverPrinted = "";
};

constexpr int DebugService = RequestEnum_Command_DebugService;

const std::vector<DeveloperRoad> kDeveloperRoads = {
    // The server picker lists the one endpoint its Host_Info.plist names (the stand-in's); a list
    // shorter than its frame stands at the frame's top. Choosing it shows the splash, whose version
    // check and board reach that endpoint.
    {"servers",
     {
         {"picker", 30, {}, nullptr, Tap{60, 240, 210}},
         {"splash", 150, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
         {"board", 500, {PreLoginService, PreLoginService}, "Layer/LoginScene_08.ccbi as LoginAnnounce", std::nullopt},
     },
     {"[ServerListScene] chosen: 替身服"}},
    // The agent login takes the veteran's user id, the agent's account and password (masked), and
    // its login opens the logged-in screen as the veteran.
    {"agent",
     {
         {"login", 30, {}, nullptr, Tap{40, 286, 214}, "20417"},
         {"user_id", 90, {}, nullptr, Tap{100, 286, 284}, "agent-7"},
         {"account", 150, {}, nullptr, Tap{160, 286, 354}, "qingyun-agent"},
         {"typed", 220, {}, nullptr, Tap{230, 126, 541}},
         {"logged_in", 500, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", std::nullopt},
     },
     {},
     "qingyun-agent"},
    // The demo's button plays the veteran's lost fight from the debug service; its end opens a
    // new demo.
    {"demo",
     {
         {"demo", 30, {}, "Scene/DemoScene.ccbi as DemoScene", Tap{60, 240, 540}},
         {"battle", 350, {DebugService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
         {"demo_again", 1300, {}, "Scene/DemoScene.ccbi as DemoScene", std::nullopt},
     },
     {"[DemoLayer] battleDebugResponse success"}},
    // The battle-effect demo: two cards and the effect flying from the enemy at the player.
    {"effects",
     {
         {"cards", 40, {}, "Animation/BattleCard.ccbi as BattleUnit", std::nullopt},
     },
     {"[BTDemoLayer] showActionEffect seqID:2"}},
    // The texture overlay over the channel logo; its dump writes the cached textures to the log.
    {"textures",
     {
         {"overlay", 30, {}, "Layer/DebugLayer.ccbi as DebugLayer", Tap{40, 170, 30}},
         {"dumped", 60, {}, nullptr, std::nullopt},
     },
     {"[DebugLayer] onEnter", "TextureCache: "}},
};

void PrintTo(const DeveloperRoad& road, std::ostream* out)
{
    *out << road.tool;
}

class DeveloperRoadTest : public testing::TestWithParam<DeveloperRoad> {};

TEST_P(DeveloperRoadTest, TheHostOpensTheToolInPlaceOfTheLogoAndPlaysIt)
{
    const DeveloperRoad& tool = GetParam();
    std::vector<Stop> road;
    for (Stop stop : tool.stops) {
        stop.name = tool.tool + "-" + stop.name;
        road.push_back(stop);
    }
    // The picker's own endpoint table, naming the stand-in, in the resource folder the host names.
    testsupport::TempDir resources;
    std::filesystem::create_directories(resources.path() + "Data");
    const auto arguments = [&](const std::string& endpoint) {
        std::ofstream(resources.path() + "Data/Host_Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>替身服</key><string>"
            << endpoint << "</string>\n</dict>\n</plist>\n";
        return "--res-path '" + resources.path() + "' --developer-tool " + tool.tool;
    };
    hosttest::HostRun run;
    playRoad("veteran", road, "developer", 0, {}, arguments, &run);
    const std::string printed = run.joined();
    EXPECT_NE(std::string::npos, printed.find("engine: desktop host developer tool: " + tool.tool)) << printed;
    for (const std::string& part : tool.printed) EXPECT_NE(std::string::npos, printed.find(part)) << part;
    if (!tool.neverPrinted.empty()) {
        EXPECT_EQ(std::string::npos, printed.find(tool.neverPrinted)) << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Developer, DeveloperRoadTest, testing::ValuesIn(kDeveloperRoads),
                         [](const testing::TestParamInfo<DeveloperRoad>& info) { return info.param.tool; });

} // namespace
