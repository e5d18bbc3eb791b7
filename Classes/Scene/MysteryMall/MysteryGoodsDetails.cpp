/*
 * Shows one mystery-shop offer in a pop-up and passes a purchase on to the shop screen. The opener
 * hands over the offer and the shop first, because onEnter fills the labels and the price as the
 * pop-up comes on stage. Buying takes the offer's id to the shop, which sends the request and
 * receives the reply itself, so the pop-up can go away at once. Picture and price are drawn by the
 * static helpers of MysteryGoodsItem.
 */
#include "Scene/MysteryMall/MysteryGoodsDetails.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/MysteryMallData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/MysteryMall/MysteryGoodsItem.h"
#include "Scene/MysteryMall/MysteryMallLayer.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

namespace {

const engine::Size kDescriptionBox(250.0f, 0.0f);

} // namespace

MysteryGoodsDetails* MysteryGoodsDetails::create()
{
    return engine::createAutoreleased<MysteryGoodsDetails>();
}

void MysteryGoodsDetails::setSalesItem(MysterySalesItem* offer)
{
    // Null is allowed: showSalesItem then leaves the layout's contents as they are and buying
    // sends nothing.
    m_SalesItem = offer;
}

void MysteryGoodsDetails::onBuyButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The request goes out before the removal, while m_SalesItem still holds the id that c_str
    // points into. The shop is the request's delegate, so the reply does not depend on this
    // pop-up.
    if (m_SalesItem && m_MallLayer) m_MallLayer->sendBuySalesItemRequest(m_SalesItem->id.c_str());
    removeFromParent(); // this lives on until the end of the frame
}

void MysteryGoodsDetails::onReturnMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    removeFromParent(); // this lives on until the end of the frame
}

void MysteryGoodsDetails::onExecuteHttpReceiveData(ResponseHeader, std::string)
{
    engine::log("[MysteryGoodsDetails] a reply reached the details pop-up");
}

void MysteryGoodsDetails::onExecuteHttpError(int, const char*)
{
    ScenesManager::shareManage()->dimissLoading();
}

void MysteryGoodsDetails::onEnter()
{
    SubLayer::onEnter();
    if (m_Des) m_Des->setDimensions(kDescriptionBox);
    showSalesItem();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void MysteryGoodsDetails::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void MysteryGoodsDetails::showSalesItem()
{
    if (!m_SalesItem) return;
    MysteryGoodsItem::showPicture(m_Sprite, m_SalesItem->icon);
    if (m_Name) m_Name->setString(m_SalesItem->name.c_str());
    if (m_Des) m_Des->setString(m_SalesItem->desc.c_str());
    // Shenbi wins when both prices are set: shenbi 20 and coupon 50 show 20 with the shenbi icon.
    // With neither above zero the icon and the amount stay as the layout made them.
    if (m_SalesItem->shenbi > 0) {
        MysteryGoodsItem::showPrice(m_CouponSprite1, m_NeedCoupon, MysteryGoodsItem::kShenbiSpriteId, m_SalesItem->shenbi);
    } else if (m_SalesItem->coupon > 0) {
        MysteryGoodsItem::showPrice(m_CouponSprite1, m_NeedCoupon, MysteryGoodsItem::kCouponSpriteId, m_SalesItem->coupon);
    }
    // Comes after showPrice, since the offset is the icon's content width and the new frame can
    // change it.
    MysteryGoodsItem::placeBeside(m_NeedCoupon, m_CouponSprite1);
}

void MysteryGoodsDetails::onSubItemsPriorityUpdate(float)
{
    // Lower numbers are served first: with the pop-up at -200 both buttons go to -201, so a press
    // reaches them before the pop-up's own touch handling.
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_BuyButton) dispatcher.setPriority(priority, m_BuyButton);
    if (m_ReturnMenu) dispatcher.setPriority(priority, m_ReturnMenu);
}

void MysteryGoodsDetails::onTouchDown(engine::Touch*) {}

const engine::LayoutBindingTable& MysteryGoodsDetails::layoutBindings() const
{
    using T = MysteryGoodsDetails;
    // Built on the first call and shared by every pop-up, which works because it holds member
    // pointers, not addresses inside one object.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .member("m_BuyButton", &T::m_BuyButton)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Des", &T::m_Des)
                                  .member("m_RemainTime", &T::m_RemainTime)
                                  .member("m_NeedCoupon", &T::m_NeedCoupon)
                                  .member("m_Sprite", &T::m_Sprite)
                                  .member("m_CouponSprite1", &T::m_CouponSprite1)
                                  .control("onBuyButtonPressed", &T::onBuyButtonPressed)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed);
    return table;
}

MysteryGoodsDetailsLoader* MysteryGoodsDetailsLoader::loader()
{
    return engine::createAutoreleased<MysteryGoodsDetailsLoader>();
}

MysteryGoodsDetails* MysteryGoodsDetailsLoader::load()
{
    return LayoutLoader::load<MysteryGoodsDetails>(loader());
}
