/*
 * An ordered vector of object pointers in which each entry owns one reference, duplicates
 * included. Adding and removing go through insertObject() and removeObjectAtIndex(), except for
 * removeAllObjects() and the destructor, which release the entries directly.
 */
#include "engine/base/Array.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Array* Array::create()
{
    return createAutoreleased<Array>();
}

Array* Array::createWithCapacity(std::size_t capacity)
{
    Array* array = new (std::nothrow) Array();
    if (array && array->initWithCapacity(capacity)) {
        // The caller gets a reference the autorelease pool will drop, and must retain the array to
        // keep it longer.
        array->autorelease();
        return array;
    }
    delete array;
    return nullptr;
}

bool Array::init()
{
    return true;
}

bool Array::initWithCapacity(std::size_t capacity)
{
    m_objects.reserve(capacity);
    return true;
}

Array::~Array()
{
    for (Ref* object : m_objects) object->release();
}

void Array::addObject(Ref* object)
{
    // The call is virtual, so a derived array that overrides insertObject() also decides where
    // added objects go.
    insertObject(object, m_objects.size());
}

void Array::insertObject(Ref* object, std::size_t index)
{
    if (!object) {
        logTagged(LogPriority::Warn, "engine", "Array: a null object is not inserted");
        return;
    }
    // An index equal to the count is allowed and appends.
    if (index > m_objects.size()) {
        logTagged(LogPriority::Warn, "engine", "Array: insert index %zu past count %zu", index, m_objects.size());
        return;
    }
    object->retain();
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(index), object);
}

void Array::removeObject(Ref* object)
{
    const std::size_t index = indexOfObject(object);
    if (index != kNotFound) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(std::size_t index)
{
    if (index >= m_objects.size()) {
        logTagged(LogPriority::Warn, "engine", "Array: remove index %zu out of count %zu", index, m_objects.size());
        return;
    }
    // The entry leaves the list before its release, since the release may destroy the object and
    // its destructor may come back to this array.
    Ref* object = m_objects[index];
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

void Array::removeLastObject()
{
    if (!m_objects.empty()) removeObjectAtIndex(m_objects.size() - 1);
}

void Array::removeAllObjects()
{
    std::vector<Ref*> removed;
    // The array is already empty when the releases start, so code they run can change it without
    // disturbing this loop.
    removed.swap(m_objects);
    for (Ref* object : removed) object->release();
}

Ref* Array::objectAtIndex(std::size_t index) const
{
    if (index >= m_objects.size()) {
        logTagged(LogPriority::Warn, "engine", "Array: index %zu out of count %zu", index, m_objects.size());
        return nullptr;
    }
    return m_objects[index];
}

Ref* Array::lastObject() const
{
    return m_objects.empty() ? nullptr : m_objects.back();
}

std::size_t Array::indexOfObject(const Ref* object) const
{
    // Compares addresses only, so two distinct objects with equal contents do not match.
    const auto found = std::find(m_objects.begin(), m_objects.end(), object);
    return found == m_objects.end() ? kNotFound : static_cast<std::size_t>(found - m_objects.begin());
}

bool Array::containsObject(const Ref* object) const
{
    return indexOfObject(object) != kNotFound;
}

} // namespace engine
