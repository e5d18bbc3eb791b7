#pragma once

#include "engine/base/Array.h"

#include <cstddef>

class CUISortableObject;

// An engine array of sortable objects kept in ascending object ID: the table view's live cells
// (and its free queue, which only appends and takes from the front). Retains its elements;
// owned by the table. Main thread only.
class CUIArrayForObjectSorting : public engine::Array {
public:
    static CUIArrayForObjectSorting* create();

    // The position of the element with the object's ID, or where one would go; kCUIInvalidIndex
    // for null. IDs compare unsigned.
    unsigned int indexOfSortedObject(CUISortableObject* object) const;
    // The object must be a non-null engine object.
    void insertSortedObject(CUISortableObject* object);
    // Removes the element at the object's place when it has the object's ID.
    void removeSortedObject(CUISortableObject* object);
    // The element with the ID, or null.
    CUISortableObject* objectWithObjectID(unsigned int objectID) const;

protected:
    CUIArrayForObjectSorting() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    static CUISortableObject* sortableAt(const engine::Array& array, std::size_t index);
};
