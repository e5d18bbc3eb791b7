#pragma once

#include "engine/ui/ColorLayer.h"

namespace engine {
class NineSliceSprite;
} // namespace engine

// The world boss's damage ranking, built in code once from what the boss data holds: a heading
// over striped rows of place, name and damage, and the player's own row in a bar at the foot
// (only a notice when nobody is ranked). The boss screen owns it as a child and folds it away
// and back. Main thread only.
class BossHarmRankView : public engine::ColorLayer {
public:
    static constexpr float kRowHeight = 22.0f;
    static constexpr float kFirstRowBelowTop = 50.0f;

    // Null when it cannot be built.
    static BossHarmRankView* create();
    bool init() override;
    ~BossHarmRankView() override;

    engine::NineSliceSprite* getListBackground() const { return m_ListBG; }
    engine::NineSliceSprite* getOwnRowBar() const { return m_OwnRowBar; }

protected:
    BossHarmRankView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void addRows(float width, float height);
    void addOwnRow();

    // Children of the view.
    engine::NineSliceSprite* m_ListBG = nullptr;
    engine::NineSliceSprite* m_OwnRowBar = nullptr;
    // The text table was loaded by this view.
    bool m_LoadedTexts = false;
};
