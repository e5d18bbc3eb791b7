/*
 * Counts references in a plain integer, and the release that reaches zero deletes the object.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(m_referenceCount > 0);
    ++m_referenceCount;
}

void Ref::release()
{
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) delete this;
}

std::weak_ptr<const void> Ref::lifeToken()
{
    // The object keeps the shared pointer itself, so the weak token expires with it.
    if (!m_life) m_life = std::make_shared<char>(0);
    return m_life;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace engine
