#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

// An ordered list of retained objects: inserting retains, removing releases. Derived arrays
// may override the insertion points (a sorted array, for instance). Main thread only.
class Array : public Ref {
public:
    using const_iterator = std::vector<Ref*>::const_iterator;
    using const_reverse_iterator = std::vector<Ref*>::const_reverse_iterator;
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);
    virtual bool init();
    virtual bool initWithCapacity(std::size_t capacity);
    ~Array() override;

    // Adding: a null object is refused and logged; an index past the end is refused and logged.
    virtual void addObject(Ref* object);
    virtual void insertObject(Ref* object, std::size_t index);

    // Removing: by identity removes the first match only; later entries move up.
    virtual void removeObject(Ref* object);
    virtual void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();

    // Reading: an index out of range gives null and logs.
    std::size_t count() const { return m_objects.size(); }
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const;
    std::size_t indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const;

    // In-order walks, front to back and back to front.
    const_iterator begin() const { return m_objects.begin(); }
    const_iterator end() const { return m_objects.end(); }
    const_reverse_iterator rbegin() const { return m_objects.rbegin(); }
    const_reverse_iterator rend() const { return m_objects.rend(); }

protected:
    Array() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    std::vector<Ref*> m_objects;
};

} // namespace engine
