#pragma once

#include "scene_friend/FriendFixture.h"

#include "support/MessageReplies.h"

#include "Data/MessageData.h"
#include "Scene/Message/MessageScene.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "messageService.pb.h"

#include <string>

// The mail screens as the player reaches them: the game main scene shown, a page decoded into
// MessageData, then the message centre, on the loopback game server.
class MailFixture : public FriendFixture {
protected:
    static constexpr int kMessage = RequestEnum_Command_Message;
    static constexpr auto kAll = MessageEnum_MessageType_All;
    static constexpr auto kSystem = MessageEnum_MessageType_System;
    static constexpr auto kReq = MessageEnum_MessageType_Req;
    static constexpr auto kPrivate = MessageEnum_MessageType_Private;
    static constexpr auto kBattle = MessageEnum_MessageType_Battle;

    static MessageData& mail() { return *GameDataManager::shareManager()->getMessageData(); }

    // The centre on the tab, over the page as its opener decoded it.
    MessageScene* openCentre(MessageEnum_MessageType tab, const MessageResponse& first)
    {
        EXPECT_TRUE(mail().decodeMessageListProtoData(testsupport::contentOf(first)));
        mail().currentTab = tab;
        ScenesManager::shareManage()->showMessageScene();
        MessageScene* centre = awaitContent<MessageScene>();
        // The rows slide in first.
        m_engine.stepSeconds(0.5f);
        return centre;
    }
    // The newest pop-up of kind T over the running scene, one frame past its entering (its buttons
    // are then lifted above it).
    template <class T>
    T* awaitPopUp()
    {
        if (!stepUntil([] { return newestOnRunningScene<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return newestOnRunningScene<T>();
    }
    // Taps the menu item of the layout name on the screen.
    void tapItem(engine::Ref* screen, const char* name)
    {
        engine::MenuItemImage* item = member<engine::MenuItemImage>(screen, name);
        ASSERT_NE(nullptr, item) << name;
        tap(item);
    }
    void tapButton(engine::Ref* screen, const char* name)
    {
        engine::ControlButton* button = member<engine::ControlButton>(screen, name);
        ASSERT_NE(nullptr, button) << name;
        tap(button);
    }
    // The close item of a menu bound under the name.
    void tapMenuItem(engine::Ref* screen, const char* menuName)
    {
        engine::Menu* menu = member<engine::Menu>(screen, menuName);
        ASSERT_NE(nullptr, menu) << menuName;
        ASSERT_FALSE(menu->getChildren().empty());
        tap(menu->getChildren().front());
    }
    static bool visible(engine::Ref* screen, const char* name)
    {
        engine::Node* node = member<engine::Node>(screen, name);
        return node && node->isVisible();
    }
    // The content as the reply of another service.
    static std::string otherCommandBytes(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(content));
    }
    // The message request of the index among those sent so far.
    MessageRequest messageRequest(std::size_t index) { return requestOf<MessageRequest>(kMessage, index); }
};
