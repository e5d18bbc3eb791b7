#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Dictionary;
class Texture2D;

// An emitter node of the effects: a real node that can be placed, shown and hidden, and it keeps
// its emitter's life: an emitter with a duration stops after it (and removes itself when
// auto-remove is on); a duration of -1 emits until stopped. While drawing is on it also moves
// its particles (life, speed and angle, gravity, size and colour from start to finish, as the
// property list gives them); headless it keeps none, so idle effects cost nothing. Built by game
// code and the layout reader. Main thread only.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;

    // One live particle, in the emitter's space; colours are 0 to 1.
    struct Particle {
        Point position;
        Point velocity;
        float life = 0.0f;
        float size = 0.0f;
        float sizePerSecond = 0.0f;
        float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        float colorPerSecond[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    };

    static ParticleSystem* create();
    // Reads the emitter's "duration" and "maxParticles" from a property list; null (logged)
    // when the file is missing.
    static ParticleSystem* create(const std::string& plistPath);
    bool init() override;
    bool init(const std::string& plistPath);
    ~ParticleSystem() override;

    // Emitter
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setTotalParticles(int count) { m_totalParticles = count; }
    int getTotalParticles() const { return m_totalParticles; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    bool isActive() const { return m_active; }
    // Stops emitting; restarting counts the duration from 0.
    void stopSystem();
    void resetSystem();
    const std::string& getPlistPath() const { return m_plistPath; }

    // What is drawn: the live particles, each a square of its size showing the texture (null:
    // a plain square), blended as the list asks.
    const std::vector<Particle>& getParticles() const { return m_particles; }
    Texture2D* getTexture() const { return m_texture; }
    BlendMode getBlendMode() const { return m_blendMode; }

    void update(float dt) override;
    void draw(Renderer& renderer) override;

protected:
    ParticleSystem() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    // A value and its random spread either way.
    struct Varied {
        float value = 0.0f;
        float variance = 0.0f;
    };
    // How the list says particles are born and change.
    struct Emission {
        Varied lifeSpan{1.0f, 0.0f};
        Varied angle{90.0f, 0.0f};
        Varied speed{0.0f, 0.0f};
        Point gravity;
        Point positionVariance;
        Varied startSize{8.0f, 0.0f};
        Varied finishSize{-1.0f, 0.0f};
        float startColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        float startColorVariance[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        float finishColor[4] = {1.0f, 1.0f, 1.0f, 0.0f};
        float finishColorVariance[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    };

    void readEmission(const Dictionary* emitter);
    void moveParticles(float dt);
    void emitParticle();
    // Uniform in [-1, 1], from the emitter's own sequence (game randomness stays untouched).
    float spread();
    float varied(const Varied& value) { return value.value + value.variance * spread(); }

    std::string m_plistPath;
    Emission m_emission;
    std::vector<Particle> m_particles;
    Texture2D* m_texture = nullptr;
    BlendMode m_blendMode = BlendMode::Normal;
    float m_emitCredit = 0.0f;
    std::uint32_t m_randomState = 0x2545F491u;
    float m_duration = kDurationInfinity;
    float m_elapsed = 0.0f;
    int m_totalParticles = 0;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
};

} // namespace engine
