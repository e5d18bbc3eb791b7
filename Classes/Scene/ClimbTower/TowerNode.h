#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class ClimbTowerDataManager;

namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine

// One floor on the tower map: the floor's picture on its base stone with the floor's number, and
// the position of the floor in the tower data's floor list. Made anew by the map at every layout; it sends nothing.
// Main thread only.
class TowerNode : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ShiLianChangPart_01";
    static constexpr const char* kLayoutClass = "TowerNode";
    // The floor index of a node whose floor has not been shown.
    static constexpr int kNoFloor = -1;

    static TowerNode* create();
    bool init() override;

    // Shows floor `index` of the floor list; a place whose page has not arrived stays empty.
    void updateNode(int index);
    // True when the node shows a floor and the touch lies on its picture or its stone.
    bool isTouchInside(engine::Touch* touch) const;
    int getFloorIndex() const { return m_FloorIndex; }

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TowerNode() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showParts(bool shown);

    engine::Retained<engine::Sprite> m_Node;
    engine::Retained<engine::Sprite> m_Stone;
    engine::Retained<engine::Label> m_FloorNumber;
    ClimbTowerDataManager* m_TowerData = nullptr;
    int m_FloorIndex = kNoFloor;
};

// Reads a floor node with a fresh loader for every node.
class TowerNodeLoader : public engine::CustomNodeLoader<TowerNode, engine::LayerLoader> {
public:
    static TowerNodeLoader* loader();
    // The node; null when the file does not read as one.
    static TowerNode* load();
};
