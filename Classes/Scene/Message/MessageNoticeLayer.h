#pragma once

#include "Scene/Message/MessageDetailLayer.h"

#include "engine/base/Retained.h"

namespace engine {
class ControlButton;
class Label;
class Menu;
} // namespace engine

// The mail pop-ups that show one row of the message centre: the title, content, sender and time
// of MessageData's message at the row, its delete, and the close item; the system notice, the
// friend request and the battle report. Main thread only.
class MessageNoticeLayer : public MessageDetailLayer {
public:
    // Remembers the row and fills the labels from its message; only the row for a missing one.
    virtual void updateDetailInfoAtIndex(int index);
    int getMessageIndex() const { return messageIndex; }
    int getPendingRequest() const { return pendingRequest; }

    // Delete sends for the row's message (nothing when the row has none); close reloads the tab
    // one frame later, with the return sound.
    void onDeletePressed(engine::Ref* sender, unsigned int controlEvent);
    void onMenuItemCloseClicked(engine::Ref* sender);

protected:
    // The pending-request code a delete sets.
    explicit MessageNoticeLayer(int deleteCode) : deleteCode(deleteCode) {}

    // The message at the row, or null.
    GameMessage* shownMessage() const;
    // A good delete moves the centre's saved offset up one row and closes.
    void handleDeleteReply(std::string content);

    // The bindings the notice pop-ups share, added to one's table.
    template <class T>
    static engine::LayoutBindings<T>& bindShared(engine::LayoutBindings<T>& table)
    {
        return table.template member<engine::Label>("Title", &T::m_Title)
            .template member<engine::Label>("Content", &T::m_Content)
            .template member<engine::Label>("Sender", &T::m_Sender)
            .template member<engine::Label>("Time", &T::m_Time)
            .template member<engine::Menu>("m_CloseMenu", &T::m_CloseMenu)
            .template member<engine::ControlButton>("m_Delete", &T::m_Delete)
            .control("onDeletePressed", &T::onDeletePressed);
    }

    int messageIndex = 0;
    // Which reply is awaited, by the pop-up's own codes.
    int pendingRequest = 0;
    engine::Retained<engine::Label> m_Title;
    engine::Retained<engine::Label> m_Content;
    engine::Retained<engine::Label> m_Sender;
    engine::Retained<engine::Label> m_Time;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::ControlButton> m_Delete;

private:
    int deleteCode;
};
