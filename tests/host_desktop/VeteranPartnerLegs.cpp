#include "VeteranLegs.h"

#include "RoadCommands.h"

namespace playthrough {

std::vector<Leg> partnerLegs()
{
    return {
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
             {"training_rolled", 1050, {HeroTrain}, nullptr, Tap{1100, 160, 550}},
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
        // The god-head button opens the hunting: a hunt at the first place finds 天罡石, insight is
        // refused, and the backpack shows the stones and the god heads the player wears. Its return
        // opens the hunting again, whose return asks for the player's role and shows the hub.
        {"god_heads",
         Tap{50, 140, 590},
         {
             {"hunting", 300, {GodHead}, "Layer/GodHead_01 as GodHeadScene", Tap{350, 55, 150}},
             {"hunted", 550, {GodHead}, nullptr, Tap{600, 185, 550}},
             {"insight_refused", 645, {GodHead}, nullptr, Tap{800, 300, 600}},
             {"backpack", 1050, {GodHead}, "Layer/GodHead_02 as GodHeadSubScene", Tap{1100, 400, 598}},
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
    };
}

} // namespace playthrough
