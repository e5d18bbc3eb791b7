#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <cstdint>
#include <string>

class GameGoods;
class GoodsData;
class TempStoreLayer;

namespace engine {
class Array;
} // namespace engine

// One row of the temporary store: a waiting goods record's picture, name, count, kind, level or
// description, price and the time left before its deadline, with the add button that moves it
// into the bag (or offers the bag expansion when the bag is full). Lives in a table cell of its
// owner's list; main thread only.
class TGoodsItem : public engine::Layer, public engine::LayoutBound, public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Part/CangKUPart_05";
    static constexpr const char* kLayoutClass = "TGoodsItem";

    static TGoodsItem* create();
    bool init() override;

    // Filling: from the record at `index` of the list of GameGoods; an index past either end
    // leaves the row as its layout reads.
    void updateItemAtIndex(int index, engine::Array* list);
    void updateItemFor(const GameGoods* goods);
    // The screen whose requests the add button sends; a row without one ignores the button.
    void setOwner(TempStoreLayer* owner) { m_Owner = owner; }
    void setGoodsId(const std::string& goodsId) { m_GoodsId = goodsId; }
    const std::string& getGoodsId() const { return m_GoodsId; }

    // "m_EffectiveTime": whole days, the "Day" text, whole hours, the "DealTips" text; a deadline
    // already passed shows no time left.
    std::string timeLeftText(std::int64_t deadlineMillis) const;

    // Add: with no free cell in the bag the bag-full notice, else the owner asks the server to move
    // the goods into the bag.
    void onAddToStorePressed(engine::Ref* sender, unsigned int controlEvent);

    // Layout binding: the row's texts come from the file's own properties.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    TGoodsItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The bag-full notice over the running scene; its Sure asks the owner for the expansion options.
    void showBagFullTips();

    GoodsData* m_GoodsData = nullptr;
    TempStoreLayer* m_Owner = nullptr;
    std::string m_GoodsId;
    std::string m_Day;
    std::string m_DealTips;
    std::string m_TypeWeapon;
    std::string m_TypeHero;
    std::string m_TypeGoods;
    std::string m_GoodsDescription;
    std::string m_StrengthLevel;
    engine::Retained<engine::ControlButton> m_AddToStore;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_Type;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Price;
    engine::Retained<engine::Label> m_LevelTips;
    engine::Retained<engine::Label> m_EffectiveTime;
    engine::Retained<engine::NineSliceSprite> m_BG;
};

class TGoodsItemNodeLoader : public engine::CustomNodeLoader<TGoodsItem, engine::LayerLoader> {
public:
    static TGoodsItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static TGoodsItem* load();
};
