/*
 * Fills one row of the dungeon list: picture, name, level, description and the goods to be won.
 * Once the layout is read, onNodeLoaded gathers the goods widgets into three arrays, and
 * updateTeamMainItem then works on those, so it must be called after loading. An update hides the
 * goods slots before it shows the ones the dungeon has.
 */
#include "Scene/Copy/CopyTeamMainSceneItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Scene/Copy/CopyGoodsSlots.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

CopyTeamMainSceneItem* CopyTeamMainSceneItem::create()
{
    return engine::createAutoreleased<CopyTeamMainSceneItem>();
}

bool CopyTeamMainSceneItem::init()
{
    if (!engine::Node::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

void CopyTeamMainSceneItem::updateTeamMainItem(int index)
{
    const CopyMapNormal* dungeon = m_CopyData->getCopyMapTeamMonsterListIndexAt(index);
    // With no record at this index the row is left untouched, goods included.
    if (!dungeon) return;
    if (m_CopyLevel) m_CopyLevel->setString(std::to_string(dungeon->minLevel).c_str());
    if (m_CopyDesc) m_CopyDesc->setString(dungeon->desc.c_str());
    if (m_CopyName) m_CopyName->setString(dungeon->name.c_str());
    if (m_CopyImage) {
        if (engine::Sprite* made = ToolsUtil::createSpriteFromPng(dungeon->spriteId)) {
            m_CopyImage->setDisplayFrame(made->displayFrame());
        }
        // The width is read after the frame change, since pictures may differ in size. If
        // kPictureWidth were 90, a picture 180 wide would get scale 0.5. The scale is set outright
        // and not multiplied onto the former one, so repeated updates do not shrink the picture,
        // and the test below avoids dividing by zero.
        const float width = m_CopyImage->getContentSize().width;
        if (width > 0) m_CopyImage->setScale(kPictureWidth / width);
    }
    // A row filled before may have shown more goods: going from four to two without this step
    // would leave the last two slots of the old dungeon visible.
    hideGoods(m_GoodsIcons, m_GoodsFrames, m_GoodsCounts);
    for (int goods = 0; goods < recordCount(dungeon->goodsList); ++goods) {
        setGoodsForIndex(index, goods, m_GoodsIcons, m_GoodsFrames, m_GoodsCounts);
    }
}

void CopyTeamMainSceneItem::setGoodsForIndex(int index, int goodsIndex, engine::Array* icons, engine::Array* frames,
                                             engine::Array* counts)
{
    // The caller loops over the whole goods list, which may be longer than the row has slots;
    // goods beyond the last slot are dropped here.
    if (goodsIndex >= kGoodsSlots) return;
    const CopyMapNormal* dungeon = m_CopyData->getCopyMapTeamMonsterListIndexAt(index);
    const CopyGetGoods* goods = dungeon ? recordAt<CopyGetGoods>(dungeon->goodsList, goodsIndex) : nullptr;
    // One slot index serves the three arrays, so a slot's icon, frame and count must stand at the
    // same position in each.
    if (goods) showGoodsInSlot(*goods, goodsIndex, icons, frames, counts);
}

void CopyTeamMainSceneItem::hideGoods(engine::Array* icons, engine::Array* frames, engine::Array* counts)
{
    hideGoodsSlots(icons, frames, counts);
}

const engine::LayoutBindingTable& CopyTeamMainSceneItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyTeamMainSceneItem>()
                                  .member("m_CopyImage", &CopyTeamMainSceneItem::m_CopyImage)
                                  .member("m_CopyName", &CopyTeamMainSceneItem::m_CopyName)
                                  .member("m_CopyLevel", &CopyTeamMainSceneItem::m_CopyLevel)
                                  .member("m_CopyDesc", &CopyTeamMainSceneItem::m_CopyDesc)
                                  .row("m_CopyGoods", &CopyTeamMainSceneItem::m_CopyGoods, 1)
                                  .row("m_CopyGoodsBG", &CopyTeamMainSceneItem::m_CopyGoodsBG, 1)
                                  .row("m_GetGoodsCount", &CopyTeamMainSceneItem::m_GetGoodsCount, 1)
                                  ;
    return table;
}

void CopyTeamMainSceneItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The bound widgets are there only after the layout has been read, so the arrays are made here
    // and not in init. Hiding the slots at once keeps the layout's placeholders from showing on a
    // row that has not been filled.
    m_GoodsIcons = presentNodes(m_CopyGoods);
    m_GoodsFrames = presentNodes(m_CopyGoodsBG);
    m_GoodsCounts = presentNodes(m_GetGoodsCount);
    hideGoods(m_GoodsIcons, m_GoodsFrames, m_GoodsCounts);
}

CopyTeamMainSceneItemNodeLoader* CopyTeamMainSceneItemNodeLoader::loader()
{
    return engine::createAutoreleased<CopyTeamMainSceneItemNodeLoader>();
}

CopyTeamMainSceneItem* CopyTeamMainSceneItemNodeLoader::load()
{
    return LayoutLoader::load<CopyTeamMainSceneItem>(loader());
}
