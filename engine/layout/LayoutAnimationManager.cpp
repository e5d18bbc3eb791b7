#include "engine/layout/LayoutAnimationManager.h"

#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutSequencePlayback.h"
#include "engine/scene/Node.h"

namespace engine {

LayoutAnimationManager* LayoutAnimationManager::create()
{
    return createAutoreleased<LayoutAnimationManager>();
}

LayoutAnimationManager::~LayoutAnimationManager()
{
    if (m_playback) {
        m_playback->finish();
        m_playback->release();
    }
    for (const LayoutTrack& track : m_tracks) {
        if (track.getNode() != m_root) track.getNode()->release();
    }
    holdCallbackTarget(false);
}

int LayoutAnimationManager::getSequenceId(const std::string& name) const
{
    for (const LayoutSequence& sequence : m_sequences) {
        if (sequence.name == name) return sequence.id;
    }
    return -1;
}

float LayoutAnimationManager::getSequenceDuration(const std::string& name) const
{
    const LayoutSequence* sequence = findSequence(getSequenceId(name));
    return sequence ? sequence->duration : 0.0f;
}

bool LayoutAnimationManager::runSequence(const std::string& name)
{
    return runSequence(getSequenceId(name), 0.0f);
}

bool LayoutAnimationManager::runSequence(int id, float tweenDuration)
{
    const LayoutSequence* sequence = findSequence(id);
    if (!sequence || !m_root) return false;
    start(*sequence, tweenDuration > 0.0f ? tweenDuration : 0.0f);
    return true;
}

void LayoutAnimationManager::stopSequence()
{
    stopPlayback();
    // Last: the release may free whoever owns this manager.
    holdCallbackTarget(false);
}

void LayoutAnimationManager::stopPlayback()
{
    if (!m_playback) return;
    LayoutSequencePlayback* playback = m_playback;
    m_playback = nullptr;
    m_runningId = -1;
    playback->finish();
    if (m_root) m_root->stopAction(playback);
    playback->release();
}

std::string LayoutAnimationManager::getRunningSequenceName() const
{
    const LayoutSequence* sequence = m_playback ? findSequence(m_runningId) : nullptr;
    return sequence ? sequence->name : std::string();
}

void LayoutAnimationManager::setCompletedCallback(Ref* target, CallFuncSelector selector)
{
    Ref* previous = m_callbackTargetHeld ? m_callbackTarget : nullptr;
    m_callbackTargetHeld = false;
    m_callbackTarget = selector ? target : nullptr;
    m_callbackSelector = target ? selector : nullptr;
    if (m_playback) holdCallbackTarget(true);
    if (previous) previous->release();
}

void LayoutAnimationManager::holdCallbackTarget(bool hold)
{
    if (hold == m_callbackTargetHeld || !m_callbackTarget) return;
    m_callbackTargetHeld = hold;
    hold ? m_callbackTarget->retain() : m_callbackTarget->release();
}

void LayoutAnimationManager::addTrack(const LayoutTrack& track)
{
    if (track.getNode() != m_root) track.getNode()->retain();
    m_tracks.push_back(track);
}

void LayoutAnimationManager::advance(LayoutSequencePlayback* playback, float dt)
{
    if (playback != m_playback) {
        playback->finish();
        return;
    }
    m_elapsed += dt;
    if (m_elapsed + Scheduler::kTolerance < m_tween) {
        for (const LayoutTrack& track : m_tracks) {
            if (track.getSequenceId() == m_runningId) track.applyTween(static_cast<float>(m_elapsed / m_tween));
        }
        return;
    }
    const LayoutSequence* sequence = findSequence(m_runningId);
    const double time = m_elapsed - m_tween;
    if (time + Scheduler::kTolerance < sequence->duration) {
        applyAt(m_runningId, time);
        return;
    }
    applyAt(m_runningId, sequence->duration);
    sequenceEnded(playback);
}

void LayoutAnimationManager::playbackStopped(LayoutSequencePlayback* playback)
{
    if (playback != m_playback) return;
    m_playback = nullptr;
    m_runningId = -1;
    playback->release();
    holdCallbackTarget(false);
}

const LayoutSequence* LayoutAnimationManager::findSequence(int id) const
{
    if (id < 0) return nullptr;
    for (const LayoutSequence& sequence : m_sequences) {
        if (sequence.id == id) return &sequence;
    }
    return nullptr;
}

void LayoutAnimationManager::start(const LayoutSequence& sequence, float tweenDuration)
{
    stopPlayback();
    holdCallbackTarget(true);
    m_runningId = sequence.id;
    m_elapsed = 0.0;
    m_tween = tweenDuration;
    if (tweenDuration > 0.0f) {
        for (LayoutTrack& track : m_tracks) {
            if (track.getSequenceId() == sequence.id) track.captureStart();
        }
    } else {
        applyAt(sequence.id, 0.0);
    }
    m_playback = LayoutSequencePlayback::create(this);
    m_playback->retain();
    m_root->runAction(m_playback);
}

void LayoutAnimationManager::applyAt(int sequenceId, double time)
{
    for (const LayoutTrack& track : m_tracks) {
        if (track.getSequenceId() == sequenceId) track.apply(static_cast<float>(time));
    }
}

void LayoutAnimationManager::sequenceEnded(LayoutSequencePlayback* playback)
{
    const LayoutSequence& ended = *findSequence(m_runningId);
    const double overrun = m_elapsed - m_tween - ended.duration;
    const int nextId = ended.nextId;
    m_lastCompleted = ended.name;
    // The call-back may run another timeline, stop this one or remove the root.
    retain();
    if (m_callbackTarget && m_callbackSelector) (m_callbackTarget->*m_callbackSelector)();
    if (m_playback == playback) {
        const LayoutSequence* next = findSequence(nextId);
        if (next) {
            m_runningId = next->id;
            m_elapsed = overrun > 0.0 ? overrun : 0.0;
            m_tween = 0.0;
            applyAt(next->id, m_elapsed);
        } else {
            m_playback = nullptr;
            m_runningId = -1;
            playback->finish();
            playback->release();
            holdCallbackTarget(false);
        }
    }
    release();
}

} // namespace engine
