#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

class GodHeadData;

namespace engine {
class Sprite;
}

// One hero's picture, 200 points high, centred in a 200 x 200 cell: the content of a cell of the
// backpack screen's hero strip. Main thread only.
class RoleGodHeadItem : public engine::Node {
public:
    static constexpr float kPictureHeight = 200.0f;

    static RoleGodHeadItem* create();
    bool init() override;

    // Shows the hero at that place of the list; past its end the picture stays as it was.
    void updateRoleGodHeadAtIndex(int index);
    engine::Sprite* getPicture() const { return m_Picture; }

protected:
    RoleGodHeadItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GodHeadData* m_Data = nullptr;
    engine::Retained<engine::Sprite> m_Picture;
};
