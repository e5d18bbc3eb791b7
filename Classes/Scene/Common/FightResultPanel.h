#pragma once

#include "Scene/UI/WidgetHolder.h"

#include "engine/layout/LayoutBindings.h"

#include <array>
#include <cstddef>

// The widgets the tower's and the dungeon's fight results both lay out under the same names: the
// goods won in five slots, the outcome picture, its stars and statue, the goods strip and the
// sure, fight again and replay buttons. A base of FightResultScreen. Main thread only.
struct FightResultPanel {
    static constexpr std::size_t kGoodsSlots = 5;

    // The widgets added to a result screen's table; the goods slots are numbered from 1.
    template <class Screen>
    static engine::LayoutBindings<Screen> bind(engine::LayoutBindings<Screen> table)
    {
        using P = FightResultPanel;
        table.template row<engine::Sprite, kGoodsSlots>("m_GetGoods", &P::m_GetGoods, 1)
            .template row<engine::Sprite, kGoodsSlots>("m_GetGoodsBG", &P::m_GetGoodsBG, 1)
            .template row<engine::Label, kGoodsSlots>("m_GetGoodsCount", &P::m_GetGoodsCount, 1)
            .template member<engine::Sprite>("m_BattleResult", &P::m_BattleResult)
            .template member<engine::Sprite>("m_FirstStar", &P::m_FirstStar)
            .template member<engine::Sprite>("m_SecondStar", &P::m_SecondStar)
            .template member<engine::Sprite>("m_ThirdStar", &P::m_ThirdStar)
            .template member<engine::Sprite>("m_BattleStatueBG", &P::m_BattleStatueBG)
            .template member<engine::Sprite>("m_BattleStatue", &P::m_BattleStatue)
            .template member<engine::NineSliceSprite>("m_GetGoodsTar", &P::m_GetGoodsTar)
            .template member<engine::ControlButton>("m_OnSureButton", &P::m_OnSureButton)
            .template member<engine::ControlButton>("m_OnBattleAgainButton", &P::m_OnBattleAgainButton)
            .template member<engine::ControlButton>("m_OnSeeAgainButton", &P::m_OnSeeAgainButton);
        return table;
    }

    std::array<engine::Retained<engine::Sprite>, kGoodsSlots> m_GetGoods;
    std::array<engine::Retained<engine::Sprite>, kGoodsSlots> m_GetGoodsBG;
    std::array<engine::Retained<engine::Label>, kGoodsSlots> m_GetGoodsCount;
    engine::Retained<engine::Sprite> m_BattleResult;
    engine::Retained<engine::Sprite> m_FirstStar;
    engine::Retained<engine::Sprite> m_SecondStar;
    engine::Retained<engine::Sprite> m_ThirdStar;
    engine::Retained<engine::Sprite> m_BattleStatueBG;
    engine::Retained<engine::Sprite> m_BattleStatue;
    engine::Retained<engine::NineSliceSprite> m_GetGoodsTar;
    engine::Retained<engine::ControlButton> m_OnSureButton;
    engine::Retained<engine::ControlButton> m_OnBattleAgainButton;
    engine::Retained<engine::ControlButton> m_OnSeeAgainButton;
};
