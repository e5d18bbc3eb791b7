#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One row of the friend hub's friends and blacklist tabs: the player's head, level, nick,
// progress text and last login, drawn dark while he is offline. Lives in its table cell; main
// thread only.
class FriendListItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/HaoYouPart_01";
    static constexpr const char* kLayoutClass = "FriendListItem";

    static FriendListItem* create();

    // Fills the row from FriendData's record at the index; an index without one leaves it as
    // laid out.
    void updateTitleAtIndex(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FriendListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Login;
    engine::Retained<engine::Label> m_Copy;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::NineSliceSprite> m_BackContent;
};

class FriendListItemNodeLoader : public engine::CustomNodeLoader<FriendListItem> {
public:
    static FriendListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static FriendListItem* load();
};
