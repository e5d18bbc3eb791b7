#include "VeteranLegs.h"

#include "RoadCommands.h"

namespace playthrough {

std::vector<Leg> hubLegs()
{
    return {
        // The hub's online gift is still counting down, so taking it is refused and the online gift
        // dialog opens, whose close asks for the hub again; the player summary opens the details,
        // whose buy button offers stamina, which is bought (the details are asked again), and the
        // return goes back to the hub.
        {"hub",
         Tap{50, 330, 160},
         {
             {"online_refused", 150, {GeneralActivityService}, "Layer/ZaiXianLiBaoPart.ccbi as OnlineGiftLayer",
              Tap{300, 415, 100}},
             {"hub_again", 600, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", Tap{650, 160, 60}},
             {"details", 900, {Hero}, "Layer/ShouYeXinXi.ccbi as MainDetails", Tap{950, 150, 530}},
             {"power_offer", 1200, {ShopService}, "Part/ShouYeXinXiPart.ccbi as PowerBuy", Tap{1250, 240, 505}},
             {"power_bought", 1500, {ShopService, Hero}, nullptr, Tap{1550, 410, 65}},
             hubAgain(1850),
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
    };
}

} // namespace playthrough
