#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One helper candidate's row: picture, name, level, realm and career, with a check mark and a
// background that show whether it is chosen. Lives in its table cell; main thread only.
class RealmPartnerItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/XuanZeHuoBanItem";
    static constexpr const char* kLayoutClass = "RealmPartnerItem";
    static constexpr const char* kNormalBackground = "Texture/NEW/UI_back_04.png";
    static constexpr const char* kSelectedBackground = "Texture/NEW/UI_back_04_GL.png";

    static RealmPartnerItem* create();
    bool init() override;

    // Fills the row from the candidate at the index; nothing past the candidates.
    void setPartnerMessageAt(int index);
    // The row drawn chosen or not: background, check mark and flag.
    void changeBG(bool selected);
    // Turns the choice over without the background; the new state.
    bool selectHero();
    bool isSelected() const { return m_Selected; }

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RealmPartnerItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool m_Selected = false;
    engine::Retained<engine::Sprite> m_SelectTure;
    engine::Retained<engine::Sprite> m_HeroIcon;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Label> m_HeroLevel;
    engine::Retained<engine::Label> m_RealmName;
    engine::Retained<engine::Label> m_HeroCareer;
    engine::Retained<engine::NineSliceSprite> m_SelectHeroBG;
};

// Reads a row with a fresh loader registered under its class name.
class RealmPartnerItemNodeLoader : public engine::CustomNodeLoader<RealmPartnerItem, engine::NodeLoader> {
public:
    static RealmPartnerItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static RealmPartnerItem* load();
};
