#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/Friend/FlowerReturn.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <cstdint>
#include <string>

// The flower-giving screen, the game main scene's content: the receiver (FriendData's record at
// friendIndex, else its only one) with his flower count and top three givers, and three flower
// kinds with their prices. A give button asks the before-give check, whose good answer opens the
// confirm box; its sure gives. The rank button opens the flower ranking. Its opener decoded the
// receiver into FlowerGiveInfo first. Main thread only.
class FlowerGive : public engine::Layer,
                   public engine::LayoutBound,
                   public engine::LayoutNodeLoadedListener,
                   public HttpDelegate,
                   public FlowerReturn {
public:
    static constexpr const char* kLayoutPath = "Layer/SongHua";
    static constexpr const char* kLayoutClass = "FlowerGive";
    // Which request the next reply answers.
    enum PendingRequest : int { REQUEST_RANK = 0, REQUEST_BEFORE_GIVE = 1, REQUEST_GIVE = 2 };

    static FlowerGive* create();

    void setReturnTo(RETURN_TO target) { returnTo = target; }
    RETURN_TO getReturnTo() const { return returnTo; }
    const std::string& getTargetUserId() const { return targetUserId; }
    bool isWaitingReply() const { return waitingReply; }

    // Filling from FlowerGiveInfo: the receiver, givers and counts, then the kinds. A give button
    // is on only while no give was made and its kind is on offer.
    void updatePageInfo();
    void updateFlowerList();
    // The confirm box over this screen with the last reason.
    void showConfirmPage();
    // The confirm box's sure: gives the kind, once, until the reply.
    void giveFlower(const std::string& userId, const std::string& kindId);

    // Handlers. A press while a request of this screen is out sends nothing and lets the next one
    // through.
    void onFirstPressed(engine::Ref* sender, unsigned int controlEvent);
    void onSecondPressed(engine::Ref* sender, unsigned int controlEvent);
    void onThirdPressed(engine::Ref* sender, unsigned int controlEvent);
    void onFlowerRankPressed(engine::Ref* sender, unsigned int controlEvent);
    // Back to the friend card (replacing this screen).
    void onReturnPressed(engine::Ref* sender);

    // Replies by the pending request; the rank reply replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touches inside the screen are taken, none swallowed.
    bool touchBegan(engine::Touch* touch) override;

    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    FlowerGive() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The guard of the give and rank buttons: false (and the wait cleared) while one is out.
    bool takeTurn();
    void pressGive(int kind);
    static void setSpriteImage(engine::Sprite* sprite, int spriteId);
    static void setCount(engine::Label* label, std::int64_t count);
    static void setReputation(engine::Label* label, int reputation);
    static void setMoney(engine::Label* label, int amount, int unused);

    RETURN_TO returnTo = TO_FRIEND_DETAIL;
    PendingRequest pendingRequest = REQUEST_RANK;
    std::string targetUserId;
    std::string flowerId;
    bool waitingReply = false;

    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::ControlButton> m_FlowerRank;
    // The three givers and the three kinds, by place.
    std::array<engine::Retained<engine::Sprite>, 3> m_GiverImages;
    std::array<engine::Retained<engine::Label>, 3> m_GiverNicks;
    std::array<engine::Retained<engine::Label>, 3> m_GiverCounts;
    std::array<engine::Retained<engine::Sprite>, 3> m_KindImages;
    std::array<engine::Retained<engine::Label>, 3> m_KindNames;
    std::array<engine::Retained<engine::Label>, 3> m_KindCounts;
    std::array<engine::Retained<engine::Label>, 3> m_KindReputations;
    std::array<engine::Retained<engine::Label>, 3> m_KindMoney;
    std::array<engine::Retained<engine::ControlButton>, 3> m_GiveButtons;
};

class FlowerGiveLoader : public engine::CustomNodeLoader<FlowerGive, engine::LayerLoader> {
public:
    static FlowerGiveLoader* loader();
    static FlowerGive* load();
};

// The small confirm box over the giving screen: the before-give reason with sure and cancel.
// Sure gives through the screen; both remove the box. A child of the giving screen, not listed
// by the navigator. Main thread only.
class FlowerGiveConfirm : public SubLayer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/SendFlowerConfirm";
    static constexpr const char* kLayoutClass = "FlowerGiveConfirm";

    static FlowerGiveConfirm* create();

    void setGift(const std::string& userId, const std::string& kindId);
    void setResult(const std::string& text);

    // Both remove the box (this is freed at the end of the frame).
    void onSureButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Both buttons go one priority ahead of the box.
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FlowerGiveConfirm() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::string m_UserId;
    std::string m_FlowerId;
    engine::Retained<engine::ControlButton> m_SureButton;
    engine::Retained<engine::ControlButton> m_CancelButton;
    engine::Retained<engine::Label> m_Result;
};

class FlowerGiveConfirmLoader : public engine::CustomNodeLoader<FlowerGiveConfirm, engine::LayerLoader> {
public:
    static FlowerGiveConfirmLoader* loader();
    static FlowerGiveConfirm* load();
};
