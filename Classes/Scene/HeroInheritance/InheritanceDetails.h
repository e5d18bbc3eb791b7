#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>

class InheritanceInfo;

namespace engine {
class Label;
class NineSliceSprite;
struct Color3B;
struct Point;
} // namespace engine

// The inheritance detail panel: one hero's train and drug values of force, trick and spell, each
// with the change the inheritance brings, signed and coloured, in a grid whose rows and columns
// the layout's header labels place. Shown by the inheritance screen and the confirm pop-up; it
// copies what it is given and keeps no record. Main thread only.
class InheritanceDetails : public engine::Layer,
                           public engine::LayoutBound,
                           public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_09.ccbi";
    static constexpr const char* kLayoutClass = "InheritanceDetails";
    static constexpr const char* kCellFont = "helvetica";
    static constexpr float kCellFontSize = 18.0f;
    // Force train, force drug, trick train, trick drug, spell train, spell drug.
    static constexpr int kCellCount = 6;

    static InheritanceDetails* create();

    // Content. Null hides the name and leaves the cells as they were.
    void setMessage(InheritanceInfo* info);
    // A value cell: the text in the colour, its right edge half its width right of the point
    // (column x, row y).
    void resetLabel(engine::Label* label, const engine::Color3B& color, const std::string& text,
                    const engine::Point& point);
    // A change cell: "+12" in green for a rise, else the magnitude behind "-" in red (a zero
    // change too), starting half its width right of the point.
    void resetChangeLabel(engine::Label* label, int change, const engine::Point& point);

    // The cells made in code, in the order above; null before the file is read.
    engine::Label* getValueLabel(int cell) const;
    engine::Label* getChangeLabel(int cell) const;

    // Layout binding; once read, the twelve cells are made as children.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    InheritanceDetails() = default;
    // A filled cell's change moved right to where its value ends, if it would start inside it.
    void keepChangeRightOfValue(int cell);
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Stunt;
    engine::Retained<engine::Label> m_Spell;
    engine::Retained<engine::Label> m_Culture;
    engine::Retained<engine::Label> m_Drug;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    // Children of the panel, which keeps them.
    std::array<engine::Label*, kCellCount> m_ValueLabels{};
    std::array<engine::Label*, kCellCount> m_ChangeLabels{};
};

// Reads the detail panel with a fresh loader registered under its class name.
class InheritanceDetailsNodeLoader : public engine::CustomNodeLoader<InheritanceDetails, engine::LayerLoader> {
public:
    static InheritanceDetailsNodeLoader* loader();
    // The panel; null when the file does not read as one.
    static InheritanceDetails* load();
};
