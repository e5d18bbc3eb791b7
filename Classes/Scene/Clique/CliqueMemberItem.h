#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the guild's member list: the member's figure, nick, level, combat power and total
// contribution. Lives in its table cell and sends nothing; main thread only.
class CliqueMemberItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_03";
    static constexpr const char* kLayoutClass = "CliqueMemberItem";

    static CliqueMemberItem* create();

    // Fills the row from the guild's member at the index; an index past the list leaves it as
    // laid out.
    void updateItemInfo(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueMemberItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Contribution;
    engine::Retained<engine::Sprite> m_Sprite;
};

class CliqueMemberItemNodeLoader : public engine::CustomNodeLoader<CliqueMemberItem> {
public:
    static CliqueMemberItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static CliqueMemberItem* load();
};
