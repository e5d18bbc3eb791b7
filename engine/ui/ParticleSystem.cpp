#include "engine/ui/ParticleSystem.h"

#include "engine/scene/Renderer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/io/PlistValues.h"
#include "engine/io/PropertyList.h"

namespace engine {

ParticleSystem* ParticleSystem::create()
{
    return createAutoreleased<ParticleSystem>();
}

ParticleSystem* ParticleSystem::create(const std::string& plistPath)
{
    return createAutoreleased<ParticleSystem>(plistPath);
}

bool ParticleSystem::init()
{
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    scheduleUpdate();
    return true;
}

bool ParticleSystem::init(const std::string& plistPath)
{
    const Dictionary* emitter = PropertyList::readDictionary(plistPath);
    if (!emitter || !init()) return false;
    m_plistPath = plistPath;
    m_duration = plistNumber(emitter, "duration", kDurationInfinity);
    // The count is checked as a float: NaN fails both tests, and a count beyond int is no emitter's.
    const float count = plistNumber(emitter, "maxParticles", 0.0f);
    if (count >= 0.0f && count < 2147483648.0f) {
        m_totalParticles = int(count);
    } else {
        log("ParticleSystem: \"%s\" has an unusable maxParticles %g", plistPath.c_str(), double(count));
    }
    return true;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
}

void ParticleSystem::resetSystem()
{
    m_active = true;
    m_elapsed = 0.0f;
}

void ParticleSystem::update(float dt)
{
    if (!m_active || m_duration < 0.0f) return;
    m_elapsed += dt;
    if (m_elapsed < m_duration) return;
    stopSystem();
    if (m_autoRemoveOnFinish) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer)
{
    renderer.drawParticles(*this);
}

} // namespace engine
