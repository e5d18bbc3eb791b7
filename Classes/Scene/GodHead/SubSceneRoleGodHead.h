#pragma once

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"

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
class SubSceneRoleGodHead : public engine::Ref {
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

    engine::Retained<engine::Sprite> m_RoleBGSprite0;
    engine::Retained<engine::Sprite> m_RoleBGSprite1;
    engine::Retained<engine::Sprite> m_RoleBGSprite2;
    engine::Retained<engine::Sprite> m_RoleBGSprite3;
    engine::Retained<engine::Sprite> m_RoleBGSprite4;
    engine::Retained<engine::Sprite> m_RoleBGSprite5;
    engine::Retained<engine::Sprite> m_RoleBGSprite6;
    engine::Retained<engine::Sprite> m_RoleBGSprite7;
    engine::Retained<engine::Sprite> m_RoleSprite0;
    engine::Retained<engine::Sprite> m_RoleSprite1;
    engine::Retained<engine::Sprite> m_RoleSprite2;
    engine::Retained<engine::Sprite> m_RoleSprite3;
    engine::Retained<engine::Sprite> m_RoleSprite4;
    engine::Retained<engine::Sprite> m_RoleSprite5;
    engine::Retained<engine::Sprite> m_RoleSprite6;
    engine::Retained<engine::Sprite> m_RoleSprite7;
    engine::Retained<engine::Label> m_RoleName0;
    engine::Retained<engine::Label> m_RoleName1;
    engine::Retained<engine::Label> m_RoleName2;
    engine::Retained<engine::Label> m_RoleName3;
    engine::Retained<engine::Label> m_RoleName4;
    engine::Retained<engine::Label> m_RoleName5;
    engine::Retained<engine::Label> m_RoleName6;
    engine::Retained<engine::Label> m_RoleName7;
    engine::Retained<engine::Sprite> m_RoleNameBG0;
    engine::Retained<engine::Sprite> m_RoleNameBG1;
    engine::Retained<engine::Sprite> m_RoleNameBG2;
    engine::Retained<engine::Sprite> m_RoleNameBG3;
    engine::Retained<engine::Sprite> m_RoleNameBG4;
    engine::Retained<engine::Sprite> m_RoleNameBG5;
    engine::Retained<engine::Sprite> m_RoleNameBG6;
    engine::Retained<engine::Sprite> m_RoleNameBG7;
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
    return table.member("m_RoleBGSprite0", part, &Hero::m_RoleBGSprite0)
        .member("m_RoleBGSprite1", part, &Hero::m_RoleBGSprite1)
        .member("m_RoleBGSprite2", part, &Hero::m_RoleBGSprite2)
        .member("m_RoleBGSprite3", part, &Hero::m_RoleBGSprite3)
        .member("m_RoleBGSprite4", part, &Hero::m_RoleBGSprite4)
        .member("m_RoleBGSprite5", part, &Hero::m_RoleBGSprite5)
        .member("m_RoleBGSprite6", part, &Hero::m_RoleBGSprite6)
        .member("m_RoleBGSprite7", part, &Hero::m_RoleBGSprite7)
        .member("m_RoleSprite0", part, &Hero::m_RoleSprite0)
        .member("m_RoleSprite1", part, &Hero::m_RoleSprite1)
        .member("m_RoleSprite2", part, &Hero::m_RoleSprite2)
        .member("m_RoleSprite3", part, &Hero::m_RoleSprite3)
        .member("m_RoleSprite4", part, &Hero::m_RoleSprite4)
        .member("m_RoleSprite5", part, &Hero::m_RoleSprite5)
        .member("m_RoleSprite6", part, &Hero::m_RoleSprite6)
        .member("m_RoleSprite7", part, &Hero::m_RoleSprite7)
        .member("m_RoleName0", part, &Hero::m_RoleName0)
        .member("m_RoleName1", part, &Hero::m_RoleName1)
        .member("m_RoleName2", part, &Hero::m_RoleName2)
        .member("m_RoleName3", part, &Hero::m_RoleName3)
        .member("m_RoleName4", part, &Hero::m_RoleName4)
        .member("m_RoleName5", part, &Hero::m_RoleName5)
        .member("m_RoleName6", part, &Hero::m_RoleName6)
        .member("m_RoleName7", part, &Hero::m_RoleName7)
        .member("m_RoleNameBG0", part, &Hero::m_RoleNameBG0)
        .member("m_RoleNameBG1", part, &Hero::m_RoleNameBG1)
        .member("m_RoleNameBG2", part, &Hero::m_RoleNameBG2)
        .member("m_RoleNameBG3", part, &Hero::m_RoleNameBG3)
        .member("m_RoleNameBG4", part, &Hero::m_RoleNameBG4)
        .member("m_RoleNameBG5", part, &Hero::m_RoleNameBG5)
        .member("m_RoleNameBG6", part, &Hero::m_RoleNameBG6)
        .member("m_RoleNameBG7", part, &Hero::m_RoleNameBG7)
        .member("m_HeroPower", part, &Hero::m_HeroPower)
        .member("m_HeroLevel", part, &Hero::m_HeroLevel)
        .member("m_HeroName", part, &Hero::m_HeroName);
}
