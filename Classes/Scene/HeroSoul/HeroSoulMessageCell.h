#pragma once

#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

class HeroSoulDataManager;
class HeroSoulPartnerIndex;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One hero of the soul shop's list: name, soul price with its kind's icon, coupon price, quality
// frame, head picture (highlighted while selected) and whether it was recruited or left. Lives in
// a table cell of the soul shop; main thread only.
class HeroSoulMessageCell : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/JiuGuanPart.ccbi";
    static constexpr const char* kLayoutClass = "HeroSoulMessaeCell";

    static HeroSoulMessageCell* create();
    bool init() override;

    // Shows hero `index` of the soul shop; false, with the row left as it was, when the shop
    // holds no such hero or its quality has no frame (the caller then leaves for the hub).
    bool updateMessageCell(int index);
    // The row's size: the content size of its background.
    void setBGSize(engine::Size* size) const;
    // The quality frame's picture for ONE_STAR 0 to FIVE_STAR 4; null for any other quality.
    static const char* qualityImage(int quality);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroSoulMessageCell() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showPrice(const HeroSoulPartnerIndex& hero);
    void showBackgroundAndHead(const HeroSoulPartnerIndex& hero);
    void showStatus(const HeroSoulPartnerIndex& hero);

    HeroSoulDataManager* m_Data = nullptr;
    engine::Retained<engine::Sprite> m_HeroQuality;
    engine::Retained<engine::Sprite> m_HeroHead;
    engine::Retained<engine::Sprite> m_HeroStatus;
    engine::Retained<engine::Sprite> m_GetHeroSoulType;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Label> m_HeroSoulCount;
    engine::Retained<engine::Label> m_GodSoul;
    engine::Retained<engine::Label> m_Coupion;
    engine::Retained<engine::Label> m_CoupionCount;
    engine::Retained<engine::NineSliceSprite> m_BG;
};

// Reads one row with a fresh loader registered under the class name its file records.
class HeroSoulMessageCellLoader : public engine::CustomNodeLoader<HeroSoulMessageCell, engine::NodeLoader> {
public:
    static HeroSoulMessageCellLoader* loader();
    // The row; null when the file does not read as one.
    static HeroSoulMessageCell* load();
};
