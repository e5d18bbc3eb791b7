#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the friend hub's guild tab, on the guild's own member-row layout: the member's
// figure, nick, level, combat power and total contribution. Lives in its table cell; main thread
// only.
class FriendCliqueItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_03";
    // The guild's member row registers under this name.
    static constexpr const char* kLayoutClass = "CliqueMemberItem";

    static FriendCliqueItem* create();

    // Fills the row from the guild's member at the index; an index past the list leaves it as
    // laid out.
    void updateItemInfo(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FriendCliqueItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Contribution;
    engine::Retained<engine::Sprite> m_Sprite;
};

class FriendCliqueItemNodeLoader : public engine::CustomNodeLoader<FriendCliqueItem> {
public:
    static FriendCliqueItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static FriendCliqueItem* load();
};
