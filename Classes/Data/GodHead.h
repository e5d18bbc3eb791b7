#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

// The records of the god-head service's replies: stones, exchange configurations, hunting places,
// heroes with their inlaid stones. Plain reference-counted holders with public fields named after
// the wire fields; GodHeadData creates and owns them. Main thread only.

// One stone of the temporary package, the backpack or a hero's slot.
class GodHead : public engine::Ref {
public:
    static GodHead* create();
    bool init() { return true; }

    std::string uuid;
    std::int32_t lock = 0;
    // 1 for a fragment, labelled by its name alone.
    std::int32_t isFragment = 0;
    std::int32_t count = 0;
    // Non-zero: the hunted dialog offers no take.
    std::int32_t canShell = 0;
    std::int32_t spriteId = 0;
    std::string wearerId;
    std::string des;
    std::int32_t index = -1;
    std::string name;
    // A GodHeadEnum.Quqlity value.
    std::int32_t quality = 0;
    std::int32_t level = 0;

protected:
    GodHead() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One configuration the exchange screen offers for fragments.
class GodHeadCfg : public engine::Ref {
public:
    static GodHeadCfg* create();
    bool init() { return true; }

    std::string id;
    std::string name;
    std::int32_t quality = 0;
    std::int32_t basePower = 0;
    std::int32_t showLevel = 0;
    std::int32_t exchangeFragment = 0;
    std::int32_t exchangeLevel = 0;
    std::string propertyName;
    std::int32_t propertyValue = 0;
    std::int32_t increaseValue = 0;
    std::int32_t isShow = 0;
    std::int32_t canShell = 0;
    std::int32_t price = 0;
    std::string des;
    std::int32_t spriteId = 0;

protected:
    GodHeadCfg() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One hunting place; below a count of 1 it is dim and cannot be hunted.
class FairylandWrapper : public engine::Ref {
public:
    static FairylandWrapper* create();
    bool init() { return true; }

    // Sent as huntId.
    std::string id;
    std::string name;
    std::int32_t coupon = 0;
    std::int32_t count = 0;

protected:
    FairylandWrapper() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One inlaid stone of a hero: the slot and the stone, which the entry owns.
class RoleGodHeadLayout : public engine::Ref {
public:
    static RoleGodHeadLayout* create();
    bool init();

    engine::Retained<GodHead> godHead;
    std::int32_t index = 0;

protected:
    RoleGodHeadLayout() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One hero with his god-head slots.
class GodHeadRole : public engine::Ref {
public:
    static GodHeadRole* create();
    bool init();

    int getGodHeadLayoutSize() const;
    // Null for an index outside the list.
    RoleGodHeadLayout* getGodHeadLayoutAt(int index) const;
    void cleanGodHeadLayout();

    std::string heroId;
    std::string heroName;
    std::int32_t level = 0;
    std::int32_t heroSpirite = 0;
    std::int32_t layInUsed = 0;
    std::int32_t godPower = 0;
    // RoleGodHeadLayout entries, wire order.
    engine::Retained<engine::Array> godHeadLayoutList;
    // The open level of each wire entry, in wire order.
    std::vector<std::int32_t> openLevels;

protected:
    GodHeadRole() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
