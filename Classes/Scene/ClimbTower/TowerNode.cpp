/*
 * Fills one floor of the tower map from the tower data and tells whether a touch falls on it. Once
 * the layout has bound the two sprites and the label, updateNode looks up the floor at a list
 * index, dresses the parts and remembers the index. isTouchInside depends on that remembered
 * index, so a node that has never shown a floor turns touches down.
 */
#include "Scene/ClimbTower/TowerNode.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/TowerUnit.h"
#include "Scene/ClimbTower/TowerPictures.h"

#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <initializer_list>
#include <string>

TowerNode* TowerNode::create()
{
    return engine::createAutoreleased<TowerNode>();
}

bool TowerNode::init()
{
    if (!engine::Layer::init()) return false;
    m_TowerData = GameDataManager::shareManager()->getClimbTowerDataManager();
    return true;
}

void TowerNode::updateNode(int index)
{
    const TowerUnit* floor = m_TowerData->getTowerUnitAt(index);
    if (!floor) {
        showParts(false);
        return;
    }
    // Stored only after the lookup has succeeded, so a new node whose floor is missing keeps
    // kNoFloor.
    m_FloorIndex = index;
    showFloorPicture(m_Node, *floor);
    // An id of 0 or below leaves the stone with the picture it already has.
    if (floor->baseSpriteId > 0) showPicture(m_Stone, floor->baseSpriteId);
    // The list runs from the top floor down, so the bottom floor, the last, is the first.
    if (m_FloorNumber) m_FloorNumber->setString(("第" + std::to_string(m_TowerData->totalRecord - index) + "层").c_str());
    showParts(true);
}

void TowerNode::showParts(bool shown)
{
    // A part the layout did not bind is null and is skipped.
    for (engine::Node* part : std::initializer_list<engine::Node*>{m_Node.get(), m_Stone.get(), m_FloorNumber.get()}) {
        if (part) part->setVisible(shown);
    }
}

bool TowerNode::isTouchInside(engine::Touch* touch) const
{
    // A place whose floor is not loaded shows nothing and opens nothing.
    if (m_FloorIndex == kNoFloor || !touch) return false;
    // The touch is brought into this node's space because the sprites' bounding boxes are measured
    // there.
    const engine::Point point = convertToNodeSpace(touch->getLocation());
    for (const engine::Sprite* sprite : {m_Node.get(), m_Stone.get()}) {
        if (sprite && sprite->isVisible() && sprite->getBoundingBox().containsPoint(point)) return true;
    }
    return false;
}

const engine::LayoutBindingTable& TowerNode::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<TowerNode>()
                                  .member("m_Node", &TowerNode::m_Node)
                                  .member("m_Stone", &TowerNode::m_Stone)
                                  .member("m_FloorNumber", &TowerNode::m_FloorNumber);
    return table;
}

TowerNodeLoader* TowerNodeLoader::loader()
{
    return engine::createAutoreleased<TowerNodeLoader>();
}

TowerNode* TowerNodeLoader::load()
{
    return LayoutLoader::load<TowerNode>(loader());
}
