#pragma once

#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class ChatResponse;
class GameChat;
class HttpDelegate;
enum ChatEnum_ChatType : int;

namespace engine {
class Array;
}

// The chat holder: the messages of the channel last asked for, the top (broadcast) messages, the
// player's small and golden horns, and what the last chat reply said. One instance, owned by the
// game-data hub, whose chat decoder binds every chat reply into it; the chat screen and the
// screens that open it read it. Main thread only.
class ChatData {
public:
    ChatData();
    ~ChatData();
    ChatData(const ChatData&) = delete;
    ChatData& operator=(const ChatData&) = delete;

    // The hub's chat holder.
    static ChatData* getChatData();

    // Records: the lists hold one reference to each; null outside a list.
    engine::Array* getRecentChatRecords() const { return recentChatRecords; }
    engine::Array* getTopChatRecords() const { return topChatRecords; }
    GameChat* getGameChatByIndex(int index) const;
    GameChat* getGameTopChatByIndex(int index) const;
    std::int32_t getCountOfXiaolaba() const { return countOfXiaolaba; }
    std::int32_t getCountOfJinlaba() const { return countOfJinlaba; }
    // Emptying releases the records; recentTime stays.
    void emptyChatData();
    void emptyChatTopData();
    void releaseChatData();

    // Binds a chat reply. Fail keeps everything but `reason` and gives false. Forbidden and
    // ShortOfTools refuse a message: they keep the lists, take the reason and the horn counts and
    // give false with `refused` set. Any other reply takes the echoed channel and time, the horns,
    // its items and top items, ends both clear flags and gives true.
    bool bindingGameData(const ChatResponse& response);

    // Requests of the chat service; the reply goes to the delegate. A message carries the player's
    // login account as its nickname.
    void reqSendChat(ChatEnum_ChatType type, const std::string& content, long long time, HttpDelegate* delegate);
    void reqGetData(ChatEnum_ChatType type, long long fromTime, HttpDelegate* delegate);

    // Merges the newer records into the older list, keeping at most 10: the newer list is cut to
    // its last 10, the older loses its first records beyond what the two hold together, and the
    // newer are appended last first.
    static void mixtureChatRecords(engine::Array* newer, engine::Array* older);

    // What the last bound reply said: its result, the channel it answers, the server's reason of
    // a failure or refusal ("" after any other reply with a result), and the time of the last
    // message held (0 for none), sent as the next channel request's time.
    std::int32_t result = 0;
    std::int32_t chatType = 0;
    std::string reason;
    std::int64_t recentTime = 0;
    // The last reply was a Forbidden or ShortOfTools refusal.
    bool refused = false;
    // Set by the chat screen before a channel request: the next bind empties that list first.
    bool clearRecentOnBind = false;
    bool clearTopOnBind = false;

private:
    engine::Retained<engine::Array> recentChatRecords;
    engine::Retained<engine::Array> topChatRecords;
    std::int32_t countOfJinlaba = 0;
    std::int32_t countOfXiaolaba = 0;
};
