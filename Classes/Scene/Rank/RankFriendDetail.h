#pragma once

#include "Scene/Rank/RankPlayerScreen.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The screen of a ranked player who is a friend: his card, his heroes, flowers, and the
// blacklist and the deletion, each confirmed first. Opened once the friend is looked up; the
// flower-giving screen comes back to it.
class RankFriendDetail : public RankPlayerScreen {
public:
    static constexpr const char* kLayoutPath = "Layer/Rank_HaoYou";
    static constexpr const char* kLayoutClass = "RankFriendDetail";
    // What the reply awaited is read as.
    enum Pending : int {
        kNothing = 0,
        kFriendList = 1,
        kFlowerTarget = 2,
        kBlackList = 4,
        kConversation = 5,
        kHeroList = 6,
        kDeleteFriend = 7,
    };

    static RankFriendDetail* create();

    void onUserInfoPressed(engine::Ref* sender, unsigned int controlEvent);
    void onFlowerGivePressed(engine::Ref* sender, unsigned int controlEvent);
    void onBlackListPressed(engine::Ref* sender, unsigned int controlEvent);
    void onDeleteFriendPressed(engine::Ref* sender, unsigned int controlEvent);
    // Run by the confirm box.
    void sendAddToBlackListRequest();
    void sendDeleteFriendRequest();
    // The friend list asked afresh after a good delete.
    void kipStep(float dt);

    int getPending() const { return pending; }

    // Blacklist and delete toast their reason; the flower target opens the giving screen, the
    // hero list the hero viewer, a conversation opens over the screen. A failure toasts the error
    // text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RankFriendDetail() : RankPlayerScreen(kHeroList, kConversation) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The flower screens read their receiver at friendIndex, and coming back from them reads
    // FriendData's first record: both are this friend, even after the friend list was refreshed.
    void showPlayerOnly();
    void sendForPlayer(int kind, void (HttpConnectManager::*send)(const std::string&, HttpDelegate*));

    engine::Retained<engine::ControlButton> m_FlowerGive;
    engine::Retained<engine::ControlButton> m_BlackList;
    engine::Retained<engine::ControlButton> m_DeleteFriend;
};

class RankFriendDetailLoader : public engine::CustomNodeLoader<RankFriendDetail, engine::LayerLoader> {
public:
    static RankFriendDetailLoader* loader();
    // The screen; null when the file does not read as one.
    static RankFriendDetail* load();
};
