#pragma once

#include "scene_friend/FriendFixture.h"

#include "support/ChatReplies.h"

#include "AppShell/DataInfoFile.h"
#include "Data/ChatData.h"
#include "Data/GameChat.h"
#include "Scene/Chat/ChatFunctionLayer.h"
#include "Scene/Chat/ChatListItem.h"
#include "Scene/Chat/ChatScene.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include "chatService.pb.h"

#include <string>
#include <vector>

// The chat screens as the player reaches them: the hub shown, a chat reply decoded into the chat
// data, then the navigator's show operation, on the loopback game server.
class ChatFixture : public FriendFixture {
protected:
    static constexpr int kChat = RequestEnum_Command_Chat;
    static constexpr auto kGet = ChatEnum_ChatRequestType_Get;
    static constexpr auto kSave = ChatEnum_ChatRequestType_Save;
    static constexpr auto kPublic = ChatEnum_ChatType_Public;
    static constexpr auto kClique = ChatEnum_ChatType_Clique;
    static constexpr auto kTop = ChatEnum_ChatType_Top;

    static ChatData& chat() { return *GameDataManager::shareManager()->getChatData(); }
    static std::string text(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }

    // A channel's reply with the messages of the nicks (sent by "u-<nick>", the first newest), one
    // top message and the horns.
    static ChatResponse channelReply(ChatEnum_ChatType channel, const std::vector<std::string>& nicks, int small = 3,
                                     int golden = 1, ChatEnum_ChatRequestType type = ChatEnum_ChatRequestType_Get)
    {
        ChatResponse reply = chattest::chatReply(type, channel, 0);
        reply.set_result(ChatEnum_ChatResulttType_Success);
        std::int64_t time = 1798000000000 + static_cast<std::int64_t>(nicks.size()) * 1000;
        for (const std::string& nick : nicks) {
            chattest::addItem(reply, nick, "说" + nick, time, channel);
            time -= 1000;
        }
        chattest::addTopItem(reply, "top", "置顶消息", 1797000000000);
        chattest::setHorns(reply, small, golden);
        return reply;
    }
    // The chat screen over the reply, as an opener shows it.
    ChatScene* openChat(const ChatResponse& first)
    {
        // A chat screen leaving empties the chat data: it goes before the reply is bound.
        if (content<ChatScene>()) {
            ScenesManager::shareManage()->showGameMainScene();
            m_engine.stepFrame();
        }
        if (!GameDataManager::shareManager()->decodeChatListProtoData(testsupport::contentOf(first))) return nullptr;
        ScenesManager::shareManage()->showChatScene();
        return awaitContent<ChatScene>();
    }
    ChatScene* openPublic(const std::vector<std::string>& nicks = {"a", "b", "c"}, int small = 3, int golden = 1)
    {
        return openChat(channelReply(kPublic, nicks, small, golden));
    }
    static unsigned int rows(ChatScene* screen) { return screen->numberOfCellsInTableView(screen->getTableView()); }
    static ChatListItem* rowItem(ChatScene* screen, unsigned int index)
    {
        return rowAt<ChatListItem>(screen->getTableView(), index);
    }
    static bool enabled(ChatScene* screen, const char* tab)
    {
        return member<engine::MenuItemImage>(screen, tab)->isEnabled();
    }
    static bool visible(engine::Ref* screen, const char* name)
    {
        auto* node = member<engine::Node>(screen, name);
        return node && node->isVisible();
    }
    // The action box shown over the running scene, or null.
    static ChatFunctionLayer* actionBox() { return newestOnRunningScene<ChatFunctionLayer>(); }
};
