#pragma once

#include "Scene/NewStore/StoreItem.h"
#include "Scene/NewStore/StoreItemDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>

class GameGoods;

// The bag row of a hero card: icon, hero name, count, career picture and name, skill and the
// quality as one to five stars. It only shows; a touch anywhere on it opens the card through the
// bag screen. Lives in its table cell; main thread only.
class HeroItem : public engine::Layer, public engine::LayoutBound, public StoreItemDelegate, public StoreItem {
public:
    static constexpr const char* kLayoutPath = "Part/CangKUPart_02";
    static constexpr const char* kLayoutClass = "HeroItem";
    static constexpr int kStarCount = 5;

    static HeroItem* create();

    // Filling: `node` must be a hero row and `index` inside the list, else nothing changes.
    void updateItemAtIndex(engine::Node* node, int index, engine::Array* list) override;
    void updateItemFor(HeroItem* row, GameGoods* record);
    engine::ControlButton* getCallButton() const { return m_Call; }

    // The button only logs.
    void onCallPressed(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Skill;
    engine::Retained<engine::Label> m_Profession;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Sprite> m_Level;
    std::array<engine::Retained<engine::Sprite>, kStarCount> m_Stars;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::NineSliceSprite> m_BG;
    engine::Retained<engine::ControlButton> m_Call;
};

class HeroItemNodeLoader : public engine::CustomNodeLoader<HeroItem, engine::LayerLoader> {
public:
    static HeroItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static HeroItem* load();
};
