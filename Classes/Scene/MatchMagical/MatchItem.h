#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the duel opponent list: the opponent's head picture, name, level and total combat
// power. The list keeps a cell's row and refills it by index. Main thread only.
class MatchItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/DouFaPart_02";
    static constexpr const char* kLayoutClass = "MatchItem";

    static MatchItem* create();

    // Fills the row from opponent `index` of the duel data; a position without one changes nothing.
    void updateTitleAtIndex(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MatchItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Sprite;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_TotalCombatPower;
};

class MatchItemNodeLoader : public engine::CustomNodeLoader<MatchItem, engine::NodeLoader> {
public:
    static MatchItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static MatchItem* load();
};
