#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {
namespace {

// How many objects ahead of the one released the drain asks for memory: the objects of a large
// teardown lie apart on the heap.
constexpr std::size_t kReleaseAhead = 8;

} // namespace

AutoreleasePool& AutoreleasePool::current()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object)
{
    m_objects.push_back(object);
}

void AutoreleasePool::drain()
{
    while (!m_objects.empty()) {
        // The list being drained and the one filled meanwhile trade places, each keeping its
        // room, so a frame that frees thousands grows no list again (a drain inside a release
        // finds no spare room and starts a list of its own).
        std::vector<Ref*> batch;
        batch.swap(m_spare);
        batch.swap(m_objects);
        for (std::size_t index = 0; index < batch.size(); ++index) {
            if (index + kReleaseAhead < batch.size()) __builtin_prefetch(batch[index + kReleaseAhead]);
            batch[index]->release();
        }
        batch.clear();
        if (batch.capacity() > m_spare.capacity()) m_spare.swap(batch);
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace engine
