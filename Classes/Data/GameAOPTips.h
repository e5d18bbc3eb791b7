#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Array;
}

// One goods entry a queued tip announces. Created by the reply-header state; kept by its tip.
class GameTipsGoods : public engine::Ref {
public:
    static GameTipsGoods* create();
    bool init() { return true; }

    std::int32_t count = 0;
    std::int32_t spriteId = 0;

protected:
    GameTipsGoods() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Role levels before and after a level-up.
class GameTipsUpgrade : public engine::Ref {
public:
    static GameTipsUpgrade* create();
    bool init() { return true; }

    std::int32_t before = 0;
    std::int32_t after = 0;

protected:
    GameTipsUpgrade() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Combat power before and after a change; `type` is SIMPLE (0) or COMPLETE (1).
class GameTipsCombatPower : public engine::Ref {
public:
    static GameTipsCombatPower* create();
    bool init() { return true; }

    std::int32_t type = 0;
    std::int32_t before = 0;
    std::int32_t after = 0;

protected:
    GameTipsCombatPower() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The functions that became available, in header order, and what the tip says of them.
class GameTipsFunctionOpen : public engine::Ref {
public:
    static GameTipsFunctionOpen* create();
    bool init() { return true; }

    std::vector<std::int32_t> functionOpen;
    std::string desc;

protected:
    GameTipsFunctionOpen() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// VIP levels before and after a VIP level-up and what the new level brings.
class GameTipsVIPUpgrade : public engine::Ref {
public:
    static GameTipsVIPUpgrade* create();
    bool init() { return true; }

    std::int32_t before = 0;
    std::int32_t after = 0;
    std::string desc;

protected:
    GameTipsVIPUpgrade() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One queued tip of a reply header, owning its goods and its four parts; the tip's type says which
// part is meaningful. Filled by the reply-header state or the tip player, read by the tip player
// and the tips dialogs. Main thread only.
class GameAOPTips : public engine::Ref {
public:
    static GameAOPTips* create();
    bool init();
    ~GameAOPTips() override;

    // Empties the goods list (releasing the goods) and the function-open list.
    void cleanTipsGoodsList();
    void cleanAOPTips();

    // The tip's TipsType; 0 until a header sets it.
    std::int32_t type = 0;
    // Retained GameTipsGoods, in header order.
    engine::Array* goodsList = nullptr;
    std::string name;
    std::string taskId;
    std::int32_t star = 0;
    // Set: the tip waits for a battle result or a return from battle instead of playing after
    // the reply that brought it.
    bool delay = false;
    GameTipsUpgrade* upgrade = nullptr;
    GameTipsCombatPower* combatPower = nullptr;
    GameTipsFunctionOpen* functionOpen = nullptr;
    GameTipsVIPUpgrade* vipUpgrade = nullptr;

protected:
    GameAOPTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
