#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

class MysteryMallLayer;
class MysterySalesItem;

// The details pop-up of one mystery-shop offer, opened by a touch on its row beside the buy
// button: the offer's picture, name, description and price, shenbi before coupons, with a buy
// button and a close item. The shop adds it as its own child; it removes itself. Main thread only.
class MysteryGoodsDetails : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ShenMiShangDianPart_01";
    static constexpr const char* kLayoutClass = "MysteryGoodsDetails";

    static MysteryGoodsDetails* create();

    // Set by the opener before the pop-up enters. The offer is held, so a reply that replaces the
    // shop's offers while the pop-up is open leaves it readable.
    void setSalesItem(MysterySalesItem* offer);
    void setMysteryMallLayer(MysteryMallLayer* screen) { m_MallLayer = screen; }
    MysterySalesItem* getSalesItem() const { return m_SalesItem; }

    // Handlers; both remove the pop-up from its parent (this lives on until the end of the frame).
    // Buy plays the touch sound and buys the offer through the shop; without an offer it buys
    // nothing. Close plays the return sound.
    void onBuyButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenuItemPressed(engine::Ref* sender);

    // The pop-up asks nothing itself: a reply reaching it changes nothing, an error only takes the
    // loading overlay away.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering shows the offer and pops the pop-up up; leaving gives back the reply slot;
    // the buttons go one priority ahead.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;
    void onTouchDown(engine::Touch* touch) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MysteryGoodsDetails() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showSalesItem();

    engine::Retained<MysterySalesItem> m_SalesItem;
    // Borrowed: the shop is this pop-up's parent.
    MysteryMallLayer* m_MallLayer = nullptr;

    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::ControlButton> m_BuyButton;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Des;
    engine::Retained<engine::Label> m_RemainTime;
    engine::Retained<engine::Label> m_NeedCoupon;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Sprite> m_CouponSprite1;
};

class MysteryGoodsDetailsLoader : public engine::CustomNodeLoader<MysteryGoodsDetails, engine::LayerLoader> {
public:
    static MysteryGoodsDetailsLoader* loader();
    // The pop-up; null when the file does not read as one.
    static MysteryGoodsDetails* load();
};
