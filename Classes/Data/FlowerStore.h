#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One row of the flower ranking.
class Flower : public engine::Ref {
public:
    static Flower* create();
    bool init() { return true; }

    std::int32_t rank = 0;
    // Flowers received.
    std::int32_t count = 0;
    std::string nick;

protected:
    Flower() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    // Holds the player's own row by value.
    friend class FlowerStore;
};

// The flower ranking: the total, male and female lists, pages accumulating until the ranking
// screen empties them, which of them replies are filed into, a no-more mark per list and the
// player's own row. A plain holder owned by the game-data hub, filled by its rank decoder and read
// by the ranking screen. Main thread only.
class FlowerStore {
public:
    // The list numbers of listType.
    enum : int { kAllList = 0, kMaleList = 1, kFemaleList = 2 };

    FlowerStore();
    ~FlowerStore();
    FlowerStore(const FlowerStore&) = delete;
    FlowerStore& operator=(const FlowerStore&) = delete;

    // Emptying frees the rows.
    void cleanAllFlowerList();
    void cleanMaleFlowerList();
    void cleanFemaleFlowerList();
    void cleanFlowerList();

    // Rows by index: null outside the list.
    Flower* getAllFlowerListAt(int index) const;
    Flower* getMaleFlowerListAt(int index) const;
    Flower* getFemaleFlowerListAt(int index) const;
    int getAllFlowerListSize() const;
    int getMaleFlowerListSize() const;
    int getFemaleFlowerListSize() const;

    // By list number (0 total, 1 male, 2 female): the rows (null for another number), the
    // no-more mark (false for another number; setting it there changes nothing) and emptying.
    engine::Array* listOf(int list) const;
    bool getNoMore(int list) const;
    void setNoMore(int list, bool ended);
    void cleanList(int list);

    Flower myFlower;
    engine::Array* allFlowerList = nullptr;
    engine::Array* maleFlowerList = nullptr;
    engine::Array* femaleFlowerList = nullptr;
    std::int32_t listType = kAllList;
    bool allNoMore = false;
    bool maleNoMore = false;
    bool femaleNoMore = false;
};
