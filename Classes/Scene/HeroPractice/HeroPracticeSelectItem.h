#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

struct HeroPracticeSelectItemProObj;

// One row of the practice partner picker: a partner's head, name, level and value for the
// practice type, with the mark of the selected row. Made by the picker's table. Main thread only.
class HeroPracticeSelectItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/DongFuPart_01";
    static constexpr const char* kLayoutClass = "HeroPracticeSelectItem";

    static HeroPracticeSelectItem* create();
    bool init() override;

    // Draws partner `index` of the partner list.
    void updateMessage(int index);
    HeroPracticeSelectItemProObj* getWidgets() const { return m_Widgets; }

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSelectItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<HeroPracticeSelectItemProObj> m_Widgets;
};

class HeroPracticeSelectItemLoader : public engine::CustomNodeLoader<HeroPracticeSelectItem, engine::LayerLoader> {
public:
    static HeroPracticeSelectItemLoader* loader();
    // The row; null when the file does not read as one.
    static HeroPracticeSelectItem* load();
};
