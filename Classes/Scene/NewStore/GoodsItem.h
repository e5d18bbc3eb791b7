#pragma once

#include "Scene/NewStore/StoreItem.h"
#include "Scene/NewStore/StoreItemDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class GameGoods;

// The bag row of an ordinary goods item (tools, drugs, materials and the rest): icon, name,
// description, count and sale price, with the action button whose title says use or open for
// power tools and boxes. It only shows; the bag screen decides what a touch on it or on its
// button does. Lives in its table cell; main thread only.
class GoodsItem : public engine::Layer,
                  public engine::LayoutBound,
                  public engine::LayoutMemberAssigner,
                  public StoreItemDelegate,
                  public StoreItem {
public:
    static constexpr const char* kLayoutPath = "Part/CangKUPart_04";
    static constexpr const char* kLayoutClass = "GoodsItem";

    static GoodsItem* create();

    // Filling: `node` must be a goods row and `index` inside the list, else nothing changes.
    void updateItemAtIndex(engine::Node* node, int index, engine::Array* list) override;
    void updateItemFor(GoodsItem* row, GameGoods* record);
    void setCount(int count);
    GameGoods* getGoods() const { return m_Goods; }
    engine::ControlButton* getBuildButton() const { return m_Build; }

    // The button only logs: the bag screen hit-tests it itself.
    void onBuildPressed(engine::Ref* sender, unsigned int controlEvent);
    // Logs and never claims the touch.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: the row takes touches while on stage.
    void onEnter() override;

    // Layout binding: the "UseIt" and "OpenIt" button titles; any other property is refused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    GoodsItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::ControlButton> m_Build;
    // Borrowed from the tab list the row was filled from.
    GameGoods* m_Goods = nullptr;
    std::string m_UseTitle;
    std::string m_OpenTitle;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Price;
    engine::Retained<engine::Label> m_Des;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::NineSliceSprite> m_BG;
};

class GoodsItemNodeLoader : public engine::CustomNodeLoader<GoodsItem, engine::LayerLoader> {
public:
    static GoodsItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static GoodsItem* load();
};
