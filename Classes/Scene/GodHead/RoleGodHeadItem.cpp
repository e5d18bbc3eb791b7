/*
 * Draws one hero's portrait scaled to a fixed height, and builds the paged strip whose cells hold
 * such portraits. A screen calls createStrip once and then answers the table's cell requests with
 * stripCell, which reverses the index and has the item redraw itself through
 * updateRoleGodHeadAtIndex.
 */
#include "Scene/GodHead/RoleGodHeadItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Sprite.h"

RoleGodHeadItem* RoleGodHeadItem::create()
{
    return engine::createAutoreleased<RoleGodHeadItem>();
}

bool RoleGodHeadItem::init()
{
    if (!engine::Node::init()) return false;
    m_Data = GameDataManager::shareManager()->getGodHeadData();
    m_Picture = engine::Sprite::create();
    if (!m_Data || !m_Picture) return false;
    m_Picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_Picture->setPosition(engine::Point(kPictureHeight / 2, kPictureHeight / 2));
    addChild(m_Picture);
    return true;
}

CUITableView* RoleGodHeadItem::createStrip(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                           const engine::Node* frame)
{
    CUITableView* strip = CUITableView::create(source, engine::Size(kPictureHeight, kPictureHeight));
    if (!strip) return nullptr;
    strip->setDelegate(delegate);
    strip->setHorizontalFillOrder(kCUITableViewFillRightLeft);
    strip->setDirection(kCUIScrollViewDirectionHorizontal);
    strip->setAnchorPoint(engine::Point(0.0f, 0.0f));
    const engine::Point centre = frame ? frame->getPosition() : engine::Point();
    // The strip is anchored at its lower left corner, so half a window is subtracted to centre it:
    // a frame at (320, 480) gives (220, 380).
    strip->setPosition(engine::Point(centre.x - kPictureHeight / 2, centre.y - kPictureHeight / 2));
    strip->setPageScroll(true);
    return strip;
}

CUITableViewCell* RoleGodHeadItem::stripCell(CUITableView* strip, unsigned int idx)
{
    // The strip fills from the right, so the index is mirrored to keep hero 0 leftmost: with 5
    // heroes, cell 0 shows hero 4 and cell 4 shows hero 0.
    const int hero = GameDataManager::shareManager()->getGodHeadData()->getRoleListSize() - 1 - static_cast<int>(idx);
    return strip->dequeueRowCell(RoleGodHeadItem::create,
                                 [hero](RoleGodHeadItem* item) { item->updateRoleGodHeadAtIndex(hero); });
}

void RoleGodHeadItem::updateRoleGodHeadAtIndex(int index)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    GodHeadRole* hero = m_Data->getRoleAt(index);
    if (!hero) return;
    m_Picture->setScale(1.0f);
    if (engine::Sprite* source = ToolsUtil::createSpriteFromPng(hero->heroSpirite)) {
        m_Picture->setDisplayFrame(source->displayFrame());
    }
    const float height = m_Picture->getContentSize().height;
    // Scaling is uniform, so the width follows the height: a picture 400 high gets 0.5. The test
    // above keeps an empty picture from causing a division by zero.
    if (height > 0) m_Picture->setScale(kPictureHeight / height);
}
