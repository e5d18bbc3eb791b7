#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
// The binding template needs the members' kinds whole.
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <cstddef>
#include <string>

namespace engine {
class SpriteFrame;
}

// What the duel's fight result and a battle message's fight result show alike: the outcome
// picture and its background, up to three stars with their backgrounds, and both fighters' heads,
// names, levels and VIP pictures, the player's from the player record. Owned by its result and
// bound from the result's layout under the names below. Main thread only.
class FightResultFighters {
public:
    static constexpr const char* kDefeatTitleFrame = "ZT_ZhanBai.png";
    static constexpr const char* kDefeatBackgroundFrame = "TP_back_ZhanBai.png";
    static constexpr std::size_t kStars = 3;
    // The other fighter, as the result's holder keeps him.
    struct Rival {
        std::string nick;
        int level;
        int headSpriteId;
        int vipLevel;
    };

    // On entering: the stars hidden, the defeat pictures taken from the frame cache (the layout's
    // sheet brings them).
    void prepare();
    // Both fighters, the stars by the level (three at most) and, for a lost fight, the defeat
    // pictures in place of the layout's.
    void show(const Rival& rival, int starLevel, bool lost);
    // The picture of a VIP level from 0 to 10; an empty sprite for any other level.
    static engine::Sprite* vipSpriteOfLevel(int level);

    // The part's members, added to its result's binding table.
    template <class T, class Holder>
    static engine::LayoutBindings<T>& bind(engine::LayoutBindings<T>& table, Holder T::*part)
    {
        using F = FightResultFighters;
        return table.member("m_ResultImage", part, &F::m_ResultImage)
            .member("m_ResultBGImage", part, &F::m_ResultBGImage)
            .member("m_ActivePlayerImage", part, &F::m_ActivePlayerImage)
            .member("m_PosivePlayerImage", part, &F::m_PosivePlayerImage)
            .member("m_ActivePlayerName", part, &F::m_ActivePlayerName)
            .member("m_PosivePlayerName", part, &F::m_PosivePlayerName)
            .member("m_ActivePlayerLevel", part, &F::m_ActivePlayerLevel)
            .member("m_PosivePlayerLevel", part, &F::m_PosivePlayerLevel)
            .member("m_ActivePlayerVIPImage", part, &F::m_ActivePlayerVIPImage)
            .member("m_PosivePlayerVIPImage", part, &F::m_PosivePlayerVIPImage)
            .row("m_Star", part, &F::m_Star)
            .row("m_StarBG", part, &F::m_StarBG);
    }

    engine::Retained<engine::Sprite> m_ResultImage;
    engine::Retained<engine::Sprite> m_ResultBGImage;
    engine::Retained<engine::Sprite> m_ActivePlayerImage;
    engine::Retained<engine::Sprite> m_PosivePlayerImage;
    engine::Retained<engine::Label> m_ActivePlayerName;
    engine::Retained<engine::Label> m_PosivePlayerName;
    engine::Retained<engine::Label> m_ActivePlayerLevel;
    engine::Retained<engine::Label> m_PosivePlayerLevel;
    engine::Retained<engine::Sprite> m_ActivePlayerVIPImage;
    engine::Retained<engine::Sprite> m_PosivePlayerVIPImage;
    // m_Star0 to m_Star2 and their backgrounds.
    std::array<engine::Retained<engine::Sprite>, kStars> m_Star;
    std::array<engine::Retained<engine::Sprite>, kStars> m_StarBG;

private:
    engine::Retained<engine::SpriteFrame> m_DefeatTitle;
    engine::Retained<engine::SpriteFrame> m_DefeatBackground;
};
