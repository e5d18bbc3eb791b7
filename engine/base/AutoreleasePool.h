#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by autorelease() until drain(), which the director calls
// at the end of every frame. An object released during a drain may autorelease others; they
// are drained in the same call. Main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object);
    void drain();
    std::size_t size() const { return m_objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
    // The room of the list drained last, empty, for the next drain to hand to m_objects.
    std::vector<Ref*> m_spare;
};

} // namespace engine
