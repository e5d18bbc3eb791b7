/*
 * Fills one list row from the shop data and buys its offer when the button is pressed. The list
 * calls updateItemAtIndex whenever a row is to show an offer, so one row may be filled more than
 * once, for different indexes. The row keeps the offer's id from that call, and the buy button
 * hands it to the shop screen, which sends the request. The static helpers draw pictures and
 * prices both here and in the details pop-up.
 */
#include "Scene/MysteryMall/MysteryGoodsItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MysteryMallData.h"
#include "Scene/MysteryMall/MysteryMallLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

// As every list row's buttons: served before the list that holds them.
constexpr int kButtonPriority = -129;

} // namespace

MysteryGoodsItem* MysteryGoodsItem::create()
{
    return engine::createAutoreleased<MysteryGoodsItem>();
}

void MysteryGoodsItem::updateItemAtIndex(int index)
{
    GameDataManager::shareManager()->getDataInfo()->loadChineseInfoData();
    const MysterySalesItem* offer = GameDataManager::shareManager()->getMysteryMallData()->getSalesItemAtIndex(index);
    if (!offer) return;
    m_SalesItemId = offer->id;
    showPicture(m_Sprite, offer->icon);
    if (m_Name) m_Name->setString(offer->name.c_str());
    if (m_Des) m_Des->setString(offer->desc.c_str());
    if (m_Count) m_Count->setString(std::to_string(offer->count).c_str());
    // Coupons win when both prices are set: coupon 30 and shenbi 5 show 30 with the coupon icon.
    if (offer->coupon > 0) {
        showPrice(m_CouponSprite1, m_Price, kCouponSpriteId, offer->coupon);
    } else if (offer->shenbi > 0) {
        showPrice(m_CouponSprite1, m_Price, kShenbiSpriteId, offer->shenbi);
    } else if (m_Price) {
        // Without a price the amount is blanked, so a row filled before does not go on showing its
        // former offer's number.
        m_Price->setString("");
    }
    placeBeside(m_Price, m_CouponSprite1);
    if (m_IsNew) m_IsNew->setVisible(offer->isNewest);
}

void MysteryGoodsItem::onBuyButtonPressed(engine::Ref*, unsigned int)
{
    // The id is empty until a fill has found an offer, so a press before that sends nothing.
    if (m_MallLayer && !m_SalesItemId.empty()) m_MallLayer->sendBuySalesItemRequest(m_SalesItemId.c_str());
}

void MysteryGoodsItem::showPicture(engine::Sprite* target, int spriteId)
{
    // The sprite made here only lends its display frame; the target stays the same node and keeps
    // its position. If the target, the picture or its frame is missing, the old picture stays.
    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(spriteId);
    if (target && picture && picture->displayFrame()) target->setDisplayFrame(picture->displayFrame());
}

void MysteryGoodsItem::showPrice(engine::Sprite* icon, engine::Label* amount, int spriteId, int price)
{
    showPicture(icon, spriteId);
    if (amount) amount->setString(std::to_string(price).c_str());
}

void MysteryGoodsItem::placeBeside(engine::Label* amount, engine::Sprite* icon)
{
    if (!amount || !icon) return;
    // Takes x from the icon and leaves y alone: an icon at x 100 with a content width of 32 puts
    // the amount at x 132. The icon's scale is not counted.
    amount->setPosition(engine::Point(icon->getPosition().x + icon->getContentSize().width, amount->getPosition().y));
}

bool MysteryGoodsItem::touchBegan(engine::Touch*)
{
    return true;
}

void MysteryGoodsItem::onEnter()
{
    setTouchEnabled(true);
    if (m_BuyButton) m_BuyButton->setTouchPriority(kButtonPriority);
    engine::Layer::onEnter();
}

const engine::LayoutBindingTable& MysteryGoodsItem::layoutBindings() const
{
    using T = MysteryGoodsItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Count", &T::m_Count)
                                  .member("m_Price", &T::m_Price)
                                  .member("m_Des", &T::m_Des)
                                  .member("m_Sprite", &T::m_Sprite)
                                  .member("m_IsNew", &T::m_IsNew)
                                  .member("m_CouponSprite1", &T::m_CouponSprite1)
                                  .member("m_BG", &T::m_BG)
                                  .member("m_BuyButton", &T::m_BuyButton)
                                  .control("onBuyButtonPressed", &T::onBuyButtonPressed);
    return table;
}

MysteryGoodsItemNodeLoader* MysteryGoodsItemNodeLoader::loader()
{
    return engine::createAutoreleased<MysteryGoodsItemNodeLoader>();
}

MysteryGoodsItem* MysteryGoodsItemNodeLoader::load()
{
    return LayoutLoader::load<MysteryGoodsItem>(loader());
}
