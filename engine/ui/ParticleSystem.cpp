/*
 * Emits particles, moves them and ends the emitter's life. init with a path reads the property
 * list into m_emission over its defaults. Each update moves, drops and emits particles when there
 * is a renderer, and after that counts the duration. emitParticle turns start and finish values
 * into rates per second, so that a step in moveParticles just adds them up. Stopping ends the
 * emission, while particles already alive go on ageing in later updates.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/scene/Renderer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/io/PlistValues.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// However many a list asks for, no emitter keeps more alive than this.
constexpr std::size_t kMostLiveParticles = 10000;

} // namespace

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
    // Set before readEmission, which takes the texture's folder from it.
    m_plistPath = plistPath;
    m_duration = plistNumber(emitter, "duration", kDurationInfinity);
    // The count is checked as a float: NaN fails both tests, and a count beyond int is no emitter's.
    const float count = plistNumber(emitter, "maxParticles", 0.0f);
    // The bound is 2 to the 31st, the first float too large for int, so the cast below is always
    // defined. An unusable count leaves the total at 0: the node is still made but emits nothing.
    if (count >= 0.0f && count < 2147483648.0f) {
        m_totalParticles = int(count);
    } else {
        log("ParticleSystem: \"%s\" has an unusable maxParticles %g", plistPath.c_str(), double(count));
    }
    readEmission(emitter);
    return true;
}

ParticleSystem::~ParticleSystem()
{
    if (m_texture) m_texture->release();
}

void ParticleSystem::stopSystem()
{
    m_active = false;
}

// Live particles and m_emitCredit are left as they are; just the clock and the active flag start
// over.
void ParticleSystem::resetSystem()
{
    m_active = true;
    m_elapsed = 0.0f;
}

void ParticleSystem::update(float dt)
{
    // Only a drawn emitter keeps particles: headless frames pay for its life alone.
    if (Director::instance().getRenderer()) {
        moveParticles(dt);
    } else {
        m_particles.clear();
    }
    // A negative duration never ends. With a duration of 0.5 and steps of 0.2 the clock reads 0.2,
    // 0.4, 0.6, so the emitter stops on the third update.
    if (!m_active || m_duration < 0.0f) return;
    m_elapsed += dt;
    if (m_elapsed < m_duration) return;
    stopSystem();
    // Kept as the last statement, because leaving the parent may drop the last reference to this
    // node.
    if (m_autoRemoveOnFinish) removeFromParent();
}

void ParticleSystem::readEmission(const Dictionary* emitter)
{
    // A key the list lacks keeps the default from Emission, value and variance separately.
    auto read = [emitter](const char* key, const char* varianceKey, Varied fallback) {
        return Varied{plistNumber(emitter, key, fallback.value), plistNumber(emitter, varianceKey, fallback.variance)};
    };
    Emission& e = m_emission;
    e.lifeSpan = read("particleLifespan", "particleLifespanVariance", e.lifeSpan);
    e.angle = read("angle", "angleVariance", e.angle);
    e.speed = read("speed", "speedVariance", e.speed);
    e.gravity = Point(plistNumber(emitter, "gravityx", 0.0f), plistNumber(emitter, "gravityy", 0.0f));
    e.positionVariance = Point(plistNumber(emitter, "sourcePositionVariancex", 0.0f),
                               plistNumber(emitter, "sourcePositionVariancey", 0.0f));
    e.startSize = read("startParticleSize", "startParticleSizeVariance", e.startSize);
    e.finishSize = read("finishParticleSize", "finishParticleSizeVariance", e.finishSize);
    const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        const std::string channel = channels[i];
        // The keys are put together from prefix and channel, as in "startColorRed" or
        // "finishColorVarianceAlpha".
        e.startColor[i] = plistNumber(emitter, "startColor" + channel, e.startColor[i]);
        e.startColorVariance[i] = plistNumber(emitter, "startColorVariance" + channel, 0.0f);
        e.finishColor[i] = plistNumber(emitter, "finishColor" + channel, e.finishColor[i]);
        e.finishColorVariance[i] = plistNumber(emitter, "finishColorVariance" + channel, 0.0f);
    }
    // A destination factor of one (GL_ONE) adds the particles to what lies below.
    if (plistNumber(emitter, "blendFuncDestination", 771.0f) == 1.0f) m_blendMode = BlendMode::Additive;
    const std::string textureFile = plistText(emitter, "textureFileName");
    if (!textureFile.empty()) {
        const std::size_t slash = m_plistPath.rfind('/');
        // "fx/fire.plist" gives "fx/", so the texture is looked for beside the list first and by
        // its bare name after that. If both fail, m_texture is null.
        const std::string folder = slash == std::string::npos ? std::string() : m_plistPath.substr(0, slash + 1);
        Texture2D* texture = TextureCache::instance().addImage(folder + textureFile);
        if (!texture) texture = TextureCache::instance().addImage(textureFile);
        assignRetained(m_texture, texture);
    }
}

void ParticleSystem::moveParticles(float dt)
{
    for (Particle& particle : m_particles) {
        particle.life -= dt;
        // Gravity changes the velocity before the velocity moves the particle, so this step's
        // gravity already counts in the position.
        particle.velocity = particle.velocity + m_emission.gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.size = std::max(0.0f, particle.size + particle.sizePerSecond * dt);
        for (int i = 0; i < 4; ++i) {
            particle.color[i] = std::clamp(particle.color[i] + particle.colorPerSecond[i] * dt, 0.0f, 1.0f);
        }
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& particle) { return particle.life <= 0.0f; }),
                      m_particles.end());
    // Emission comes after the dead are erased, so their places can be filled in the same step.
    // The test on the total also keeps a negative count from being cast to std::size_t below.
    if (!m_active || m_totalParticles <= 0) return;
    // A full set is born per life span: 100 particles living 2 seconds give 50 a second. At 60
    // steps a second that adds about 0.83 credit, so the first step emits none and the second, at
    // 1.67, emits one and keeps 0.67.
    const float rate = float(m_totalParticles) / std::max(m_emission.lifeSpan.value, 0.01f);
    m_emitCredit += rate * dt;
    const std::size_t most = std::min<std::size_t>(std::size_t(m_totalParticles), kMostLiveParticles);
    while (m_emitCredit >= 1.0f && m_particles.size() < most) {
        emitParticle();
        m_emitCredit -= 1.0f;
    }
    // While the emitter is full the credit would go on growing and come out later as a burst, so
    // at most one particle's worth is carried over.
    m_emitCredit = std::min(m_emitCredit, 1.0f);
}

void ParticleSystem::emitParticle()
{
    const Emission& e = m_emission;
    Particle particle;
    // The floor also protects the rates below, which divide by the life.
    particle.life = std::max(0.01f, varied(e.lifeSpan));
    const Size& size = getContentSize();
    particle.position = Point(size.width / 2.0f + e.positionVariance.x * spread(),
                              size.height / 2.0f + e.positionVariance.y * spread());
    // Degrees become radians; 0 points along positive x and 90 along positive y.
    const double radians = double(varied(e.angle)) * M_PI / 180.0;
    const float speed = varied(e.speed);
    particle.velocity = Point(speed * float(std::cos(radians)), speed * float(std::sin(radians)));
    particle.size = std::max(0.0f, varied(e.startSize));
    // A finish size of -1 keeps the start size.
    const float finish = e.finishSize.value < 0.0f ? particle.size : std::max(0.0f, varied(e.finishSize));
    // The rate reaches the finish size at the end of the life: from 8 to 0 in 2 seconds is -4 a
    // second. A particle keeping its start size gets 0.
    particle.sizePerSecond = (finish - particle.size) / particle.life;
    for (int i = 0; i < 4; ++i) {
        particle.color[i] = std::clamp(e.startColor[i] + e.startColorVariance[i] * spread(), 0.0f, 1.0f);
        const float end = std::clamp(e.finishColor[i] + e.finishColorVariance[i] * spread(), 0.0f, 1.0f);
        particle.colorPerSecond[i] = (end - particle.color[i]) / particle.life;
    }
    m_particles.push_back(particle);
}

// The state must never be 0, since xorshift would then stay at 0; a seed other than 0 cannot reach
// it. Each emitter starts from the same seed, so equal emitters fed equal steps draw equal
// numbers.
float ParticleSystem::spread()
{
    // xorshift32
    m_randomState ^= m_randomState << 13;
    m_randomState ^= m_randomState >> 17;
    m_randomState ^= m_randomState << 5;
    // The state is scaled to 0 to 1 and then stretched to -1 to 1: 0x80000000 gives 0.5 and so 0.
    return float(m_randomState) / float(0xFFFFFFFFu) * 2.0f - 1.0f;
}

void ParticleSystem::draw(Renderer& renderer)
{
    renderer.drawParticles(*this);
}

} // namespace engine
