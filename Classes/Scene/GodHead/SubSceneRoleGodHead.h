#pragma once

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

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
    int m_SelectedIndex = 0;
    engine::Retained<engine::Array> backgroundList;
    engine::Retained<engine::Array> spriteList;
    engine::Retained<engine::Array> nameList;
    engine::Retained<engine::Array> nameBGList;
    engine::Retained<engine::Array> actionList;
};
