#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/base/Selectors.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class FriendInfo;
class HttpConnectManager;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// What a friend card and a blacklist card share: the player's figure, nick, level, realm,
// reputation, combat power and signature from FriendData's record at the card's place, the hero
// button, the confirmed actions whose success drops the card, and the return to the hub. Each
// card says which reply its pending action awaits and which hub tab it returns to. Lives in a
// cell of its screen's card table; main thread only.
class FriendCardItem : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    // What a card's reply is read as.
    enum class Await { kNothing, kFlowerTarget, kReturnList, kAction, kHeroes, kConversation };

    // Fills the card from the record at the index; nothing for an index without one.
    virtual void updateTitleAtIndex(int index);
    // The card table of the screen that shows this card (borrowed: every content change, which
    // removes that screen, also drops this card).
    void setCardTable(CUITableView* table) { cardTable = table; }
    int getCardIndex() const { return cardIndex; }
    int getPendingAction() const { return pendingAction; }

    // Drops the record of this card after the server removed the player: an empty list opens the
    // hub (replacing the card screen), else the screen reloads and shows the next card, or the new
    // last one.
    void displayNextCell();

    // The player's heroes in the hero viewer, once his partner list is decoded.
    void onUserInfoPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies by the pending action; a good hub or hero reply replaces the card screen, a good
    // conversation opens over it.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the card takes its cell's index; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

protected:
    FriendCardItem() = default;

    // How the card reads a pending action, and the hub tab it opens.
    virtual Await awaitFor(int action) const = 0;
    virtual void showHub() = 0;
    virtual int heroesAction() const = 0;

    // The record of the card, or null.
    FriendInfo* record() const;
    // The index of the cell that holds the card, else the index it entered with.
    int cellIndex() const;
    // Sends for the card's record with the overlay shown, the pending action set first.
    void sendForRecord(int action, void (HttpConnectManager::*send)(const std::string&, HttpDelegate*));
    // The confirm box whose confirm runs the operation on this card.
    void askToConfirm(const char* question, int code, engine::CallFuncSelector operation);

    // The bindings the two cards share, added to a card's table.
    template <class T>
    static engine::LayoutBindings<T>& bindShared(engine::LayoutBindings<T>& table)
    {
        return table.template member<engine::Sprite>("m_Image", &T::m_Image)
            .template member<engine::Label>("m_Nick", &T::m_Nick)
            .template member<engine::Label>("m_Level", &T::m_Level)
            .template member<engine::Label>("m_Realm", &T::m_Realm)
            .template member<engine::Label>("m_Reputation", &T::m_Reputation)
            .template member<engine::Label>("m_CombatPower", &T::m_CombatPower)
            .template member<engine::Label>("m_Signature", &T::m_Signature)
            .template member<engine::ControlButton>("m_UserInfo", &T::m_UserInfo)
            .template member<engine::ControlButton>("m_DeleteFriend", &T::m_DeleteFriend)
            .control("onUserInfoPressed", &T::onUserInfoPressed);
    }

    CUITableView* cardTable = nullptr;
    int cardIndex = 0;
    int pendingAction = 0;

    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Realm;
    engine::Retained<engine::Label> m_Reputation;
    engine::Retained<engine::Label> m_CombatPower;
    engine::Retained<engine::Label> m_Signature;
    engine::Retained<engine::ControlButton> m_UserInfo;
    engine::Retained<engine::ControlButton> m_DeleteFriend;
};
