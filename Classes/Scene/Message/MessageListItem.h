#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the message centre: the sender, the title, the time, the opened or closed envelope
// and the mark of an answered friend request. Lives in its table cell; main thread only.
class MessageListItem : public engine::Node, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/MessageListItem.ccbi";
    static constexpr const char* kLayoutClass = "MessageListItem";
    static constexpr const char* kReadEnvelope = "Texture/NEW/TP_YouJian_02.png";
    static constexpr const char* kUnreadEnvelope = "Texture/NEW/TP_YouJian.png";

    static MessageListItem* create();

    // Fills the row from MessageData's message at the index; nothing for an index without one.
    void updateTitleAtIndex(int index);

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The title wraps at 100 points.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MessageListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Title;
    engine::Retained<engine::Label> m_Time;
    engine::Retained<engine::Sprite> m_Handled;
    engine::Retained<engine::Sprite> m_OpenSprite;
};

class MessageListItemNodeLoader : public engine::CustomNodeLoader<MessageListItem> {
public:
    static MessageListItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static MessageListItem* load();
};
