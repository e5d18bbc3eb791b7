#pragma once

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

class HeroInfo;

namespace engine {
class SpriteFrame;
} // namespace engine

// One hero row of the inheritance receiver picker: head, name with its quality badge, career,
// level and combat power, and the mark of the giver, the chosen receiver or a hero that has
// already inherited. Shows a hero row of the inheritance data, which it borrows; the picker's
// table makes it and changes its flag. Main thread only.
class HeroInheritanceItem : public engine::Layer,
                            public engine::LayoutBound,
                            public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/HuoBanChuanChengPart.ccbi";
    static constexpr const char* kLayoutClass = "HeroInheritanceItem";
    static constexpr const char* kGiverMark = "Texture/NEW/ZT_ChuanChengZhe.png";
    static constexpr const char* kInheritedMark = "Texture/NEW/ZT_YiChuanCheng.png";
    static constexpr const char* kInheritedBackground = "Texture/NEW/UI_back_04_AN.png";

    // What the row is to the inheritance shown.
    enum FLAG : int { kGiver = 0, kChosen = 1, kNotChosen = 2, kInherited = 3 };

    static HeroInheritanceItem* create();

    // The flag the hero has against the giver and the receiver of the inheritance data, then
    // shown; nothing for null.
    void setItemInfo(HeroInfo* hero);
    // Shows the hero with the flag; a null hero only keeps the flag.
    void updateItemAtIndex(HeroInfo* hero, FLAG flag);
    // True unless the flag is kNotChosen.
    bool isSelected() const { return m_Flag != kNotChosen; }
    // Shows or hides the mark; the picker sets the flag itself.
    void setSelected(bool selected);
    FLAG getFlag() const { return m_Flag; }
    void setFlag(FLAG flag) { m_Flag = flag; }
    HeroInfo* getHeroInfo() const { return m_Hero; }

    // Layout binding; the loaded looks of the mark, background and select button are kept, so a
    // reused row shown as chosen or not chosen looks as laid out again.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    HeroInheritanceItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showQuality(int growQuality);
    void showMark(engine::SpriteFrame* frame, const engine::Point& anchor);
    void restoreLoadedLook();

    FLAG m_Flag = kNotChosen;
    HeroInfo* m_Hero = nullptr;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Profession;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Sprite> m_Quality;
    engine::Retained<engine::Sprite> m_SelectTure;
    engine::Retained<engine::NineSliceSprite> m_BackContent;
    engine::Retained<engine::ControlButton> m_SelectButton;
    engine::Retained<engine::SpriteFrame> m_LoadedMark;
    engine::Retained<engine::SpriteFrame> m_LoadedBackground;
    engine::Point m_LoadedMarkAnchor;
    bool m_LoadedButtonShown = true;
};

class HeroInheritanceItemNodeLoader : public engine::CustomNodeLoader<HeroInheritanceItem, engine::LayerLoader> {
public:
    static HeroInheritanceItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static HeroInheritanceItem* load();
};
