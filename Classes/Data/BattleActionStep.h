#pragma once

#include "engine/base/Ref.h"

#include <cstddef>

class BattleUnitAction;

namespace engine {
class Array;
}

// One step of a battle: the unit actions that start in the same frame, or an empty marker that
// closes a round. Built by the battle decoder, kept by its battle, walked by the playback
// scene. Main thread only.
class BattleActionStep : public engine::Ref {
public:
    static BattleActionStep* create();
    bool init();
    ~BattleActionStep() override;

    // The step retains its unit actions, in acting order.
    void addUnitSimuStepAction(BattleUnitAction* action);
    std::size_t getUnitSimuStepActionSize() const;
    engine::Array* getUnitSimuStepActions() const { return m_unitActions; }
    // The unit action at the index; null out of range.
    BattleUnitAction* getUnitComboActionAt(int index) const;
    void cleanAllUnitSimuStep();

    // Set only on the empty step that closes a round; the playback scene reads it directly.
    bool isRoundEnd = false;

protected:
    BattleActionStep() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Array* m_unitActions = nullptr;
};
