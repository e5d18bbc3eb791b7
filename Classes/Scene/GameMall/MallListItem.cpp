/*
 * Fills one mall list cell from the shared mall data and turns a press on its buy button into a
 * buy dialog for the same row. The cell stores neither item nor index: updateItemInfo gets its
 * index as an argument, while onBuyPressed reads it back from the table cell that is this node's
 * parent. The mall must therefore be set, and the node placed directly in its table cell, before a
 * press can open anything.
 */
#include "Scene/GameMall/MallListItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MallData.h"
#include "Scene/GameMall/SalesItemDetail.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

constexpr const char* kCouponIcon = "Texture/NEW/icon_TongQian.png";
constexpr const char* kShenbiIcon = "Texture/NEW/icon_YuanBao.png";

// The picture's frame shown on the sprite, when the picture has one.
void showPicture(engine::Sprite* target, engine::Sprite* picture)
{
    // The picture only lends its frame, so the laid-out sprite stays the one on screen; a missing
    // picture changes nothing.
    if (target && picture && picture->displayFrame()) target->setDisplayFrame(picture->displayFrame());
}

} // namespace

MallListItem* MallListItem::create()
{
    return engine::createAutoreleased<MallListItem>();
}

void MallListItem::updateItemInfo(int index)
{
    // Hidden before the lookup, so it goes even when the index has no item.
    if (m_TipsImage) m_TipsImage->setVisible(false);
    const GameSalesItem* item = GameDataManager::shareManager()->getMallData()->getSalesItemAt(index);
    if (!item) return;
    showPicture(m_Image, ToolsUtil::createSpriteFromPng(item->spriteId));
    if (m_Name) m_Name->setString(item->name.c_str());
    if (m_Description) m_Description->setString(item->title.c_str());
    if (m_Count) m_Count->setString(std::to_string(item->count).c_str());
    const char* icon = nullptr;
    std::string price;
    // The coupon wins: an item at 500 coupon and 20 shenbi shows 500铜钱 with the coupon icon.
    // SalesItemDetail::priceText tests in the same order, so change both together or the cell and
    // the dialog will disagree.
    if (item->currentCoupon > 0) {
        icon = kCouponIcon;
        price = std::to_string(item->currentCoupon) + "铜钱";
    } else if (item->currentShenbi > 0) {
        icon = kShenbiIcon;
        price = std::to_string(item->currentShenbi) + "元宝";
    } else {
        return;
    }
    showPicture(m_CurrMoneyImage, ToolsUtil::createSpriteFromPath(icon));
    if (m_CurrentMoney) m_CurrentMoney->setString(price.c_str());
}

void MallListItem::onBuyPressed(engine::Ref*, unsigned int)
{
    auto* cell = dynamic_cast<CUITableViewCell*>(getParent());
    if (!cell || !m_MallLayer) return;
    SalesItemDetail* dialog = SalesItemDetailNodeLoader::load();
    if (!dialog) return;
    // The index goes in before addSubLayer, because the dialog looks its item up by it in onEnter.
    dialog->setSalesItemIndex(static_cast<int>(cell->getIdx()));
    dialog->setMallLayer(m_MallLayer);
    ScenesManager::shareManage()->addSubLayer(dialog);
}

const engine::LayoutBindingTable& MallListItem::layoutBindings() const
{
    using T = MallListItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Image", &T::m_Image)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Description", &T::m_Description)
                                  .member("m_CurrentMoney", &T::m_CurrentMoney)
                                  .member("m_CurrMoneyImage", &T::m_CurrMoneyImage)
                                  .member("m_TipsImage", &T::m_TipsImage)
                                  .member("m_Count", &T::m_Count)
                                  .control("onBuyPressed", &T::onBuyPressed);
    return table;
}

MallListItemNodeLoader* MallListItemNodeLoader::loader()
{
    return engine::createAutoreleased<MallListItemNodeLoader>();
}

MallListItem* MallListItemNodeLoader::load()
{
    return LayoutLoader::load<MallListItem>(loader());
}
