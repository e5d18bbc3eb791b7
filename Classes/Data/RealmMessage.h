#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

class Battle;

// The records of the realm replies, as RealmDataManager keeps them. Realm levels are zero-based
// here: the server counts from one. Main thread only.

// One attribute a realm raises, and by how much.
class RealmAddProperty : public engine::Ref {
public:
    static RealmAddProperty* create();
    bool init() { return true; }

    std::string name;
    std::int32_t addCount = 0;

protected:
    RealmAddProperty() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One realm step: what it needs, whether it is an upgrade (1) or a crossing battle (2), and its
// attribute gains in reply order.
class RealmCfgList : public engine::Ref {
public:
    static constexpr std::int32_t kUpgrade = 1;
    static constexpr std::int32_t kCrossing = 2;

    static RealmCfgList* create();
    bool init();

    RealmAddProperty* getAddPropertyAt(int index) const;
    int getAddPropertyCount() const;

    std::string name;
    std::int32_t realmLevel = 0;
    std::int32_t needExp = 0;
    std::int32_t needLevel = 0;
    std::string monsterTeamId;
    std::string monsterTeamName;
    std::int32_t monsterTeamLevel = 0;
    std::int32_t upgradeOrCrossingdisaster = 0;
    // RealmAddProperty records.
    engine::Retained<engine::Array> addProperties;

protected:
    RealmCfgList() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One hero's realm: its current realm as an index into the configurations.
class RealmHeroList : public engine::Ref {
public:
    static RealmHeroList* create();
    bool init() { return true; }

    std::string roleId;
    std::int32_t level = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t highLightSpriteId = 0;
    std::int32_t currentRealmLevel = 0;

protected:
    RealmHeroList() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One realm list reply: the player's realm experience, the heroes in reply order and the
// configurations in the reverse of it, so position i holds realm level i.
class RealmMessage : public engine::Ref {
public:
    static RealmMessage* create();
    bool init();

    RealmHeroList* getHeroAt(int index) const;
    int getHeroCount() const;
    // Null for an index outside the list, a negative one included.
    RealmCfgList* getConfigAt(int index) const;
    int getConfigCount() const;

    std::int64_t exp = 0;
    engine::Retained<engine::Array> heroes;
    engine::Retained<engine::Array> configs;

protected:
    RealmMessage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// A helper candidate, and also the record of the hero about to cross.
class RealmSelectHero : public engine::Ref {
public:
    static RealmSelectHero* create();
    bool init() { return true; }

    std::int32_t force = 0;
    std::int32_t trick = 0;
    std::int32_t spell = 0;
    std::string skillName;
    std::int32_t headSpriteId = 0;
    std::int32_t highLightSpriteId = 0;
    std::int32_t level = 0;
    std::string name;
    std::string roleId;
    std::string career;
    std::string realmName;

protected:
    RealmSelectHero() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One crossing fight: its battle reports and the server's words on it; the screen that starts
// the battle marks it shown and names the hero that crossed.
class RealmFightResult : public engine::Ref {
public:
    static RealmFightResult* create();
    bool init() { return true; }
    ~RealmFightResult() override;

    std::vector<Battle> battles;
    bool shown = false;
    std::int32_t heroIndex = 0;
    std::string reason;
    bool won = false;

protected:
    RealmFightResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
