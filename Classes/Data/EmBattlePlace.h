#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

// One place of the line-up as the formation index reply gave it: its number, whether it is open
// and the player level that opens it. Owned by the formation data. Main thread only.
class EmBattlePlace : public engine::Ref {
public:
    static EmBattlePlace* create();
    bool init() { return true; }

    bool isLocked() const { return status == 0; }

    std::int32_t index = 0;
    // 0 locked, any other value open.
    std::int32_t status = 0;
    std::int32_t openLevel = 0;

protected:
    EmBattlePlace() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
