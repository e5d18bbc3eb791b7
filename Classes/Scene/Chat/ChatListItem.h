#pragma once

#include "engine/scene/Node.h"

class GameChat;

namespace engine {
class Label;
class Layer;
class Sprite;
} // namespace engine

// One chat bubble, built in code: the channel's tag, the sender's nickname and the message in a
// bubble at the right, over a container as wide as the screen. The chat screen's rows and its
// top message are made of it. Hidden until it shows a record. Main thread only.
class ChatListItem : public engine::Node {
public:
    static constexpr const char* kBubbleImage = "Texture/NEW/UI_QiPao.png";
    static constexpr float kContainerWidth = 480.0f;

    static ChatListItem* create();
    bool init() override;

    // The message at the index of the chat holder's list; nothing past its end.
    void updateChatAtIndex(int index);
    // Shows the record, its size taken after the texts are set; nothing for null.
    void updateChatFor(const GameChat* record);
    // Empties the tag, the content and the nickname.
    void clearChat();

    engine::Label* getContent() const { return m_Content; }
    engine::Label* getChannelTag() const { return m_ChannelTag; }
    engine::Label* getNickName() const { return m_NickName; }
    engine::Label* getTime() const { return m_Time; }
    engine::Sprite* getBubble() const { return m_Bubble; }

protected:
    ChatListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The container and its labels are children of this item, which keeps them.
    engine::Layer* m_Container = nullptr;
    engine::Sprite* m_Bubble = nullptr;
    engine::Label* m_ChannelTag = nullptr;
    engine::Label* m_NickName = nullptr;
    engine::Label* m_Time = nullptr;
    engine::Label* m_Content = nullptr;
};
