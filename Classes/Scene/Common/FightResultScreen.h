#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Common/FightResultPanel.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <array>

// What the tower's and the dungeon's fight results do alike over their one panel: the places of
// the six hero rows from the layout, the goods and star lists hidden once the file is read, the
// outcome picture and stars, the three buttons ahead of the pop-up, a failed request's toast, and
// the lists let go on leaving. Each result adds its content, its handlers and its stage. Main
// thread only.
class FightResultScreen : public SubLayer,
                          public engine::LayoutBound,
                          public engine::LayoutMemberAssigner,
                          public engine::LayoutNodeLoadedListener,
                          public HttpDelegate,
                          public FightResultPanel {
public:
    static constexpr int kHeroRows = 6;
    static constexpr int kGoodsSlots = 5;
    static constexpr int kStars = 3;

    void hideStar(engine::Array* stars);
    void showStar(engine::Array* stars, int index);
    engine::Array* getHeroRows() const { return m_HeroRows; }

    // Handlers: sure, fight again and replay, each result's own.
    virtual void onSureButton(engine::Ref* sender, unsigned int controlEvent) = 0;
    virtual void onBattleAgainButton(engine::Ref* sender, unsigned int controlEvent) = 0;
    virtual void onSeeAgainButton(engine::Ref* sender, unsigned int controlEvent) = 0;

    void onExecuteHttpError(int code, const char* text) override;

    // Leaving: what the result lets go first, then the lists and the reply slot.
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding: the panel's widgets and handlers, the hero rows' places and the lists made
    // once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    FightResultScreen() = default;

    // The panel's widgets and the three handlers, added to a result's table.
    template <class Screen>
    static engine::LayoutBindings<Screen> bind(engine::LayoutBindings<Screen> table)
    {
        engine::LayoutBindings<Screen> bound = FightResultPanel::bind(std::move(table));
        bound.control("onSureButton", &FightResultScreen::onSureButton)
            .control("onBattleAgainButton", &FightResultScreen::onBattleAgainButton)
            .control("onSeeAgainButton", &FightResultScreen::onSeeAgainButton);
        return bound;
    }

    // Adds a row per hero, six at most, at the places to the panel and to the list.
    template <class MakeRow>
    void addHeroRows(int heroes, const std::array<engine::Point, kHeroRows>& positions, engine::Array* rows,
                     MakeRow makeRow)
    {
        for (int i = 0; i < kHeroRows && i < heroes; ++i) {
            if (engine::Node* row = makeRow(positions[static_cast<std::size_t>(i)], i)) {
                rows->addObject(row);
                addChild(row);
            }
        }
    }
    // The statue and its backdrop of a lost or tied fight, or the victory's title for its stars,
    // then the stars won; true for a lost or tied fight.
    bool showOutcome(int resultType, int starLevel);
    // What the result lets go as it leaves, before the lists.
    virtual void leaveResult() = 0;
    // The get-stronger box, over a lost fight's result.
    void showStrengthenTips(float dt);

    std::array<engine::Point, kHeroRows> m_RowPositions;
    engine::Retained<engine::Array> m_GoodsPictures;
    engine::Retained<engine::Array> m_GoodsBackgrounds;
    engine::Retained<engine::Array> m_GoodsCounts;
    engine::Retained<engine::Array> m_StarSprites;
    engine::Retained<engine::Array> m_HeroRows;
};
