/*
 * Builds the veteran's roads: the fixed login road, the joining of a leg to it, and small makers
 * for stops and taps that several legs share. The makers take frames counted from the leg's hub,
 * and legRoad alone turns them into frames of the whole run.
 */
#include "VeteranRoad.h"

#include "RoadCommands.h"

namespace playthrough {

const std::vector<Stop>& veteranLogin()
{
    // Built once and handed out by reference. The hub has to stay the last stop, as legRoad reads
    // its frame as the leg's zero and gives it the tap that leaves it.
    static const std::vector<Stop> road = {
        {"login-channel_logo", 60, {}, nullptr, std::nullopt},
        {"login-splash", 210, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
        {"login-board", 450, {PreLoginService, PreLoginService}, "Layer/LoginScene_08.ccbi as LoginAnnounce",
         Tap{500, 240, 608}},
        {"login-login", 800, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{850, 350, 475}},
        {"login-zone_list", 1150, {Login}, "Layer/LoginScene_05.ccbi as ZoneListLayer", Tap{1200, 230, 340}},
        {"login-zone_chosen", 1450, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{1500, 240, 580}},
        {"login-hub", 1850, {Hero, GeneralActivityService}, "Scene/GameMainScene.ccbi as GameMainScene", std::nullopt},
    };
    return road;
}

std::vector<Stop> legRoad(const Leg& leg)
{
    // A copy, so the leg's tap and stops don't end up in the shared login road.
    std::vector<Stop> road = veteranLogin();
    // With the hub at 1850, a leaving tap at 50 falls in frame 1900, and a stop at 250 with its
    // tap at 300 becomes 2100 and 2150.
    const int start = veteranLogin().back().frame;
    road.back().leave = Tap{start + leg.leaveHub.frame, leg.leaveHub.x, leg.leaveHub.y};
    // Taken by value, as the name and frames are rewritten while the leg stays as it was.
    for (Stop stop : leg.stops) {
        stop.name = leg.name + "-" + stop.name;
        stop.frame += start;
        // A stop's tap and drag carry frames of their own, so each is moved by the same start;
        // left alone, they would fall before their stop.
        if (stop.leave) stop.leave->frame += start;
        if (stop.drag) stop.drag->frame += start;
        road.push_back(stop);
    }
    return road;
}

Stop hubAgain(int frame)
{
    // Legs that come back through the more menu write their own hub stop instead, without Hero.
    return {"hub", frame, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt};
}

Stop partnerScreen(const char* name, int frame, Tap leave)
{
    return {name, frame, {Hero}, "Layer/HuoBan_01.ccbi as PartnerScene", leave};
}

Tap partnerReturn(int frame)
{
    return Tap{frame, 440, 588};
}

Stop tavern(const char* name, int frame, Tap leave)
{
    return {name, frame, {}, "Layer/QiYuShouYe as TavernTopView", leave};
}

Tap topReturn(int frame)
{
    return Tap{frame, 430, 80};
}

Stop practicePlaces(int frame, Tap leave)
{
    return {"places", frame, {HeroPracticeService}, "Layer/DongFu_01 as HeroPracticeScene", leave};
}

Stop soulShop(const char* name, int frame, Tap leave)
{
    return {name, frame, {Hero}, "Layer/JiuGuan_03.ccbi as HeroSoulScene", leave};
}

Tap mainItem(int frame)
{
    return Tap{frame, 48, 675};
}

Stop dungeonHub(const char* name, int frame, Tap leave)
{
    return {name, frame, {MapService}, "Layer/FuBen_01 as CopyScene", leave};
}

Tap barReturn(int frame)
{
    return Tap{frame, 445, 56};
}

} // namespace playthrough
