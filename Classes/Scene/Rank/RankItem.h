#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of a ranking list: the place (a crown for the top three rows, else the number), the
// head picture in its frame, the name and two value columns. The lists keep a cell's row and
// refill it by index; the row only shows data and never enters the stage itself. Main thread only.
class RankItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/PaiHangBangPart";
    static constexpr const char* kLayoutClass = "RankItem";

    static RankItem* create();

    // Fills the row from entry `index` of the ranking data's current list: its place counts from
    // the top, the list's highest index; the head picture, nick and two values by the list (a
    // guild row hides the head pictures and centres the guild's name).
    void updateRankItemAtIndex(int index);
    // Fills the row from entry `index` of the arena ranking: its place counts from the top, the
    // list's highest index; the head picture, nick, level and combat power.
    void updateArenaRankItemAtIndex(int index);

    // The row does nothing on the stage and takes no touch of its own.
    void onEnter() override {}
    void onExit() override {}

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RankItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The head pictures shown and the name anchored at its left, as every fill starts.
    void resetColumns();
    // Crown and background for places 1 to 3, else the place number.
    void showPlace(int place, int placeNumber);

    engine::Retained<engine::Sprite> m_Rank;
    engine::Retained<engine::Label> m_RankOut;
    engine::Retained<engine::Sprite> m_BackGround;
    engine::Retained<engine::Sprite> m_HeadSprite;
    engine::Retained<engine::Sprite> m_HeadSpriteBG;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Part;
};

class RankItemNodeLoader : public engine::CustomNodeLoader<RankItem, engine::LayerLoader> {
public:
    static RankItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static RankItem* load();
};
