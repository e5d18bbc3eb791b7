#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

struct CliqueSoulItemProObj;

// One soul of the guild soul screen's list: picture, name, level, the bonus now and at the next
// level, the contribution the next level needs and one button by its state. The soul and the
// not-open buttons open the detail dialog on this soul. Main thread only.
class CliqueSoulItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_05";
    static constexpr const char* kLayoutClass = "CliqueSoulItem";

    static CliqueSoulItem* create();
    bool init() override;

    // Remembers soul `index` of the soul list and fills the row from it.
    void updateMessage(int index);
    int getIndex() const { return m_Index; }
    CliqueSoulItemProObj* getHolder() const { return m_Holder; }

    // Opens the detail dialog and fills it from this row's soul.
    void onSoulButton(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueSoulItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<CliqueSoulItemProObj> m_Holder;
    int m_Index = 0;
};

class CliqueSoulItemLoader : public engine::CustomNodeLoader<CliqueSoulItem, engine::LayerLoader> {
public:
    static CliqueSoulItemLoader* loader();
    // A new row; null when the file does not read as one.
    static CliqueSoulItem* load();
};
