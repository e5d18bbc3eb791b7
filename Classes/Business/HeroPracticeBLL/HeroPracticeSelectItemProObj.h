#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The bound widgets of one row of the practice partner picker. Created empty by its row, which
// binds its layout into it and hands it to the picker's logic to draw. Main thread only.
class HeroPracticeSelectItemProObj : public engine::Ref {
public:
    static HeroPracticeSelectItemProObj* create();
    bool init() { return true; }

    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Sprite> m_Selected;
    engine::Retained<engine::Sprite> m_GetTypeImage;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Count;

protected:
    HeroPracticeSelectItemProObj() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
