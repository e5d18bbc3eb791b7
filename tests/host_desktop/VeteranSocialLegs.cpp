#include "VeteranLegs.h"

#include "RoadCommands.h"

namespace playthrough {

namespace {

// The viewer's tabs and return, as taps.
constexpr int kGodHeadTabX = 184;
constexpr int kSkillTabX = 296;
constexpr int kTabY = 148;
constexpr int kViewerReturnX = 440;
constexpr int kViewerReturnY = 588;

// A leg that reaches another player's heroes by `way` and ends in the hero viewer, shown in
// `frame`: its god-head tab shows his heroes' god heads, its skill tab opens nothing (the page
// stays), and its return shows the hub.
Leg heroViewerLeg(const char* name, Tap leaveHub, std::vector<Stop> way, int frame)
{
    way.push_back({"heroes", frame, {Hero}, "Layer/ChaKanJueSeXinXi_01.ccbi as HeroInfoScene",
                   Tap{frame + 50, kGodHeadTabX, kTabY}});
    way.push_back({"god_heads", frame + 350, {GodHead}, "Layer/ChaKanJueSeXinXi_02.ccbi as HeroInfoGodHeadLayer",
                   Tap{frame + 400, kSkillTabX, kTabY}});
    way.push_back({"skills", frame + 650, {}, nullptr, Tap{frame + 700, kViewerReturnX, kViewerReturnY}});
    way.push_back(hubAgain(frame + 1050));
    return {name, leaveHub, std::move(way)};
}

} // namespace

std::vector<Leg> socialLegs()
{
    return {
        // 凌霄's card from the friend hub shows his heroes, not 逍遥子's, in the viewer.
        heroViewerLeg("friend_heroes", Tap{50, 330, 590},
                      {
                          {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 539}},
                          {"friends", 600, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{650, 240, 305}},
                          {"card", 900, {}, "Layer/Haoyou_03 as FriendDetailItem", Tap{950, 240, 520}},
                      },
                      1250),
        // 云中鹤, a stranger third on the level list, is looked up and his heroes viewed.
        heroViewerLeg("ranked_heroes", Tap{50, 330, 590},
                      {
                          {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 353, 439}},
                          {"level", 600, {RankService}, "Layer/PaiHangBang as RankScene", Tap{650, 240, 390}},
                          {"stranger", 900, {FriendSerivice}, "Layer/RankUserHandler as RankItemTips",
                           Tap{950, 240, 520}},
                      },
                      1250),
        // 赤炎's message on the public channel opens the action box on him, whose heroes button shows
        // his heroes.
        heroViewerLeg("chat_heroes", Tap{50, 50, 590},
                      {
                          {"public", 300, {Chat}, "Layer/LiaoTian as ChatScene", Tap{350, 240, 310}},
                          {"player", 650, {FriendSerivice}, "Part/LiaoTianPart_02 as ChatFunctionLayer",
                           Tap{700, 325, 385}},
                      },
                      1000),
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
        // The friend hub's signature box takes a new signature; the hub's guild tab lists the three
        // members of 逍遥派; the hub's return goes to the more menu, whose close shows the hub.
        {"friend_guild",
         Tap{50, 330, 590},
         {
             {"more", 300, {}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{350, 130, 539}},
             {"friends", 600, {FriendSerivice}, "Layer/Haoyou_01 as FriendScene", Tap{650, 400, 120}},
             {"signature_box", 900, {}, "Layer/ShuRuKuang as SignatureChange", Tap{950, 240, 310}, "青山不改，绿水长流。"},
             {"signature_typed", 1150, {}, nullptr, Tap{1200, 240, 377}},
             {"signed", 1450, {FriendSerivice}, nullptr, Tap{1500, 190, 215}},
             {"guild", 1750, {CliqueService}, "Part/BangPaiPart_03 as CliqueMemberItem", Tap{1800, 430, 30}},
             {"more_again", 2100, {Hero}, "Part/ZhuYePart.ccbi as MainMoreLayer", Tap{2150, 440, 60}},
             {"hub", 2450, {GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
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
        // On the chat's top channel the golden horn opens the horn dialog, where two golden horns
        // are typed and bought: under the purchase's toast the chat asks for the top channel again,
        // which shows three golden horns; its return shows the hub.
        {"horns",
         Tap{50, 50, 590},
         {
             {"public", 300, {Chat}, "Layer/LiaoTian as ChatScene", Tap{350, 300, 75}},
             {"top", 650, {Chat}, nullptr, Tap{700, 370, 110}},
             {"dialog", 950, {}, "Part/LiaoTianPart_03 as BuyHornLayer", Tap{1000, 185, 271}, "2"},
             {"typed", 1250, {}, nullptr, Tap{1300, 340, 270}},
             {"bought", 1340, {ShopService, Chat}, nullptr, Tap{1600, 430, 30}},
             hubAgain(2000),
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
             {"conversation", 2250, {Message}, "Part/XinXiPart03.ccbi as MessagePrivateDetailLayer", Tap{2300, 160, 534},
              "八点见"},
             {"typed", 2500, {}, nullptr, Tap{2550, 365, 535}},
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
    };
}

} // namespace playthrough
