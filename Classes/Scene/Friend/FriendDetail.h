#pragma once

#include "Scene/Friend/FriendCardScreen.h"

// The friend cards: one FriendDetailItem of 480 x 720 per friend, a further page asked for once
// the table moves past the second-to-last card. Made by the navigator's showFriendDetail.
class FriendDetail : public FriendCardScreen {
public:
    static FriendDetail* create();

    engine::Size cellSizeForTable(CUITableView* table) override;

protected:
    FriendDetail() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::Node* makeCard() override;
    void fillCard(engine::Node* card, int index, CUITableView* table) override;
    FriendEnum_FriendRequestType listType() const override;
    void sendPageRequest(int pageNo) override;
    float pagingStart() const override { return 960.0f; }
};

// The blacklist cards: one BlackListDetailItem of 480 x 608 per blacklisted player, a further
// page asked for once the table is dragged beyond the last card. Made by the navigator's
// showBlackListDetail.
class BlackListDetail : public FriendCardScreen {
public:
    static BlackListDetail* create();

    engine::Size cellSizeForTable(CUITableView* table) override;

protected:
    BlackListDetail() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::Node* makeCard() override;
    void fillCard(engine::Node* card, int index, CUITableView* table) override;
    FriendEnum_FriendRequestType listType() const override;
    void sendPageRequest(int pageNo) override;
    float pagingStart() const override { return 480.0f; }
};
