#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class MysteryMallLayer;

// One row of the mystery shop's list: an offer's picture, name, description, count and price with
// its currency, its new marker and the buy button, which buys at once. Lives in its table cell;
// main thread only.
class MysteryGoodsItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ShenMiShangDianPart_02";
    static constexpr const char* kLayoutClass = "MysteryGoodsItem";
    // The currency icons of the prices.
    static constexpr int kCouponSpriteId = 27036;
    static constexpr int kShenbiSpriteId = 27040;

    static MysteryGoodsItem* create();

    // Fills the row from the offer at the index of the mystery-shop data, coupons before shenbi;
    // an index without an offer changes nothing.
    void updateItemAtIndex(int index);
    // The screen the buy button buys through; it holds the list that holds this row.
    void setMysteryMallLayer(MysteryMallLayer* screen) { m_MallLayer = screen; }
    const std::string& getSalesItemId() const { return m_SalesItemId; }
    engine::ControlButton* getBuyButton() const { return m_BuyButton; }

    // Buys the row's offer, with no sound and no question.
    void onBuyButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Shared with the details pop-up: the picture of the sprite id shown on the sprite, and a
    // price's icon and amount with the amount placed just right of the icon.
    static void showPicture(engine::Sprite* target, int spriteId);
    static void showPrice(engine::Sprite* icon, engine::Label* amount, int spriteId, int price);
    static void placeBeside(engine::Label* amount, engine::Sprite* icon);

    // Every touch that begins is claimed, without swallowing; the button sits above the list.
    bool touchBegan(engine::Touch* touch) override;
    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MysteryGoodsItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The offer's id, not the offer: the next good reply frees the offers.
    std::string m_SalesItemId;
    MysteryMallLayer* m_MallLayer = nullptr;

    engine::Retained<engine::ControlButton> m_BuyButton;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Price;
    engine::Retained<engine::Label> m_Des;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Sprite> m_IsNew;
    engine::Retained<engine::Sprite> m_CouponSprite1;
    engine::Retained<engine::NineSliceSprite> m_BG;
};

class MysteryGoodsItemNodeLoader : public engine::CustomNodeLoader<MysteryGoodsItem, engine::LayerLoader> {
public:
    static MysteryGoodsItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static MysteryGoodsItem* load();
};
