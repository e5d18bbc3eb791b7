#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/layout/LayoutSequence.h"
#include "engine/layout/LayoutTrack.h"

#include <string>
#include <vector>

namespace engine {

class LayoutSequencePlayback;
class Node;

// The timelines of one layout file, kept by the reader as the root's user object. One timeline
// runs at a time: a new run replaces the running one. A timeline runs on the root's action
// clock, so it advances only while the root is on stage. At its end the completion call-back
// runs, then the timeline it names next, if any. Main thread only.
class LayoutAnimationManager : public Ref {
public:
    static LayoutAnimationManager* create();
    bool init() { return true; }
    ~LayoutAnimationManager() override;

    // Timelines, in file order.
    const std::vector<LayoutSequence>& getSequences() const { return m_sequences; }
    // -1 when the file has no timeline of that name.
    int getSequenceId(const std::string& name) const;
    // 0 when the file has no timeline of that name.
    float getSequenceDuration(const std::string& name) const;
    // The timeline that plays when the file is read; -1 for none.
    int getAutoPlaySequenceId() const { return m_autoPlayId; }
    Node* getRootNode() const { return m_root; }

    // Run from the start: by name, or by id moving from the present state to the first key frames
    // over `tweenDuration` seconds first (0 jumps). False, and the running one goes on, when
    // there is no such timeline.
    bool runSequence(const std::string& name);
    bool runSequence(int id, float tweenDuration);
    // Stops the running timeline where it is; no call-back runs.
    void stopSequence();
    // "" when none runs.
    std::string getRunningSequenceName() const;
    const std::string& getLastCompletedSequenceName() const { return m_lastCompleted; }
    // Called at the end of every timeline until replaced; the target may remove the root from its
    // parent. While a timeline runs the target is retained, until the call-back has run or the
    // timeline stops (as action call-backs hold theirs); between runs it is borrowed. A null
    // selector clears it.
    void setCompletedCallback(Ref* target, CallFuncSelector selector);

    // Built by the reader: the root first, then the timelines and their key frames.
    void setRootNode(Node* root) { m_root = root; }
    void addSequence(const LayoutSequence& sequence) { m_sequences.push_back(sequence); }
    void setAutoPlaySequenceId(int id) { m_autoPlayId = id; }
    // Tracks of nodes other than the root keep their node alive.
    void addTrack(const LayoutTrack& track);

    // Called by the playback only: a step of the running timeline, and its removal by others.
    void advance(LayoutSequencePlayback* playback, float dt);
    void playbackStopped(LayoutSequencePlayback* playback);

private:
    const LayoutSequence* findSequence(int id) const;
    // Stops the running timeline, keeping the hold on the call-back target (a new run follows).
    void stopPlayback();
    // Takes or gives up the reference on the call-back target that a running timeline keeps.
    void holdCallbackTarget(bool hold);
    void start(const LayoutSequence& sequence, float tweenDuration);
    void applyAt(int sequenceId, double time);
    void sequenceEnded(LayoutSequencePlayback* playback);

    std::vector<LayoutSequence> m_sequences;
    std::vector<LayoutTrack> m_tracks;
    Node* m_root = nullptr;
    int m_autoPlayId = -1;
    // The running timeline; null when none.
    LayoutSequencePlayback* m_playback = nullptr;
    int m_runningId = -1;
    double m_elapsed = 0.0;
    double m_tween = 0.0;
    std::string m_lastCompleted;
    Ref* m_callbackTarget = nullptr;
    CallFuncSelector m_callbackSelector = nullptr;
    bool m_callbackTargetHeld = false;
};

} // namespace engine
