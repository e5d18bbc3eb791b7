/*
 * Shows one item as a table row that can carry a selection mark, for use by pick lists.
 * cellShowing obtains a cell and fills its row, and ofCell finds the row again from a touched
 * cell. Rows are filled more than once with different entries, so updateTitleAtIndex resets
 * background and mark as well as the texts. The mark is only what the row displays; the lasting
 * choice has to be kept by the list's owner.
 */
#include "Scene/Equipment/EquipmentSelectListItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/Equipment.h"
#include "Scene/Equipment/EquipmentPropertyUpdateUtil.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

EquipmentSelectListItem* EquipmentSelectListItem::create()
{
    return engine::createAutoreleased<EquipmentSelectListItem>();
}

CUITableViewCell* EquipmentSelectListItem::cellShowing(CUITableView* table, Equipment* entry)
{
    // The first argument makes a row, the second fills it. The lambda holds the bare entry
    // pointer, which has to be valid when the row is filled.
    return table->dequeueRowCell(EquipmentSelectListItemNodeLoader::load,
                                 [entry](EquipmentSelectListItem* row) { row->updateTitleAtIndex(entry); });
}

EquipmentSelectListItem* EquipmentSelectListItem::ofCell(CUITableViewCell* cell)
{
    // Null comes back for a null cell, a cell without children and a first child of another type,
    // so callers can pass the result of cellAtIndex straight in.
    return cell ? dynamic_cast<EquipmentSelectListItem*>(cell->getFirstChild()) : nullptr;
}

void EquipmentSelectListItem::updateTitleAtIndex(Equipment* entry)
{
    // The background is set in both cases, because the row may still be dark from an entry that
    // had a reason.
    if (entry && !entry->reason.empty()) {
        setBackground(ToolsUtil::createSpriteFromPath(kDarkBackground)->displayFrame());
    } else {
        setBackground(m_OwnBackground);
    }
    // A null entry gets the plain background only; texts and mark stay as they were.
    if (!entry) return;
    // The widgets are passed by position, so their order here has to follow the parameter's
    // fields.
    EquipmentPropertyUpdateUtil().updateListRow(
        entry, {m_Image, m_Name, m_WearerTitle, m_WearerName, m_EnhanceInfo, m_NormalAttack, m_TrickAttack});
    // The mark may come from the entry shown before, so each filling ends unmarked.
    unSelect();
}

void EquipmentSelectListItem::setBackground(engine::SpriteFrame* frame)
{
    if (!m_ContentBGFrame || !frame) return;
    // The size is copied before the frame changes and put back afterwards, so a row background of
    // 456 x 100 keeps that size whatever the new frame measures.
    const engine::Size size = m_ContentBGFrame->getContentSize();
    m_ContentBGFrame->setSpriteFrame(frame);
    m_ContentBGFrame->setContentSize(size);
}

void EquipmentSelectListItem::select()
{
    if (m_Selected) m_Selected->setVisible(true);
}

void EquipmentSelectListItem::unSelect()
{
    if (m_Selected) m_Selected->setVisible(false);
}

bool EquipmentSelectListItem::isSelected() const
{
    // The visibility of m_Selected is the state itself, with no separate flag. If the layout did
    // not bind it, the row reads as unselected even after select().
    return m_Selected && m_Selected->isVisible();
}

const engine::LayoutBindingTable& EquipmentSelectListItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<EquipmentSelectListItem>()
                                  .member("m_Image", &EquipmentSelectListItem::m_Image)
                                  .member("m_Name", &EquipmentSelectListItem::m_Name)
                                  .member("m_WearerTitle", &EquipmentSelectListItem::m_WearerTitle)
                                  .member("m_WearerName", &EquipmentSelectListItem::m_WearerName)
                                  .member("m_EnhanceInfo", &EquipmentSelectListItem::m_EnhanceInfo)
                                  .member("m_NormalAttack", &EquipmentSelectListItem::m_NormalAttack)
                                  .member("m_TrickAttack", &EquipmentSelectListItem::m_TrickAttack)
                                  .member("m_Select", &EquipmentSelectListItem::m_Select)
                                  .member("m_Selected", &EquipmentSelectListItem::m_Selected)
                                  .member("m_ContentBGFrame", &EquipmentSelectListItem::m_ContentBGFrame);
    return table;
}

void EquipmentSelectListItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The layout's own frame has to be remembered before the first filling can replace it with the
    // dark one; setBackground later restores it from here.
    if (m_ContentBGFrame) m_OwnBackground = m_ContentBGFrame->getSpriteFrame();
}

EquipmentSelectListItemNodeLoader* EquipmentSelectListItemNodeLoader::loader()
{
    return engine::createAutoreleased<EquipmentSelectListItemNodeLoader>();
}

EquipmentSelectListItem* EquipmentSelectListItemNodeLoader::load()
{
    return LayoutLoader::load<EquipmentSelectListItem>(loader());
}
