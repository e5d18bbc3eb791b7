#pragma once

#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Ref.h"

#include <array>

namespace engine {
class Array;
class Sprite;
} // namespace engine

// Which of the soul draw's ten result slots are filled, and the soul sprites that flew into
// them, in slot order. Owned by the draw screen while it is on stage; main thread only.
class HeroSoulFlag : public engine::Ref, public PlayerGuideDelegate {
public:
    static constexpr int kSlotCount = 10;

    static HeroSoulFlag* create();
    bool init();
    ~HeroSoulFlag() override;

    bool isRevealed(int slot) const;
    void setRevealed(int slot);
    // Every slot empty again; the flown sprites leave the screen.
    void clear();
    void addFlownSoul(engine::Sprite* soul);
    int getFlownCount() const;

protected:
    HeroSoulFlag() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::array<bool, kSlotCount> m_Revealed{};
    // Retained sprites, children of the screen.
    engine::Array* m_FlownSouls = nullptr;
};
