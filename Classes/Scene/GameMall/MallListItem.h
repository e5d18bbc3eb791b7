#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class GameMallLayer;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One cell of the mall's list: an item on sale with its picture, name, description, count and the
// price it is charged in, and the buy button that opens the buy dialog over the mall. Lives in
// its table cell; main thread only.
class MallListItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/ShangChengPart_01";
    static constexpr const char* kLayoutClass = "MallListItem";

    static MallListItem* create();

    // Fills the cell from item `index` of the mall data; an index without an item leaves it as
    // laid out. The coupon price is shown when there is one, else the shenbi price.
    void updateItemInfo(int index);
    // The mall the buy dialog is opened for.
    void setMallLayer(GameMallLayer* mall) { m_MallLayer = mall; }

    // Opens the buy dialog on the item of the table cell holding this one.
    void onBuyPressed(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MallListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Borrowed: the mall holds the table that holds this cell.
    GameMallLayer* m_MallLayer = nullptr;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Description;
    engine::Retained<engine::Label> m_CurrentMoney;
    engine::Retained<engine::Sprite> m_CurrMoneyImage;
    engine::Retained<engine::Sprite> m_TipsImage;
    engine::Retained<engine::Label> m_Count;
};

class MallListItemNodeLoader : public engine::CustomNodeLoader<MallListItem, engine::LayerLoader> {
public:
    static MallListItemNodeLoader* loader();
    // The cell; null when the file does not read as one.
    static MallListItem* load();
};
