#pragma once

#include "Scene/HeroPartner/CareerCaptions.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the wear-equipment chooser: an offered item's icon, name in its quality's colour,
// enhance name, its first two positive values, the wearing condition and the mark of the chosen
// row. Made by the chooser's table. Main thread only.
class HeroPartnerEquitmentCell : public engine::Node,
                                 public engine::LayoutBound,
                                 public engine::LayoutMemberAssigner,
                                 public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/ChuanZhuangBeiPart_01.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerEquitmentCell";
    // The word after the required level.
    static constexpr const char* kLevelKey = "Ji";

    static HeroPartnerEquitmentCell* create();
    bool init() override;

    // Shows entry `index` of the chooser's wear list, its mark included; nothing outside it.
    void updateEquitmentAt(int index);
    // The mark.
    void setSelected();
    void setUnselect();
    bool getSelected() const { return m_IsSelected; }

    // Layout binding: the career captions; other properties are refused. The mark starts hidden.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    HeroPartnerEquitmentCell() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_EnhanceInfo;
    engine::Retained<engine::Label> m_NormalAttack;
    engine::Retained<engine::Label> m_TrickAttack;
    engine::Retained<engine::Label> m_CarrerName;
    engine::Retained<engine::Sprite> m_Selected;
    CareerCaptions m_Careers;
    bool m_IsSelected = false;
};

// Reads a chooser row with a fresh loader registered under its class name.
class HeroPartnerEquitmentCellLoader : public engine::CustomNodeLoader<HeroPartnerEquitmentCell, engine::NodeLoader> {
public:
    static HeroPartnerEquitmentCellLoader* loader();
    // The row; null when the file does not read as one.
    static HeroPartnerEquitmentCell* load();
};
