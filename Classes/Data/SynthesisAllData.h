#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

// The records of the synthesis replies, as SynthesisDataManager keeps them. Screens read their
// fields directly and keep borrowed pointers only. Main thread only.

// One card kind the player holds, with its pictures; its type is the synthesis type of its
// requests (JADE_WHITE to JADE_VIOLET).
class SynthesisCellPartData : public engine::Ref {
public:
    static SynthesisCellPartData* create();
    bool init() { return true; }

    std::int32_t type = 0;
    std::int32_t count = 0;
    std::int32_t spriteId = 0;
    std::int32_t highlightSpriteId = 0;

protected:
    SynthesisCellPartData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One ingredient of a recipe. Its own count is kept for drug lists only; a card list keeps it in
// its page.
class SynthesisSrcItem : public engine::Ref {
public:
    static SynthesisSrcItem* create();
    bool init() { return true; }

    std::int32_t synthetizeType = 0;
    std::int32_t goodsSpriteId = 0;
    std::string goodsModelId;
    std::string goodsModelName;
    std::int32_t count = 0;
    std::int32_t own = 0;
    std::string description;

protected:
    SynthesisSrcItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One recipe: its result and its ingredients in reply order.
class SynthesisDstList : public engine::Ref {
public:
    static SynthesisDstList* create();
    bool init();

    // Null for an index outside the list.
    SynthesisSrcItem* getSrcItemAt(int index) const;
    int getSrcItemCount() const;

    std::string id;
    std::int32_t synthetizeType = 0;
    std::int32_t goodsSpriteId = 0;
    std::string goodsModelName;
    std::int32_t count = 0;
    bool completed = false;
    std::int32_t goodsQuality = 0;
    // SynthesisSrcItem records.
    engine::Retained<engine::Array> srcItems;

protected:
    SynthesisDstList() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One page of recipes, with what a card list says of the cards its recipes consume; the card
// screen advances its page number as further pages merge in.
class SynthesisAllData : public engine::Ref {
public:
    static SynthesisAllData* create();
    bool init();

    // Null for an index outside the list.
    SynthesisDstList* getDstAt(int index) const;
    int getDstCount() const;

    std::int32_t ownCount = 0;
    bool isLastPage = false;
    std::int32_t pageNo = 1;
    // SynthesisDstList records.
    engine::Retained<engine::Array> dstList;

protected:
    SynthesisAllData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
