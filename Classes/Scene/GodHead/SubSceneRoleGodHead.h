#pragma once

#include "Scene/GodHead/GodHeadStoneRow.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"

#include <array>
#include <string>

class GodHeadData;
class GodHeadRole;

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

// The hero half of the god-head backpack screen: the selected hero's eight slots, open or locked,
// with the stones inlaid there, and his name, level and god power. A slot stone holding a stone
// carries its GodHead as its user object; a locked slot shows the lock, which carries none. The
// screen binds its layout's widgets into it; main thread only.
class SubSceneRoleGodHead : public engine::Ref, public GodHeadStoneRow<8> {
public:
    static constexpr int kSlots = 8;

    static SubSceneRoleGodHead* create(GodHeadData* data);
    bool init(GodHeadData* data);

    // Collects the bound widgets and starts the turning actions.
    void onLayoutRead();
    // Selects the hero at that place; with none there only the index is kept.
    void updateGodHead(int heroIndex);
    void updateList(int heroIndex);
    // The selected hero, or null.
    GodHeadRole* getRole() const;
    int getSelectedIndex() const { return m_SelectedIndex; }

    // Hit tests in window points, in slot order: a slot stone holding a stone, or a slot
    // background open or locked; null for none.
    engine::Sprite* getSpriteByTouchPoint(const engine::Point& point) const;
    engine::Sprite* getBGSpriteByTouchPoint(const engine::Point& point) const;
    // The slot 0-7 of a slot background; -1 for another sprite.
    int getBackgroundSpriteIndex(const engine::Ref* sprite) const;
    bool contains(const engine::Ref* sprite) const;
    bool backgroundContains(const engine::Ref* sprite) const;
    // Forgets a slot stone and its turning action; another sprite changes nothing.
    void removeSprite(const engine::Ref* sprite);
    // What a touch on a slot frame tells: the level at which that locked slot opens, followed by
    // the text of "CopyScene_Level_Open"; empty for an open slot, a slot past the hero's list of
    // open levels, another sprite or no hero.
    std::string openLevelTextOf(const engine::Ref* slotFrame) const;

    // Binds the slot widgets of a screen's layout (m_RoleBGSprite0 to m_HeroName) into the holder
    // the screen keeps in `part`.
    template <class Screen>
    static engine::LayoutBindings<Screen>& bindSlots(engine::LayoutBindings<Screen>& table,
                                                     engine::Retained<SubSceneRoleGodHead> Screen::*part);

    // Lists in slot order.
    engine::Array* getSpriteList() const { return spriteList; }
    engine::Array* getBackgroundList() const { return backgroundList; }

    // Emptying, as the slots go; the stones' actions stop first.
    void cleanSpriteList();
    void cleanBackgroundSpriteList();
    void cleanNameList();
    void cleanActionList();
    void cleanRoleNameBGList();

    std::array<engine::Retained<engine::Sprite>, kSlots> m_RoleBGSprite;
    engine::Retained<engine::Label> m_HeroPower;
    engine::Retained<engine::Label> m_HeroLevel;
    engine::Retained<engine::Label> m_HeroName;

protected:
    SubSceneRoleGodHead() = default;
    ~SubSceneRoleGodHead() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void resetSlot(int slot, bool open);

    GodHeadData* m_Data = nullptr;
    // No hero until one is selected.
    int m_SelectedIndex = -1;
    engine::Retained<engine::Array> backgroundList;
    engine::Retained<engine::Array> spriteList;
    engine::Retained<engine::Array> nameList;
    engine::Retained<engine::Array> nameBGList;
    engine::Retained<engine::Array> actionList;
};

template <class Screen>
engine::LayoutBindings<Screen>& SubSceneRoleGodHead::bindSlots(engine::LayoutBindings<Screen>& table,
                                                               engine::Retained<SubSceneRoleGodHead> Screen::*part)
{
    using Hero = SubSceneRoleGodHead;
    table.row("m_RoleBGSprite", part, &Hero::m_RoleBGSprite);
    return bindRow(table, "m_Role", part)
        .member("m_HeroPower", part, &Hero::m_HeroPower)
        .member("m_HeroLevel", part, &Hero::m_HeroLevel)
        .member("m_HeroName", part, &Hero::m_HeroName);
}
