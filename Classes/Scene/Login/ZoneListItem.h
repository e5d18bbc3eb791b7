#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the zone list's table: a 300 x 50 node with the row background, the zone's name and
// up to two status badges. Made and refreshed by the zone list; main thread only.
class ZoneListItem : public engine::Node {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 50.0f;

    static ZoneListItem* create();
    bool init() override;

    // Shows entry `index` of all the zones the login results list.
    void updateZoneListItemAtIndex(int index);
    void clearZoneListItem();

    // Widgets, for tests.
    engine::Label* getNameLabel() const { return m_name; }
    engine::Sprite* getFirstBadge() const { return m_firstBadge; }
    engine::Sprite* getSecondBadge() const { return m_secondBadge; }

protected:
    ZoneListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Children, owned as such.
    engine::Label* m_name = nullptr;
    engine::Sprite* m_firstBadge = nullptr;
    engine::Sprite* m_secondBadge = nullptr;
};
