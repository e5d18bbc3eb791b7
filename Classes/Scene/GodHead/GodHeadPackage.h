#pragma once

#include "Scene/GodHead/GodHeadStoneRow.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <array>

class GodHeadData;

namespace engine {
class Label;
class Layer;
class Node;
class Sprite;
} // namespace engine

// The backpack half of the god-head backpack screen: one page of ten slots, each a slot
// background with the turning stone lying there by its backpack index, its name and name
// background, and the page dots. A shown stone carries its GodHead as its user object. The
// screen binds its layout's widgets into it and asks it to redraw; main thread only.
class GodHeadPackage : public engine::Ref, public GodHeadStoneRow<10> {
public:
    static constexpr int kSlots = 10;

    static GodHeadPackage* create(GodHeadData* data);
    bool init(GodHeadData* data);

    // Pages that cover every stone: the stone count by ten, rounded up, or more when an index
    // lies beyond; 0 for an empty backpack.
    static int pageCountOf(const GodHeadData& data);

    // Collects the bound widgets, starts the turning actions and builds the dots once, for the
    // pages of the moment.
    void onLayoutRead();
    void updatePackage(int page);
    int getCurrentPage() const { return m_CurrentPage; }

    // Hit tests in window points: the stone holding a god head, or the slot background, under
    // the point; null for none.
    engine::Sprite* getSpriteByTouchPoint(const engine::Point& point) const;
    engine::Sprite* getBGSpriteByTouchPoint(const engine::Point& point) const;
    // The backpack index of a slot background on the current page; -1 for another sprite.
    int getBackgroundSpriteIndex(const engine::Ref* sprite) const;
    bool contains(const engine::Ref* sprite) const;
    bool backgroundContains(const engine::Ref* sprite) const;
    bool isTouchedInside(const engine::Node* node, const engine::Point& point) const;

    // Lists in slot order, and the dots in page order.
    engine::Array* getSpriteList() const { return spriteList; }
    engine::Array* getBackgroundList() const { return backgroundList; }
    engine::Array* getItemList() const { return itemList; }

    // Emptying, as the grid goes.
    void cleanBackPackBackground();
    // Takes every stone off its parent, last first.
    void cleanBackPackList();
    void cleanActionList();
    void cleanNameList();
    void cleanNameBGList();
    void cleanItemList();

    std::array<engine::Retained<engine::Sprite>, kSlots> m_BGSprite;
    engine::Retained<engine::Layer> m_TipsBG;

protected:
    GodHeadPackage() = default;
    ~GodHeadPackage() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void buildDots(int pageCount);

    GodHeadData* m_Data = nullptr;
    int m_CurrentPage = 0;
    engine::Retained<engine::Array> backgroundList;
    engine::Retained<engine::Array> spriteList;
    engine::Retained<engine::Array> nameList;
    engine::Retained<engine::Array> nameBGList;
    engine::Retained<engine::Array> actionList;
    engine::Retained<engine::Array> itemList;
};
