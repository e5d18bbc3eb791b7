#pragma once

#include "Scene/Rank/RankPlayerScreen.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The screen of a ranked player who is not a friend yet: his card, his heroes and a friend
// request, which marks his ranking entry a friend so that the next tap on it opens the friend
// detail. Opened once the player is looked up.
class RankItemTips : public RankPlayerScreen {
public:
    static constexpr const char* kLayoutPath = "Layer/RankUserHandler";
    static constexpr const char* kLayoutClass = "RankItemTips";
    // What the reply awaited is read as.
    enum Pending : int { kAddFriend = 0, kHeroList = 1, kConversation = 2 };

    static RankItemTips* create();

    // The tapped entry's index in the list that opened the screen.
    void setRankIndex(int index) { rankIndex = index; }
    int getRankIndex() const { return rankIndex; }

    void onUserInfoPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAddFriendPressed(engine::Ref* sender, unsigned int controlEvent);

    // A good add toasts its reason and turns the add button off; a refused one has shown its
    // box. A failure shows the error box. A conversation opens over the screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RankItemTips() : RankPlayerScreen(kHeroList, kConversation) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The entry that opened the screen now shows a friend.
    void markEntryAsFriend();

    int rankIndex = 0;
    engine::Retained<engine::ControlButton> m_AddFriend;
};

class RankItemTipsLoader : public engine::CustomNodeLoader<RankItemTips, engine::LayerLoader> {
public:
    static RankItemTipsLoader* loader();
    // The screen; null when the file does not read as one.
    static RankItemTips* load();
};
