#pragma once

#include "Scene/Friend/FriendCardItem.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// One friend card: besides the shared details his career frame and the flower, blacklist and
// delete buttons; blacklisting and deleting ask first in the confirm box (codes 1 and 2). The
// flower button opens the flower-giving screen for him, which comes back to this card; return
// opens the hub on the friends tab. Main thread only.
class FriendDetailItem : public FriendCardItem {
public:
    static constexpr const char* kLayoutPath = "Layer/Haoyou_03";
    static constexpr const char* kLayoutClass = "FriendDetailItem";
    // What the card's reply answers.
    enum PendingAction : int {
        kFlowerTarget = 0,
        kReturnList = 1,
        kAddToBlackList = 2,
        kConversation = 3,
        kHeroes = 4,
        kDeleteFriend = 5,
    };

    static FriendDetailItem* create();

    void updateTitleAtIndex(int index) override;

    // Handlers, each with the touch sound (return with the return sound).
    void onFlowerGivePressed(engine::Ref* sender, unsigned int controlEvent);
    // The private conversation with him, once it is fetched.
    void onSendMsgPressed(engine::Ref* sender, unsigned int controlEvent);
    void onBlackListPressed(engine::Ref* sender, unsigned int controlEvent);
    void onDeleteFriendPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnPressed(engine::Ref* sender);
    // The confirmed actions, run by the confirm box.
    void sendAddToBlackListRequest();
    void sendDeleteFriendRequest();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FriendDetailItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    Await awaitFor(int action) const override;
    void showHub() override;
    int heroesAction() const override { return kHeroes; }

private:
    engine::Retained<engine::Sprite> m_Site;
    engine::Retained<engine::ControlButton> m_SendMsg;
    engine::Retained<engine::ControlButton> m_FlowerGive;
    engine::Retained<engine::ControlButton> m_BlackList;
};

class FriendDetailItemLoader : public engine::CustomNodeLoader<FriendDetailItem, engine::LayerLoader> {
public:
    static FriendDetailItemLoader* loader();
    static FriendDetailItem* load();
};

// One blacklist card: the shared details with the unblock, delete (shown only for a friend) and
// close buttons; unblocking and deleting ask first in the confirm box (codes 3 and 4). Close and
// return open the hub on the blacklist tab. Main thread only.
class BlackListDetailItem : public FriendCardItem {
public:
    static constexpr const char* kLayoutPath = "Layer/Haoyou_04";
    static constexpr const char* kLayoutClass = "BlackListDetailItem";
    enum PendingAction : int { kCancelBlackList = 0, kDeleteFriend = 2, kReturnList = 3, kHeroes = 4 };

    static BlackListDetailItem* create();

    void updateTitleAtIndex(int index) override;

    // Handlers; only return plays a sound.
    void onCancelBlackListPressed(engine::Ref* sender, unsigned int controlEvent);
    void onDeleteFriendPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCloseButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnPressed(engine::Ref* sender);
    void sendCancelBlackListRequest();
    void sendDeleteFriendRequest();

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    BlackListDetailItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    Await awaitFor(int action) const override;
    void showHub() override;
    int heroesAction() const override { return kHeroes; }

private:
    void requestBlackList();

    engine::Retained<engine::ControlButton> m_CancelBlackList;
    engine::Retained<engine::ControlButton> m_Close;
};

class BlackListDetailItemLoader : public engine::CustomNodeLoader<BlackListDetailItem, engine::LayerLoader> {
public:
    static BlackListDetailItemLoader* loader();
    static BlackListDetailItem* load();
};
