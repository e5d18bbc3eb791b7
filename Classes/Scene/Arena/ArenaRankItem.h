#pragma once

#include "engine/scene/Node.h"

class ArenaData;

namespace engine {
class Label;
class Layer;
} // namespace engine

// A row of the arena ranking built in code: the place, name, level and combat power of one entry
// in a line of four labels, coloured by the entry's position for the top three. Reads the arena
// data's ranking list; main thread only.
class ArenaRankItem : public engine::Node {
public:
    static ArenaRankItem* create();
    bool init() override;

    // Shows entry `index` of the ranking; an index outside the list leaves the row as it was.
    void updateArenaUserAtIndex(int index);
    // Every label empty.
    void clearArenaUser();

    engine::Label* getPlaceLabel() const { return placeLabel; }
    engine::Label* getNickLabel() const { return nickLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getPowerLabel() const { return powerLabel; }

protected:
    ArenaRankItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The children of the row, which keeps them.
    ArenaData* arenaData = nullptr;
    engine::Layer* rowLayer = nullptr;
    engine::Label* placeLabel = nullptr;
    engine::Label* nickLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* powerLabel = nullptr;
};
