#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// An emitter node of the effects: headless, it draws no particles, but it is a real node that can
// be placed, shown and hidden, and it keeps its emitter's life: an emitter with a duration stops
// after it (and removes itself when auto-remove is on); a duration of -1 emits until stopped.
// Built by game code and the layout reader. Main thread only.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;

    static ParticleSystem* create();
    // Reads the emitter's "duration" and "maxParticles" from a property list; null (logged)
    // when the file is missing.
    static ParticleSystem* create(const std::string& plistPath);
    bool init() override;
    bool init(const std::string& plistPath);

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

    void update(float dt) override;

    void draw(Renderer& renderer) override;

protected:
    ParticleSystem() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    std::string m_plistPath;
    float m_duration = kDurationInfinity;
    float m_elapsed = 0.0f;
    int m_totalParticles = 0;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
};

} // namespace engine
