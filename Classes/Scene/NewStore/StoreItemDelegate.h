#pragma once

namespace engine {
class Array;
class Node;
} // namespace engine

// How a bag row fills itself from a record of a tab list. Implemented by the bag's row classes;
// main thread only.
class StoreItemDelegate {
public:
    virtual ~StoreItemDelegate() = default;

    // Fills `node` from record `index` of `list`; the base fills nothing.
    virtual void updateItemAtIndex(engine::Node* node, int index, engine::Array* list);
};
