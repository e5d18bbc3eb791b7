/*
 * Keeps an array ordered by object ID through one linear search, indexOfSortedObject, on which
 * insertion, removal and lookup all rest. The search yields a place even for an absent ID, so
 * removal and lookup compare the ID found there before acting.
 */
#include "Scene/UI/CUIArrayForObjectSorting.h"

#include "Scene/UI/CUISortableObject.h"
#include "Scene/UI/CUISortedObject.h"

#include <cassert>

CUIArrayForObjectSorting* CUIArrayForObjectSorting::create()
{
    return engine::createAutoreleased<CUIArrayForObjectSorting>();
}

// With IDs 2, 5, 9: wanted 5 gives 1, wanted 6 gives 2 (between 5 and 9), and wanted 12 gives 3,
// the count, meaning append.
unsigned int CUIArrayForObjectSorting::indexOfSortedObject(CUISortableObject* object) const
{
    if (!object) return kCUIInvalidIndex;
    const unsigned int wanted = object->getObjectID();
    unsigned int previous = 0;
    unsigned int index = 0;
    for (; index < count(); ++index) {
        const unsigned int current = sortableAt(*this, index)->getObjectID();
        if (wanted == current || (wanted >= previous && wanted < current)) break;
        previous = current;
    }
    return index;
}

void CUIArrayForObjectSorting::insertSortedObject(CUISortableObject* object)
{
    engine::Ref* ref = dynamic_cast<engine::Ref*>(object);
    assert(ref && "Invalid parameter.");
    if (!ref) return;
    // An equal ID doesn't block insertion: the new object goes in front of the existing one.
    insertObject(ref, indexOfSortedObject(object));
}

void CUIArrayForObjectSorting::removeSortedObject(CUISortableObject* object)
{
    if (count() == 0) return;
    const unsigned int index = indexOfSortedObject(object);
    if (index >= count()) return;
    if (sortableAt(*this, index)->getObjectID() == object->getObjectID()) removeObjectAtIndex(index);
}

CUISortableObject* CUIArrayForObjectSorting::objectWithObjectID(unsigned int objectID) const
{
    if (count() == 0) return nullptr;
    // A temporary key that only carries the ID into the search; it is never stored.
    CUISortedObject key;
    key.setObjectID(objectID);
    const unsigned int index = indexOfSortedObject(&key);
    if (index >= count()) return nullptr;
    CUISortableObject* found = sortableAt(*this, index);
    return found->getObjectID() == objectID ? found : nullptr;
}

CUISortableObject* CUIArrayForObjectSorting::sortableAt(const engine::Array& array, std::size_t index)
{
    // Callers use the result unchecked, so only sortable objects may be stored.
    return dynamic_cast<CUISortableObject*>(array.objectAtIndex(index));
}
